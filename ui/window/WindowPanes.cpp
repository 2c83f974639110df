/*
 * Builds the models and panes of the client area, connects them and places them. Entries go from
 * the list model through the proxy to the tree view, while the folder tree reads the same list
 * model. The constructor sizes the columns once; LayOut can be called again whenever the area or
 * the folder pane changes, and computes each position from the current client rectangle.
 */
#include "WindowPanes.h"

#include <QHeaderView>
#include <QLocale>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

#include "ComicMode.h"
#include "DesignPixels.h"
#include "CutTextTooltip.h"
#include "EntryFilterField.h"
#include "EntryProxyModel.h"
#include "ExtraMenus.h"
#include "FileListModel.h"
#include "FolderPane.h"
#include "FolderTreeModel.h"
#include "ListingText.h"
#include "LocationColumn.h"
#include "NameColumnWidth.h"
#include "PreviewPane.h"
#include "PreviewPlacement.h"
#include "SortOrderCycle.h"

namespace {

// Column widths at 120 dpi, in the order of FileListModel's columns.
constexpr int DesignColumnWidths[FileListModel::ColumnCount] = {268, 90, 100, 36, 70, 70, 130, 98, 98, 98, 98, 160};

}  // namespace

// The folder tree and the proxy take FModel in their initialisers, so the class must declare
// FModel before them.
WindowPanes::WindowPanes(const Frame& Within)
    : QObject(Within.Window),
      FFrame(Within),
      FModel(new FileListModel(QLocale::system(), this)),
      FFolderTree(new FolderTreeModel(FModel, this)),
      FProxy(new EntryProxyModel(FModel, this)) {
  QTreeView* list = FFrame.ListView;
  // Set before the header is used: its sections come from the model, and FitColumns needs them to
  // exist.
  list->setModel(FProxy);
  QHeaderView* header = list->header();
  header->setStretchLastSection(false);
  header->setSectionsMovable(true);
  FitColumns();
  FLocation = new LocationColumn(header, FProxy, this);
  // The name takes what the other columns leave (KeepNameReadable); a name
  // too long for it is cut in the middle, so the file name stays visible,
  // and shows whole in a tooltip.
  list->setTextElideMode(Qt::ElideMiddle);
  list->setItemDelegate(new CutTextTooltip(list));
  FSortCycle = new SortOrderCycle(header, FProxy, this);
  FFilterField = new EntryFilterField(FProxy, FFrame.Window, list, FFrame.ClientArea);
  FPreview = new preview::PreviewPane(*FFrame.Dialogs, *FFrame.Passwords, FFrame.Busy);
  // From here on the list shares its place with the preview, so LayOut positions FListArea, not
  // the list.
  FListArea = preview::PlaceBeside(list, FPreview);
  FFrame.Menus->AddPreviewSwitch(FPreview);
  FFolders = new FolderPane(FModel, FFolderTree, FProxy, list, FFrame.Menus->FoldersAction(), FFrame.ClientArea);
  connect(FFolders, &FolderPane::LayoutChanged, this, &WindowPanes::LayoutChanged);
  FComic = new ComicMode(FFrame.ClientArea, list, FFrame.Menus->ViewMenu(), *FFrame.Dialogs, *FFrame.Passwords);
}

// Gives each column the larger of its design width and what its caption needs. With 72 scaled
// pixels and a caption of 60 plus a margin of 20, the column gets 80.
void WindowPanes::FitColumns() {
  QTreeView* list = FFrame.ListView;
  QHeaderView* header = list->header();
  const QFontMetrics headerFont(header->font());
  const QFontMetrics cellFont(list->font());
  const int margin = 2 * list->style()->pixelMetric(QStyle::PM_HeaderMargin) + 16;
  // Day, month and hour all have two digits here, so the sample has the full length of a date in
  // the user's locale.
  const QString widestDate = listingtext::DateTimeText({2028, 12, 28, 23, 58, 58}, QLocale::system());
  for (int column = 0; column < FileListModel::ColumnCount; ++column) {
    int width = std::max(DesignPixels(DesignColumnWidths[column]),
                         headerFont.horizontalAdvance(FModel->headerData(column, Qt::Horizontal).toString()) + margin);
    if (column == FileListModel::DateColumn) width = std::max(width, cellFont.horizontalAdvance(widestDate) + margin);
    header->resizeSection(column, width);
  }
}

// Not called by the constructor, so the owner has to call it for the name column to follow the
// others.
void WindowPanes::KeepNameReadable() {
  new NameColumnWidth(*FFrame.ListView, FileListModel::FileNameColumn,
                      DesignPixels(DesignColumnWidths[FileListModel::FileNameColumn]));
}

// Each pane takes its strip from what the ones before it left. In an 800 by 600 area, a filter 30
// high and a path bar 20 high leave 550 from y 50; a tree 200 wide then leaves the list 600 from x
// 200.
void WindowPanes::LayOut() {
  const QRect area = FFrame.ClientArea->rect();
  const int filterHeight = FFilterField->sizeHint().height();
  FFilterField->setGeometry(area.x(), area.y(), area.width(), filterHeight);
  const int barHeight = FFolders->PlacePathBar(area.adjusted(0, filterHeight, 0, 0));
  const QRect below = area.adjusted(0, filterHeight + barHeight, 0, 0);
  const int treeWidth = FFolders->Place(below);
  FListArea->setGeometry(below.adjusted(treeWidth, 0, 0, 0));
}
