// What the window adds to its plain form: the cause under a failure box,
// password prompts that name the right thing, link and folder rows, sorting
// and the filter, folder rows extracted with their contents, entries opened
// or dragged out through a private folder, and the remembered open folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <zlib.h>

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QToolBar>
#include <QStatusBar>

#include "ArchiveDropTarget.h"
#include "EntryIcons.h"
#include "FolderDlgs.h"
#include "ListingText.h"
#include "EntryFilterField.h"
#include "EntryProxyModel.h"
#include "PasswordMemory.h"
#include "ReplaceDialog.h"
#include "PreviewPane.h"
#include "ScreenFit.h"
#include "ReportTable.h"
#include "SortOrderCycle.h"
#include "VisibleName.h"
#include "open_form_fixture.h"

namespace {

class WindowFeaturesTest : public OpenFormTest {
 protected:
  QStringList ShownNames() const {
    QStringList names;
    const EntryProxyModel* proxy = form->ListProxy();
    for (int row = 0; row < proxy->rowCount(); ++row) names << proxy->index(row, 0).data().toString();
    return names;
  }
  QString LastMessage() const { return dialogs.messages.empty() ? QString() : dialogs.messages.back().text; }
};

TEST_F(WindowFeaturesTest, FailureBoxesSayWhy) {
  OpenEntries(2);

  // A password was given and the library refused it: the password, not
  // damage; the headline does not call the archive damaged.
  script->Headers[1].OnProcess = {FakeCallback::Password()};
  script->Headers[1].ProcessResult = ERAR_BAD_PASSWORD;
  dialogs.inputAnswers.push_back({true, QStringLiteral("guess")});
  form->ui.TestMenuItem->trigger();
  EXPECT_EQ(LastMessage(), QStringLiteral("Not every entry could be tested.\nThe password was wrong for \"file1.txt\"."));

  // Bad data without a password is damage of that entry.
  script->Headers[1].OnProcess.clear();
  script->Headers[1].ProcessResult = ERAR_BAD_DATA;
  form->ui.TestMenuItem->trigger();
  EXPECT_EQ(LastMessage(), QStringLiteral("Archive is damaged.\n\"file1.txt\": damaged data: a checksum or the "
                                          "compressed stream is wrong."));

  // A volume asked for and not supplied is named, with the entry that needed it.
  script->Headers[1].OnProcess = {FakeCallback::Volume(RAR_VOL_ASK, "/media/set.part2.rar")};
  script->Headers[1].ProcessResult = ERAR_EOPEN;
  form->ui.TestMenuItem->trigger();
  EXPECT_EQ(LastMessage(), QStringLiteral("Not every entry could be tested.\n\"file1.txt\" could not be tested: it needs "
                                          "the volume \"set.part2.rar\", which is missing."));

  // Too little memory is no damage: the headline says what the cause says.
  script->Headers[1].OnProcess.clear();
  script->Headers[1].ProcessResult = ERAR_NO_MEMORY;
  form->ui.TestMenuItem->trigger();
  EXPECT_EQ(LastMessage(), QStringLiteral("Not enough memory to test this archive.\n\"file1.txt\": not enough memory "
                                          "for this archive."));

  // An unsupported method, and a cancelled password prompt.
  script->Headers[1].OnProcess.clear();
  script->Headers[1].ProcessResult = ERAR_UNKNOWN_FORMAT;
  form->ui.TestMenuItem->trigger();
  EXPECT_EQ(LastMessage(),
            QStringLiteral("Archive is damaged.\n\"file1.txt\": unsupported archive format or compression method."));
  // (Opened again, so that the password given above is no longer kept.)
  script->Headers[1].ProcessResult = ERAR_SUCCESS;
  OpenThroughMenu();
  script->Headers[1].OnProcess = {FakeCallback::Password()};
  script->Headers[1].ProcessResult = ERAR_UNKNOWN;
  form->ui.TestMenuItem->trigger();
  EXPECT_EQ(LastMessage(), QStringLiteral("Not every entry could be tested.\n\"file1.txt\" was left out: the password "
                                          "prompt was cancelled."));

  // The open itself failed: the library's own result stands behind the
  // component's code; a folder is said to be one.
  script->OpenFails = true;
  script->OpenResult = ERAR_UNKNOWN_FORMAT;
  OpenThroughMenu();
  EXPECT_EQ(LastMessage(),
            QStringLiteral("Error opening file.\nUnsupported archive format or compression method."));
  form->OpenArchive(QString::fromStdString(dir.string()));
  EXPECT_EQ(LastMessage(), QStringLiteral("Error opening file.\n\"") + QString::fromStdString(dir.string()) +
                               QStringLiteral("\" is a folder, not an archive."));
}

TEST_F(WindowFeaturesTest, ExtractionIntoAFileSaysTheDestinationIsNoFolder) {
  OpenEntries(1);
  script->Headers[0].ProcessResult = ERAR_ECREATE;
  const QString notAFolder = QString::fromStdString((dir / "archive.rar").string());
  dialogs.dialogAnswers.push_back({true, notAFolder, std::nullopt});
  form->ui.ExtractAllMenuItem->trigger();
  EXPECT_EQ(LastMessage(), QStringLiteral("Failed to extract file.\n\"") + notAFolder +
                               QStringLiteral("\" is not a folder."));
}

TEST_F(WindowFeaturesTest, PasswordPromptsNameTheArchiveAndSayWhenTheLastWasWrong) {
  OpenEntries(2);
  // A test run leaves its last entry behind; the header password of the
  // next run is still asked for the archive.
  form->ui.TestMenuItem->trigger();
  script->Headers[0].OnRead = {FakeCallback::Password()};
  dialogs.inputAnswers.push_back({true, QStringLiteral("secret")});
  form->ui.TestMenuItem->trigger();
  ASSERT_EQ(dialogs.inputs.size(), 1u);
  EXPECT_EQ(dialogs.inputs[0].caption, QStringLiteral("Password required for archive.rar"));
  EXPECT_EQ(dialogs.inputs[0].prompt, QStringLiteral("archive.rar"));

  // The next command hands the kept password over without asking; the
  // library asking again for the same entry means it did not fit. The user
  // typed nothing for this entry, so the prompt calls no password of theirs
  // wrong.
  script->Headers[0].OnRead.clear();
  script->Headers[1].OnProcess = {FakeCallback::Password(), FakeCallback::Password()};
  script->Answers.clear();
  dialogs.inputAnswers.push_back({true, QStringLiteral("second")});
  form->ui.TestMenuItem->trigger();
  ASSERT_EQ(dialogs.inputs.size(), 2u);
  EXPECT_EQ(dialogs.inputs[1].caption, QStringLiteral("Password required for file1.txt"));
  EXPECT_EQ(dialogs.inputs[1].prompt, QStringLiteral("file1.txt"));
  std::vector<std::string> handedOver;
  for (const FakeAnswer& answer : script->Answers)
    if (answer.Message == UCM_NEEDPASSWORD) handedOver.push_back(answer.BufferText);
  EXPECT_EQ(handedOver, std::vector<std::string>({"secret", "second"}));
}

TEST_F(WindowFeaturesTest, RowsShowFoldersAndLinks) {
  FakeHeader link = Entry("shortcut");
  link.RedirType = RAR_REDIR_UNIXSYMLINK;
  link.RedirTarget = u"docs/a.txt";
  script->Headers = {Folder("docs"), Entry("docs/a.txt"), link};
  OpenThroughMenu();
  const FileListModel* model = form->ListModel();
  ASSERT_EQ(model->rowCount(), 3);
  EXPECT_TRUE(model->IsFolder(0));
  EXPECT_FALSE(model->IsFolder(1));
  EXPECT_TRUE(model->IsLink(2));
  EXPECT_EQ(model->index(2, 0).data().toString(), QStringLiteral("shortcut \u2192 docs/a.txt"));
  // The Part's cell text stays the stored name.
  EXPECT_EQ(model->CellText(2, FileListModel::FileNameColumn), QStringLiteral("shortcut"));
  for (int row = 0; row < 3; ++row)
    EXPECT_FALSE(model->index(row, 0).data(Qt::DecorationRole).value<QIcon>().isNull()) << row;
}

TEST_F(WindowFeaturesTest, HeaderClicksSortThenReverseThenRestoreArchiveOrder) {
  script->Headers = {Entry("file10.txt", 30), Entry("File2.txt", 5ULL << 30), Entry("file1.txt", 1536)};
  script->Headers[0].FileTime = (45u << 25) | (1u << 21) | (1u << 16);  // 2025-01-01
  script->Headers[1].FileTime = (44u << 25) | (12u << 21) | (31u << 16) | (23u << 11);  // 2024-12-31 23:00
  script->Headers[2].FileTime = (45u << 25) | (1u << 21) | (1u << 16) | (1u << 11);  // 2025-01-01 01:00
  OpenThroughMenu();
  SortOrderCycle* sorting = form->Sorting();
  QHeaderView* header = form->ui.ListView->header();

  sorting->HeaderClicked(FileListModel::FileNameColumn);
  EXPECT_EQ(ShownNames(), QStringList({"file1.txt", "File2.txt", "file10.txt"}));
  EXPECT_TRUE(header->isSortIndicatorShown());
  sorting->HeaderClicked(FileListModel::FileNameColumn);
  EXPECT_EQ(ShownNames(), QStringList({"file10.txt", "File2.txt", "file1.txt"}));
  sorting->HeaderClicked(FileListModel::FileNameColumn);
  EXPECT_EQ(ShownNames(), QStringList({"file10.txt", "File2.txt", "file1.txt"}));
  EXPECT_EQ(form->ListProxy()->sortColumn(), -1);
  EXPECT_FALSE(header->isSortIndicatorShown());

  // Sizes by number, not by their text ("5 GB" < "30 Byte" as text).
  sorting->HeaderClicked(FileListModel::UncompressedColumn);
  EXPECT_EQ(ShownNames(), QStringList({"file10.txt", "file1.txt", "File2.txt"}));
  // Dates by time.
  sorting->HeaderClicked(FileListModel::DateColumn);
  EXPECT_EQ(ShownNames(), QStringList({"File2.txt", "file10.txt", "file1.txt"}));

  // Extract Selected takes the rows the user selected in the sorted view.
  form->ui.ListView->selectionModel()->select(form->ListProxy()->index(0, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
  dialogs.dialogAnswers.push_back({true, OutFolder(), std::nullopt});
  form->ui.ExtractSelectedMenuItem->trigger();
  EXPECT_EQ(ExtractedEntries(), std::vector<std::string>({"File2.txt"}));
}

TEST_F(WindowFeaturesTest, FilterNarrowsRowsByName) {
  script->Headers = {Entry("docs/Report.txt"), Entry("image.png"), Entry("docs/notes.md")};
  OpenThroughMenu();
  form->show();
  QApplication::setActiveWindow(form.get());
  QTest::keySequence(form.get(), QKeySequence::Find);
  EXPECT_TRUE(form->FilterField()->hasFocus());
  QTest::keyClicks(form->FilterField(), QStringLiteral("REPORT"));
  EXPECT_EQ(ShownNames(), QStringList({"docs/Report.txt"}));
  form->FilterField()->setText(QStringLiteral("docs"));
  EXPECT_EQ(ShownNames(), QStringList({"docs/Report.txt", "docs/notes.md"}));
  QTest::keyClick(form->FilterField(), Qt::Key_Escape);
  EXPECT_EQ(ShownNames().size(), 3);
}

// Shell wildcards select by the whole stored name; while filtering, the
// field says how many rows match, and the list says when none does.
TEST_F(WindowFeaturesTest, WildcardFilterCountsItsMatches) {
  script->Headers = {Entry("docs/Report.txt"), Entry("image.png"), Entry("docs/photo.PNG"), Entry("notes.md")};
  OpenThroughMenu();
  const QLabel* count = form->FilterField()->CountLabel();
  const QLabel* none = form->FilterField()->NoMatchNotice();
  EXPECT_FALSE(count->isVisibleTo(form.get()));
  const struct {
    const char* text;
    QStringList shown;
  } cases[] = {
      {"*.png", {"image.png", "docs/photo.PNG"}},
      {"docs/*", {"docs/Report.txt", "docs/photo.PNG"}},
      {"?????.png", {"image.png"}},
      {"*.[mt][dx]*", {"docs/Report.txt", "notes.md"}},
      {"report", {"docs/Report.txt"}},
      {"[unclosed", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    form->FilterField()->setText(QString::fromLatin1(c.text));
    EXPECT_EQ(ShownNames(), c.shown);
    EXPECT_TRUE(count->isVisibleTo(form.get()));
    EXPECT_EQ(count->text(), QStringLiteral("%1 of 4").arg(c.shown.size()));
    EXPECT_EQ(none->isVisibleTo(form.get()), c.shown.isEmpty());
  }
  form->FilterField()->clear();
  EXPECT_FALSE(count->isVisibleTo(form.get()));
  EXPECT_FALSE(none->isVisibleTo(form.get()));
}

// Rows carry an icon by kind and type; an encrypted entry's has a lock on
// it, and icons are made once per type.
TEST_F(WindowFeaturesTest, EncryptedAndLinkRowsHaveTheirOwnIcons) {
  EntryIcons icons;
  const qint64 plain = icons.For(EntryIcons::File, u"a/b.jpg", false).cacheKey();
  EXPECT_EQ(icons.For(EntryIcons::File, u"c.JPG", false).cacheKey(), plain) << "one icon per type";
  EXPECT_NE(icons.For(EntryIcons::File, u"b.jpg", true).cacheKey(), plain) << "the lock";
  EXPECT_NE(icons.For(EntryIcons::Link, u"b.jpg", false).cacheKey(), plain);
  EXPECT_NE(icons.For(EntryIcons::Folder, u"b", false).cacheKey(),
            icons.For(EntryIcons::Folder, u"b", true).cacheKey());
}

// File > Open Recent lists the archives opened, newest first; one whose
// file is gone is greyed out; Clear empties the list.
TEST_F(WindowFeaturesTest, OpenRecentListsOpenedArchives) {
  OpenEntries(1);
  const QString other = QString::fromStdString((dir / "other.rar").string());
  std::ofstream(dir / "other.rar") << "Rar!";
  dialogs.openAnswers.push_back(other);
  form->ui.OpenMenuItem->trigger();
  std::filesystem::remove(dir / "other.rar");

  auto* recent = form->findChild<QMenu*>(QStringLiteral("RecentMenu"));
  ASSERT_NE(recent, nullptr);
  QMetaObject::invokeMethod(recent, "aboutToShow");
  QList<QAction*> items = recent->actions();
  ASSERT_EQ(items.size(), 4);  // two archives, a line, Clear
  EXPECT_EQ(items[0]->text(), other);
  EXPECT_FALSE(items[0]->isEnabled()) << "its file is gone";
  EXPECT_EQ(items[1]->text(), archiveText);
  EXPECT_TRUE(items[1]->isEnabled());

  items[1]->trigger();
  EXPECT_EQ(form->ArchiveComponent()->ArchiveInformation()->FileName(), archivePath.string());
  QMetaObject::invokeMethod(recent, "aboutToShow");
  EXPECT_EQ(recent->actions()[0]->text(), archiveText) << "reopened: at the top again";

  recent->findChild<QAction*>(QStringLiteral("ClearRecentAction"))->trigger();
  EXPECT_EQ(recent->actions().size(), 1);
}

// With the destination dialog's new check box, each extraction goes into a
// new folder named after the archive inside the chosen one.
TEST_F(WindowFeaturesTest, ExtractIntoANewFolderNamedAfterTheArchive) {
  OpenEntries(1);
  EXPECT_FALSE(folderDlg->NewFolderCheckBox->isChecked()) << "off on the first run";
  folderDlg->NewFolderCheckBox->setChecked(true);
  for (const char* folder : {"archive", "archive (2)"}) {
    script->Calls.clear();
    dialogs.dialogAnswers.push_back({true, OutFolder(), std::nullopt});
    form->ui.ExtractAllMenuItem->trigger();
    SCOPED_TRACE(folder);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "out" / folder));
    ASSERT_FALSE(script->Processes().empty());
    EXPECT_EQ(script->Processes().back().DestPath, (dir / "out" / folder).string() + "/");
  }
}

// The toolbar carries the five commands and can be hidden from the View
// menu; the choice holds in the next run.
TEST_F(WindowFeaturesTest, ToolbarCanBeHiddenAndStaysSo) {
  auto* bar = form->findChild<QToolBar*>(QStringLiteral("MainToolBar"));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->actions(), QList<QAction*>({form->ui.OpenMenuItem, form->ui.ExtractAllMenuItem,
                                             form->ui.ExtractSelectedMenuItem, form->ui.TestMenuItem,
                                             form->ui.ArchiveInformationMenuItem}));
  EXPECT_TRUE(bar->isVisibleTo(form.get()));
  form->findChild<QAction*>(QStringLiteral("ToolBarAction"))->trigger();
  EXPECT_FALSE(bar->isVisibleTo(form.get()));
  TOpenForm next(dialogs);
  EXPECT_FALSE(next.findChild<QToolBar*>(QStringLiteral("MainToolBar"))->isVisibleTo(&next));
  QSettings().remove(QStringLiteral("Window"));
}

TEST_F(WindowFeaturesTest, SelectedFolderIsExtractedWithEverythingBelowIt) {
  script->Headers = {Folder("docs"), Entry("docs/a.txt"), Entry("docs/sub/b.txt"), Entry("docsx.txt"),
                     Entry("other.txt")};
  OpenThroughMenu();
  form->ui.ListView->selectionModel()->select(form->ListProxy()->index(0, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
  dialogs.dialogAnswers.push_back({true, OutFolder(), std::nullopt});
  form->ui.ExtractSelectedMenuItem->trigger();
  EXPECT_EQ(ExtractedEntries(), std::vector<std::string>({"docs", "docs/a.txt", "docs/sub/b.txt"}));
  EXPECT_TRUE(std::filesystem::exists(dir / "out" / "docs" / "sub" / "b.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir / "out" / "docsx.txt"));
}

// The context menu opens the row under it with the desktop's application
// or one the user picks; with none set up for the type a box says so
// rather than nothing happening.
TEST_F(WindowFeaturesTest, ContextMenuOpensEntriesWithTheDesktopsApplications) {
  script->Headers = {Folder("docs"), Entry("b.txt"), Entry("scene.blend")};
  OpenThroughMenu();
  auto* open = form->findChild<QAction*>(QStringLiteral("OpenEntryMenuItem"));
  auto* openWith = form->findChild<QAction*>(QStringLiteral("OpenWithMenuItem"));
  const auto select = [&](int row) {
    form->ui.ListView->setCurrentIndex(form->ListProxy()->index(row, 0));
  };
  select(0);
  EXPECT_FALSE(open->isEnabled());  // a folder

  select(2);
  open->trigger();
  EXPECT_TRUE(dialogs.shellRequests.empty());
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("No application is set up to open \u201Cscene.blend\u201D")))
      << dialogs.messages[0].text.toStdString();

  select(1);
  ASSERT_TRUE(openWith->isEnabled());
  dialogs.chooserPick = QStringLiteral("Test Viewer");
  openWith->trigger();
  ASSERT_EQ(dialogs.chooserOffers.size(), 1u);
  EXPECT_TRUE(dialogs.chooserOffers[0].contains(QStringLiteral("Test Viewer")));
  const QString staged = form->StagingPath() + QStringLiteral("/b.txt");
  EXPECT_EQ(dialogs.startedPrograms, std::vector<QStringList>({{QStringLiteral("test-viewer"), staged}}));
  open->trigger();
  EXPECT_EQ(dialogs.shellRequests, std::vector<QString>({staged}));
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(WindowFeaturesTest, OpenedAndDraggedEntriesLiveInAPrivateFolderUntilClose) {
  script->Headers = {Folder("docs"), Entry("docs/a.txt"), Entry("b.txt")};
  OpenThroughMenu();

  // Opening a folder row does nothing; a file row is extracted and handed
  // to the desktop.
  form->OpenEntry(0);
  EXPECT_TRUE(dialogs.shellRequests.empty());
  form->OpenEntry(2);
  ASSERT_EQ(dialogs.shellRequests.size(), 1u);
  const QString staging = form->StagingPath();
  ASSERT_FALSE(staging.isEmpty());
  EXPECT_EQ(dialogs.shellRequests[0], staging + QStringLiteral("/b.txt"));
  EXPECT_TRUE(QFileInfo(staging + QStringLiteral("/b.txt")).isFile());
  EXPECT_EQ(QFile::permissions(staging) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

  // A drag of the folder row and the file inside it offers the folder once.
  const EntryProxyModel* proxy = form->ListProxy();
  std::unique_ptr<QMimeData> drag(proxy->mimeData({proxy->index(0, 0), proxy->index(1, 0)}));
  ASSERT_NE(drag, nullptr);
  EXPECT_EQ(drag->urls(), QList<QUrl>({QUrl::fromLocalFile(staging + QStringLiteral("/docs"))}));
  EXPECT_TRUE(QFileInfo(staging + QStringLiteral("/docs/a.txt")).isFile());
  EXPECT_TRUE(proxy->flags(proxy->index(0, 0)).testFlag(Qt::ItemIsDragEnabled));

  // Another archive, then closing the window, removes the folder.
  OpenThroughMenu();
  EXPECT_FALSE(QFileInfo::exists(staging));
  form->OpenEntry(2);
  const QString second = form->StagingPath();
  ASSERT_TRUE(QFileInfo::exists(second));
  EXPECT_TRUE(form->close());
  EXPECT_FALSE(QFileInfo::exists(second));
}

// The status bar names the open archive and counts its files and folders
// with their size, and the selection with its size; nothing after a
// failed open.
TEST_F(WindowFeaturesTest, StatusBarSaysWhatIsOpenAndSelected) {
  script->Headers = {File("a.txt", 1000, 500), Folder("docs"), File("docs/b.txt", 2000, 1000)};
  OpenThroughMenu();
  const auto* summary = form->findChild<QLabel*>(QStringLiteral("StatusSummary"));
  const auto* activity = form->findChild<QLabel*>(QStringLiteral("StatusActivity"));
  ASSERT_TRUE(summary && activity);
  const QLocale locale = QLocale::system();
  EXPECT_EQ(summary->text(),
            QStringLiteral("archive.rar: 2 files, 1 folder, ") + listingtext::SizeText(3000, locale));
  EXPECT_EQ(activity->text(), QString());
  form->ui.ArchiveInformationMenuItem->trigger();
  ASSERT_FALSE(dialogs.messages.empty());
  // The total adds up: files and folders.
  EXPECT_TRUE(dialogs.messages.back().text.contains(QStringLiteral("Files and Folders: \t3 (2 files, 1 folder)\r\n")))
      << dialogs.messages.back().text.toStdString();

  auto* selection = form->ui.ListView->selectionModel();
  selection->select(form->ListProxy()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  selection->select(form->ListProxy()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  EXPECT_EQ(activity->text(), QStringLiteral("2 entries selected, ") + listingtext::SizeText(3000, locale));
  selection->clearSelection();
  EXPECT_EQ(activity->text(), QString());

  script->OpenFails = true;
  OpenThroughMenu();
  EXPECT_EQ(summary->text(), QString());
}

// Commands that need an open archive are greyed out before one is open,
// after a failed open and while an operation runs; Extract Selected also
// without a selection.
TEST_F(WindowFeaturesTest, CommandsAreGreyedOutWhileTheyCannotRun) {
  const auto enabled = [this] {
    return std::vector<bool>{form->ui.ExtractAllMenuItem->isEnabled(), form->ui.ExtractSelectedMenuItem->isEnabled(),
                             form->ui.TestMenuItem->isEnabled(), form->ui.ArchiveInformationMenuItem->isEnabled()};
  };
  EXPECT_EQ(enabled(), std::vector<bool>({false, false, false, false}));
  OpenEntries(2);
  EXPECT_EQ(enabled(), std::vector<bool>({true, false, true, true}));
  form->ui.ListView->selectionModel()->select(form->ListProxy()->index(0, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
  EXPECT_EQ(enabled(), std::vector<bool>({true, true, true, true}));

  std::vector<bool> during;
  script->Headers[0].OnProcess = {FakeCallback::Data(5)};
  DuringCommand(*form, [&] { during = enabled(); });
  form->ui.TestMenuItem->trigger();
  EXPECT_EQ(during, std::vector<bool>({false, false, false, false}));
  EXPECT_EQ(enabled(), std::vector<bool>({true, true, true, true}));

  script->OpenFails = true;
  OpenThroughMenu();
  EXPECT_EQ(enabled(), std::vector<bool>({false, false, false, false}));
}

// During Test, which runs without the panel, the status bar shows the entry,
// the share done and the files done of all, and Esc stops it.
TEST_F(WindowFeaturesTest, TestShowsWhereItIsAndEscStopsIt) {
  OpenEntries(4);
  for (FakeHeader& h : script->Headers) h.OnProcess = {FakeCallback::Data(5), FakeCallback::Data(5)};
  form->show();
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  const auto* activity = form->findChild<QLabel*>(QStringLiteral("StatusActivity"));
  QString shown;
  DuringCommand(*form, [&] {
    shown = activity->text();
    QTest::keyClick(form.get(), Qt::Key_Escape);
  });
  form->ui.TestMenuItem->trigger();
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^Testing \\d+%: file0\\.txt \\(0 of 4 files\\)$")).match(shown).hasMatch())
      << shown.toStdString();
  size_t tested = 0;
  for (const FakeCall& call : script->Processes()) tested += call.Operation == RAR_TEST;
  EXPECT_LT(tested, 4u) << "Esc stopped the test";
  ASSERT_FALSE(dialogs.messages.empty());
  // A stop is no damage: it is said to be one.
  EXPECT_TRUE(dialogs.messages.back().text.startsWith(QStringLiteral("Stopped at your request.\n")))
      << dialogs.messages.back().text.toStdString();
  EXPECT_EQ(dialogs.messages.back().icon, Icon::Information);
  EXPECT_EQ(activity->text(), QString()) << "the bar goes back to the selection";
}

// The window's size and position, the columns and the sort column come
// back in the next run; the first run keeps the designed sizes.
TEST_F(WindowFeaturesTest, LayoutAndSortAreRememberedAcrossRuns) {
  const QSize designed = form->size();
  OpenEntries(3);
  form->resize(designed + QSize(120, 80));
  QHeaderView* header = form->ui.ListView->header();
  header->resizeSection(FileListModel::CRCColumn, 150);
  header->moveSection(header->visualIndex(FileListModel::CRCColumn), 1);
  form->Sorting()->HeaderClicked(FileListModel::UncompressedColumn);
  form->Sorting()->HeaderClicked(FileListModel::UncompressedColumn);
  ASSERT_TRUE(form->close());

  TOpenForm next(dialogs);
  EXPECT_EQ(next.size(), designed + QSize(120, 80));
  QHeaderView* nextHeader = next.ui.ListView->header();
  EXPECT_EQ(nextHeader->sectionSize(FileListModel::CRCColumn), 150);
  EXPECT_EQ(nextHeader->visualIndex(FileListModel::CRCColumn), 1);
  EXPECT_EQ(next.ListProxy()->sortColumn(), FileListModel::UncompressedColumn);
  EXPECT_EQ(next.ListProxy()->sortOrder(), Qt::DescendingOrder);
}

// The progress panel's file line is cut in the middle to the panel's
// width, keeping the file name's end; the whole line is in its tooltip.
TEST_F(WindowFeaturesTest, LongProgressTextStaysInsideThePanel) {
  const std::u16string longName = u"folder/" + std::u16string(400, u'x') + u"/the-file-name.txt";
  form->ShowProgress(nullptr, longName, 1000, 10, 1000, 10);
  const QLabel* line = form->ui.FileLabel;
  EXPECT_LE(line->x() + line->width(), form->ui.ProgressPanel->width());
  EXPECT_TRUE(line->text().contains(QChar(0x2026))) << line->text().toStdString();
  EXPECT_TRUE(line->text().endsWith(QStringLiteral("the-file-name.txt")));
  EXPECT_TRUE(line->toolTip().endsWith(QString::fromStdU16String(longName)));
}

// Unpacking is capped at the desktop default; an archive with an entry
// that needs more (as the library tells it, a small entry after the big one
// hiding nothing) is asked about once per archive for the session, naming
// exactly that amount, and the answer sets the cap.
TEST_F(WindowFeaturesTest, MoreMemoryThanTheDefaultIsAskedForOncePerArchive) {
  SetEntries(2);
  for (FakeHeader& header : script->Headers) {
    header.Flags |= 0xC0;        // the largest dictionary code: the size field holds
    header.DictSize = 4u << 20;  // 4 GiB, in KiB
  }
  script->Headers[0].UnpSize = uint64_t{1536} << 20;
  script->Headers[0].MemoryNeedMiB = 2048;  // its window: 1.5 GiB rounded up to a power of two
  script->Headers[1].MemoryNeedMiB = 1;
  OpenThroughMenu();
  form->ui.TestMenuItem->trigger();
  ASSERT_EQ(dialogs.questions.size(), 1u) << "declined: no answer queued";
  EXPECT_TRUE(dialogs.questions[0].text.contains(QStringLiteral("needs up to 2048 MiB")))
      << dialogs.questions[0].text.toStdString();
  EXPECT_EQ(script->OpenedMaxMemoryMiB, 1024u) << "declined: the default stays";
  form->ui.TestMenuItem->trigger();
  EXPECT_EQ(dialogs.questions.size(), 1u) << "the answer holds for this archive";

  // Another archive asks again; a yes raises the cap for it.
  const QString other = QString::fromStdString((dir / "other.rar").string());
  std::ofstream(dir / "other.rar") << "Rar!";
  dialogs.openAnswers.push_back(other);
  form->ui.OpenMenuItem->trigger();
  dialogs.questionAnswers.push_back(true);
  form->ui.TestMenuItem->trigger();
  ASSERT_EQ(dialogs.questions.size(), 2u);
  EXPECT_TRUE(dialogs.questions[1].text.contains(QStringLiteral("Allow 2048 MiB for this archive?")));
  EXPECT_EQ(script->OpenedMaxMemoryMiB, 2048u);

  // An archive within the default is never asked about, whatever its
  // entries' dictionaries.
  script->Headers[0].MemoryNeedMiB = 1024;
  dialogs.openAnswers.push_back(archiveText);
  form->ui.OpenMenuItem->trigger();
  form->ui.TestMenuItem->trigger();
  EXPECT_EQ(dialogs.questions.size(), 2u);
  EXPECT_EQ(script->OpenedMaxMemoryMiB, 1024u);
}

TEST_F(WindowFeaturesTest, TheOpenFolderIsRememberedAcrossRuns) {
  OpenEntries(1);
  TOpenForm next(dialogs);
  EXPECT_EQ(next.LastFolder(), QString::fromStdString(dir.string()) + "/");
}

TEST_F(WindowFeaturesTest, ADroppedArchiveFileOpens) {
  SetEntries(2);
  const auto offer = [](const QList<QUrl>& urls) {
    auto* data = new QMimeData;
    data->setUrls(urls);
    return data;
  };
  // Only one local file is an archive to open.
  const QUrl archive = QUrl::fromLocalFile(archiveText);
  std::unique_ptr<QMimeData> none(offer({})), two(offer({archive, archive})),
      folder(offer({QUrl::fromLocalFile(QString::fromStdString(dir.string()))})),
      remote(offer({QUrl(QStringLiteral("https://example.org/a.rar"))}));
  for (const QMimeData* data : {none.get(), two.get(), folder.get(), remote.get()})
    EXPECT_TRUE(ArchiveDropTarget::DroppedFile(data).isEmpty());

  std::unique_ptr<QMimeData> one(offer({archive}));
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, one.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(form.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, one.get(), Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(form.get(), &drop);
  QCoreApplication::processEvents();
  EXPECT_EQ(form->ListModel()->rowCount(), 2);
  EXPECT_EQ(form->LastFolder(), QString::fromStdString(dir.string()) + "/");
}

// Claims every Ctrl key for the field it watches, as a line edit does with
// Ctrl+E ("end of line") under the X11 key scheme; the offscreen platform's
// line edit takes none of the menu's keys, so the test adds the claim.
struct ClaimsControlKeys : QObject {
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->modifiers() == Qt::ControlModifier)
      event->accept();
    return false;
  }
};

TEST_F(WindowFeaturesTest, MenuShortcutsWorkFromTheFilterAndFocusReturnsToTheList) {
  OpenEntries(1);
  form->show();
  QApplication::setActiveWindow(form.get());
  EntryFilterField* filter = form->FilterField();
  ClaimsControlKeys claim;
  filter->installEventFilter(&claim);
  const struct {
    Qt::Key Key;
    std::function<bool()> Reached;
  } shortcuts[] = {
      {Qt::Key_T, [&] { return LastMessage() == QStringLiteral("No error found in this archive."); }},
      {Qt::Key_I, [&] { return dialogs.messages.back().caption == QStringLiteral("Archive Information"); }},
      {Qt::Key_E, [&] { return dialogs.dialogOffers.size() == 1; }},
      {Qt::Key_O, [&] { return dialogs.openRequests == 2; }},
  };
  for (const auto& shortcut : shortcuts) {
    filter->setText(QStringLiteral("file"));
    filter->setFocus();
    filter->setCursorPosition(0);
    ASSERT_TRUE(filter->hasFocus());
    QTest::keyClick(filter, shortcut.Key, Qt::ControlModifier);
    EXPECT_TRUE(shortcut.Reached()) << "Ctrl+" << char(shortcut.Key);
    EXPECT_EQ(filter->cursorPosition(), 0) << "the field did not take Ctrl+" << char(shortcut.Key);
  }
  // After a message box the keys go to the rows again.
  filter->setFocus();
  form->ui.TestMenuItem->trigger();
  EXPECT_TRUE(form->ui.ListView->hasFocus());
}

TEST_F(WindowFeaturesTest, TheDestinationDialogStartsInTheFolderFieldEachTime) {
  folderDlg->ui.FolderEdit->setText(QStringLiteral("/data/out"));
  for (int shown = 0; shown < 2; ++shown) {
    folderDlg->show();
    EXPECT_EQ(folderDlg->focusWidget(), folderDlg->ui.FolderEdit) << shown;
    EXPECT_EQ(folderDlg->ui.FolderEdit->selectedText(), QStringLiteral("/data/out"));
    // The user moves on to Extract; the next showing starts over.
    folderDlg->ui.ExtractButton->setFocus();
    folderDlg->hide();
  }
}

TEST_F(WindowFeaturesTest, EscStopsARunningExtraction) {
  SetEntries(5);
  for (FakeHeader& h : script->Headers) h.OnProcess = {FakeCallback::Data(5), FakeCallback::Data(5)};
  OpenThroughMenu();
  dialogs.messages.clear();
  form->show();
  QApplication::setActiveWindow(form.get());
  // Esc with no extraction running leaves everything as it is.
  QTest::keyClick(form->ui.ListView, Qt::Key_Escape);
  dialogs.dialogAnswers.push_back({true, OutFolder(), std::nullopt});
  DuringCommand(*form, [&] { QTest::keyClick(form->ui.ListView, Qt::Key_Escape); });
  form->ui.ExtractAllMenuItem->trigger();
  EXPECT_LT(ExtractedEntries().size(), 5u);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  // A stop is no error: it says so, and how many files were written.
  EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("Stopped at your request.\n")))
      << dialogs.messages[0].text.toStdString();
  EXPECT_EQ(dialogs.messages[0].icon, Icon::Information);
  EXPECT_TRUE(form->ui.ProgressPanel->isHidden());

  // A menu opened and closed during the run leaves the menu bar with the
  // keys; Esc still stops the run.
  dialogs.messages.clear();
  script->Calls.clear();
  dialogs.dialogAnswers.push_back({true, OutFolder(), std::nullopt});
  dialogs.replaceAnswers.push_back(DialogService::ReplaceAnswer::ReplaceAll);
  DuringCommand(*form, [&] {
    QMenuBar* bar = form->menuBar();
    QAction* file = bar->actions().first();
    bar->setActiveAction(file);
    QTest::keyClick(file->menu(), Qt::Key_Escape);
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : bar, Qt::Key_Escape);
  });
  form->ui.ExtractAllMenuItem->trigger();
  EXPECT_LT(ExtractedEntries().size(), 5u);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("Stopped at your request.\n")))
      << dialogs.messages[0].text.toStdString();
}

TEST_F(WindowFeaturesTest, EnterInTheReplaceQuestionSkips) {
  ReplaceDialog dialog({QStringLiteral("/out/a.txt"), QStringLiteral("1 Byte"), QString(), QStringLiteral("2 Byte"),
                        QString()});
  QTimer::singleShot(0, &dialog, [&] {
    QWidget* focus = dialog.focusWidget();
    QTest::keyClick(focus != nullptr ? focus : &dialog, Qt::Key_Return);
  });
  EXPECT_EQ(dialog.Ask(), DialogService::ReplaceAnswer::Skip);
}

TEST_F(WindowFeaturesTest, TheNameColumnStaysReadableBesideThePreview) {
  OpenEntries(3);
  form->show();
  form->resize(900, 600);
  QAction* preview = nullptr;
  for (QAction* action : form->findChildren<QAction*>())
    if (action->shortcut() == QKeySequence(Qt::Key_F3)) preview = action;
  ASSERT_NE(preview, nullptr);
  if (!form->Preview()->isVisible()) preview->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(form->Preview()->isVisible());
  form->resize(1600, 700);
  QApplication::processEvents();
  QHeaderView* header = form->ui.ListView->header();
  const int minimum = TOpenForm::Scaled(268);  // the designed width
  EXPECT_GE(header->sectionSize(FileListModel::FileNameColumn), minimum);
  // The name takes the spare width of the list.
  int all = 0;
  for (int section = 0; section < header->count(); ++section)
    if (!header->isSectionHidden(section)) all += header->sectionSize(section);
  EXPECT_GE(all, form->ui.ListView->viewport()->width());

  // A collapsed width saved by an earlier run is not taken over.
  header->resizeSection(FileListModel::FileNameColumn, 40);
  form->close();
  form = std::make_unique<TOpenForm>(dialogs);
  EXPECT_GE(form->ui.ListView->header()->sectionSize(FileListModel::FileNameColumn), minimum);
}

TEST_F(WindowFeaturesTest, TheWindowFitsTheScreen) {
  const QRect screen(0, 0, 960, 540);  // a 1920x1080 screen at a scale factor of 2
  const struct {
    QRect Window, Fitted;
  } cases[] = {
      {{100, 100, 600, 400}, {100, 100, 600, 400}},  // fits: kept
      {{0, 0, 1300, 800}, {0, 0, 960, 540}},         // the designed size at 2x: cut to the screen
      {{500, 300, 600, 400}, {360, 140, 600, 400}},  // sticks out: moved in
      {{-50, -20, 300, 200}, {0, 0, 300, 200}},
  };
  for (const auto& c : cases) EXPECT_EQ(FittedGeometry(c.Window, screen), c.Fitted) << c.Window.x();

  // A saved geometry larger than the screen is brought within it.
  QWidget big;
  big.setGeometry(0, 0, 6000, 5000);
  QSettings().setValue(QStringLiteral("Window/Geometry"), big.saveGeometry());
  form = std::make_unique<TOpenForm>(dialogs);
  const QRect available = form->screen()->availableGeometry();
  EXPECT_LE(form->frameGeometry().width(), available.width());
  EXPECT_LE(form->frameGeometry().height(), available.height());
}

// The order in which kept passwords are handed over, and which are kept.
TEST(PasswordMemoryTest, KeptPasswordsComeFirstAndRefusedTypedOnesAreDropped) {
  PasswordMemory memory;
  std::string given;
  // b.txt: nothing kept yet, the user types "one", which the library
  // refuses (it asks again): "one" is dropped, "two" fits.
  EXPECT_FALSE(memory.Offer(false, "b.txt", given));
  EXPECT_FALSE(memory.LastWasWrong());
  memory.Remember("one");
  EXPECT_FALSE(memory.Offer(false, "b.txt", given));
  EXPECT_TRUE(memory.LastWasWrong());
  memory.Remember("two");
  // d.txt: the library asks only because "two" did not fit it; the user
  // typed nothing for d.txt, so no password of theirs is called wrong.
  EXPECT_FALSE(memory.Offer(false, "d.txt", given));
  EXPECT_FALSE(memory.LastWasWrong());
  memory.Remember("three");
  EXPECT_EQ(memory.Count(), 2u);

  // The next command: the kept passwords are handed over in turn, the one
  // in use counting as tried for the next entry that asks.
  memory.StartCommand();
  ASSERT_TRUE(memory.Offer(false, "b.txt", given));
  EXPECT_EQ(given, "two");
  ASSERT_TRUE(memory.Offer(false, "d.txt", given));
  EXPECT_EQ(given, "three");
  EXPECT_FALSE(memory.Offer(false, "d.txt", given)) << "nothing else is kept";

  // A wrong header password is dropped, and the next prompt says so.
  memory.StartCommand();
  EXPECT_TRUE(memory.Offer(true, "/a/set.rar", given));
  EXPECT_TRUE(memory.HeaderPasswordGiven());
  memory.HeaderPasswordWasWrong();
  EXPECT_EQ(memory.Count(), 1u);
  EXPECT_TRUE(memory.LastWasWrong());

  memory.Forget();
  EXPECT_EQ(memory.Count(), 0u);
  EXPECT_FALSE(memory.Offer(false, "b.txt", given));
}

TEST(VisibleNameTest, HiddenCharactersAreShownAndTheRestKept) {
  const struct {
    const char16_t* Text;
    const char16_t* Shown;
    const char16_t* ShownKeepingLines;
  } cases[] = {
      {u"plain name.txt", u"plain name.txt", u"plain name.txt"},
      {u"caf\u00e9 \U0001F600.txt", u"caf\u00e9 \U0001F600.txt", u"caf\u00e9 \U0001F600.txt"},
      {u"a\u202Eb\u2066c\u2069\u200E\u200F", u"a<U+202E>b<U+2066>c<U+2069><U+200E><U+200F>",
       u"a<U+202E>b<U+2066>c<U+2069><U+200E><U+200F>"},
      {u"z\u200Bw\u200D\uFEFF\u2060", u"z<U+200B>w<U+200D><U+FEFF><U+2060>", u"z<U+200B>w<U+200D><U+FEFF><U+2060>"},
      {u"esc\u001B[2J\u009B\u007F", u"esc<U+001B>[2J<U+009B><U+007F>", u"esc<U+001B>[2J<U+009B><U+007F>"},
      {u"two\r\nlines\tx", u"two<U+000D><U+000A>lines<U+0009>x", u"two\r\nlines\tx"},
      {u"lone \xD800 half", u"lone <U+D800> half", u"lone <U+D800> half"},
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf16(c.Text);
    EXPECT_EQ(VisibleName(text), QString::fromUtf16(c.Shown));
    EXPECT_EQ(VisibleName(text, LineBreaks::Kept), QString::fromUtf16(c.ShownKeepingLines));
  }
}

TEST(ReportTableTest, LabelsAndValuesBecomeTwoColumns) {
  const QString text = QStringLiteral("Archive: \r\n/a/b<c>.rar\r\n\r\nOS: \t\tUnix\r\nDictionary Size: \t4 MB");
  ASSERT_TRUE(reporttable::HasColumns(text));
  EXPECT_EQ(reporttable::AsTable(text),
            QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">"
                           "<tr><td colspan=\"2\">Archive: </td></tr>"
                           "<tr><td colspan=\"2\">/a/b&lt;c&gt;.rar</td></tr>"
                           "<tr><td colspan=\"2\">&nbsp;</td></tr>"
                           "<tr><td style=\"padding-right:12px\">OS:</td><td>Unix</td></tr>"
                           "<tr><td style=\"padding-right:12px\">Dictionary Size:</td><td>4 MB</td></tr>"
                           "</table>"));
  EXPECT_FALSE(reporttable::HasColumns(QStringLiteral("Error opening file.")));
}

// Through the real library: an entry split over volumes is one row with its
// whole packed size and its real checksum.
TEST(WindowCorpusTest, SplitEntriesShowTheirWholeSizeAndRealChecksum) {
  const std::filesystem::path corpus = QUILLFEN_CORPUS_DIR;
  const std::filesystem::path first = corpus / "sharpcompress" / "Rar5.multi.part01.rar";
  if (!std::filesystem::exists(first)) GTEST_SKIP() << "RAR corpus not found at " << corpus;
  ScriptedDialogs dialogs;
  TOpenForm form(dialogs);
  form.ArchiveComponent()->SetDllName(UNRAR_PATH);
  form.OpenArchive(QString::fromStdString(first.string()));
  ASSERT_TRUE(dialogs.messages.empty()) << dialogs.messages[0].text.toStdString();
  const FileListModel* model = form.ListModel();
  ASSERT_EQ(model->rowCount(), 6);

  // Every row's checksum is the CRC-32 of what Extract All writes.
  QTemporaryDir out;
  TFolderDlg folderDlg(dialogs);
  FolderDlg = &folderDlg;
  dialogs.dialogAnswers.push_back({true, out.path(), false});
  form.ui.ExtractAllMenuItem->trigger();
  FolderDlg = nullptr;
  ASSERT_EQ(dialogs.messages.back().text, ExtractedText(out.path()));
  int files = 0;
  for (int row = 0; row < model->rowCount(); ++row) {
    if (model->IsFolder(row)) continue;
    QFile file(out.path() + u'/' + model->CellText(row, FileListModel::FileNameColumn));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QByteArray bytes = file.readAll();
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), static_cast<uInt>(bytes.size()));
    EXPECT_EQ(model->CellText(row, FileListModel::CRCColumn), QString::number(crc, 16).toUpper())
        << file.fileName().toStdString();
    ++files;
  }
  EXPECT_GT(files, 0);

  // The packed sizes add up to most of the volumes' bytes, not one part.
  uint64_t volumeBytes = 0;
  for (int part = 1; part <= 6; ++part)
    volumeBytes += std::filesystem::file_size(corpus / "sharpcompress" /
                                              ("Rar5.multi.part0" + std::to_string(part) + ".rar"));
  const auto packed = static_cast<uint64_t>(form.ArchiveComponent()->ArchiveInformation()->CompressedSize());
  EXPECT_LE(packed, volumeBytes);
  EXPECT_GT(packed, volumeBytes * 8 / 10);
}

}  // namespace
