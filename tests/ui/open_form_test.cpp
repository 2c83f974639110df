// The main window under the offscreen platform: layout, menus, the commands
// with the component driven by the scriptable fake library, the progress
// panel, the prompts and the busy guard. Dialogs are scripted.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QHeaderView>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "EntryFilterField.h"
#include "InputBox.h"
#include "RAR_DLL.h"
#include "RedrawPacer.h"
#include "TextFormat.h"
#include "open_form_fixture.h"

namespace {

// Compares the freshly built window with literal texts and sizes, without opening an archive.
// SetUp removes the stored "Window" setting before it creates the form, so a layout saved by an
// earlier run cannot shift the numbers expected here.
TEST_F(OpenFormTest, WindowLayoutMenusAndColumns) {
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Quillfen"));
  form->show();
  QCoreApplication::processEvents();
  EXPECT_EQ(form->ui.ClientArea->size(), QSize(626, 428));
  // The filter field runs across the top, the list fills the rest (the
  // preview pane beside it is off at first).
  const QRect filter = form->FilterField()->geometry();
  EXPECT_EQ(filter.topLeft(), QPoint(0, 0));
  EXPECT_EQ(filter.width(), form->ui.ClientArea->width());
  // The list may sit inside other widgets, so its corner is mapped into ClientArea coordinates
  // before comparing. adjusted() moves just the top edge down by the filter's height; the other
  // three edges must touch the client area's.
  EXPECT_EQ(QRect(form->ui.ListView->mapTo(form->ui.ClientArea, QPoint(0, 0)), form->ui.ListView->size()),
            form->ui.ClientArea->rect().adjusted(0, filter.height(), 0, 0));
  EXPECT_EQ(form->ui.ListView->selectionMode(), QAbstractItemView::ExtendedSelection);
  EXPECT_EQ(form->ui.ListView->selectionBehavior(), QAbstractItemView::SelectRows);
  EXPECT_EQ(form->ui.ListView->editTriggers(), QAbstractItemView::NoEditTriggers);

  EXPECT_TRUE(form->ui.ProgressPanel->isHidden());
  // This is the panel's designed place, not a centred one: centring in 626 x 428 would give (161,
  // 150). The panel is moved by a resize while it is shown, which PanelIsCentredOnlyWhileShown
  // covers.
  EXPECT_EQ(form->ui.ProgressPanel->geometry(), QRect(148, 96, 304, 128));
  EXPECT_EQ(form->ui.ArchiveLabel->text(), QStringLiteral("Archive:"));
  EXPECT_EQ(form->ui.FileLabel->text(), QStringLiteral("File:"));
  EXPECT_EQ(Readable(form->ui.CancelButton->text()), QStringLiteral("Abort"));
  for (const QProgressBar* bar : {form->ui.OverallBar, form->ui.SingleBar}) {
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);
  }

  EXPECT_EQ(ActionTexts(form->menuBar()->actions()), QStringList({"File", "Edit", "View", "Help"}));
  EXPECT_EQ(ActionTexts(form->ui.FileMenuItem->actions()),
            QStringList({"Open...", "Open Recent", "-", "Extract Selected", "Extract All", "-", "Test Archive",
                         "Archive Information", "Forget Password", "-", "Exit"}));
  EXPECT_EQ(ActionTexts(form->ui.HelpMenuItem->actions()),
            QStringList({"Manual", "Keyboard Shortcuts", "-", "Home Page", "About"}));
  // The entry's own Open and Open With come above the archive's commands.
  EXPECT_EQ(ActionTexts(form->PopupMenu->actions()),
            QStringList({"Open", "Open With\u2026", "-", "Open...", "-", "Extract Selected", "Extract All", "-", "Test Archive",
                         "Archive Information"}));
  // Collects "caption=keys" in menu order, File before Help, and skips actions without a shortcut.
  // Moving a menu entry therefore changes this list as well as the caption lists above.
  QStringList shortcuts;
  for (const QAction* action : form->ui.FileMenuItem->actions() + form->ui.HelpMenuItem->actions())
    if (!action->shortcut().isEmpty()) shortcuts << Readable(action->text()) + "=" + action->shortcut().toString();
  EXPECT_EQ(shortcuts, QStringList({"Open...=Ctrl+O", "Extract Selected=Ctrl+Shift+E", "Extract All=Ctrl+E",
                                    "Test Archive=Ctrl+T", "Archive Information=Ctrl+I", "Exit=Ctrl+Q",
                                    "Manual=F1", "Keyboard Shortcuts=Ctrl+F1"}));
  // The popup repeats commands of the File menu. In Qt, two enabled actions with the same key
  // sequence in one window make it ambiguous and neither is triggered, so the popup's copies must
  // carry no keys.
  for (const QAction* action : form->PopupMenu->actions()) EXPECT_TRUE(action->shortcut().isEmpty());

