/*
 * Puts the location section at visual position 1 and updates its visibility whenever the proxy
 * model signals a changed view.
 */
#include "LocationColumn.h"

#include <QHeaderView>

#include "EntryProxyModel.h"
#include "FileListModel.h"

LocationColumn::LocationColumn(QHeaderView* Header, EntryProxyModel* Model, QObject* parent)
    : QObject(parent), FHeader(Header), FModel(Model) {
  // moveSection takes visual positions, hence the translation from the logical column.
  FHeader->moveSection(FHeader->visualIndex(FileListModel::LocationColumn), 1);
  connect(FModel, &EntryProxyModel::ViewChanged, this, &LocationColumn::Apply);
  Apply();
}

void LocationColumn::Apply() {
  FHeader->setSectionHidden(FileListModel::LocationColumn, !FModel->SearchingAllFolders());
}
