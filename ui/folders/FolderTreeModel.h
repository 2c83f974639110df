// The folder tree beside the list: one item for the archive (named after its
// file) with the archive's folders below it, each shown as "name (count)",
// the count being what the folder holds directly. It is built from the list
// model's rows as they are appended, and only while it is switched on, so
// the flat list costs nothing extra. While on, it also gives the list model
// a row for each folder that has no entry of its own, so the list of its
// parent shows it.
#pragma once

#include <QAbstractItemModel>
#include <QIcon>
#include <vector>

#include "FolderIndex.h"

class FileListModel;

class FolderTreeModel : public QAbstractItemModel {
  Q_OBJECT
 public:
  // The folder's id (FolderIndex) under this role; its entry count under
  // CountRole.
  static constexpr int FolderRole = Qt::UserRole;
  static constexpr int CountRole = Qt::UserRole + 1;

  // Rows must reach Index before a view filters them by folder: make the
  // tree before any proxy of Rows, so its handlers run first.
  explicit FolderTreeModel(FileListModel* Rows, QObject* parent = nullptr);

  // Switched on, the index takes every row there is and follows new ones;
  // switched off, it is dropped.
  void SetActive(bool Active);
  bool Active() const { return FActive; }
  void SetArchiveName(const QString& Name);
  const QString& ArchiveName() const { return FArchiveName; }

  const FolderIndex& Index() const { return FIndex; }
  QModelIndex IndexOf(int Folder) const;
  // The folder of an item, or FolderIndex::NoFolder.
  static int FolderOf(const QModelIndex& Item);

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

 private:
  // Indexes rows from the first not yet taken to the model's end.
  void TakeNewRows();
  // Adds the implied folders met since the last call to the list model.
  void ListImpliedFolders();
  // Sorts every folder's subfolders by name and tells the views.
  void Rebuild();

  FileListModel* FRows;
  FolderIndex FIndex;
  bool FActive = false;
  int FListedFolders = 0;  // folders below this number were offered to the list
  QString FArchiveName;
  QIcon FIcon;
  std::vector<std::vector<int>> FChildren;  // per folder, sorted by name
  std::vector<int> FPlace;                  // per folder, its row under its parent
};
