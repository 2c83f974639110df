/*
 * Tries the bytes as an image first and as text second, and leaves Kind::Nothing when neither
 * fits. Cut data is only checked for an image format, and the caller is told to fetch the rest.
 */
#include "PreviewContent.h"

#include <QBuffer>
#include <QImageReader>

#include "TextDecoding.h"

namespace preview {

namespace {

// Text with no line longer than kLongestShownLine (a pair of UTF-16 halves
// is never split).
QString WithLongLinesBroken(QString Text) {
  // The first pass only looks for a line that is too long, so ordinary text is returned without
  // being rebuilt.
  qsizetype lineStart = 0;
  bool longLine = false;
  for (qsizetype i = 0; i < Text.size() && !longLine; ++i) {
    if (Text[i] == u'\n') lineStart = i + 1;
    longLine = i - lineStart >= kLongestShownLine;
  }
  if (!longLine) return Text;
  QString broken;
  broken.reserve(Text.size() + Text.size() / kLongestShownLine + 1);
  qsizetype length = 0;
  // A line of 10000 characters is broken before indexes 4096 and 8192, leaving 4096, 4096 and
  // 1808. A low surrogate at the limit stays with its other half, so that line is one longer.
  for (qsizetype i = 0; i < Text.size(); ++i) {
    const QChar c = Text[i];
    if (c == u'\n') {
      length = 0;
    } else if (length >= kLongestShownLine && !c.isLowSurrogate()) {
      // unused
      broken += u'\n';
      length = 0;
    }
    broken += c;
    if (c != u'\n') ++length;
  }
  return broken;
}

}  // namespace

bool HasImageSuffix(const QString& Name) {
  const qsizetype dot = Name.lastIndexOf(u'.');
  // A slash after the last dot means the dot is in a folder's name: "pics.png/readme" has no
  // suffix.
  if (dot < 0 || Name.indexOf(u'/', dot) >= 0) return false;
  return QImageReader::supportedImageFormats().contains(Name.mid(dot + 1).toLower().toLatin1());
}

PreviewContent DecodeContent(const QByteArray& Data, bool Cut, const QByteArray& EightBitEncoding,
                             const ImageBound& Bound, const QByteArray& ChosenEncoding) {
  PreviewContent content;
  QBuffer buffer;
  buffer.setData(Data);
  buffer.open(QIODevice::ReadOnly);
  if (Cut) {
    if (!QImageReader::imageFormat(&buffer).isEmpty()) {
      content.What = PreviewContent::Kind::WholeImageNeeded;
      return content;
    }
  } else if (!Data.isEmpty()) {
    // The format is found from the bytes, not from the name; a large image
    // is decoded no larger than it can be shown.
    QImageReader reader(&buffer);
    if (reader.canRead()) {
      QString error;
      content.Picture = ReadImageWithin(Data, Bound, error);
      // An image that is recognised but fails to decode falls through to the text check.
      if (!content.Picture.isNull()) {
        content.What = PreviewContent::Kind::Image;
        return content;
      }
    }
  }
  DecodedText text = DecodeText(Data, Cut, EightBitEncoding, ChosenEncoding);
  if (text.IsText) {
    content.What = PreviewContent::Kind::Text;
    content.Text = WithLongLinesBroken(std::move(text.Text));
    content.Encoding = std::move(text.Encoding);
  }
  return content;
}

}  // namespace preview
