#include "NameColumnWidth.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeView>
#include <algorithm>

NameColumnWidth::NameColumnWidth(QTreeView& List, int Column, int Narrowest)
    : QObject(&List), FList(List), FColumn(Column), FMinimum(Narrowest) {
  QHeaderView* header = FList.header();
  // Not Stretch: a stretched section shrinks to almost nothing in a narrow
  // list, and that width is what would be saved.
  header->setSectionResizeMode(FColumn, QHeaderView::Interactive);
  connect(header, &QHeaderView::sectionResized, this, [this](int Section) {
    if (Section != FColumn) Fit();
  });
  connect(header, &QHeaderView::sectionCountChanged, this, &NameColumnWidth::Fit);
  FList.viewport()->installEventFilter(this);
  // A width saved too narrow is not taken over; the rest waits until the
  // list shows and has a width of its own.
  if (header->sectionSize(FColumn) < Minimum()) FList.header()->resizeSection(FColumn, Minimum());
  Fit();
}

void NameColumnWidth::Fit() {
  if (FFitting || !FList.isVisible()) return;
  FFitting = true;
  const QHeaderView* header = FList.header();
  int others = 0;
  for (int section = 0; section < header->count(); ++section)
    if (section != FColumn && !header->isSectionHidden(section)) others += header->sectionSize(section);
  const int width = std::max(Minimum(), FList.viewport()->width() - others);
  if (header->sectionSize(FColumn) != width) FList.header()->resizeSection(FColumn, width);
  FFitting = false;
}

bool NameColumnWidth::eventFilter(QObject* watched, QEvent* event) {
  if (watched == FList.viewport() && event->type() == QEvent::Resize) Fit();
  return QObject::eventFilter(watched, event);
}
