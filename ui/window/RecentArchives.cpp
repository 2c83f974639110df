/*
 * Keeps the recent archives in the user's settings, with no copy in memory, and turns them into
 * menu actions. Add and Clear change the stored list and then rebuild the menu. It is also rebuilt
 * just before it shows, so a file deleted meanwhile turns grey.
 */
#include "RecentArchives.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "VisibleName.h"

namespace {

const QString kKey = QStringLiteral("RecentArchives");

}  // namespace

RecentArchives::RecentArchives(QMenu* Menu, std::function<void(const QString&)> Open, QObject* parent)
    : QObject(parent), FMenu(Menu), FOpen(std::move(Open)) {
  connect(FMenu, &QMenu::aboutToShow, this, &RecentArchives::Rebuild);
  Rebuild();
}

QStringList RecentArchives::Paths() const { return QSettings().value(kKey).toStringList(); }

void RecentArchives::Add(const QString& Path) {
  QStringList paths = Paths();
  // Removed first, so a path appears once: adding B to A, B, C gives B, A, C. Paths are compared
  // as exact strings.
  paths.removeAll(Path);
  paths.prepend(Path);
  while (paths.size() > MaxCount) paths.removeLast();
  QSettings().setValue(kKey, paths);
  Rebuild();
}

void RecentArchives::Rebuild() {
  FMenu->clear();
  const QStringList paths = Paths();
  for (const QString& path : paths) {
    QAction* action = FMenu->addAction(VisibleName(path));
    action->setEnabled(QFileInfo(path).isFile());
    connect(action, &QAction::triggered, this, [this, path] { FOpen(path); });
  }
  if (!paths.isEmpty()) FMenu->addSeparator();
  QAction* clear = FMenu->addAction(tr("&Clear"));
  clear->setObjectName(QStringLiteral("ClearRecentAction"));
  clear->setEnabled(!paths.isEmpty());
  connect(clear, &QAction::triggered, this, [this] {
    QSettings().remove(kKey);
    Rebuild();
  });
}
