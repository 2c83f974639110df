#include "MainToolBar.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QSettings>
#include <QStyle>
#include <QToolBar>

namespace {

const QString kKey = QStringLiteral("Window/ToolBar");

// Theme icon names for the five actions, with the style's own as fallback.
struct IconChoice {
  const char* Theme;
  QStyle::StandardPixmap Fallback;
};
constexpr IconChoice kIcons[] = {
    {"document-open", QStyle::SP_DialogOpenButton},
    {"archive-extract", QStyle::SP_DialogSaveButton},
    {"edit-select-all", QStyle::SP_FileDialogDetailedView},
    {"dialog-ok-apply", QStyle::SP_DialogApplyButton},
    {"document-properties", QStyle::SP_FileDialogInfoView},
};

}  // namespace

MainToolBar::MainToolBar(QMainWindow* Window, QMenu* ViewMenu, const QList<QAction*>& Actions)
    : FBar(Window->addToolBar(QStringLiteral("Toolbar"))) {
  FBar->setObjectName(QStringLiteral("MainToolBar"));
  FBar->setMovable(false);
  FBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  for (qsizetype i = 0; i < Actions.size() && i < qsizetype(std::size(kIcons)); ++i) {
    QAction* action = Actions[i];
    action->setIcon(QIcon::fromTheme(QString::fromLatin1(kIcons[i].Theme),
                                     QApplication::style()->standardIcon(kIcons[i].Fallback)));
    FBar->addAction(action);
  }
  // A switch of its own rather than the bar's view action, whose check mark
  // follows show events and so is wrong before the window first shows.
  FBar->toggleViewAction()->setVisible(false);
  FToggle = new QAction(QStringLiteral("Toolbar"), Window);
  FToggle->setObjectName(QStringLiteral("ToolBarAction"));
  FToggle->setCheckable(true);
  FToggle->setChecked(QSettings().value(kKey, true).toBool());
  FBar->setVisible(FToggle->isChecked());
  ViewMenu->addAction(FToggle);
  QObject::connect(FToggle, &QAction::toggled, FBar, [this](bool shown) {
    FBar->setVisible(shown);
    QSettings().setValue(kKey, shown);
  });
}
