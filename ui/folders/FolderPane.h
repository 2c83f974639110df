// Browsing the archive by folders: with View > Folders on, the folder tree
// stands at the left of the list and the list shows only the entries
// directly in the chosen folder (the root: the top level). Double-clicking a
// folder row enters it; Backspace in the list goes up one folder. The edge
// between tree and list can be dragged; the width is kept across runs. The
// path bar (Back, Up, the shown folder's path) stands above tree and list.
// Off, the list is the flat list of full paths.
#pragma once

#include <QObject>
#include <QRect>

class EntryProxyModel;
class FileListModel;
class FolderPathBar;
class FolderTreeModel;
class FolderTreeView;
class QAction;
class QWidget;

class FolderPane : public QObject {
  Q_OBJECT
 public:
  // Toggle is the checkable menu item that shows the tree; the tree is made
  // as a child of Area, where ListView (which shows List) is.
  FolderPane(FileListModel* Rows, FolderTreeModel* Tree, EntryProxyModel* List, QWidget* ListView, QAction* Toggle,
             QWidget* Area);

  bool Shown() const;
  FolderTreeView* View() const { return FView; }
  FolderPathBar* PathBar() const { return FBar; }
  // Puts the path bar at the top of Within; the height it takes (0 when off).
  int PlacePathBar(const QRect& Within);
  // Puts the tree at the left of Within; the width it takes (0 when off).
  int Place(const QRect& Within);
  // Enters a folder row of the list (a source row); false for other rows,
  // or with the tree off.
  bool Enter(int SourceRow);

 signals:
  // The tree was shown or hidden: the area is to be laid out again.
  void LayoutChanged();

 private:
  void Show(bool On);
  // The edge was dragged to X (in the area's coordinates); Done at release.
  void Dragged(int X, bool Done);

  FileListModel* FRows;
  FolderTreeModel* FTree;
  EntryProxyModel* FList;
  QAction* FToggle;
  FolderTreeView* FView;
  FolderPathBar* FBar;
  QWidget* FEdge;   // the strip between tree and list that resizes them
  int FWidth;       // chosen by dragging; 0: a share of the area
  int FLeft = 0;    // where the tree starts, for the drag
};
