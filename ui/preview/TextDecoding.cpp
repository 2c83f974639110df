#include "TextDecoding.h"

#include <langinfo.h>

#include <QStringDecoder>
#include <algorithm>

#include "EightBitDetection.h"

namespace preview {

namespace {

constexpr qsizetype kSniffBytes = 8192;

// How many bytes at the end of Data begin a UTF-8 sequence that Data cuts
// short (0 when the last sequence is whole or the bytes are no UTF-8).
qsizetype CutSequenceLength(QByteArrayView Data) {
  const qsizetype size = Data.size();
  for (qsizetype back = 1; back <= std::min<qsizetype>(3, size); ++back) {
    const auto byte = static_cast<unsigned char>(Data[size - back]);
    if ((byte & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const qsizetype length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
    return length > back ? back : 0;
  }
  return 0;
}

// Controls other than tab, line feed, form feed, carriage return and
// escape are rare in text and common in binary data; a zero byte (outside
// UTF-16) never appears in text.
bool LooksBinary(QByteArrayView Data) {
  const QByteArrayView head = Data.first(std::min(Data.size(), kSniffBytes));
  qsizetype controls = 0;
  for (char c : head) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0) return true;
    if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\f' && byte != '\r' && byte != 0x1B) ++controls;
  }
  return controls * 20 > head.size();  // over 5 %
}

DecodedText Decode(QByteArrayView Data, QStringConverter::Encoding Encoding, const QString& Name) {
  QStringDecoder decoder(Encoding, QStringConverter::Flag::Stateless);
  return {true, decoder.decode(Data), Name};
}

}  // namespace

DecodedText DecodeText(QByteArrayView Data, bool Cut, const QByteArray& EightBitEncoding, const QByteArray& Chosen) {
  if (Data.startsWith("\xEF\xBB\xBF")) return Decode(Data.sliced(3), QStringConverter::Utf8, QStringLiteral("UTF-8"));
  // A UTF-16 text cut at an odd length loses its last half character.
  const auto even = [&](qsizetype from) { return Data.sliced(from, (Data.size() - from) & ~qsizetype(1)); };
  if (Data.startsWith("\xFF\xFE"))
    return Decode(even(2), QStringConverter::Utf16LE, QStringLiteral("UTF-16LE"));
  if (Data.startsWith("\xFE\xFF"))
    return Decode(even(2), QStringConverter::Utf16BE, QStringLiteral("UTF-16BE"));
  if (LooksBinary(Data)) return {};
  if (!Chosen.isEmpty()) {
    QStringDecoder chosen(Chosen.constData(), QStringConverter::Flag::Stateless);
    if (chosen.isValid()) return {true, chosen.decode(Data), QString::fromLatin1(chosen.name())};
  }

  const QByteArrayView whole = Cut ? Data.first(Data.size() - CutSequenceLength(Data)) : Data;
  QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
  QString text = utf8.decode(whole);
  if (!utf8.hasError()) return {true, std::move(text), QStringLiteral("UTF-8")};

  const QByteArray detected = DetectEightBitEncoding(whole);
  QStringDecoder eightBit((detected.isEmpty() ? EightBitEncoding : detected).constData(),
                          QStringConverter::Flag::Stateless);
  if (!eightBit.isValid()) return Decode(Data, QStringConverter::Latin1, QStringLiteral("ISO-8859-1"));
  return {true, eightBit.decode(Data), QString::fromLatin1(eightBit.name())};
}

QByteArray LocaleEightBitEncoding() {
  const QByteArray codeset(::nl_langinfo(CODESET));
  const QByteArray upper = codeset.toUpper();
  if (codeset.isEmpty() || upper == "UTF-8" || upper == "UTF8" || upper == "ANSI_X3.4-1968" || upper == "ASCII")
    return QByteArrayLiteral("windows-1252");
  return codeset;
}

}  // namespace preview
