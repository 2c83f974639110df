/*
 * Steps a clicked column through ascending, descending and archive order. The step is read from
 * the proxy model, not kept here, so a click also continues correctly after a direct SortBy or
 * ShowArchiveOrder.
 */
#include "SortOrderCycle.h"

#include <QHeaderView>

#include "EntryProxyModel.h"

SortOrderCycle::SortOrderCycle(QHeaderView* Header, EntryProxyModel* Model, QObject* parent)
    : QObject(parent), FHeader(Header), FModel(Model) {
  FHeader->setSectionsClickable(true);
  FHeader->setSortIndicatorShown(false);
  connect(FHeader, &QHeaderView::sectionClicked, this, &SortOrderCycle::HeaderClicked);
}

void SortOrderCycle::HeaderClicked(int Column) {
  if (FModel->SortedColumn() != Column)
    SortBy(Column, Qt::AscendingOrder);
  else if (FModel->sortOrder() == Qt::AscendingOrder)
    SortBy(Column, Qt::DescendingOrder);
  else
    ShowArchiveOrder();
}

void SortOrderCycle::SortBy(int Column, Qt::SortOrder Order) {
  FModel->sort(Column, Order);
  FHeader->setSortIndicator(Column, Order);
  FHeader->setSortIndicatorShown(true);
}

// Only the arrow is hidden: the header keeps its last indicator column, which HeaderClicked does
// not consult.
void SortOrderCycle::ShowArchiveOrder() {
  FModel->ShowArchiveOrder();
  FHeader->setSortIndicatorShown(false);
}
