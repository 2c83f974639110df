// The path bar above the list in folder view: Back (Alt+Left) returns to the
// folder shown before, Up (Alt+Up) goes to the folder above, and the path of
// the shown folder follows as one button per level, the archive first, each
// going to its folder. An archive read from inside another is shown after
// the archives that hold it (outer.rar › inner.rar › folder); choosing one of
// those asks the window to go back out to it.
#pragma once

#include <QStringList>
#include <QWidget>

#include "FolderHistory.h"

class FileListModel;
class FolderTreeModel;
class FolderTreeView;
class QHBoxLayout;
class QToolButton;

class FolderPathBar : public QWidget {
  Q_OBJECT
 public:
  // Follows View's chosen folder; the history starts over when Rows gets a
  // new archive.
  FolderPathBar(FileListModel* Rows, FolderTreeModel* Tree, FolderTreeView* View, QWidget* parent = nullptr);

  // The archives that hold the shown one, outermost first (none for an
  // archive that is a file of its own).
  void SetOuterArchives(const QStringList& Names);

  // The folder shown before; from the first one, the archive around this
  // one (OuterArchiveChosen) when there is one.
  void Back();
  void Up();
  QToolButton* BackButton() const { return FBackButton; }
  QToolButton* UpButton() const { return FUpButton; }
  // The levels as the bar shows them, outermost first.
  QStringList Path() const;

 signals:
  // The outer archive of that level (0: the outermost) was chosen.
  void OuterArchiveChosen(int Level);

 private:
  void FolderShown(int Folder);
  void ShowPath();
  QToolButton* AddLevel(const QString& Text);

  FolderTreeModel* FTree;
  FolderTreeView* FView;
  FolderHistory FHistory;
  bool FGoingBack = false;
  QStringList FOuterArchives;
  QToolButton* FBackButton;
  QToolButton* FUpButton;
  QHBoxLayout* FLevels;
  QList<QToolButton*> FLevelButtons;
};
