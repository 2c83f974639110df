#include "PageDecoder.h"

#include <QPointer>

PageDecoder::PageDecoder(QObject* Parent) : QObject(Parent) { FPool.setMaxThreadCount(1); }

PageDecoder::~PageDecoder() {
  FPool.clear();
  FPool.waitForDone();
}

void PageDecoder::Clear() { FPool.clear(); }

QImage PageDecoder::Read(const QByteArray& Data, QString& Error, const ImageBound& Bound) {
  // A large page is decoded at the size the screens can show, not whole.
  return ReadImageWithin(Data, Bound, Error);
}

void PageDecoder::Decode(quint64 Tag, QByteArray Data) {
  // The result is posted to this object: when it is gone by then, Qt drops
  // the call with it.
  FPool.start([this, Tag, Data = std::move(Data), bound = ScreenBound()] {
    QString error;
    QImage image = Read(Data, error, bound);
    QMetaObject::invokeMethod(
        this, [this, Tag, image = std::move(image), error] { emit Decoded(Tag, image, error); },
        Qt::QueuedConnection);
  });
}
