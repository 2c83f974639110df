/*
 * Fits the image to the widget at paint time and keeps the scaled copy until the target size or
 * the image changes.
 */
#include "ImageView.h"

#include <QPainter>

namespace preview {

ImageView::ImageView(QWidget* Parent) : QWidget(Parent) {
  setObjectName(QStringLiteral("PreviewImage"));
  setMinimumSize(16, 16);
}

void ImageView::SetImage(const QImage& Image) {
  FImage = Image;
  // A null pixmap is 0 by 0 and a target at least 1 by 1, so even a new image of the same size is
  // scaled afresh.
  FScaled = QPixmap();
  update();
}

QRect ImageView::ImageRect() const {
  if (FImage.isNull()) return {};
  QSize size = FImage.size();
  if (size.width() > width() || size.height() > height()) size.scale(this->size(), Qt::KeepAspectRatio);
  // A 4000 by 1 image scaled into 400 by 300 would get height 0.
  size = size.expandedTo({1, 1});
  return {QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size};
}

void ImageView::paintEvent(QPaintEvent*) {
  if (FImage.isNull()) return;
  const QRect target = ImageRect();
  if (FScaled.size() != target.size())
    FScaled = QPixmap::fromImage(FImage.scaled(target.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
  QPainter(this).drawPixmap(target.topLeft(), FScaled);
}

void ImageView::resizeEvent(QResizeEvent*) { update(); }

}  // namespace preview