  // Columns start at their designed widths, widened where the caption or a
  // full date would not fit.
  const int widths[] = {214, 72, 80, 29, 56, 56, 104, 78, 78, 78, 78};
  // The eleven columns of the archive show; the twelfth, Location, waits
  // for a filter that searches from a folder.
  ASSERT_EQ(form->ListModel()->columnCount(), 12);
  EXPECT_TRUE(form->ui.ListView->header()->isSectionHidden(FileListModel::LocationColumn));
  const QFontMetrics font(form->ui.ListView->header()->font());
  // The loop stops at 11 because widths has eleven elements, and because a hidden section such as
  // Location reports a size of 0 and would fail both checks.
  for (int column = 0; column < 11; ++column) {
    const int width = form->ui.ListView->header()->sectionSize(column);
    // A lower bound, since the real width depends on the font of the machine running the test. The
    // next check is strict, so a caption must leave at least one pixel to spare.
    EXPECT_GE(width, widths[column]) << column;
    EXPECT_GT(width, font.horizontalAdvance(form->ListModel()->headerData(column, Qt::Horizontal).toString()))
        << column;
  }
  EXPECT_EQ(form->ListModel()->rowCount(), 0);
  EXPECT_TRUE(form->LastFolder().isEmpty());
}

// Inspects the dialog that SetUp built, without showing it. The check box states expected here are
// the defaults that the extraction tests start from: for instance, a shell request follows a
// successful extraction because OpenFolderCheckBox begins checked.
TEST_F(OpenFormTest, DestinationDialogLayout) {
  EXPECT_EQ(folderDlg->windowTitle(), QStringLiteral("Select a Destionation and Extract Files"));
  // The designed 419 x 135, a row taller for each added check box: a new
  // folder, the folder structure (kept) and newer files (replaced).
  EXPECT_EQ(folderDlg->size(), QSize(419, 135 + 3 * 22));
  EXPECT_EQ(folderDlg->KeepFoldersCheckBox->text(), QStringLiteral("&Keep folder structure"));
  EXPECT_TRUE(folderDlg->KeepFoldersCheckBox->isChecked());
  EXPECT_EQ(folderDlg->KeepNewerCheckBox->text(), QStringLiteral("Do not &replace newer files"));
  EXPECT_FALSE(folderDlg->KeepNewerCheckBox->isChecked());
  // Equal minimum and maximum sizes mean that the user cannot resize the dialog. With three added
  // rows of 22 the height is 135 + 66 = 201.
  EXPECT_EQ(folderDlg->minimumSize(), folderDlg->maximumSize());
  EXPECT_EQ(Readable(folderDlg->ui.FolderLabel->text()), QStringLiteral("Files will be extracted to this folder:"));
  EXPECT_EQ(Readable(folderDlg->ui.OpenFolderCheckBox->text()), QStringLiteral("Show extracted files when complete"));
  EXPECT_TRUE(folderDlg->ui.OpenFolderCheckBox->isChecked());
  EXPECT_TRUE(folderDlg->ui.ExtractButton->isDefault());
  EXPECT_EQ(Readable(folderDlg->ui.BrowseButton->text()), QStringLiteral("Browse..."));
  EXPECT_TRUE(folderDlg->ui.FolderEdit->text().isEmpty());
}

TEST_F(OpenFormTest, PanelIsCentredOnlyWhileShown) {
  form->show();
  QCoreApplication::processEvents();
  QWidget* panel = form->ui.ProgressPanel;
  // The client area is resized directly, not through the window, so the test controls its exact
  // size. The panel is still hidden at this point and must ignore the change.
  form->ui.ClientArea->resize(800, 600);
  EXPECT_EQ(panel->pos(), QPoint(148, 96)) << "a hidden panel stays where it was";

  panel->show();
  form->FormResize();
  // With 800 x 600 the panel belongs at (248, 236). FormResize is called by hand because showing
  // the panel does not change the size of the client area.
  EXPECT_EQ(panel->pos(), QPoint((800 - 304) / 2, (600 - 128) / 2));
  // Smaller than the panel: the offsets are halved toward zero (-29 / 2 is
  // -14, not -15).
  form->ui.ClientArea->resize(301, 99);
  // No call to FormResize this time: the resize alone must move the visible panel. Horizontally
  // (301 - 304) / 2 is -3 / 2, which integer division makes -1.
  EXPECT_EQ(panel->pos(), QPoint(-1, -14));
  // A client area that is too small cuts the panel off at the edges; it must not shrink it.
  EXPECT_EQ(panel->size(), QSize(304, 128));
}

