// Shows a cell's whole text in a tooltip when the list had to cut it (the
// view cuts in the middle, so a long path keeps its file name visible);
// cells that fit get no tooltip, and a tooltip the model gives wins.
#pragma once

#include <QStyledItemDelegate>

class CutTextTooltip : public QStyledItemDelegate {
  Q_OBJECT
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  bool helpEvent(QHelpEvent* Event, QAbstractItemView* View, const QStyleOptionViewItem& Option,
                 const QModelIndex& Index) override;
};
