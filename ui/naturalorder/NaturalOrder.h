// Natural order of names: runs of digits compare by their value ("file2"
// before "file10"), everything else by case-folded character, then by the
// exact text so that only equal names compare equal.
#pragma once

#include <QStringView>

// Negative, zero or positive as A sorts before, with or after B.
int NaturalCompare(QStringView A, QStringView B);
