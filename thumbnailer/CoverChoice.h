// Which entry of a comic-book archive is its cover: the first image in
// natural name order, where a name like "cover", "000" or "001" goes first.
#pragma once

#include <QString>
#include <QStringList>

#include "RAR.h"

// Whether the entry can be a cover: a file (no folder, no link) with an
// image extension from ImageSuffixes (lower case, no dot), not encrypted
// unless a password for it is at hand (PasswordKnown), starting in the
// volume at hand and no larger than MaxBytes.
bool IsCoverCandidate(const TRARFileItem& Item, const QStringList& ImageSuffixes, uint64_t MaxBytes,
                      bool PasswordKnown = false);

// True when A makes a better cover than B (both candidates).
bool BetterCover(const TRARFileItem& A, const TRARFileItem& B);
