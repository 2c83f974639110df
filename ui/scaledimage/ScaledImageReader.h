// Decodes an image no larger than it will be shown. A page or cover of
// 16000 x 16000 pixels would take a gigabyte at its full size; read at the
// size of the screen or the thumbnail, it takes a few megabytes. Formats
// that can decode at a smaller size (JPEG, WebP, SVG) do so directly;
// PNG, the other common format of large pages, is read row by row and
// reduced as it goes; the rest are read whole within the reader's
// allocation limit and then reduced.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <climits>

struct ImageBound {
  // The most width and height to decode at (after the image's own
  // orientation is applied), and the most pixels in all.
  int MaxWidth = INT_MAX;
  int MaxHeight = INT_MAX;
  qint64 MaxPixels = qint64{24} << 20;  // 96 MiB at four bytes a pixel
};

// The image in Data (its format found from the bytes, its orientation
// applied), reduced to fit Bound, keeping its aspect; a smaller image
// stays as is. A null image and Error on failure.
QImage ReadImageWithin(const QByteArray& Data, const ImageBound& Bound, QString& Error);

// The size an image of Size is reduced to for Bound (Size itself when it fits).
QSize SizeWithin(const QSize& Size, const ImageBound& Bound);

// What a page on the screens at hand can show: as wide as the widest
// screen in device pixels (and at least 4096), any height (a tall strip is
// read fitted to the width), within the pixel ceiling. Call it on the
// thread of the window.
ImageBound ScreenBound();
