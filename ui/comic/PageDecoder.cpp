#include "PageDecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QPointer>

PageDecoder::PageDecoder(QObject* Parent) : QObject(Parent) { FPool.setMaxThreadCount(1); }

PageDecoder::~PageDecoder() {
  FPool.clear();
  FPool.waitForDone();
}

void PageDecoder::Clear() { FPool.clear(); }

QImage PageDecoder::Read(const QByteArray& Data, QString& Error) {
  QBuffer buffer;
  buffer.setData(Data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // Pages shot with a camera carry their orientation in their metadata. The
  // reader's own allocation limit (256 MiB by default) keeps a page that
  // declares a huge size from taking the machine's memory.
  reader.setAutoTransform(true);
  QImage image = reader.read();
  if (image.isNull()) Error = reader.errorString();
  return image;
}

void PageDecoder::Decode(quint64 Tag, QByteArray Data) {
  // The result is posted to this object: when it is gone by then, Qt drops
  // the call with it.
  FPool.start([this, Tag, Data = std::move(Data)] {
    QString error;
    QImage image = Read(Data, error);
    QMetaObject::invokeMethod(
        this, [this, Tag, image = std::move(image), error] { emit Decoded(Tag, image, error); },
        Qt::QueuedConnection);
  });
}