TEST_F(OpenFormTest, OpenListsRowsAndRemembersTheFolder) {
  // The ULL suffix matters: 5 << 30 does not fit in an int. The size goes past 32 bits on purpose,
  // so a size cut to 32 bits would not read as 5 GB below.
  script->Headers = {Entry("docs/a.txt", 1536), Entry("b.bin", 5ULL << 30)};
  script->Headers[0].FileCRC = 0x1A2B;
  OpenThroughMenu();
  EXPECT_TRUE(dialogs.messages.empty());
  ASSERT_EQ(form->ListModel()->rowCount(), 2);
  EXPECT_EQ(form->ListModel()->CellText(0, FileListModel::FileNameColumn), QStringLiteral("docs/a.txt"));
  // The checksum is shown in upper-case hexadecimal without leading zeros: 0x1A2B gives "1A2B",
  // not "00001A2B".
  EXPECT_EQ(form->ListModel()->CellText(0, FileListModel::CRCColumn), QStringLiteral("1A2B"));
  EXPECT_EQ(form->ListModel()->CellText(1, FileListModel::UncompressedColumn), QStringLiteral("5 GB"));
  // After an open, the last folder is the archive's own folder with a trailing slash. After an
  // extraction it is the destination exactly as the dialog gave it, so the two forms differ by
  // that slash.
  EXPECT_EQ(form->LastFolder(), QString::fromStdString(dir.string()) + "/");

  // Cancelling the next open dialog changes nothing.
  form->ui.OpenMenuItem1->trigger();
  // OpenThroughMenu queued a single answer and the first open used it up, so the second dialog
  // counts as cancelled. The count of 2 shows that OpenMenuItem1 did reach the dialog.
  EXPECT_EQ(dialogs.openRequests, 2);
  EXPECT_EQ(form->ListModel()->rowCount(), 2);
  EXPECT_EQ(form->LastFolder(), QString::fromStdString(dir.string()) + "/");
}

// A listing that breaks off keeps the rows read before the fault, and they
// can still be tested and extracted.
TEST_F(OpenFormTest, FailedOpenKeepsRowsReadSoFar) {
  // Three rows are listed first, so the two rows expected after the failed open show that the new
  // listing replaced the old one instead of adding to it, which would give five.
  OpenEntries(3);
  const QString folder = form->LastFolder();
  script->Headers = {Entry("new1.txt"), Entry("new2.txt")};
  // The fault comes from processing the second entry, after its header has been read. That is why
  // new2.txt itself still appears among the rows.
  script->Headers[1].ProcessResult = ERAR_BAD_DATA;
  std::filesystem::create_directories(dir / "other");
  std::ofstream(dir / "other" / "b.rar") << "Rar!";
  dialogs.openAnswers.push_back(QString::fromStdString((dir / "other" / "b.rar").string()));
  form->ui.OpenMenuItem->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text,
            QStringLiteral("Error opening file.\nDamaged data: a checksum or the compressed stream is wrong.\n"
                           "The entries listed before the fault can still be tested and extracted."));
  EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Error"));
  EXPECT_EQ(dialogs.messages[0].icon, Icon::Error);
  ASSERT_EQ(form->ListModel()->rowCount(), 2);
  EXPECT_EQ(form->ListModel()->CellText(1, FileListModel::FileNameColumn), QStringLiteral("new2.txt"));
  EXPECT_NE(form->LastFolder(), folder);
  EXPECT_TRUE(form->ui.TestMenuItem->isEnabled());
  EXPECT_TRUE(form->ui.ExtractAllMenuItem->isEnabled());
}

