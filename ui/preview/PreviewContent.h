// What the preview shows for an entry's bytes: an image in any format the
// installed image readers know, else text (see TextDecoding), else nothing.
// Runs off the window's thread: decoding a large image takes a while.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "ScaledImageReader.h"

namespace preview {

struct PreviewContent {
  // WholeImageNeeded: the bytes are the start of an image that was cut.
  enum class Kind { Nothing, Text, Image, WholeImageNeeded };
  Kind What = Kind::Nothing;
  QString Text;      // Kind::Text
  QString Encoding;  // Kind::Text: the encoding it was read in
  QImage Picture;    // Kind::Image
};

// Whether the name's suffix is one of an image format Qt can read (so the
// whole entry is needed, not only its start).
bool HasImageSuffix(const QString& Name);

// Lines longer than this are broken for showing: laying out one very long
// line takes the text view minutes.
inline constexpr qsizetype kLongestShownLine = 4096;

// Cut: Data is the first part of a longer entry (then only text is
// recognised: an image needs all of its bytes). An image larger than Bound
// is decoded at the size that fits it. ChosenEncoding: the encoding the
// user chose for text (empty: found from the bytes).
PreviewContent DecodeContent(const QByteArray& Data, bool Cut, const QByteArray& EightBitEncoding,
                             const ImageBound& Bound = ImageBound(), const QByteArray& ChosenEncoding = QByteArray());

}  // namespace preview
