/*
 * Filters archive entries down to possible covers and orders any two of them, first by rank and
 * then by natural name order, using stored names with forward slashes throughout.
 */
#include "CoverChoice.h"

#include <QFileInfo>

#include "NaturalOrder.h"

namespace {

QString StoredName(const TRARFileItem& Item) {
  return QString::fromStdU16String(Item.FileNameW).replace(QLatin1Char('\\'), QLatin1Char('/'));
}

// 0 for a name starting with "cover", 1 for a page numbered 0 or 1 ("000",
// "001", "1"), 2 for anything else.
int Rank(const TRARFileItem& Item) {
  const QString base = QFileInfo(StoredName(Item)).completeBaseName();
  if (base.startsWith(QLatin1String("cover"), Qt::CaseInsensitive)) return 0;
  bool number = false;
  const qulonglong value = base.toULongLong(&number);
  // "000" parses as 0 and "1" as 1, but toULongLong also accepts a leading plus sign, so "+1" is
  // excluded explicitly.
  if (number && value <= 1 && !base.startsWith(QLatin1Char('+'))) return 1;
  return 2;
}

}  // namespace

bool IsCoverCandidate(const TRARFileItem& Item, const QStringList& ImageSuffixes, uint64_t MaxBytes,
                      bool PasswordKnown) {
  if (Item.Directory || !Item.LinkTarget.empty() || (Item.Encrypted && !PasswordKnown) || Item.StartsInMissingVolume)
    return false;
  if (Item.UnCompressedSize == 0 || Item.UnCompressedSize > MaxBytes) return false;
  return ImageSuffixes.contains(QFileInfo(StoredName(Item)).suffix().toLower());
}

bool BetterCover(const TRARFileItem& A, const TRARFileItem& B) {
  const int rankA = Rank(A), rankB = Rank(B);
  if (rankA != rankB) return rankA < rankB;
  // Equal names give false, so a caller that replaces its best only on true keeps the earlier
  // entry.
  return NaturalCompare(StoredName(A), StoredName(B)) < 0;
}
