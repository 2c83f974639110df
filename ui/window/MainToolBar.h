// The toolbar above the list: Open, Extract All, Extract Selected, Test and
// Information with the desktop theme's icons, the same actions as the menus.
// View > Toolbar shows or hides it; the choice is kept across runs.
#pragma once

#include <QCoreApplication>
#include <QList>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

class MainToolBar {
  Q_DECLARE_TR_FUNCTIONS(MainToolBar)

 public:
  // Actions in order: open, extract all, extract selected, test, information.
  MainToolBar(QMainWindow* Window, QMenu* ViewMenu, const QList<QAction*>& Actions);

  QToolBar* Bar() const { return FBar; }

 private:
  QToolBar* FBar;
  QAction* FToggle;
};
