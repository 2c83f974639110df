// The folder tree's widget: choosing an item (click or keys) chooses that
// folder and opens its branch; the choice and the open branches above it survive the tree being
// rebuilt as rows come in.
#pragma once

#include <QTreeView>

class FolderTreeModel;

class FolderTreeView : public QTreeView {
  Q_OBJECT
 public:
  explicit FolderTreeView(FolderTreeModel* Model, QWidget* parent = nullptr);

  // The chosen folder (FolderIndex id); the root when none is.
  int CurrentFolder() const;
  // Chooses a folder, opening the branches above it.
  void SelectFolder(int Folder);

 signals:
  void FolderChosen(int Folder);

 protected:
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

 private:
  FolderTreeModel* FModel;
  int FKept = 0;  // the folder chosen before a rebuild
};
