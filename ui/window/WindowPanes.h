// The panes of the window's client area and where they sit: the filter
// field across the top, in folder view the path bar under it and the folder
// tree (View > Folders) at the left, the list with the preview pane beside
// it, and the comic reader over them. The
// panes are made in the order they depend on each other (the folder tree's
// model before the list's proxy, so the folders learn of new rows first),
// and each is handed only what it needs; the window keeps the commands.
#pragma once

#include <QObject>
#include <QRect>
#include <functional>

class ComicMode;
class DialogService;
class EntryFilterField;
class EntryProxyModel;
class ExtraMenus;
class FileListModel;
class FolderPane;
class FolderTreeModel;
class LocationColumn;
class PasswordMemory;
class QSplitter;
class QTreeView;
class QWidget;
class SortOrderCycle;
namespace preview {
class PreviewPane;
}

class WindowPanes : public QObject {
  Q_OBJECT
 public:
  // What the panes are made in and from. Busy tells whether a command runs.
  struct Frame {
    QWidget* Window;  // where the panes' shortcuts (Ctrl+F) work
    QWidget* ClientArea;
    QTreeView* ListView;
    ExtraMenus* Menus;
    DialogService* Dialogs;
    PasswordMemory* Passwords;
    std::function<bool()> Busy;
  };

  explicit WindowPanes(const Frame& Within);

  FileListModel* Model() const { return FModel; }
  FolderTreeModel* FolderTree() const { return FFolderTree; }
  // The rows as the list shows them (sorted, filtered, one folder).
  EntryProxyModel* Proxy() const { return FProxy; }
  SortOrderCycle* Sorting() const { return FSortCycle; }
  LocationColumn* Location() const { return FLocation; }
  EntryFilterField* Filter() const { return FFilterField; }
  preview::PreviewPane* Preview() const { return FPreview; }
  FolderPane* Folders() const { return FFolders; }
  ComicMode* Comic() const { return FComic; }

  // Made after the saved column widths are applied: from then on the name
  // column takes the width the others leave, and never less than its
  // designed width.
  void KeepNameReadable();
  // Places the filter field, the folder tree and the list area in the
  // client area.
  void LayOut();

 signals:
  // The folder tree was shown or hidden: the client area is laid out again.
  void LayoutChanged();

 private:
  // Each column starts at its designed width, and at least as wide as its
  // caption and, for dates, a full date and time in this locale.
  void FitColumns();

  Frame FFrame;
  FileListModel* FModel;
  FolderTreeModel* FFolderTree;
  EntryProxyModel* FProxy;
  SortOrderCycle* FSortCycle;
  LocationColumn* FLocation;
  EntryFilterField* FFilterField;
  preview::PreviewPane* FPreview;  // beside the list, in FListArea
  QSplitter* FListArea;            // the list and the preview pane
  FolderPane* FFolders;
  ComicMode* FComic;
};
