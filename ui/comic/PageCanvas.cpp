/*
 * Works out the slots' rectangles from the widget's size each time they are needed, and keeps only
 * the scroll offset and the scaled images between paints. FScaled runs parallel to FSlots; new
 * slots, another fit or a resize empty its images, and paintEvent makes them again. Scrolling just
 * shifts the rectangles, so the scaled images are reused.
 */
#include "PageCanvas.h"

#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

namespace {

// A slot without an image takes the shape of a common comic page.
constexpr double kTextSlotAspect = 2.0 / 3.0;
const QColor kGround(0x30, 0x30, 0x30);

}  // namespace

PageCanvas::PageCanvas(QWidget* Parent) : QWidget(Parent) {
  // Qt then skips clearing the background, so paintEvent has to fill the whole widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void PageCanvas::ShowSlots(std::vector<Slot> Slots) {
  FSlots = std::move(Slots);
  FScaled.assign(FSlots.size(), QImage());
  FOffset = 0;
  update();
}

void PageCanvas::SetFit(PageFit Fit) {
  if (Fit == FFit) return;
  FFit = Fit;
  FScaled.assign(FSlots.size(), QImage());
  FOffset = 0;
  update();
}

std::vector<QSize> PageCanvas::SlotSizes() const {
  std::vector<QSize> sizes;
  for (const Slot& slot : FSlots) sizes.push_back(slot.Image.isNull() ? QSize() : slot.Image.size());
  return sizes;
}

std::vector<QRect> PageCanvas::Layout(const std::vector<QSize>& Sizes, PageFit Fit, const QSize& Area) {
  std::vector<QRect> rects;
  if (Sizes.empty() || Area.isEmpty()) return rects;
  // Each slot's width per unit of the common height.
  std::vector<double> aspects;
  double sum = 0;
  for (const QSize& size : Sizes) {
    const double aspect = size.isEmpty() ? kTextSlotAspect : double(size.width()) / size.height();
    aspects.push_back(aspect);
    sum += aspect;
  }
  // The slots share one height, so their total width is sum times that height. Two 1000x1500 pages
  // in an area of 1200x800 give a sum of 1.33 and a height of 900, which the page fit cuts to 800;
  // each is then 533 wide and x starts at 67.
  double height = Area.width() / sum;
  if (Fit == PageFit::Page) height = std::min(height, double(Area.height()));
  const int h = std::max(1, int(height));
  int total = 0;
  std::vector<int> widths;
  for (double aspect : aspects) {
    widths.push_back(std::max(1, int(aspect * h)));
    total += widths.back();
  }
  int x = (Area.width() - total) / 2;
  // A page taller than Area starts at 0 instead of above it, so that scrolling down from offset 0
  // reaches all of it.
  const int y = std::max(0, (Area.height() - h) / 2);
  for (int width : widths) {
    rects.emplace_back(x, y, width, h);
    x += width;
  }
  return rects;
}

std::vector<QRect> PageCanvas::SlotRects() const {
  std::vector<QRect> rects = Layout(SlotSizes(), FFit, size());
  for (QRect& rect : rects) rect.translate(0, -FOffset);
  return rects;
}

int PageCanvas::ContentHeight() const {
  const std::vector<QRect> rects = Layout(SlotSizes(), FFit, size());
  // QRect::bottom() is top + height - 1, hence the + 1. All slots share top and height, so the
  // first stands for the rest.
  return rects.empty() ? 0 : rects.front().bottom() + 1;
}

int PageCanvas::MaxOffset() const { return std::max(0, ContentHeight() - height()); }

bool PageCanvas::Scroll(int Pixels) {
  const int offset = std::clamp(FOffset + Pixels, 0, MaxOffset());
  if (offset == FOffset) return false;
  FOffset = offset;
  update();
  return true;
}

void PageCanvas::resizeEvent(QResizeEvent* Event) {
  FScaled.assign(FSlots.size(), QImage());
  // The new size may leave less to scroll, and the old offset could then lie past the end.
  FOffset = std::min(FOffset, MaxOffset());
  QWidget::resizeEvent(Event);
}

void PageCanvas::wheelEvent(QWheelEvent* Event) {
  // A notch (120) moves the view by a tenth of the canvas.
  Scroll(-Event->angleDelta().y() * height() / 1200);
  // Accepted even when the view cannot move, so the wheel event does not pass on to the parent.
  Event->accept();
}

void PageCanvas::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kGround);
  const std::vector<QRect> rects = SlotRects();
  for (size_t index = 0; index < rects.size() && index < FSlots.size(); ++index) {
    const QRect& target = rects[index];
    const Slot& slot = FSlots[index];
    if (slot.Image.isNull()) {
      painter.setPen(QColor(0x80, 0x80, 0x80));
      painter.drawRect(target.adjusted(0, 0, -1, -1));
      painter.setPen(Qt::white);
      painter.drawText(target.adjusted(12, 12, -12, -12), Qt::AlignCenter | Qt::TextWordWrap, slot.Text);
      continue;
    }
    // Scaling smoothly is slow for a large page: done once per size.
    QImage& scaled = FScaled[index];
    if (scaled.size() != target.size())
      scaled = slot.Image.scaled(target.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.drawImage(target.topLeft(), scaled);
  }
}