TEST_F(OpenFormTest, EmptyArchiveOpensAndReportsZeros) {
  OpenEntries(0);
  EXPECT_EQ(form->LastFolder(), QString::fromStdString(dir.string()) + "/");
  form->ui.ArchiveInformationMenuItem->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Archive Information"));
  EXPECT_EQ(dialogs.messages[0].icon, Icon::Information);
  const QString& report = dialogs.messages[0].text;
  // Twenty pieces mean nineteen line breaks. The report ends right after the tab of the empty
  // comment, with no line break behind it, as the last check of this test confirms.
  EXPECT_EQ(report.split(QStringLiteral("\r\n")).size(), 20);
  EXPECT_TRUE(report.startsWith(QStringLiteral("Archive: \r\n") + archiveText + QStringLiteral("\r\n\r\n")));
  EXPECT_TRUE(report.contains(QStringLiteral("Files and Folders: \t0\r\n")));
  EXPECT_TRUE(report.endsWith(QStringLiteral("\r\nComment: \t")));
}

TEST_F(OpenFormTest, ArchiveCommandsDoNothingBeforeAnOpen) {
  for (QAction* action : {form->ui.TestMenuItem, form->ui.ArchiveInformationMenuItem, form->ui.ExtractAllMenuItem,
                          form->ui.ExtractSelectedMenuItem1})
    action->trigger();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_TRUE(dialogs.dialogOffers.empty());
  // No recorded call at all means that the commands stopped before reaching the library, rather
  // than calling it and hiding an error.
  EXPECT_TRUE(script->Calls.empty());

  form->ui.AboutMenuItem->trigger();
  form->ui.HomePageMenuItem->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("About"));
  EXPECT_EQ(dialogs.messages[0].icon, Icon::Information);
  // A build names its home page only when it has one (none by default).
  const QString homePage = QString::fromUtf8(HomePageAddress);
  // The version, the library's interface version (the fake library's), the
  // licence and the copyright.
  const QString about = QStringLiteral(
                            "Quillfen\r\n\r\nVersion " QUILLFEN_VERSION
                            "\r\nRAR library interface version %1\r\nLicensed under the MIT License.\r\n"
                            "Copyright (c) 2026 Quillfen developers")
                            .arg(LibraryInterfaceVersion(FAKE_UNRAR_PATH));
  // The expected text above is built with the same function as this check, so a version of 0 could
  // appear on both sides and still match. This line rules that out.
  EXPECT_GT(LibraryInterfaceVersion(FAKE_UNRAR_PATH), 0);
  EXPECT_EQ(dialogs.messages[0].text,
            homePage.isEmpty() ? about : about + QStringLiteral("\r\n\r\nHome page: \t") + homePage);
  EXPECT_EQ(form->ui.HomePageMenuItem->isVisible(), !homePage.isEmpty());
  // A build without a home page must make no shell request even though the hidden action was
  // triggered; a build with one must make exactly one.
  EXPECT_EQ(dialogs.shellRequests,
            homePage.isEmpty() ? std::vector<QString>() : std::vector<QString>({homePage}));
}

TEST_F(OpenFormTest, ShortcutKeysReachTheCommands) {
  form->show();
  form->activateWindow();
  // Qt delivers shortcuts to the active window, so key clicks sent earlier could be lost. The
  // ASSERT ends the test here instead of letting every later check fail for that reason.
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QTest::keyClick(form.get(), Qt::Key_I, Qt::ControlModifier);
  QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
  EXPECT_TRUE(dialogs.messages.empty()) << "nothing is open yet";

  SetEntries(1);
  dialogs.openAnswers.push_back(archiveText);
  QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(form->ListModel()->rowCount(), 1);
  QTest::keyClick(form.get(), Qt::Key_I, Qt::ControlModifier);
  QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
  QTest::keyClick(form.get(), Qt::Key_E, Qt::ControlModifier);
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Archive Information"));
  EXPECT_EQ(dialogs.messages[1].text, QStringLiteral("No error found in this archive."));
  EXPECT_EQ(dialogs.dialogOffers.size(), 1u) << "Ctrl+E shows the destination dialog";
}

TEST_F(OpenFormTest, TestReportsTheComponentsResult) {
  OpenEntries(2);
  form->ui.TestMenuItem->trigger();
  // The script is changed after the listing and the archive is not opened again, so the second
  // test must go back to the library for its result and cannot reuse the first one.
  script->Headers[1].ProcessResult = ERAR_BAD_DATA;
  form->ui.TestArchiveMenuItem1->trigger();
  ASSERT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("No error found in this archive."));
  EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Information"));
  EXPECT_EQ(dialogs.messages[1].text,
            QStringLiteral("Archive is damaged.\n\"file1.txt\": damaged data: a checksum or the compressed stream is "
                           "wrong."));
  EXPECT_EQ(dialogs.messages[1].caption, QStringLiteral("Error"));
  EXPECT_EQ(dialogs.messages[1].icon, Icon::Error);
  EXPECT_TRUE(form->ui.ProgressPanel->isHidden());
}

