/*
 * Turns the raw numbers of a listed entry into cell texts: fixed tables for attributes and
 * methods, arithmetic for versions, locale formats for dates and sizes. The functions keep no
 * state, and a code outside the tables gives an empty text, not an error. DateTimeText joins a
 * date and a time, each written with a locale pattern that a helper has adjusted first.
 */
#include "ListingText.h"

#include "TextFormat.h"
#include "WindowWords.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>

namespace listingtext {

QString AttributeLetter(uint32_t Attributes) {
  switch (Attributes) {
    case 1: return QStringLiteral("R");
    case 2: return QStringLiteral("H");
    case 4: return QStringLiteral("S");
    case 8: return QStringLiteral("V");
    case 16: return QStringLiteral("D");
    case 32: return QStringLiteral("A");
    case 511: return QStringLiteral("F");
    default: return QString();
  }
}

QString MethodName(uint32_t Method) {
  switch (Method) {
    case 0x30: return QCoreApplication::translate("listingtext", "stored");
    case 0x31: return QCoreApplication::translate("listingtext", "fastest");
    case 0x32: return QCoreApplication::translate("listingtext", "fast");
    case 0x33: return QCoreApplication::translate("listingtext", "normal");
    case 0x34: return QCoreApplication::translate("listingtext", "good");
    case 0x35: return QCoreApplication::translate("listingtext", "best");
    default: return QString();
  }
}

QString VersionText(uint32_t Version) { return QString::number(Version / 10) + u'.' + QString::number(Version % 10); }

namespace {

// The locale's long time format without its time-zone part: the listed
// times are civil times with no zone, so naming one would be wrong.
QString LongTimeFormatWithoutZone(const QLocale& Locale) {
  const QString format = Locale.timeFormat(QLocale::LongFormat);
  QString result;
  bool quoted = false;
  for (QChar c : format) {
    // Text between single quotes is literal in a Qt format, so a t there stays; a doubled quote
    // flips the flag twice and leaves it unchanged.
    if (c == u'\'') quoted = !quoted;
    if (!quoted && c == u't') continue;
    result += c;
  }
  // Dropping the zone leaves its blank behind: "HH:mm:ss t" is "HH:mm:ss " by now, and trimming
  // gives "HH:mm:ss".
  return result.trimmed();
}

}  // namespace

QString FourDigitYearDateFormat(const QLocale& Locale) {
  const QString format = Locale.dateFormat(QLocale::ShortFormat);
  QString result;
  bool quoted = false;
  for (qsizetype i = 0; i < format.size();) {
    const QChar c = format[i];
    if (c == u'\'') quoted = !quoted;
    if (quoted || c != u'y') {
      result += c;
      ++i;
      continue;
    }
    // A year of any width is written with all its four digits.
    while (i < format.size() && format[i] == u'y') ++i;
    // The whole run of y was skipped first, so it is replaced once: "dd.MM.yy" becomes
    // "dd.MM.yyyy", and "yyyy" stays four letters.
    result += QStringLiteral("yyyy");
  }
  return result;
}

QString DateTimeText(const platform::DateTime& Value, const QLocale& Locale) {
  const QDate date(Value.year, Value.month, Value.day);
  // Tested before any formatting, so a value with month 0 ends here and its time is not shown
  // either.
  if (!date.isValid()) return QString();
  QString text = Locale.toString(date, FourDigitYearDateFormat(Locale));
  if (Value.hour != 0 || Value.minute != 0 || Value.second != 0) {
    const QTime time(Value.hour, Value.minute, Value.second);
    text += u' ' + Locale.toString(time, LongTimeFormatWithoutZone(Locale));
  }
  return text;
}

QString SizeText(uint64_t Count, const QLocale& Locale) {
  return QString::fromStdString(FormatSize(static_cast<int64_t>(Count), Locale.decimalPoint().toStdString(), WindowWords));
}

}  // namespace listingtext
