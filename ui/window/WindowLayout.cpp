/*
 * Saves and restores the window geometry, header state and sort order through QSettings. Restore
 * applies the header before the sort, and Save takes the sort from the proxy model rather than
 * from the header.
 */
#include "WindowLayout.h"

#include <QHeaderView>
#include <QMainWindow>
#include <QSettings>

#include "EntryProxyModel.h"
#include "SortOrderCycle.h"

namespace {

const QString kGeometry = QStringLiteral("Window/Geometry");
const QString kColumns = QStringLiteral("Window/Columns");
const QString kSortColumn = QStringLiteral("Window/SortColumn");
const QString kSortDescending = QStringLiteral("Window/SortDescending");

}  // namespace

namespace WindowLayout {

bool Restore(QMainWindow& Window, QHeaderView& Header, SortOrderCycle& Sort) {
  const QSettings settings;
  // The geometry key stands for the whole set: without it, nothing is applied.
  if (!settings.contains(kGeometry)) return false;
  Window.restoreGeometry(settings.value(kGeometry).toByteArray());
  // Counted before restoring, to compare with the header afterwards and to bound the sort column.
  const int columns = Header.count();
  Header.restoreState(settings.value(kColumns).toByteArray());
  // Settings from another version with other columns are not applied.
  if (Header.count() != columns) Header.reset();
  // A missing value reads as -1, which, like a column beyond the last, gives archive order.
  const int column = settings.value(kSortColumn, -1).toInt();
  if (column >= 0 && column < columns)
    Sort.SortBy(column, settings.value(kSortDescending).toBool() ? Qt::DescendingOrder : Qt::AscendingOrder);
  else
    Sort.ShowArchiveOrder();
  return true;
}

void Save(const QMainWindow& Window, const QHeaderView& Header, const EntryProxyModel& Model) {
  QSettings settings;
  settings.setValue(kGeometry, Window.saveGeometry());
  settings.setValue(kColumns, Header.saveState());
  settings.setValue(kSortColumn, Model.SortedColumn());
  settings.setValue(kSortDescending, Model.sortOrder() == Qt::DescendingOrder);
}

}  // namespace WindowLayout
