// Clicking a column header of the list sorts by that column; clicking the
// same header again reverses the order, and a third click goes back to the
// archive's own order (as does Archive Order in the View menu). A click on
// another header starts that column ascending.
#pragma once

#include <QObject>

class QHeaderView;
class EntryProxyModel;

class SortOrderCycle : public QObject {
  Q_OBJECT
 public:
  SortOrderCycle(QHeaderView* Header, EntryProxyModel* Model, QObject* parent = nullptr);

  void HeaderClicked(int Column);
  void ShowArchiveOrder();
  // Sorts by a column in the given order, as the header's clicks would.
  void SortBy(int Column, Qt::SortOrder Order);

 private:
  QHeaderView* FHeader;
  EntryProxyModel* FModel;
};
