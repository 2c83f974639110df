// The file suffixes of the images a comic page or a cover can be: the
// formats this Qt build reads, less those that are no page of a comic.
#pragma once

#include <QStringList>

// Lower case, without the dot ("png", "jpg", "jpeg", ...).
QStringList PageImageSuffixes();
