/*
 * Turns raw progress counts into the short text beside the bars. The caller passes TimeLeftText's
 * result to ProgressFactsText, where an empty string means that part is left out.
 */
#include "ProgressFacts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <cmath>

QString TimeLeftText(int64_t ElapsedMs, uint64_t Done, uint64_t Total) {
  // Done >= Total must leave here too: Total - Done is unsigned and would wrap.
  if (ElapsedMs < 1000 || Done == 0 || Done >= Total) return QString();
  const long double left =
      static_cast<long double>(ElapsedMs) / 1000.0L * static_cast<long double>(Total - Done) / static_cast<long double>(Done);
  // The 100 day limit also keeps the conversion to int64_t below in range.
  if (left > 100.0L * 24 * 3600) return QString();  // no estimate worth showing
  auto seconds = static_cast<int64_t>(std::ceil(left));
  if (seconds < 60) {
    // In steps of 5 s, so the figure does not flicker every frame.
    seconds = std::max<int64_t>(5, (seconds + 4) / 5 * 5);
    return QCoreApplication::translate("ProgressFacts", "about %1 s left").arg(seconds);
  }
  // Rounded to the nearest minute before the hour test, so 3570 s gives 60 minutes and reads "1 h
  // 0 min", not "60 min".
  const int64_t minutes = (seconds + 30) / 60;
  if (minutes < 60) return QCoreApplication::translate("ProgressFacts", "about %1 min left").arg(minutes);
  return QCoreApplication::translate("ProgressFacts", "about %1 h %2 min left").arg(minutes / 60).arg(minutes % 60);
}

QString ProgressFactsText(int FilesDone, int FilesTotal, const QString& TimeLeft) {
  const QLocale locale = QLocale::system();
  QStringList parts;
  if (FilesTotal > 0)
    parts << (FilesTotal == 1 ? QCoreApplication::translate("ProgressFacts", "%1 of %2 file")
                              : QCoreApplication::translate("ProgressFacts", "%1 of %2 files"))
                 .arg(locale.toString(FilesDone), locale.toString(FilesTotal));
  if (!TimeLeft.isEmpty()) parts << TimeLeft;
  return parts.join(QStringLiteral(" \u00b7 "));
}
