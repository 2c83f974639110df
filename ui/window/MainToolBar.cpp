#include "MainToolBar.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QToolBar>

#include "ReadableCaption.h"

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

// A menu caption as a button shows it: readable, and without the dots
// that promise a dialog.
QString ButtonText(const QString& Caption) {
  static const QRegularExpression dots(QStringLiteral("\\s*(\\.\\.\\.|…)$"));
  return ReadableCaption(Caption).remove(dots);
}

}  // namespace

MainToolBar::MainToolBar(QMainWindow* Window, QMenu* ViewMenu, const QList<QAction*>& Actions)
    : FBar(Window->addToolBar(tr("Toolbar"))) {
  FBar->setObjectName(QStringLiteral("MainToolBar"));
  FBar->setMovable(false);
  FBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  for (qsizetype i = 0; i < Actions.size() && i < qsizetype(std::size(kIcons)); ++i) {
    QAction* action = Actions[i];
    action->setIcon(QIcon::fromTheme(QString::fromLatin1(kIcons[i].Theme),
                                     QApplication::style()->standardIcon(kIcons[i].Fallback)));
    action->setIconText(ButtonText(action->text()));
    FBar->addAction(action);
  }
  // A switch of its own rather than the bar's view action, whose check mark
  // follows show events and so is wrong before the window first shows.
  FBar->toggleViewAction()->setVisible(false);
  FToggle = new QAction(tr("&Toolbar"), Window);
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
