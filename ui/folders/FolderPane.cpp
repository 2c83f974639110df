/*
 * Ties the folder tree, the path bar and the list's filter together. A folder chosen in the tree
 * view, whether by click, Backspace, path bar or Enter, comes back as FolderChosen, and that
 * signal sets the list's folder. The pane does no layout on its own: it emits LayoutChanged, and
 * the area's owner is expected to call PlacePathBar and Place with the room there is.
 */
#include "FolderPane.h"

#include <QAction>
#include <QMouseEvent>
#include <QSettings>
#include <QShortcut>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "EntryProxyModel.h"
#include "FileListModel.h"
#include "FolderPathBar.h"
#include "FolderTreeModel.h"
#include "FolderTreeView.h"

namespace {

const QString kWidthKey = QStringLiteral("Window/FolderTreeWidth");
constexpr int kEdgeWidth = 5;

// A strip that reports where the mouse drags it.
class DragEdge : public QWidget {
 public:
  DragEdge(QWidget* parent, std::function<void(int, bool)> Moved) : QWidget(parent), FMoved(std::move(Moved)) {
    setObjectName(QStringLiteral("FolderTreeEdge"));
    setCursor(Qt::SplitHCursor);
  }

 protected:
  // The strip moves while it is dragged, so positions are reported in the parent's coordinates,
  // which stay put.
  void mouseMoveEvent(QMouseEvent* event) override {
    if (event->buttons() & Qt::LeftButton) FMoved(mapToParent(event->position().toPoint()).x(), false);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) FMoved(mapToParent(event->position().toPoint()).x(), true);
  }

 private:
  std::function<void(int, bool)> FMoved;
};

}  // namespace

FolderPane::FolderPane(FileListModel* Rows, FolderTreeModel* Tree, EntryProxyModel* List, QWidget* ListView,
                       QAction* Toggle, QWidget* Area)
    : QObject(Area),
      FRows(Rows),
      FTree(Tree),
      FList(List),
      FToggle(Toggle),
      FView(new FolderTreeView(Tree, Area)),
      FBar(new FolderPathBar(Rows, Tree, FView, Area)),
      FEdge(new DragEdge(Area, [this](int x, bool done) { Dragged(x, done); })),
      FWidth(QSettings().value(kWidthKey, 0).toInt()) {
  connect(FView, &FolderTreeView::FolderChosen, this, [this](int folder) {
    // Switching the tree off resets its model, and the view then chooses a folder again. Without
    // this test that signal would hand the list the index it has just let go of.
    if (FTree->Active()) FList->SetFolder(&FTree->Index(), folder);
  });
  // Under the list, so the progress panel above the list covers them too.
  FView->stackUnder(ListView);
  FEdge->stackUnder(ListView);
  FBar->stackUnder(ListView);
  auto* up = new QShortcut(QKeySequence(Qt::Key_Backspace), ListView);
  // Backspace acts only while the list itself has the focus, so text fields keep the key.
  up->setContext(Qt::WidgetShortcut);
  connect(up, &QShortcut::activated, this, [this] {
    if (Shown() && FView->CurrentFolder() != FolderIndex::Root)
      FView->SelectFolder(FTree->Index().Parent(FView->CurrentFolder()));
  });
  connect(FToggle, &QAction::toggled, this, &FolderPane::Show);
  // toggled fires only on a change, so the initial state is applied by hand.
  Show(FToggle->isChecked());
}

bool FolderPane::Shown() const { return FTree->Active(); }

void FolderPane::Show(bool On) {
  if (On) {
    // The index is filled before the list filters by it.
    FTree->SetActive(true);
    FList->SetFolder(&FTree->Index(), FView->CurrentFolder());
  } else {
    // The list lets go of the index before it is dropped.
    FList->SetFolder(nullptr, FolderIndex::NoFolder);
    FTree->SetActive(false);
  }
  FView->setVisible(On);
  FEdge->setVisible(On);
  FBar->setVisible(On);
  emit LayoutChanged();
}

// The width stays at least 1 because 0 means that none was chosen. The raw value is kept, Place
// limits what is shown, and the setting is written only at release.
void FolderPane::Dragged(int X, bool Done) {
  FWidth = std::max(X - FLeft, 1);
  emit LayoutChanged();
  if (Done) QSettings().setValue(kWidthKey, FWidth);
}

int FolderPane::PlacePathBar(const QRect& Within) {
  if (!Shown()) return 0;
  const int height = FBar->sizeHint().height();
  FBar->setGeometry(Within.x(), Within.y(), Within.width(), height);
  return height;
}

// With no width chosen, an area 1000 wide gives the tree 250 and returns 255 with the edge. A
// dragged 950 is cut to 900 there. In an area 120 wide the upper limit would be 20, so it is
// raised to 60 to keep the clamp's bounds in order.
int FolderPane::Place(const QRect& Within) {
  if (!Shown()) return 0;
  // The list keeps some room whatever was dragged.
  const int width = FWidth > 0 ? std::clamp(FWidth, 60, std::max(60, Within.width() - 100))
                               : std::clamp(Within.width() / 4, 160, 320);
  FLeft = Within.x();
  FView->setGeometry(Within.x(), Within.y(), width, Within.height());
  FEdge->setGeometry(Within.x() + width, Within.y(), kEdgeWidth, Within.height());
  return width + kEdgeWidth;
}

bool FolderPane::Enter(int SourceRow) {
  if (!Shown() || !FRows->IsFolder(SourceRow)) return false;
  // An implied folder's row carries its folder; a folder entry is found by its path.
  const int implied = FRows->ImpliedFolderTag(SourceRow);
  const int folder = implied >= 0 ? implied : FTree->Index().Find(FRows->FileNameView(SourceRow));
  if (folder == FolderIndex::NoFolder) return false;
  FView->SelectFolder(folder);
  return true;
}
