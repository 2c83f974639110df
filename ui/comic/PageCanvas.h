// Paints the pages of a comic spread side by side on a dark ground, fitted
// to the canvas's width (scrolled up and down) or to the whole canvas. A
// page without an image shows its text (loading, or why it failed) in a
// frame of a page's shape.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

enum class PageFit { Width, Page };

class PageCanvas : public QWidget {
  Q_OBJECT
 public:
  struct Slot {
    QImage Image;  // null: Text shows instead
    QString Text;
  };

  explicit PageCanvas(QWidget* Parent = nullptr);

  // Shows these pages from the top.
  void ShowSlots(std::vector<Slot> Slots);
  void SetFit(PageFit Fit);
  // Moves the view down (positive) or up by Pixels; false when it is
  // already at that end.
  bool Scroll(int Pixels);
  bool AtTop() const { return FOffset == 0; }
  bool AtBottom() const { return FOffset >= MaxOffset(); }

  // Where each slot is painted, in canvas pixels (scrolled).
  std::vector<QRect> SlotRects() const;

  // The rectangles of slots of these sizes (images at their size, text at
  // a page's shape) laid side by side, at the same height, centred within
  // Area and fitted to it as Fit says; unscrolled.
  static std::vector<QRect> Layout(const std::vector<QSize>& Sizes, PageFit Fit, const QSize& Area);

 protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;
  void wheelEvent(QWheelEvent* Event) override;

 private:
  std::vector<QSize> SlotSizes() const;
  int ContentHeight() const;
  int MaxOffset() const;

  std::vector<Slot> FSlots;
  // The images scaled for their rectangles, made once per size.
  std::vector<QImage> FScaled;
  PageFit FFit = PageFit::Page;
  int FOffset = 0;
};
