// The list's Location column: it stands beside the name and shows only
// while a filter searches the whole archive from a folder, where rows from
// many folders meet; the rest of the time it is hidden.
#pragma once

#include <QObject>

class EntryProxyModel;
class QHeaderView;

class LocationColumn : public QObject {
  Q_OBJECT
 public:
  LocationColumn(QHeaderView* Header, EntryProxyModel* Model, QObject* parent = nullptr);

  // Shows or hides the column for the list's state now (also after saved
  // column states were applied).
  void Apply();

 private:
  QHeaderView* FHeader;
  EntryProxyModel* FModel;
};