TEST_F(OpenFormTest, ExtractSelectedTakesTheSelectedRowsInOrder) {
  OpenEntries(10);
  EXPECT_FALSE(form->ui.ExtractSelectedMenuItem->isEnabled()) << "greyed out without a selection";
  // Triggering a disabled QAction does nothing, so the handler has to be called directly to reach
  // its own check for an empty selection.
  form->ExtractSelectedMenuItemClick();  // the handler keeps its own check
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, QStringLiteral("Please select files."));
  EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Information"));
  EXPECT_TRUE(dialogs.dialogOffers.empty());
  dialogs.messages.clear();

  QItemSelectionModel* selection = form->ui.ListView->selectionModel();
  // Rows are selected as 7, 2, 4 but expected as 2, 4, 7 below: entries are extracted in list
  // order, whatever the order of selection.
  for (int row : {7, 2, 4})
    selection->select(form->ListModel()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  // An answer holds the confirmation, the folder and the state of the "show files" box.
  // std::nullopt leaves that part of the dialog as it stands; here the box stays checked, which
  // leads to the shell request below.
  dialogs.dialogAnswers.push_back({true, OutFolder(), std::nullopt});
  form->ui.ExtractSelectedMenuItem1->trigger();

  EXPECT_EQ(dialogs.dialogOffers, std::vector<QString>({QString::fromStdString(dir.string()) + "/"}));
  EXPECT_EQ(ExtractedEntries(), std::vector<std::string>({"file2.txt", "file4.txt", "file7.txt"}));
  EXPECT_TRUE(std::filesystem::exists(dir / "out" / "file4.txt"));
  EXPECT_FALSE(std::filesystem::exists(dir / "out" / "file3.txt"));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0].text, ExtractedText(OutFolder()));
  EXPECT_EQ(dialogs.messages[0].icon, Icon::Information);
  EXPECT_EQ(dialogs.shellRequests, std::vector<QString>({OutFolder()}));
  EXPECT_EQ(form->LastFolder(), OutFolder());
  EXPECT_TRUE(form->ui.ProgressPanel->isHidden());
}

TEST_F(OpenFormTest, ExtractAllDialogOutcomes) {
  OpenEntries(2);
  const QString opened = form->LastFolder();

  // Cancelled: nothing changes.
  form->ui.ExtractAllMenuItem->trigger();
  // With no answer queued the dialog counts as cancelled, so not one entry may reach the library
  // with the extract operation.
  EXPECT_TRUE(ExtractedEntries().empty());
  EXPECT_EQ(form->LastFolder(), opened);

  // Confirmed with another folder, and the extraction fails: the folder is
  // kept all the same, and no shell request follows.
  script->Headers[1].ProcessResult = ERAR_ECREATE;
  dialogs.dialogAnswers.push_back({true, OutFolder(), std::nullopt});
  form->ui.ExtractAllMenuItem1->trigger();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const QString refused = QStringLiteral("Failed to extract file.\nRefused or cannot be created: \"");
  EXPECT_TRUE(dialogs.messages[0].text.startsWith(refused + OutFolder() + QStringLiteral("/file1.txt\"")))
      << dialogs.messages[0].text.toStdString();
  EXPECT_EQ(dialogs.messages[0].caption, QStringLiteral("Error"));
  EXPECT_EQ(dialogs.messages[0].icon, Icon::Error);
  EXPECT_TRUE(dialogs.shellRequests.empty());
  EXPECT_EQ(form->LastFolder(), OutFolder());

  // The box cleared: success without a shell request, and it stays cleared.
  // (file0.txt is there from the last run: it may be replaced.)
  script->Headers[1].ProcessResult = ERAR_SUCCESS;
  // The folder is left as offered, so this run succeeds only if the dialog was offered
  // OutFolder(), the folder remembered from the failed run. The false clears the box, which must
  // still be clear when checked below.
  dialogs.dialogAnswers.push_back({true, std::nullopt, false});
  dialogs.replaceAnswers.push_back(DialogService::ReplaceAnswer::ReplaceAll);
  form->ui.ExtractAllMenuItem->trigger();
  EXPECT_EQ(dialogs.dialogOffers.back(), OutFolder());
  EXPECT_EQ(dialogs.messages.back().text, ExtractedText(OutFolder()));
  EXPECT_TRUE(dialogs.shellRequests.empty());
  EXPECT_FALSE(folderDlg->ui.OpenFolderCheckBox->isChecked());

  // An empty destination is refused by the component: nothing is written.
  const size_t processed = ExtractedEntries().size();
  dialogs.dialogAnswers.push_back({true, QString(), std::nullopt});
  form->ui.ExtractAllMenuItem->trigger();
  EXPECT_EQ(dialogs.messages.back().text, QStringLiteral("Failed to extract file."));
  // The earlier runs of this test have already left extract calls in the script, so the count must
  // stay the same rather than be zero.
  EXPECT_EQ(ExtractedEntries().size(), processed);
}

