// Shows an image whole in the space it is given: scaled down to fit with
// its proportions kept (never enlarged past its own size), centred, and
// scaled again when the space changes.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace preview {

class ImageView : public QWidget {
 public:
  explicit ImageView(QWidget* Parent = nullptr);

  void SetImage(const QImage& Image);
  const QImage& Image() const { return FImage; }
  // Where the image is drawn now, in the widget's coordinates.
  QRect ImageRect() const;

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

 private:
  QImage FImage;
  QPixmap FScaled;  // FImage at the size last drawn
};

}  // namespace preview
