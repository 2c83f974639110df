// Browsing by folders: the folder index built from entry names (implied
// folders, counts), and the window's folder tree beside the list with the
// list narrowed to one folder, its sort, filter and commands still working.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QSettings>
#include <QTest>

#include "EntryFilterField.h"
#include "EntryProxyModel.h"
#include "FolderIndex.h"
#include "FolderTreeModel.h"
#include "FolderTreeView.h"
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
      {"", "archive.rar (4)", {"docs", "top.txt"}},
      {"docs", "docs (2)", {"a.txt"}},
      {"docs/sub", "sub (2)", {"b.txt", "c.md"}},
      {"x", "x (1)", {}},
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

  // The filter looks at the names within the folder, and counts the folder's rows.
  const QLabel* count = form->FilterField()->CountLabel();
  const struct {
    const char* Text;
    QStringList Shown;
  } filters[] = {{"*.md", {"c.md"}}, {"b*", {"b.txt"}}, {"sub", {}}, {"T", {"b.txt"}}};
  for (const auto& f : filters) {
    SCOPED_TRACE(f.Text);
    form->FilterField()->setText(QString::fromLatin1(f.Text));
    EXPECT_EQ(ShownNames(), f.Shown);
    EXPECT_EQ(count->text(), QStringLiteral("%1 of 2").arg(f.Shown.size()));
    EXPECT_EQ(form->FilterField()->NoMatchNotice()->isVisibleTo(form.get()), f.Shown.isEmpty());
  }
  form->FilterField()->clear();

  // Double-clicking (activating) a folder row enters it.
  Choose("");
  ASSERT_EQ(ShownNames(), QStringList({"docs", "top.txt"}));
  emit form->ui.ListView->activated(form->ListProxy()->index(0, 0));
  EXPECT_EQ(TreeItem("docs"), Tree()->currentIndex());
  EXPECT_EQ(ShownNames(), QStringList({"a.txt"}));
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
  EXPECT_EQ(ShownNames(), QStringList({"docs", "top.txt"}));
  EXPECT_EQ(ShownSourceRows(), std::vector<int>({0, 4}));
  Choose("docs/sub");

  script->Headers = {Entry("one/two.txt"), Entry("three.txt")};
  OpenThroughMenu();
  EXPECT_EQ(Tree()->currentIndex(), TreeItem(""));
  EXPECT_EQ(TreeItem("").data(FolderTreeModel::CountRole).toInt(), 2);
  EXPECT_EQ(ShownNames(), QStringList({"three.txt"}));
  Choose("one");
  EXPECT_EQ(ShownNames(), QStringList({"two.txt"}));
  QSettings().remove(QStringLiteral("Window"));
}

}  // namespace