TEST_F(OpenFormTest, AbortDuringExtractionStopsIt) {
  SetEntries(5);
  // Two blocks of 5 bytes make up the 10 bytes that Entry gives each file. These data callbacks
  // arrive while an entry is being extracted, which is when an abort has to be noticed.
  for (FakeHeader& h : script->Headers) h.OnProcess = {FakeCallback::Data(5), FakeCallback::Data(5)};
  OpenThroughMenu();
  dialogs.messages.clear();
  dialogs.dialogAnswers.push_back({true, OutFolder(), std::nullopt});
  bool panelWasShown = false;
  // The action runs while the command that follows is in progress, so it has to be registered
  // before the trigger. What it sees is stored in a variable and checked after the command has
  // returned.
  DuringCommand(*form, [&] {
    panelWasShown = !form->ui.ProgressPanel->isHidden();
    form->ui.CancelButton->click();
  });
  form->ui.ExtractAllMenuItem->trigger();
  EXPECT_TRUE(panelWasShown);
  // The exact entry at which the abort takes effect is left open; the test requires just that
  // fewer than five were handed to the library for extraction.
  EXPECT_LT(ExtractedEntries().size(), 5u);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(dialogs.messages[0].text.startsWith(QStringLiteral("Stopped at your request.\n")))
      << dialogs.messages[0].text.toStdString();
  EXPECT_EQ(dialogs.messages[0].icon, Icon::Information);
  EXPECT_TRUE(dialogs.shellRequests.empty());
  EXPECT_TRUE(form->ui.ProgressPanel->isHidden());
}

TEST_F(OpenFormTest, ProgressLabelsAndBars) {
  // Sizes are written with the system locale's decimal sign, so the expected text takes it from
  // there: 1536 bytes are "1.5 KB" or "1,5 KB".
  const QString point = QLocale::system().decimalPoint();
  // The numbers are archive total, archive done, file total and file done. Percentages are cut,
  // not rounded up: 512 of 1000 gives 51, and 1536 of 1048576 is about 0.15 percent and gives 0.
  form->ShowProgress(nullptr, u"docs/a.txt", 1048576, 1536, 1000, 512);
  EXPECT_EQ(form->ui.ArchiveLabel->text(), "Archive: 1" + point + "5 KB of 1 MB");
  EXPECT_EQ(form->ui.FileLabel->text(), QStringLiteral("File: 512 Byte of 1000 Byte docs/a.txt"));
  EXPECT_EQ(form->ui.SingleBar->value(), 51);
  EXPECT_EQ(form->ui.OverallBar->value(), 0);
  EXPECT_GE(form->ui.FileLabel->width(), form->ui.FileLabel->sizeHint().width());

  // Reports are drawn at most once a frame: the next ones wait for it.
  QTest::qWait(RedrawPacer::FrameMs + 5);
  form->ShowProgress(nullptr, u"big.bin", 6ULL << 30, 5ULL << 30, 5ULL << 30, 5ULL << 30);
  EXPECT_EQ(form->ui.FileLabel->text(), QStringLiteral("File: 5 GB of 5 GB big.bin"));
  EXPECT_EQ(form->ui.SingleBar->value(), 100);
  // 5 of 6 GB is 83.3 percent, shown as 83. The sizes are beyond 32 bits, so a calculation in
  // 32-bit integers would give a wrong bar.
  EXPECT_EQ(form->ui.OverallBar->value(), 83);

  QTest::qWait(RedrawPacer::FrameMs + 5);
  // Two edge cases in one report: an archive total of 0 must give 0 percent instead of dividing by
  // zero, and 3 of 2 bytes, which is 150 percent, must stop at 100.
  form->ShowProgress(nullptr, u"x", 0, 7, 2, 3);
  EXPECT_EQ(form->ui.OverallBar->value(), 0);
  EXPECT_EQ(form->ui.SingleBar->value(), 100);
}

