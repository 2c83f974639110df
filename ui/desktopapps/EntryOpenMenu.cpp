/*
 * Turns the context menu's two items into an extraction followed by a launch. A triggered item
 * takes the list's current row, maps it through the proxy to a model row, has the stager extract
 * it, and gives the resulting path to a short-lived EntryOpener. Update decides with the same row
 * lookup whether the items can be clicked.
 */
#include "EntryOpenMenu.h"

#include <QAction>
#include <QMenu>
#include <QTreeView>

#include "EntryOpener.h"
#include "EntryProxyModel.h"
#include "FileListModel.h"

// Menu is the QObject parent and deletes this object; the list, the models and the dialog service
// are held by reference and must outlive it.
EntryOpenMenu::EntryOpenMenu(QMenu& Menu, QTreeView& List, const EntryProxyModel& Proxy, const FileListModel& Model,
                             DialogService& Dialogs, Stager Stage)
    : QObject(&Menu), FList(List), FProxy(Proxy), FModel(Model), FDialogs(Dialogs), FStage(std::move(Stage)) {
  FOpenItem = Menu.addAction(tr("&Open"), this, [this] { Open(CurrentFileRow()); });
  FOpenItem->setObjectName(QStringLiteral("OpenEntryMenuItem"));
  FOpenWithItem = Menu.addAction(tr("Open &With\u2026"), this, [this] { OpenWith(CurrentFileRow()); });
  FOpenWithItem->setObjectName(QStringLiteral("OpenWithMenuItem"));
}

// A row of -1 from CurrentFileRow ends here as an empty path, on which Open and OpenWith do
// nothing.
QString EntryOpenMenu::Staged(int SourceRow) {
  if (SourceRow < 0 || FModel.IsFolder(SourceRow)) return QString();
  const QList<QUrl> files = FStage({SourceRow});
  return files.isEmpty() ? QString() : files.first().toLocalFile();
}

void EntryOpenMenu::Open(int SourceRow) {
  const QString file = Staged(SourceRow);
  if (!file.isEmpty()) EntryOpener(FDialogs, FList.window()).Open(file);
}

void EntryOpenMenu::OpenWith(int SourceRow) {
  const QString file = Staged(SourceRow);
  if (!file.isEmpty()) EntryOpener(FDialogs, FList.window()).OpenWith(file);
}

int EntryOpenMenu::CurrentFileRow() const {
  const QModelIndex current = FList.currentIndex();
  if (!current.isValid()) return -1;
  // The view counts proxy rows, the model and the stager source rows: view row 0 may be source row
  // 7, and 7 is returned.
  const int row = FProxy.mapToSource(current).row();
  return FModel.IsFolder(row) ? -1 : row;
}

void EntryOpenMenu::Update(bool Ready) {
  const bool onFile = Ready && CurrentFileRow() >= 0;
  FOpenItem->setEnabled(onFile);
  FOpenWithItem->setEnabled(onFile);
}
