// What the preview makes of an entry's bytes: the text encodings it finds,
// binary data refused as text, and images recognised by their bytes in
// every format the installed readers know.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QStringDecoder>
#include <QStringEncoder>
#include <functional>

#include "PreviewContent.h"
#include "TextDecoding.h"
#include "qstring_printer.h"

namespace {

using preview::DecodeContent;
using preview::DecodeText;
using preview::PreviewContent;

TEST(PreviewTextTest, EncodingsAreFoundFromTheBytes) {
  struct Case {
    const char* Label;
    QByteArray Bytes;
    bool Cut;
    bool IsText;
    QString Text;
    QString Encoding;
  };
  const QString greeting = QStringLiteral("Grüße, 世界\n");
  const QByteArray utf16le = QByteArray("\xFF\xFE", 2) +
                             QByteArray(reinterpret_cast<const char*>(greeting.utf16()), greeting.size() * 2);
  QByteArray utf16be = "\xFE\xFF";
  for (QChar c : greeting) utf16be += char(c.unicode() >> 8), utf16be += char(c.unicode() & 0xFF);
  const Case cases[] = {
      {"UTF-8", greeting.toUtf8(), false, true, greeting, "UTF-8"},
      {"UTF-8 with a mark", "\xEF\xBB\xBF" + greeting.toUtf8(), false, true, greeting, "UTF-8"},
      {"UTF-16LE", utf16le, false, true, greeting, "UTF-16LE"},
      {"UTF-16BE", utf16be, false, true, greeting, "UTF-16BE"},
      // Half a character at the end of a cut UTF-16 text is dropped.
      {"UTF-16LE cut", utf16le + 'x', true, true, greeting, "UTF-16LE"},
      // Not UTF-8: the 8-bit encoding (0x80 is the euro sign there, not in Latin-1).
      {"8-bit", "caf\xE9 \x80 5", false, true, QStringLiteral("café € 5"), "windows-1252"},
      // A UTF-8 character cut by the preview's limit still reads as UTF-8...
      {"UTF-8 cut", "ab\xE4\xB8", true, true, QStringLiteral("ab"), "UTF-8"},
      // ...but the same bytes as a whole entry are no UTF-8.
      {"whole, not UTF-8", "ab\xE4\xB8", false, true, QStringLiteral("ab\u00E4\u00B8"), "windows-1252"},
      {"empty", "", false, true, QString(), "UTF-8"},
      {"zero byte", QByteArray("text\0more", 9), false, false, QString(), QString()},
      {"controls", QByteArray(64, '\x01') + "text", false, false, QString(), QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    const preview::DecodedText decoded = DecodeText(c.Bytes, c.Cut, "windows-1252");
    EXPECT_EQ(decoded.IsText, c.IsText);
    EXPECT_EQ(decoded.Text, c.Text);
    EXPECT_EQ(decoded.Encoding, c.Encoding);
  }
}

// 8-bit text in a non-Latin page is read in the page the detector names,
// whatever the locale's fallback; a page the user chose wins over both.
TEST(PreviewTextTest, EightBitPagesAreDetectedOrChosen) {
  const QString russian = QStringLiteral("Привет, мир! Это текстовый файл в кодировке Windows, записанный давно.\n");
  const QString japanese = QStringLiteral("日本語のテキストファイルです。これは古い形式で保存されました。\n");
  const QByteArray cp1251 = QStringEncoder("windows-1251").encode(russian);
  const QByteArray cp866 = QStringEncoder("IBM866").encode(russian);
  const QByteArray sjis = QStringEncoder("Shift_JIS").encode(japanese);
  struct Case {
    const char* Label;
    QByteArray Bytes;
    QByteArray Chosen;
    QString Text;
  };
  const Case cases[] = {
      {"CP1251 detected", cp1251, {}, russian},
      {"CP866 detected", cp866, {}, russian},
      {"Shift-JIS detected", sjis, {}, japanese},
      {"CP1251 chosen", cp1251, "windows-1251", russian},
      // A wrong choice is the user's: the bytes are read as asked.
      {"CP1251 read as CP866", cp1251, "IBM866", QStringDecoder("IBM866").decode(cp1251)},
      // A choice is no reason to misread UTF-8's byte-order mark.
      {"mark wins", "\xEF\xBB\xBF" + russian.toUtf8(), "windows-1251", russian},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Label);
    const preview::DecodedText decoded = DecodeText(c.Bytes, false, "windows-1252", c.Chosen);
    EXPECT_TRUE(decoded.IsText);
    EXPECT_EQ(decoded.Text, c.Text);
  }
}

TEST(PreviewTextTest, VeryLongLinesAreBrokenForShowing) {
  // One line of 10000 characters with a character of two UTF-16 halves
  // where the first break falls, then a short line.
  const QString clef = QString::fromUcs4(U"\U0001D11E");
  const QString text = QString(preview::kLongestShownLine - 1, u'a') + clef + QString(10000, u'b') + "\nshort";
  const PreviewContent content = DecodeContent(text.toUtf8(), false, "windows-1252");
  ASSERT_EQ(content.What, PreviewContent::Kind::Text);
  const QStringList lines = content.Text.split(u'\n');
  EXPECT_EQ(lines.join(QString()), QString(text).remove(u'\n'));
  for (const QString& line : lines) EXPECT_LE(line.size(), preview::kLongestShownLine + 1);
  EXPECT_TRUE(lines[0].endsWith(clef));
  EXPECT_EQ(lines.last(), QStringLiteral("short"));
}

QByteArray Written(const char* Format) {
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, Format);
  return writer.write(image) ? bytes : QByteArray();
}

TEST(PreviewImageTest, ImagesAreRecognisedByTheirBytes) {
  // A 1 x 1 GIF (Qt writes none).
  const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xFF\xFF\xFF\x00\x00\x00!\xF9\x04\x01\x00\x00\x00\x00,"
                       "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                       43);
  const QByteArray svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\"><rect width=\"40\" height=\"20\" "
      "fill=\"teal\"/></svg>";
  struct Case {
    const char* Format;
    QByteArray Bytes;
    QSize Size;
  };
  const Case cases[] = {{"png", Written("png"), {40, 20}}, {"jpeg", Written("jpeg"), {40, 20}},
                        {"bmp", Written("bmp"), {40, 20}}, {"webp", Written("webp"), {40, 20}},
                        {"gif", gif, {1, 1}},              {"svg", svg, {40, 20}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Format);
    if (!QImageReader::supportedImageFormats().contains(c.Format)) {
      ADD_FAILURE() << "no image reader for " << c.Format << " is installed";
      continue;
    }
    ASSERT_FALSE(c.Bytes.isEmpty());
    const PreviewContent whole = DecodeContent(c.Bytes, false, "windows-1252");
    EXPECT_EQ(whole.What, PreviewContent::Kind::Image);
    EXPECT_EQ(whole.Picture.size(), c.Size);
    // The start of a longer entry: all of it has to be read first.
    EXPECT_EQ(DecodeContent(c.Bytes.left(c.Bytes.size() / 2), true, "windows-1252").What,
              PreviewContent::Kind::WholeImageNeeded);
  }
  EXPECT_TRUE(preview::HasImageSuffix(QStringLiteral("dir.x/Photo.JPG")));
  EXPECT_FALSE(preview::HasImageSuffix(QStringLiteral("photo.jpg/notes")));
  EXPECT_EQ(DecodeContent(QByteArray("\x7F" "ELF\x02\x01\x01\0\0\0", 10), false, "windows-1252").What,
            PreviewContent::Kind::Nothing);
}

}  // namespace
