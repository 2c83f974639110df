// What the window adds to its designed menus: File > Open Recent, and a
// View menu with the toolbar's switch and the folder tree's, with the
// toolbar itself.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <memory>

#include "MainToolBar.h"
#include "ui_OpenForm.h"

class QAbstractItemView;
class QAction;
class QMainWindow;
class QMenu;
class QWidget;
class RecentArchives;

class ExtraMenus {
  Q_DECLARE_TR_FUNCTIONS(ExtraMenus)

 public:
  // Open is what choosing a recent archive does.
  ExtraMenus(QMainWindow* Window, Ui::OpenForm& Form, std::function<void(const QString&)> Open);
  ~ExtraMenus();

  // Puts an archive that opened at the top of Open Recent.
  void ArchiveOpened(const QString& Path);
  // The toolbar's height while it shows, else 0.
  int ToolBarHeight() const;
  QMenu* ViewMenu() const { return FViewMenu; }
  // View > Folders: checked while the folder tree is to show; off on the
  // first run, kept across runs.
  QAction* FoldersAction() const { return FFolders; }
  // View > Preview (F3) shows or hides Pane; the choice is kept across
  // runs, and a first run starts without it.
  QAction* AddPreviewSwitch(QWidget* Pane);
  // Edit > Select All (Ctrl+A) selects every row of List; a text field
  // with the focus keeps the keys for its own text.
  void AddEditMenu(QAbstractItemView* List);

 private:
  QMainWindow* FWindow;
  QMenu* FViewMenu;
  RecentArchives* FRecent;
  std::unique_ptr<MainToolBar> FToolBar;
  QAction* FFolders;
};
