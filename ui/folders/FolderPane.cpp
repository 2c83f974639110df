#include "FolderPane.h"

#include <QAction>
#include <QShortcut>
#include <QWidget>
#include <algorithm>

#include "EntryProxyModel.h"
#include "FileListModel.h"
#include "FolderTreeModel.h"
#include "FolderTreeView.h"

FolderPane::FolderPane(FileListModel* Rows, FolderTreeModel* Tree, EntryProxyModel* List, QWidget* ListView,
                       QAction* Toggle, QWidget* Area)
    : QObject(Area), FRows(Rows), FTree(Tree), FList(List), FToggle(Toggle), FView(new FolderTreeView(Tree, Area)) {
  connect(FView, &FolderTreeView::FolderChosen, this, [this](int folder) {
    if (FTree->Active()) FList->SetFolder(&FTree->Index(), folder);
  });
  auto* up = new QShortcut(QKeySequence(Qt::Key_Backspace), ListView);
  up->setContext(Qt::WidgetShortcut);
  connect(up, &QShortcut::activated, this, [this] {
    if (Shown() && FView->CurrentFolder() != FolderIndex::Root)
      FView->SelectFolder(FTree->Index().Parent(FView->CurrentFolder()));
  });
  connect(FToggle, &QAction::toggled, this, &FolderPane::Show);
  Show(FToggle->isChecked());
}

bool FolderPane::Shown() const { return FTree->Active(); }

void FolderPane::Show(bool On) {
  if (On) {
    FTree->SetActive(true);
    FList->SetFolder(&FTree->Index(), FView->CurrentFolder());
  } else {
    // The list lets go of the index before it is dropped.
    FList->SetFolder(nullptr, FolderIndex::NoFolder);
    FTree->SetActive(false);
  }
  FView->setVisible(On);
  emit LayoutChanged();
}

int FolderPane::Place(const QRect& Within) {
  if (!Shown()) return 0;
  const int width = std::clamp(Within.width() / 4, 160, 320);
  FView->setGeometry(Within.x(), Within.y(), width, Within.height());
  return width;
}

bool FolderPane::Enter(int SourceRow) {
  if (!Shown() || !FRows->IsFolder(SourceRow)) return false;
  const int folder = FTree->Index().Find(FRows->FileNameView(SourceRow));
  if (folder == FolderIndex::NoFolder) return false;
  FView->SelectFolder(folder);
  return true;
}
