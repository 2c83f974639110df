/*
 * Decides for the hovered cell whether a tooltip is due, by comparing the width its content wants
 * with the width it has.
 */
#include "CutTextTooltip.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QToolTip>

bool CutTextTooltip::helpEvent(QHelpEvent* Event, QAbstractItemView* View, const QStyleOptionViewItem& Option,
                               const QModelIndex& Index) {
  if (Event == nullptr || Event->type() != QEvent::ToolTip || !Index.isValid() ||
      Index.data(Qt::ToolTipRole).isValid())
    return QStyledItemDelegate::helpEvent(Event, View, Option, Index);
  QStyleOptionViewItem option = Option;
  initStyleOption(&option, Index);
  // The room the text has is the cell less what the icon and margins take.
  const int needed = sizeHint(option, Index).width();
  if (needed > Option.rect.width()) {
    QToolTip::showText(Event->globalPos(), option.text, View->viewport(), Option.rect);
    return true;
  }
  // The cell fits, so a tooltip left by a cut neighbour goes; true tells the view that the event
  // is dealt with.
  QToolTip::hideText();
  Event->ignore();
  return true;
}
