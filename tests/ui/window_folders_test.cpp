// Browsing by folders: the folder index built from entry names (implied
// folders, counts), and the window's folder tree beside the list with the
// list narrowed to one folder, its sort, filter and commands still working,
// folders without an entry of their own listed as rows there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>
#include <QToolButton>

#include "EntryFilterField.h"
#include "EntryProxyModel.h"
#include "FolderIndex.h"
#include "FolderPathBar.h"
#include "FolderTreeModel.h"
#include "FolderTreeView.h"
#include "ListingText.h"
#include "SortOrderCycle.h"
#include "open_form_fixture.h"

namespace {

// Every folder as "path=entries/rows", in the order the index made them.
QStringList Describe(const FolderIndex& index) {
  QStringList folders;
  for (int folder = 0; folder < index.FolderCount(); ++folder)
    folders << QStringLiteral("%1=%2/%3").arg(index.Path(folder)).arg(index.Entries(folder)).arg(index.Rows(folder));
  return folders;
}

TEST(FolderIndexTest, FoldersAndCountsComeFromTheNamesInOnePass) {
  struct Name {
    const char* Text;
    bool IsFolder;
  };
  const struct {
    const char* Title;
    std::vector<Name> Names;
    QStringList Folders;
  } cases[] = {
      {"implied by a deep path", {{"a/b/c.txt", false}}, {"=1/0", "a=1/0", "a/b=1/1"}},
      {"stored after what implied it",
       {{"a/x.txt", false}, {"a", true}, {"a/y.txt", false}},
       {"=1/1", "a=2/2"}},
      {"stored first, with a trailing slash and files beside it",
       {{"d/", true}, {"d/e", true}, {"d/e/f.txt", false}, {"top.txt", false}, {"d/g.txt", false}},
       {"=2/2", "d=2/2", "d/e=1/1"}},
      {"folders of the same name in different places",
       {{"x/docs/1.txt", false}, {"y/docs/2.txt", false}, {"x/docs/3.txt", false}},
       {"=2/0", "x=1/0", "x/docs=2/2", "y=1/0", "y/docs=1/1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Title);
    FolderIndex index;
    for (const Name& name : c.Names) index.Add(QString::fromUtf8(name.Text), name.IsFolder);
    EXPECT_EQ(Describe(index), c.Folders);
    EXPECT_EQ(index.IndexedRows(), static_cast<int>(c.Names.size()));
  }

  FolderIndex index;
  for (const char* name : {"a/b/c.txt", "top.txt", "a/d.txt"}) index.Add(QString::fromUtf8(name), false);
  EXPECT_EQ(index.FolderOfRow(0), index.Find(u"a/b"));
  EXPECT_EQ(index.FolderOfRow(1), FolderIndex::Root);
  EXPECT_EQ(index.FolderOfRow(2), index.Find(u"a/"));
  EXPECT_EQ(index.FolderOfRow(3), FolderIndex::NoFolder);
  EXPECT_EQ(index.Find(u"b"), FolderIndex::NoFolder);
  EXPECT_EQ(index.Name(index.Find(u"a/b")), QStringLiteral("b"));

  // Sizes add up in every folder above an entry.
  FolderIndex sized;
  sized.Add(u"a/b/c.txt", false, 4, 10);
  sized.Add(u"a/b", true, 0, 0);
  sized.Add(u"a/d.txt", false, 1, 5);
  sized.Add(u"top.txt", false, 2, 2);
  const struct {
    const char16_t* Path;
    uint64_t Packed, Unpacked;
  } sums[] = {{u"", 7, 17}, {u"a", 5, 15}, {u"a/b", 4, 10}};
  for (const auto& sum : sums) {
    const int folder = sized.Find(sum.Path);
    ASSERT_NE(folder, FolderIndex::NoFolder);
    EXPECT_EQ(sized.PackedSize(folder), sum.Packed);
    EXPECT_EQ(sized.UnpackedSize(folder), sum.Unpacked);
  }
}

class WindowFoldersTest : public OpenFormTest {
 protected:
  void SetUp() override {
    OpenFormTest::SetUp();
    // docs/sub, x and x/y are only implied by longer paths.
    script->Headers = {Folder("docs"),          Entry("docs/a.txt"),       Entry("docs/sub/b.txt", 300),
                       Entry("docs/sub/c.md", 20), Entry("top.txt"),      Entry("x/y/z.txt"),
                       Entry("ctl\x01/f.txt")};
  }

  QAction* FoldersAction() const { return form->findChild<QAction*>(QStringLiteral("FoldersAction")); }
  FolderTreeView* Tree() const { return form->findChild<FolderTreeView*>(QStringLiteral("FolderTree")); }
  QModelIndex TreeItem(const char* Path) const {
    auto* model = static_cast<FolderTreeModel*>(Tree()->model());
    return model->IndexOf(model->Index().Find(QString::fromUtf8(Path)));
  }
  void Choose(const char* Path) const { Tree()->setCurrentIndex(TreeItem(Path)); }

  QStringList ShownNames() const {
    QStringList names;
    const EntryProxyModel* proxy = form->ListProxy();
    for (int row = 0; row < proxy->rowCount(); ++row) names << proxy->index(row, 0).data().toString();
    return names;
  }
  // The list's row showing Name, in the current folder.
  QModelIndex ShownRow(const QString& Name, int Column = 0) const {
    const EntryProxyModel* proxy = form->ListProxy();
    for (int row = 0; row < proxy->rowCount(); ++row)
      if (proxy->index(row, 0).data().toString() == Name) return proxy->index(row, Column);
    return QModelIndex();
  }
  void SelectOnly(const QStringList& Names) const {
    QItemSelectionModel* selection = form->ui.ListView->selectionModel();
    selection->clearSelection();
    for (const QString& name : Names) {
      const QModelIndex row = ShownRow(name);
      ASSERT_TRUE(row.isValid()) << name.toStdString();
      selection->select(row, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
  }
  std::vector<int> ShownSourceRows() const {
    std::vector<int> rows;
    for (int row = 0; row < form->ListProxy()->rowCount(); ++row) rows.push_back(form->ListProxy()->SourceRow(row));
    return rows;
  }

  const QStringList flat{"docs", "docs/a.txt", "docs/sub/b.txt", "docs/sub/c.md", "top.txt", "x/y/z.txt",
                         "ctl<U+0001>/f.txt"};
};

TEST_F(WindowFoldersTest, TreeCountsFoldersAndChoosingOneShowsItsEntries) {
  OpenThroughMenu();
  ASSERT_NE(FoldersAction(), nullptr);
  // Off on the first run: the flat list of full paths, no tree.
  EXPECT_FALSE(FoldersAction()->isChecked());
  EXPECT_FALSE(Tree()->isVisibleTo(form.get()));
  EXPECT_EQ(ShownNames(), flat);

  FoldersAction()->trigger();
  EXPECT_TRUE(Tree()->isVisibleTo(form.get()));
  EXPECT_LT(Tree()->geometry().right(), form->ui.ListView->mapTo(form->ui.ClientArea, QPoint(0, 0)).x());
  const struct {
    const char* Path;
    const char* Item;  // the tree's text
    QStringList Shown;
  } cases[] = {
      {"", "archive.rar (4)", {"docs", "x", "ctl<U+0001>", "top.txt"}},
      {"docs", "docs (2)", {"sub", "a.txt"}},
      {"docs/sub", "sub (2)", {"b.txt", "c.md"}},
      {"x", "x (1)", {"y"}},
      {"x/y", "y (1)", {"z.txt"}},
      {"ctl\x01", "ctl<U+0001> (1)", {"f.txt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path);
    const QModelIndex item = TreeItem(c.Path);
    ASSERT_TRUE(item.isValid());
    EXPECT_EQ(item.data().toString(), QString::fromUtf8(c.Item));
    Choose(c.Path);
    EXPECT_EQ(ShownNames(), c.Shown);
  }
  // The root is the one top item, the archive's folders below it by name.
  EXPECT_EQ(Tree()->model()->rowCount(), 1);
  EXPECT_EQ(Tree()->model()->rowCount(TreeItem("")), 3);
  EXPECT_EQ(TreeItem("ctl\x01").row(), 0);
  EXPECT_EQ(TreeItem("x").row(), 2);

  // The full path stays in the tooltip.
  Choose("docs/sub");
  EXPECT_EQ(form->ListProxy()->index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("docs/sub/b.txt"));

  // Dragging the edge between tree and list resizes them, and is kept.
  auto* edge = form->findChild<QWidget*>(QStringLiteral("FolderTreeEdge"));
  ASSERT_NE(edge, nullptr);
  form->show();
  QPointF to = edge->mapFromParent(QPointF(231, 10));
  QMouseEvent move(QEvent::MouseMove, to, edge->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(edge, &move);
  to = edge->mapFromParent(QPointF(231, 10));
  QMouseEvent release(QEvent::MouseButtonRelease, to, edge->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(edge, &release);
  EXPECT_EQ(Tree()->width(), 231);
  EXPECT_EQ(edge->geometry().right() + 1, form->ui.ListView->mapTo(form->ui.ClientArea, QPoint(0, 0)).x());
  EXPECT_EQ(QSettings().value(QStringLiteral("Window/FolderTreeWidth")).toInt(), 231);

  // Off again: the flat list as it was.
  FoldersAction()->trigger();
  EXPECT_FALSE(Tree()->isVisibleTo(form.get()));
  EXPECT_EQ(form->ui.ListView->mapTo(form->ui.ClientArea, QPoint(0, 0)).x(), 0);
  EXPECT_EQ(ShownNames(), flat);
  EXPECT_EQ(form->ListModel()->rowCount(), 7);
  QSettings().remove(QStringLiteral("Window"));
}

TEST_F(WindowFoldersTest, SortFilterAndCommandsWorkInsideAFolder) {
  FoldersAction()->trigger();
  OpenThroughMenu();
  Choose("docs/sub");
  form->Sorting()->SortBy(FileListModel::FileNameColumn, Qt::DescendingOrder);
  EXPECT_EQ(ShownNames(), QStringList({"c.md", "b.txt"}));
  form->Sorting()->SortBy(FileListModel::UncompressedColumn, Qt::AscendingOrder);
  EXPECT_EQ(ShownNames(), QStringList({"c.md", "b.txt"}));
  form->Sorting()->ShowArchiveOrder();

  // From a folder the filter searches the whole archive, by the names within
  // their folders (a pattern with a '/' by the whole path), and counts every
  // row it chose from; the Location column, hidden otherwise, says where
  // each row lies.
  const QHeaderView* header = form->ui.ListView->header();
  EXPECT_TRUE(header->isSectionHidden(FileListModel::LocationColumn));
  const QLabel* count = form->FilterField()->CountLabel();
  const struct {
    const char* Text;
    QStringList Shown;
    QStringList Where;
  } filters[] = {
      {"*.md", {"c.md"}, {"docs/sub"}},
      {"*.txt",
       {"a.txt", "b.txt", "top.txt", "z.txt", "f.txt"},
       {"docs", "docs/sub", "", "x/y", "ctl<U+0001>"}},
      {"docs/*.txt", {"a.txt", "b.txt"}, {"docs", "docs/sub"}},
      {"SU", {"sub"}, {"docs"}},
      {"none such", {}, {}},
  };
  for (const auto& f : filters) {
    SCOPED_TRACE(f.Text);
    form->FilterField()->setText(QString::fromLatin1(f.Text));
    EXPECT_EQ(ShownNames(), f.Shown);
    QStringList where;
    for (int row = 0; row < form->ListProxy()->rowCount(); ++row)
      where << form->ListProxy()->index(row, FileListModel::LocationColumn).data().toString();
    EXPECT_EQ(where, f.Where);
    EXPECT_FALSE(header->isSectionHidden(FileListModel::LocationColumn));
    // The archive's seven entries and its four folders without an entry.
    EXPECT_EQ(count->text(), QStringLiteral("%1 of 11").arg(f.Shown.size()));
    EXPECT_EQ(form->FilterField()->NoMatchNotice()->isVisibleTo(form.get()), f.Shown.isEmpty());
  }
  form->FilterField()->clear();
  EXPECT_TRUE(header->isSectionHidden(FileListModel::LocationColumn));
  EXPECT_EQ(ShownNames(), QStringList({"b.txt", "c.md"}));
  // The flat list filters by whole paths and needs no Location column.
  FoldersAction()->trigger();
  form->FilterField()->setText(QStringLiteral("*.md"));
  EXPECT_EQ(ShownNames(), QStringList({"docs/sub/c.md"}));
  EXPECT_TRUE(header->isSectionHidden(FileListModel::LocationColumn));
  form->FilterField()->clear();
  FoldersAction()->trigger();

  // Double-clicking (activating) a folder row enters it.
  Choose("");
  ASSERT_EQ(ShownNames(), QStringList({"docs", "x", "ctl<U+0001>", "top.txt"}));
  emit form->ui.ListView->activated(form->ListProxy()->index(0, 0));
  EXPECT_EQ(TreeItem("docs"), Tree()->currentIndex());
  EXPECT_EQ(ShownNames(), QStringList({"sub", "a.txt"}));
  EXPECT_TRUE(dialogs.shellRequests.empty());
  // Backspace in the list goes back up.
  form->show();
  QApplication::setActiveWindow(form.get());
  form->ui.ListView->setFocus();
  QTest::keyClick(form->ui.ListView, Qt::Key_Backspace);
  EXPECT_EQ(TreeItem(""), Tree()->currentIndex());

  // Extract Selected on a folder row takes what lies below it.
  Choose("");
  form->ui.ListView->selectionModel()->select(form->ListProxy()->index(0, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
  dialogs.dialogAnswers.push_back({true, OutFolder(), std::nullopt});
  form->ui.ExtractSelectedMenuItem->trigger();
  EXPECT_EQ(ExtractedEntries(), std::vector<std::string>({"docs", "docs/a.txt", "docs/sub/b.txt", "docs/sub/c.md"}));
  QSettings().remove(QStringLiteral("Window"));
}

// A folder with no entry of its own (implied by longer paths) is a folder
// row of its parent's list: icon and name only, sorted with the rest,
// entered by double-click; it never counts as an entry.
TEST_F(WindowFoldersTest, ImpliedFolderRowsShowInTheirParentOnly) {
  OpenThroughMenu();
  const auto* summary = form->findChild<QLabel*>(QStringLiteral("StatusSummary"));
  const auto* activity = form->findChild<QLabel*>(QStringLiteral("StatusActivity"));
  ASSERT_TRUE(summary && activity);
  const QString flatSummary = summary->text();
  EXPECT_EQ(form->ListModel()->rowCount(), 7);

  FoldersAction()->trigger();
  Choose("");
  EXPECT_EQ(summary->text(), flatSummary);
  const FileListModel::Totals totals = form->ListModel()->Summary();
  EXPECT_EQ(totals.Files, 6);
  EXPECT_EQ(totals.Folders, 1);

  // A folder icon, as the stored folder has, and no other cell.
  const QModelIndex x = ShownRow(QStringLiteral("x"));
  ASSERT_TRUE(x.isValid());
  EXPECT_EQ(x.data(Qt::DecorationRole).value<QIcon>().cacheKey(),
            ShownRow(QStringLiteral("docs")).data(Qt::DecorationRole).value<QIcon>().cacheKey());
  EXPECT_EQ(x.data(Qt::ToolTipRole).toString(), QStringLiteral("x"));
  // Its sizes are those of what lies below it, as for the stored folder;
  // it has no other cell.
  const FileListModel& rows = *form->ListModel();
  EXPECT_EQ(x.siblingAtColumn(FileListModel::UncompressedColumn).data().toString(), rows.SizeText(10));
  EXPECT_EQ(x.siblingAtColumn(FileListModel::CompressedColumn).data().toString(), rows.SizeText(5));
  const QModelIndex docs = ShownRow(QStringLiteral("docs"));
  EXPECT_EQ(docs.siblingAtColumn(FileListModel::UncompressedColumn).data().toString(), rows.SizeText(330));
  EXPECT_EQ(docs.siblingAtColumn(FileListModel::CompressedColumn).data().toString(), rows.SizeText(165));
  for (int column = FileListModel::AttrColumn; column < FileListModel::ColumnCount; ++column)
    EXPECT_EQ(x.siblingAtColumn(column).data().toString(), QString()) << column;

  // Sorted among the other folders by name and by summed size, before the
  // files.
  const struct {
    int Column;
    Qt::SortOrder Order;
    QStringList Shown;
  } sorts[] = {
      {FileListModel::FileNameColumn, Qt::AscendingOrder, {"ctl<U+0001>", "docs", "x", "top.txt"}},
      {FileListModel::FileNameColumn, Qt::DescendingOrder, {"x", "docs", "ctl<U+0001>", "top.txt"}},
      {FileListModel::UncompressedColumn, Qt::AscendingOrder, {"x", "ctl<U+0001>", "docs", "top.txt"}},
      {FileListModel::UncompressedColumn, Qt::DescendingOrder, {"docs", "x", "ctl<U+0001>", "top.txt"}},
  };
  for (const auto& sort : sorts) {
    SCOPED_TRACE(sort.Column);
    form->Sorting()->SortBy(sort.Column, sort.Order);
    EXPECT_EQ(ShownNames(), sort.Shown);
  }
  form->Sorting()->ShowArchiveOrder();

  // Selected: no size of its own, the totals as before.
  SelectOnly({QStringLiteral("x")});
  EXPECT_EQ(activity->text(), QStringLiteral("1 entry selected, ") + listingtext::SizeText(0, QLocale::system()));
  EXPECT_EQ(summary->text(), flatSummary);

  // Double-click enters it, and the one below it.
  emit form->ui.ListView->activated(ShownRow(QStringLiteral("x")));
  EXPECT_EQ(Tree()->currentIndex(), TreeItem("x"));
  EXPECT_EQ(ShownNames(), QStringList({"y"}));
  emit form->ui.ListView->activated(ShownRow(QStringLiteral("y")));
  EXPECT_EQ(Tree()->currentIndex(), TreeItem("x/y"));
  EXPECT_EQ(ShownNames(), QStringList({"z.txt"}));
  EXPECT_TRUE(dialogs.shellRequests.empty());

  // The filter finds it among the archive's rows.
  Choose("docs");
  form->FilterField()->setText(QStringLiteral("s"));
  EXPECT_EQ(ShownNames(), QStringList({"docs", "sub"}));
  EXPECT_EQ(form->FilterField()->CountLabel()->text(), QStringLiteral("2 of 11"));
  form->FilterField()->clear();

  // Off, the flat list has its entries only, again.
  FoldersAction()->trigger();
  EXPECT_EQ(ShownNames(), flat);
  EXPECT_EQ(form->ListModel()->rowCount(), 7);
  EXPECT_EQ(summary->text(), flatSummary);
  QSettings().remove(QStringLiteral("Window"));
}

// Extracting or dragging an implied folder takes the entries below it with
// their paths in the archive; the folder itself names no entry.
TEST_F(WindowFoldersTest, ImpliedFolderRowsExtractWhatLiesBelowThem) {
  FoldersAction()->trigger();
  OpenThroughMenu();
  const struct {
    const char* Folder;
    QStringList Selected;
    std::vector<std::string> Extracted;
  } cases[] = {
      {"", {"docs"}, {"docs", "docs/a.txt", "docs/sub/b.txt", "docs/sub/c.md"}},
      {"docs", {"sub"}, {"docs/sub/b.txt", "docs/sub/c.md"}},
      {"", {"x"}, {"x/y/z.txt"}},
      {"x", {"y"}, {"x/y/z.txt"}},
      {"", {"ctl<U+0001>", "top.txt"}, {"top.txt", "ctl\x01/f.txt"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Folder);
    Choose(c.Folder);
    SelectOnly(c.Selected);
    // What the component is asked for: entries only, each once.
    std::vector<std::string> asked;
    for (const std::u16string& name : form->SelectedEntryNames())
      asked.push_back(QString::fromStdU16String(name).toStdString());
    EXPECT_EQ(asked, c.Extracted);
    script->Calls.clear();
    dialogs.messages.clear();
    // Nothing in the way: no question whether to replace.
    std::filesystem::remove_all(dir / "out");
    std::filesystem::create_directories(dir / "out");
    dialogs.dialogAnswers.push_back({true, OutFolder(), std::nullopt});
    form->ui.ExtractSelectedMenuItem->trigger();
    EXPECT_EQ(ExtractedEntries(), c.Extracted);
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, ExtractedText(OutFolder()));
  }

  // Dragged out, it is handed over as the folder holding its entries.
  Choose("docs");
  script->Calls.clear();
  const EntryProxyModel* proxy = form->ListProxy();
  std::unique_ptr<QMimeData> drag(proxy->mimeData({ShownRow(QStringLiteral("sub"))}));
  ASSERT_NE(drag, nullptr);
  const QString staging = form->StagingPath();
  EXPECT_EQ(drag->urls(), QList<QUrl>({QUrl::fromLocalFile(staging + QStringLiteral("/docs/sub"))}));
  EXPECT_EQ(ExtractedEntries(), std::vector<std::string>({"docs/sub/b.txt", "docs/sub/c.md"}));
  EXPECT_TRUE(QFileInfo(staging + QStringLiteral("/docs/sub/c.md")).isFile());
  QSettings().remove(QStringLiteral("Window"));
}

// Rows appended one at a time: a folder implied first and stored later is
// listed once, by its own row.
TEST(ImpliedFolderRows, AFolderStoredAfterItWasImpliedShowsOnce) {
  FileListModel rows{QLocale::c()};
  FolderTreeModel tree(&rows);
  EntryProxyModel list(&rows);
  tree.SetActive(true);
  list.SetFolder(&tree.Index(), FolderIndex::Root);
  TRARFileItem item;
  item.FileNameW = u"a/x.txt";
  rows.Append(item);
  ASSERT_EQ(rows.rowCount(), 2);
  EXPECT_TRUE(rows.IsImpliedFolder(1));
  EXPECT_EQ(list.rowCount(), 1);
  item.FileNameW = u"a";
  item.Directory = true;
  rows.Append(item);
  ASSERT_EQ(list.rowCount(), 1);
  EXPECT_EQ(list.SourceRow(0), 1);
  EXPECT_EQ(rows.rowCount(), 2);
  EXPECT_FALSE(rows.IsImpliedFolder(1));
  EXPECT_EQ(rows.Summary().Folders, 1);
}

// Rows listed while the tree shows reach it before the list filters them;
// a new archive starts at its root; the choice is kept across runs.
TEST_F(WindowFoldersTest, FoldersSettingIsKeptAndANewArchiveStartsAtItsRoot) {
  FoldersAction()->trigger();
  form.reset();
  form = std::make_unique<TOpenForm>(dialogs);
  form->ArchiveComponent()->SetDllName(FAKE_UNRAR_PATH);
  EXPECT_TRUE(FoldersAction()->isChecked());
  EXPECT_TRUE(Tree()->isVisibleTo(form.get()));
  OpenThroughMenu();
  // In the archive's order, folders first: the implied folders' rows
  // (after the entries' rows in the model) before the files.
  EXPECT_EQ(ShownNames(), QStringList({"docs", "x", "ctl<U+0001>", "top.txt"}));
  EXPECT_EQ(ShownSourceRows(), std::vector<int>({0, 8, 10, 4}));
  Choose("docs/sub");

  script->Headers = {Entry("one/two.txt"), Entry("three.txt")};
  OpenThroughMenu();
  EXPECT_EQ(Tree()->currentIndex(), TreeItem(""));
  EXPECT_EQ(TreeItem("").data(FolderTreeModel::CountRole).toInt(), 2);
  EXPECT_EQ(ShownNames(), QStringList({"one", "three.txt"}));
  Choose("one");
  EXPECT_EQ(ShownNames(), QStringList({"two.txt"}));
  QSettings().remove(QStringLiteral("Window"));
}

// Folders come before files whatever column sorts the list and in either
// order, in the folder view and in the flat list, and in the folder view's
// archive order.
TEST_F(WindowFoldersTest, FoldersComeFirstInEverySort) {
  OpenThroughMenu();
  const auto foldersFirst = [this](int folders) {
    const EntryProxyModel* proxy = form->ListProxy();
    for (int row = 0; row < proxy->rowCount(); ++row)
      if (form->ListModel()->IsFolder(proxy->SourceRow(row)) != (row < folders)) return false;
    return true;
  };
  for (const bool byFolder : {false, true}) {
    if (byFolder) FoldersAction()->trigger();
    for (int column = 0; column < FileListModel::ColumnCount; ++column)
      for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        form->Sorting()->SortBy(column, order);
        // The root holds docs, x and ctl<U+0001>; the flat list one folder entry.
        EXPECT_TRUE(foldersFirst(byFolder ? 3 : 1)) << byFolder << " " << column << " " << order;
      }
  }
  // So does the archive's order in the folder view, and the saved sort says so.
  form->Sorting()->ShowArchiveOrder();
  EXPECT_TRUE(foldersFirst(3));
  EXPECT_EQ(form->ListProxy()->SortedColumn(), -1);
  // The flat list is the archive's order itself.
  FoldersAction()->trigger();
  EXPECT_EQ(ShownNames(), flat);
  QSettings().remove(QStringLiteral("Window"));
}

// The path bar above the list in folder view: the shown folder's path from
// the archive down, Up to the folder above, Back to where the view was
// before, by button and by Alt+Up and Alt+Left; the archive in the title.
TEST_F(WindowFoldersTest, PathBarGoesBackAndUp) {
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Quillfen"));
  auto* bar = form->findChild<FolderPathBar*>(QStringLiteral("FolderPathBar"));
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(bar->isVisibleTo(form.get()));
  FoldersAction()->trigger();
  OpenThroughMenu();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("archive.rar \u2014 Quillfen"));
  EXPECT_TRUE(bar->isVisibleTo(form.get()));
  EXPECT_EQ(bar->Path(), QStringList({"archive.rar"}));
  EXPECT_FALSE(bar->BackButton()->isEnabled());
  EXPECT_FALSE(bar->UpButton()->isEnabled());
  // Above the list, below the filter.
  EXPECT_LE(bar->geometry().bottom(), form->ui.ListView->mapTo(form->ui.ClientArea, QPoint(0, 0)).y());
  EXPECT_GE(bar->geometry().top(), form->FilterField()->geometry().bottom());

  Choose("docs");
  emit form->ui.ListView->activated(ShownRow(QStringLiteral("sub")));
  EXPECT_EQ(bar->Path(), QStringList({"archive.rar", "docs", "sub"}));
  bar->UpButton()->click();
  EXPECT_EQ(Tree()->currentIndex(), TreeItem("docs"));
  EXPECT_EQ(bar->Path(), QStringList({"archive.rar", "docs"}));
  Choose("x/y");
  // Back retraces every step, Up and tree clicks included, then stops.
  for (const char* folder : {"docs", "docs/sub", "docs", ""}) {
    ASSERT_TRUE(bar->BackButton()->isEnabled()) << folder;
    bar->BackButton()->click();
    EXPECT_EQ(Tree()->currentIndex(), TreeItem(folder));
  }
  EXPECT_FALSE(bar->BackButton()->isEnabled());
  EXPECT_EQ(ShownNames(), QStringList({"docs", "x", "ctl<U+0001>", "top.txt"}));

  // The keys, wherever the focus is in the window.
  form->show();
  QApplication::setActiveWindow(form.get());
  form->ui.ListView->setFocus();
  Choose("x/y");
  QTest::keyClick(form->ui.ListView, Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(Tree()->currentIndex(), TreeItem("x"));
  QTest::keyClick(form->FilterField(), Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(Tree()->currentIndex(), TreeItem("x/y"));

  // A new archive starts the history over, at its root.
  script->Headers = {Entry("one/two.txt")};
  OpenThroughMenu();
  EXPECT_EQ(bar->Path(), QStringList({"archive.rar"}));
  EXPECT_FALSE(bar->BackButton()->isEnabled());
  // An archive read from inside another names the one that holds it first.
  bar->SetOuterArchives({QStringLiteral("outer.rar")});
  EXPECT_EQ(bar->Path(), QStringList({"outer.rar", "archive.rar"}));
  QSettings().remove(QStringLiteral("Window"));
}

}  // namespace
