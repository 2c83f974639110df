/*
 * Adds menus, a toolbar and two remembered switches to a window whose designed menus already
 * exist. The constructor makes the View menu that AddPreviewSwitch and AddEditMenu later extend or
 * use as their anchor. Each switch reads its state from QSettings when made and writes it back
 * when toggled.
 */
#include "ExtraMenus.h"

#include <QAbstractItemView>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QToolBar>

#include "RecentArchives.h"

ExtraMenus::ExtraMenus(QMainWindow* Window, Ui::OpenForm& Form, std::function<void(const QString&)> Open)
    : FWindow(Window) {
  auto* recentMenu = new QMenu(tr("Open &Recent"), Window);
  recentMenu->setObjectName(QStringLiteral("RecentMenu"));
  // Places Open Recent before the File menu's second item; with fewer than two items value(1) is
  // null and the menu is appended.
  Form.FileMenuItem->insertMenu(Form.FileMenuItem->actions().value(1), recentMenu);
  FRecent = new RecentArchives(recentMenu, std::move(Open), Window);
  FViewMenu = new QMenu(tr("&View"), Window);
  FViewMenu->setObjectName(QStringLiteral("ViewMenu"));
  Window->menuBar()->insertMenu(Form.HelpMenuItem->menuAction(), FViewMenu);
  // The View menu must exist by now, as the toolbar receives it. The actions are the form's own,
  // not copies, so their enabled state is shared with the menus.
  FToolBar = std::make_unique<MainToolBar>(Window, FViewMenu,
                                           QList<QAction*>{Form.OpenMenuItem, Form.ExtractAllMenuItem,
                                                           Form.ExtractSelectedMenuItem, Form.TestMenuItem,
                                                           Form.ArchiveInformationMenuItem});
  static const QString foldersKey = QStringLiteral("Window/Folders");
  FFolders = new QAction(tr("&Folders"), Window);
  FFolders->setObjectName(QStringLiteral("FoldersAction"));
  FFolders->setCheckable(true);
  FFolders->setShortcut(QKeySequence(Qt::Key_F9));
  // Set before toggled is connected, so restoring the state does not write the setting again.
  FFolders->setChecked(QSettings().value(foldersKey, false).toBool());
  FViewMenu->addAction(FFolders);
  QObject::connect(FFolders, &QAction::toggled, Window, [](bool on) { QSettings().setValue(foldersKey, on); });
}

ExtraMenus::~ExtraMenus() = default;

void ExtraMenus::ArchiveOpened(const QString& Path) { FRecent->Add(Path); }

int ExtraMenus::ToolBarHeight() const {
  QToolBar* bar = FToolBar->Bar();
  // isVisibleTo ignores whether the window itself is shown yet, so the height is already right
  // while the window is being prepared.
  return bar->isVisibleTo(FWindow) ? bar->sizeHint().height() : 0;
}

QAction* ExtraMenus::AddPreviewSwitch(QWidget* Pane) {
  static const QString key = QStringLiteral("Window/Preview");
  auto* toggle = new QAction(tr("&Preview"), FWindow);
  toggle->setObjectName(QStringLiteral("PreviewAction"));
  toggle->setCheckable(true);
  toggle->setShortcut(QKeySequence(Qt::Key_F3));
  toggle->setChecked(QSettings().value(key, false).toBool());
  // The signal is not connected yet, so the restored state has to be applied to Pane by hand.
  Pane->setVisible(toggle->isChecked());
  FViewMenu->addAction(toggle);
  QObject::connect(toggle, &QAction::toggled, Pane, [Pane](bool shown) {
    Pane->setVisible(shown);
    QSettings().setValue(key, shown);
  });
  return toggle;
}

void ExtraMenus::AddEditMenu(QAbstractItemView* List) {
  auto* menu = new QMenu(tr("&Edit"), FWindow);
  menu->setObjectName(QStringLiteral("EditMenu"));
  FWindow->menuBar()->insertMenu(FViewMenu->menuAction(), menu);
  QAction* selectAll = menu->addAction(tr("Select &All"));
  selectAll->setObjectName(QStringLiteral("SelectAllMenuItem"));
  selectAll->setShortcut(QKeySequence::SelectAll);
  // List is the connection's context, so the connection ends when List is destroyed.
  QObject::connect(selectAll, &QAction::triggered, List, [List] {
    List->selectAll();
    List->setFocus(Qt::ShortcutFocusReason);
  });
}
