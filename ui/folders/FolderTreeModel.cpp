#include "FolderTreeModel.h"

#include <QApplication>
#include <QLocale>
#include <QStyle>
#include <algorithm>

#include "FileListModel.h"
#include "NaturalOrder.h"
#include "VisibleName.h"

FolderTreeModel::FolderTreeModel(FileListModel* Rows, QObject* parent)
    : QAbstractItemModel(parent), FRows(Rows), FIcon(QApplication::style()->standardIcon(QStyle::SP_DirIcon)) {
  connect(Rows, &QAbstractItemModel::rowsInserted, this, [this] {
    if (FActive) TakeNewRows();
  });
  // The list model drops its rows all at once (a new archive). The index
  // empties before the rows go, so a list shown by folder lets go of them
  // while they are still there.
  connect(Rows, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
    FIndex.Clear();
    FListedFolders = 0;
    Rebuild();
  });
  connect(Rows, &QAbstractItemModel::modelReset, this, [this] {
    if (FActive) TakeNewRows();
  });
  Rebuild();
}

void FolderTreeModel::SetActive(bool Active) {
  if (Active == FActive) return;
  FActive = Active;
  // The implied folder rows go before the index their tags point into.
  FRows->ClearImpliedFolders();
  FIndex.Clear();
  FListedFolders = 0;
  if (FActive) TakeNewRows();
  Rebuild();
}

void FolderTreeModel::SetArchiveName(const QString& Name) {
  FArchiveName = Name;
  const QModelIndex root = IndexOf(FolderIndex::Root);
  emit dataChanged(root, root);
}

void FolderTreeModel::TakeNewRows() {
  const int total = FRows->EntryRows();
  if (FIndex.IndexedRows() == total) return;
  for (int row = FIndex.IndexedRows(); row < total; ++row) {
    const QStringView name = FRows->FileNameView(row);
    const bool isFolder = FRows->IsFolder(row);
    FIndex.Add(name, isFolder, FRows->CompressedSize(row), FRows->UnCompressedSize(row));
    // A folder the list already shows as implied now has its own row.
    if (isFolder && FListedFolders > 0) {
      const int folder = FIndex.Find(name);
      if (folder > FolderIndex::Root && folder < FListedFolders) FRows->DropImpliedFolder(folder);
    }
  }
  ListImpliedFolders();
  Rebuild();
}

void FolderTreeModel::ListImpliedFolders() {
  // Folders are numbered as they are met: those from FListedFolders on are
  // new (so tags rise as the list model asks).
  FRows->BeginUpdate();
  for (int folder = std::max(FListedFolders, FolderIndex::Root + 1); folder < FIndex.FolderCount(); ++folder)
    if (!FIndex.Stored(folder)) FRows->AddImpliedFolder(FIndex.Path(folder), folder);
  FListedFolders = FIndex.FolderCount();
  FRows->EndUpdate();
}

void FolderTreeModel::Rebuild() {
  beginResetModel();
  const int count = FIndex.FolderCount();
  FChildren.assign(static_cast<size_t>(count), {});
  FPlace.assign(static_cast<size_t>(count), 0);
  // Names of one parent are compared in place, each folder's name once cut.
  std::vector<QString> names(static_cast<size_t>(count));
  for (int folder = 0; folder < count; ++folder) names[static_cast<size_t>(folder)] = FIndex.Name(folder);
  for (int folder = 0; folder < count; ++folder) {
    std::vector<int>& children = FChildren[static_cast<size_t>(folder)];
    children = FIndex.Subfolders(folder);
    std::sort(children.begin(), children.end(), [&names](int a, int b) {
      const int order = NaturalCompare(names[static_cast<size_t>(a)], names[static_cast<size_t>(b)]);
      return order != 0 ? order < 0 : a < b;
    });
    for (size_t i = 0; i < children.size(); ++i) FPlace[static_cast<size_t>(children[i])] = static_cast<int>(i);
  }
  endResetModel();
}

QModelIndex FolderTreeModel::IndexOf(int Folder) const {
  if (Folder < 0 || Folder >= FIndex.FolderCount()) return QModelIndex();
  return createIndex(FPlace[static_cast<size_t>(Folder)], 0, static_cast<quintptr>(Folder));
}

int FolderTreeModel::FolderOf(const QModelIndex& Item) {
  return Item.isValid() ? static_cast<int>(Item.internalId()) : FolderIndex::NoFolder;
}

QModelIndex FolderTreeModel::index(int row, int column, const QModelIndex& parent) const {
  if (column != 0 || row < 0) return QModelIndex();
  if (!parent.isValid()) return row == 0 ? IndexOf(FolderIndex::Root) : QModelIndex();
  const std::vector<int>& children = FChildren[static_cast<size_t>(FolderOf(parent))];
  if (static_cast<size_t>(row) >= children.size()) return QModelIndex();
  return createIndex(row, 0, static_cast<quintptr>(children[static_cast<size_t>(row)]));
}

QModelIndex FolderTreeModel::parent(const QModelIndex& child) const {
  const int folder = FolderOf(child);
  if (folder <= FolderIndex::Root) return QModelIndex();
  return IndexOf(FIndex.Parent(folder));
}

int FolderTreeModel::rowCount(const QModelIndex& parent) const {
  if (!parent.isValid()) return 1;
  if (parent.column() != 0) return 0;
  return static_cast<int>(FChildren[static_cast<size_t>(FolderOf(parent))].size());
}

int FolderTreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant FolderTreeModel::data(const QModelIndex& index, int role) const {
  const int folder = FolderOf(index);
  if (folder < 0 || folder >= FIndex.FolderCount()) return QVariant();
  switch (role) {
    case Qt::DisplayRole: {
      // Names come from the archive: hidden characters are shown, not obeyed.
      const QString name = folder == FolderIndex::Root ? FArchiveName : FIndex.Name(folder);
      // No archive open: the root item stays blank.
      if (folder == FolderIndex::Root && name.isEmpty()) return QString();
      return VisibleName(name) + QStringLiteral(" (") + QLocale::system().toString(FIndex.Entries(folder)) + u')';
    }
    case Qt::ToolTipRole:
      return folder == FolderIndex::Root ? VisibleName(FArchiveName) : VisibleName(FIndex.Path(folder));
    case Qt::DecorationRole: return FIcon;
    case FolderRole: return folder;
    case CountRole: return FIndex.Entries(folder);
    default: return QVariant();
  }
}
