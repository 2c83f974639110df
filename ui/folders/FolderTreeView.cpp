#include "FolderTreeView.h"

#include <QHeaderView>

#include "FolderTreeModel.h"

FolderTreeView::FolderTreeView(FolderTreeModel* Model, QWidget* parent) : QTreeView(parent), FModel(Model) {
  setObjectName(QStringLiteral("FolderTree"));
  setModel(Model);
  setHeaderHidden(true);
  setUniformRowHeights(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Deep folders widen the column and bring a scroll bar, rather than
  // being cut.
  header()->setStretchLastSection(false);
  header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  connect(Model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { FKept = CurrentFolder(); });
  // A folder that is gone (a new archive) leaves the root chosen.
  connect(Model, &QAbstractItemModel::modelReset, this,
          [this] { SelectFolder(FKept < FModel->Index().FolderCount() ? FKept : int{FolderIndex::Root}); });
  SelectFolder(FolderIndex::Root);
}

int FolderTreeView::CurrentFolder() const {
  const int folder = FolderTreeModel::FolderOf(currentIndex());
  return folder == FolderIndex::NoFolder ? int{FolderIndex::Root} : folder;
}

void FolderTreeView::SelectFolder(int Folder) {
  const QModelIndex item = FModel->IndexOf(Folder);
  if (!item.isValid()) return;
  for (QModelIndex above = item.parent(); above.isValid(); above = above.parent()) expand(above);
  expand(FModel->IndexOf(FolderIndex::Root));
  setCurrentIndex(item);
  scrollTo(item);
}

void FolderTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTreeView::currentChanged(current, previous);
  if (!current.isValid()) return;
  // The chosen folder opens, so its subfolders show, also those with no
  // row of their own in the list.
  expand(current);
  emit FolderChosen(FolderTreeModel::FolderOf(current));
}
