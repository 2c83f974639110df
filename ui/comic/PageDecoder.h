// Turns the bytes of a comic page into an image on a thread of its own, so
// a large page never holds up the window. Results come back as a signal on
// the thread that made the decoder, in the order asked. Destroying the
// decoder drops what is queued and waits for the page being decoded.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include "ScaledImageReader.h"

class PageDecoder : public QObject {
  Q_OBJECT
 public:
  explicit PageDecoder(QObject* Parent = nullptr);
  ~PageDecoder() override;

  // Tag is handed back with the result (the page and what it was asked for).
  void Decode(quint64 Tag, QByteArray Data);
  // Drops the decodes not yet started.
  void Clear();

  // The image, reduced to Bound when larger, or a null image and why it
  // could not be read.
  static QImage Read(const QByteArray& Data, QString& Error, const ImageBound& Bound = ImageBound());

 signals:
  void Decoded(quint64 Tag, const QImage& Image, const QString& Error);

 private:
  QThreadPool FPool;
};
