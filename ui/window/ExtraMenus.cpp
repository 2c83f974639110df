#include "ExtraMenus.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QToolBar>

#include "RecentArchives.h"

ExtraMenus::ExtraMenus(QMainWindow* Window, Ui::OpenForm& Form, std::function<void(const QString&)> Open)
    : FWindow(Window) {
  auto* recentMenu = new QMenu(QStringLiteral("Open Recent"), Window);
  recentMenu->setObjectName(QStringLiteral("RecentMenu"));
  Form.FileMenuItem->insertMenu(Form.FileMenuItem->actions().value(1), recentMenu);
  FRecent = new RecentArchives(recentMenu, std::move(Open), Window);
  FViewMenu = new QMenu(QStringLiteral("View"), Window);
  FViewMenu->setObjectName(QStringLiteral("ViewMenu"));
  Window->menuBar()->insertMenu(Form.HelpMenuItem->menuAction(), FViewMenu);
  FToolBar = std::make_unique<MainToolBar>(Window, FViewMenu,
                                           QList<QAction*>{Form.OpenMenuItem, Form.ExtractAllMenuItem,
                                                           Form.ExtractSelectedMenuItem, Form.TestMenuItem,
                                                           Form.ArchiveInformationMenuItem});
  static const QString foldersKey = QStringLiteral("Window/Folders");
  FFolders = new QAction(QStringLiteral("Folders"), Window);
  FFolders->setObjectName(QStringLiteral("FoldersAction"));
  FFolders->setCheckable(true);
  FFolders->setChecked(QSettings().value(foldersKey, false).toBool());
  FViewMenu->addAction(FFolders);
  QObject::connect(FFolders, &QAction::toggled, Window, [](bool on) { QSettings().setValue(foldersKey, on); });
}

ExtraMenus::~ExtraMenus() = default;

void ExtraMenus::ArchiveOpened(const QString& Path) { FRecent->Add(Path); }

int ExtraMenus::ToolBarHeight() const {
  QToolBar* bar = FToolBar->Bar();
  return bar->isVisibleTo(FWindow) ? bar->sizeHint().height() : 0;
}

QAction* ExtraMenus::AddPreviewSwitch(QWidget* Pane) {
  static const QString key = QStringLiteral("Window/Preview");
  auto* toggle = new QAction(QStringLiteral("Preview"), FWindow);
  toggle->setObjectName(QStringLiteral("PreviewAction"));
  toggle->setCheckable(true);
  toggle->setShortcut(QKeySequence(Qt::Key_F3));
  toggle->setChecked(QSettings().value(key, false).toBool());
  Pane->setVisible(toggle->isChecked());
  FViewMenu->addAction(toggle);
  QObject::connect(toggle, &QAction::toggled, Pane, [Pane](bool shown) {
    Pane->setVisible(shown);
    QSettings().setValue(key, shown);
  });
  return toggle;
}
