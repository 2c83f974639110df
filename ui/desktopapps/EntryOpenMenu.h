// Open and Open With… for the list's rows: a file row is extracted into the
// window's private folder and handed to the desktop's application for its
// type, or to one the user chooses. Owns the two context-menu items and
// keeps them enabled only while the current row is a file.
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>
#include <functional>

class DialogService;
class EntryProxyModel;
class FileListModel;
class QAction;
class QMenu;
class QTreeView;

class EntryOpenMenu : public QObject {
  Q_OBJECT
 public:
  // Extracts source rows into the private folder: their local files, or
  // none on failure.
  using Stager = std::function<QList<QUrl>(const QList<int>& SourceRows)>;

  // Adds the two items to Menu.
  EntryOpenMenu(QMenu& Menu, QTreeView& List, const EntryProxyModel& Proxy, const FileListModel& Model,
                DialogService& Dialogs, Stager Stage);

  void Open(int SourceRow);
  void OpenWith(int SourceRow);
  // The list's current row when it is a file entry, else -1.
  int CurrentFileRow() const;
  // Ready: an archive is listed, nothing runs and a row is selected.
  void Update(bool Ready);

 private:
  // The row extracted, as a local file; empty for a folder or a failure.
  QString Staged(int SourceRow);

  QTreeView& FList;
  const EntryProxyModel& FProxy;
  const FileListModel& FModel;
  DialogService& FDialogs;
  Stager FStage;
  QAction* FOpenItem;
  QAction* FOpenWithItem;
};
