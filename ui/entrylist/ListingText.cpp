#include "ListingText.h"

#include "TextFormat.h"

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
    case 0x30: return QStringLiteral("stored");
    case 0x31: return QStringLiteral("fastest");
    case 0x32: return QStringLiteral("fast");
    case 0x33: return QStringLiteral("normal");
    case 0x34: return QStringLiteral("good");
    case 0x35: return QStringLiteral("best");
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
    if (c == u'\'') quoted = !quoted;
    if (!quoted && c == u't') continue;
    result += c;
  }
  return result.trimmed();
}

}  // namespace

QString DateTimeText(const platform::DateTime& Value, const QLocale& Locale) {
  const QDate date(Value.year, Value.month, Value.day);
  if (!date.isValid()) return QString();
  QString text = Locale.toString(date, QLocale::ShortFormat);
  if (Value.hour != 0 || Value.minute != 0 || Value.second != 0) {
    const QTime time(Value.hour, Value.minute, Value.second);
    text += u' ' + Locale.toString(time, LongTimeFormatWithoutZone(Locale));
  }
  return text;
}

QString SizeText(uint64_t Count, const QLocale& Locale) {
  return QString::fromStdString(FormatSize(static_cast<int64_t>(Count), Locale.decimalPoint().toStdString()));
}

}  // namespace listingtext