TEST_F(OpenFormTest, PasswordAndVolumePrompts) {
  // Entry passwords: the name part, cancelled and confirmed empty.
  std::string password = "x";
  bool cancel = false;
  // No input answer is queued, so this prompt is cancelled. The password starts as "x" to show
  // that cancelling empties it instead of leaving the old value behind.
  form->AskPassword(nullptr, false, "docs/report.txt", password, cancel);
  EXPECT_EQ(dialogs.inputs.back().caption, QStringLiteral("Password required for report.txt"));
  EXPECT_EQ(dialogs.inputs.back().prompt, QStringLiteral("report.txt"));
  EXPECT_TRUE(cancel);
  EXPECT_EQ(password, "");
  dialogs.inputAnswers.push_back({true, QString()});
  form->AskPassword(nullptr, false, "plain.txt", password, cancel);
  // A cancelled prompt and a confirmed empty one both leave an empty password; the cancel flag is
  // what tells them apart. It was still true from the call before, so it must be reset.
  EXPECT_FALSE(cancel);
  EXPECT_EQ(password, "");

  // A header password asked during the listing reaches the library.
  SetEntries(1);
  script->Headers[0].OnRead = {FakeCallback::Password()};
  dialogs.inputAnswers.push_back({true, QStringLiteral("s\u00e9cret")});
  OpenThroughMenu();
  // Two prompts were asked directly above, so the one raised by the listing is the third. It names
  // the archive, not an entry, because the headers themselves are being read.
  ASSERT_EQ(dialogs.inputs.size(), 3u);
  EXPECT_EQ(dialogs.inputs[2].caption, QStringLiteral("Password required for archive.rar"));
  EXPECT_EQ(dialogs.inputs[2].prompt, QStringLiteral("archive.rar"));
  EXPECT_TRUE(dialogs.inputs[2].start.isEmpty());
  EXPECT_TRUE(dialogs.inputs[2].masked);
  ASSERT_FALSE(script->Answers.empty());
  // The password reaches the library as UTF-8, where U+00E9 becomes the bytes C3 A9. The literal
  // is split because "c" is a hexadecimal digit and would otherwise be read as part of the \xa9
  // escape.
  EXPECT_EQ(script->Answers[0].BufferText, "s\xc3\xa9" "cret");

  // Volumes: cancelled keeps the required name, confirmed takes the edit.
  std::string volume;
  form->AskNextVolume(nullptr, "/data/set.part2.rar", volume, cancel);
  EXPECT_EQ(dialogs.inputs.back().caption, QStringLiteral("Next volume"));
  EXPECT_EQ(dialogs.inputs.back().prompt, QStringLiteral("/data/set.part2.rar"));
  EXPECT_EQ(dialogs.inputs.back().start, QStringLiteral("/data/set.part2.rar"));
  EXPECT_FALSE(dialogs.inputs.back().masked);
  EXPECT_TRUE(cancel);
  // The variable was empty before the call, so a cancelled prompt must fill in the required name
  // as well as set the flag.
  EXPECT_EQ(volume, "/data/set.part2.rar");
  dialogs.inputAnswers.push_back({true, QStringLiteral("/media/usb/set.part2.rar")});
  form->AskNextVolume(nullptr, "/data/set.part2.rar", volume, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(volume, "/media/usb/set.part2.rar");
  EXPECT_EQ(dialogs.inputs.size(), 5u);
}

TEST_F(OpenFormTest, CommandsDuringAnOperationAreRefused) {
  SetEntries(4);
  for (FakeHeader& h : script->Headers) h.OnRead = {FakeCallback::Data(1)};
  // Two answers are queued although one is expected to be used. If the nested Open were not
  // refused, it would receive a valid path and show up as a second dialog request and a second
  // library open.
  dialogs.openAnswers = {archiveText, archiveText};
  // Starts at -1 so that the 0 expected below also proves that the nested action ran.
  int rowsWhileListing = -1;
  DuringCommand(*form, [&] {
    EXPECT_TRUE(form->OperationRunning());
    form->ui.OpenMenuItem->trigger();
    form->ui.ExtractAllMenuItem->trigger();
    form->ui.TestMenuItem->trigger();
    rowsWhileListing = form->ListModel()->rowCount();
  });
  form->ui.OpenMenuItem->trigger();
  EXPECT_EQ(dialogs.openRequests, 1);
  EXPECT_EQ(rowsWhileListing, 0) << "rows reach the view when the listing ends";
  EXPECT_TRUE(dialogs.dialogOffers.empty());
  EXPECT_EQ(script->Count("open"), 1);
  EXPECT_EQ(form->ListModel()->rowCount(), 4);
  EXPECT_FALSE(form->OperationRunning());
}

TEST_F(OpenFormTest, ClosingDuringAnExtractionAbortsThenCloses) {
  SetEntries(5);
  for (FakeHeader& h : script->Headers) h.OnProcess = {FakeCallback::Data(5)};
  OpenThroughMenu();
  dialogs.messages.clear();
  form->show();
  QCoreApplication::processEvents();
  dialogs.dialogAnswers.push_back({true, OutFolder(), std::nullopt});
  bool stillOpenAfterClose = false;
  DuringCommand(*form, [&] {
    form->ui.ExitMenuItem->trigger();
    stillOpenAfterClose = form->isVisible();
  });
  form->ui.ExtractAllMenuItem->trigger();
  EXPECT_TRUE(stillOpenAfterClose) << "the window waits for the operation";
  EXPECT_LT(ExtractedEntries().size(), 5u);
  // An abort caused by closing the window is silent, unlike one from the Abort button, which
  // reports "Stopped at your request."
  EXPECT_TRUE(dialogs.messages.empty());
  // The window is still there when the command returns: the close is left to the event loop, so
  // processEvents() has to run before it disappears.
  EXPECT_TRUE(form->isVisible());
  QCoreApplication::processEvents();
  EXPECT_FALSE(form->isVisible());
}

TEST_F(OpenFormTest, ExitClosesAtOnceWhenIdle) {
  form->show();
  QCoreApplication::processEvents();
  form->ui.ExitMenuItem->trigger();
  // No events are processed after the trigger, so the window has to close within the trigger
  // itself, not later as it does after an abort.
  EXPECT_FALSE(form->isVisible());
}

TEST_F(OpenFormTest, BrowseSelectsAFolder) {
  folderDlg->ui.FolderEdit->setText(QStringLiteral("/no/such/folder"));
  folderDlg->ui.BrowseButton->click();
  // The browse dialog starts from the typed text even when that folder does not exist. No browse
  // answer is set yet, so the dialog counts as cancelled and the text must survive.
  EXPECT_EQ(dialogs.browseStart, QStringLiteral("/no/such/folder"));
  EXPECT_EQ(folderDlg->ui.FolderEdit->text(), QStringLiteral("/no/such/folder"));
  dialogs.browseAnswer = OutFolder();
  folderDlg->ui.BrowseButton->click();
  EXPECT_EQ(folderDlg->ui.FolderEdit->text(), OutFolder());
}

}  // namespace

