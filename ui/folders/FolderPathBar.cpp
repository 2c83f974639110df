/*
 * Shows the path of the current folder as buttons and moves through it. Buttons do not change the
 * path themselves: they ask the tree view to select a folder, its FolderChosen signal reaches
 * FolderShown, and that updates the history and has ShowPath build the levels anew. Levels of
 * outer archives only emit OuterArchiveChosen, since leaving the archive is up to the receiver.
 */
#include "FolderPathBar.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

#include "FileListModel.h"
#include "FolderTreeModel.h"
#include "FolderTreeView.h"
#include "VisibleName.h"

namespace {

const QString kLevelSeparator = QStringLiteral("\u203A");

// A button of the bar whose action also works from the keyboard while the
// bar shows (an action on a hidden widget takes no shortcut).
QToolButton* CommandButton(QWidget* Bar, const QIcon& Icon, const QString& Text, const QKeySequence& Key,
                           const QString& Name) {
  auto* action = new QAction(Icon, Text, Bar);
  action->setShortcut(Key);
  action->setShortcutContext(Qt::WindowShortcut);
  action->setToolTip(Text + QStringLiteral(" (") + Key.toString(QKeySequence::NativeText) + u')');
  Bar->addAction(action);
  auto* button = new QToolButton(Bar);
  button->setObjectName(Name);
  button->setDefaultAction(action);
  button->setAutoRaise(true);
  return button;
}

}  // namespace

FolderPathBar::FolderPathBar(FileListModel* Rows, FolderTreeModel* Tree, FolderTreeView* View, QWidget* parent)
    : QWidget(parent),
      FTree(Tree),
      FView(View),
      FBackButton(CommandButton(this, style()->standardIcon(QStyle::SP_ArrowBack), tr("Back"),
                                QKeySequence(Qt::ALT | Qt::Key_Left), QStringLiteral("PathBackButton"))),
      FUpButton(CommandButton(this, style()->standardIcon(QStyle::SP_ArrowUp), tr("Up"),
                              QKeySequence(Qt::ALT | Qt::Key_Up), QStringLiteral("PathUpButton"))),
      FLevels(new QHBoxLayout) {
  setObjectName(QStringLiteral("FolderPathBar"));
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(2, 1, 2, 1);
  row->setSpacing(2);
  row->addWidget(FBackButton);
  row->addWidget(FUpButton);
  FLevels->setSpacing(0);
  row->addLayout(FLevels);
  row->addStretch(1);
  connect(FBackButton->defaultAction(), &QAction::triggered, this, &FolderPathBar::Back);
  connect(FUpButton->defaultAction(), &QAction::triggered, this, &FolderPathBar::Up);
  connect(FView, &FolderTreeView::FolderChosen, this, &FolderPathBar::FolderShown);
  // The archive's name comes after its rows start to arrive.
  connect(FTree, &QAbstractItemModel::dataChanged, this, &FolderPathBar::ShowPath);
  // The tree model connected to Rows earlier, so it has already emptied its index and the view has
  // chosen again. Resetting here also wipes any visit recorded by that.
  connect(Rows, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
    FHistory.Reset({FolderIndex::Root});
    ShowPath();
  });
  FHistory.Reset({FView->CurrentFolder()});
  ShowPath();
}

void FolderPathBar::SetOuterArchives(const QStringList& Names) {
  FOuterArchives = Names;
  ShowPath();
}

void FolderPathBar::FolderShown(int Folder) {
  if (FGoingBack) {
    FGoingBack = false;
  } else {
    // The view chooses its folder again at each rebuild while rows arrive. Visit ignores the place
    // it is already at, so loading adds nothing to Back.
    FHistory.Visit({Folder});
  }
  ShowPath();
}

void FolderPathBar::Back() {
  // Past the first folder seen, Back leaves for the archive around this one.
  if (!FHistory.CanGoBack()) {
    // The last name is the archive directly around this one: with two outer archives, level 1 is
    // emitted.
    if (!FOuterArchives.isEmpty()) emit OuterArchiveChosen(static_cast<int>(FOuterArchives.size()) - 1);
    return;
  }
  const FolderHistory::Place to = FHistory.Back();
  // The history has already stepped back, so the view's signal is only an echo and FolderShown
  // must not take it as a new visit. The flag is cleared again below in case the selection raised
  // no signal.
  FGoingBack = FView->CurrentFolder() != to.Folder;
  FView->SelectFolder(to.Folder);
  FGoingBack = false;
  ShowPath();
}

void FolderPathBar::Up() {
  const int folder = FView->CurrentFolder();
  if (folder <= FolderIndex::Root || folder >= FTree->Index().FolderCount()) return;
  // Going up is recorded like any other visit, so Back afterwards returns to the subfolder.
  FView->SelectFolder(FTree->Index().Parent(folder));
}

QToolButton* FolderPathBar::AddLevel(const QString& Text) {
  // The first level gets no separator, which relies on ShowPath clearing FLevelButtons before it
  // adds levels.
  if (!FLevelButtons.isEmpty()) {
    auto* separator = new QLabel(kLevelSeparator, this);
    separator->setContentsMargins(2, 0, 2, 0);
    FLevels->addWidget(separator);
  }
  auto* button = new QToolButton(this);
  button->setAutoRaise(true);
  button->setText(Text);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  FLevels->addWidget(button);
  FLevelButtons << button;
  return button;
}

void FolderPathBar::ShowPath() {
  const FolderIndex& index = FTree->Index();
  // Ids belong to the index that numbered them. Once it is emptied, a remembered id can lie past
  // its end, and the root is shown instead.
  const int current = FHistory.Current().Folder < index.FolderCount() ? FHistory.Current().Folder
                                                                      : int{FolderIndex::Root};
  FBackButton->defaultAction()->setEnabled(FHistory.CanGoBack() || !FOuterArchives.isEmpty());
  FUpButton->defaultAction()->setEnabled(current > FolderIndex::Root);

  // A level's button may be the one being clicked: it goes once its
  // signal has returned.
  while (QLayoutItem* item = FLevels->takeAt(0)) {
    if (QWidget* widget = item->widget()) {
      widget->hide();
      widget->deleteLater();
    }
    delete item;
  }
  FLevelButtons.clear();
  for (int level = 0; level < FOuterArchives.size(); ++level)
    connect(AddLevel(VisibleName(FOuterArchives[level])), &QToolButton::clicked, this,
            [this, level] { emit OuterArchiveChosen(level); });
  // The archive, then each folder from the top down to the shown one.
  std::vector<int> folders;
  for (int folder = current; folder > FolderIndex::Root; folder = index.Parent(folder)) folders.push_back(folder);
  folders.push_back(FolderIndex::Root);
  // The folders were gathered from the bottom up: for a/b they are b, a, root. Walking backwards
  // gives root, a, b.
  for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
    const int id = *folder;
    const QString name = id == FolderIndex::Root ? FTree->ArchiveName() : index.Name(id);
    QToolButton* button = AddLevel(VisibleName(name));
    // The shown folder's own level leads nowhere, so it is disabled.
    button->setEnabled(id != current);
    connect(button, &QToolButton::clicked, this, [this, id] { FView->SelectFolder(id); });
  }
}

// Read from the buttons, so outer archives are included and names are in the form VisibleName gave
// them.
QStringList FolderPathBar::Path() const {
  QStringList path;
  for (const QToolButton* button : FLevelButtons) path << button->text();
  return path;
}