namespace {

TEST(InputBoxTest, MasksLimitsAndSelectsTheStartingText) {
  InputBox password(QStringLiteral("Password required for a.rar"), QStringLiteral("a.rar"), QString(), true);
  auto* edit = password.findChild<QLineEdit*>();
  ASSERT_NE(edit, nullptr);
  EXPECT_EQ(password.windowTitle(), QStringLiteral("Password required for a.rar"));
  EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
  EXPECT_EQ(edit->maxLength(), 255);
  // QLineEdit cuts text set by code to its maximum length as well, so 300 characters become 255.
  edit->setText(QString(300, u'x'));
  EXPECT_EQ(password.text().size(), 255);

  InputBox volume(QStringLiteral("Next volume"), QStringLiteral("/d/set.part2.rar"),
                  QStringLiteral("/d/set.part2.rar"), false);
  auto* volumeEdit = volume.findChild<QLineEdit*>();
  ASSERT_NE(volumeEdit, nullptr);
  EXPECT_EQ(volumeEdit->echoMode(), QLineEdit::Normal);
  // The suggested path is selected as a whole, so typing replaces it at once, while confirming
  // without typing keeps it.
  EXPECT_EQ(volumeEdit->selectedText(), QStringLiteral("/d/set.part2.rar"));
}

}  // namespace
