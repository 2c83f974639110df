// What the window adds to its plain form: the cause under a failure box,
// password prompts that name the right thing, link and folder rows, sorting
// and the filter, folder rows extracted with their contents, entries opened
// or dragged out through a private folder, and the remembered open folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QTest>
#include <zlib.h>

#include "ArchiveDropTarget.h"
#include "EntryFilterField.h"
#include "EntryProxyModel.h"
#include "ReportTable.h"
#include "SortOrderCycle.h"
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

  // A password was given and the data failed: the password, not damage.
  script->Headers[1].OnProcess = {FakeCallback::Password()};
  script->Headers[1].ProcessResult = ERAR_BAD_DATA;
  dialogs.inputAnswers.push_back({true, QStringLiteral("guess")});
  form->ui.TestMenuItem->trigger();
  EXPECT_EQ(LastMessage(), QStringLiteral("Archive is damaged.\nThe password was wrong for \"file1.txt\"."));

  // The same failure without a password is damage of that entry.
  script->Headers[1].OnProcess.clear();
  form->ui.TestMenuItem->trigger();
  EXPECT_EQ(LastMessage(), QStringLiteral("Archive is damaged.\n\"file1.txt\": damaged data: a checksum or the "
                                          "compressed stream is wrong."));

  // A volume asked for and not supplied is named, with the entry that needed it.
  script->Headers[1].OnProcess = {FakeCallback::Volume(RAR_VOL_ASK, "/media/set.part2.rar")};
  script->Headers[1].ProcessResult = ERAR_EOPEN;
  form->ui.TestMenuItem->trigger();
  EXPECT_EQ(LastMessage(), QStringLiteral("Archive is damaged.\n\"file1.txt\" could not be tested: it needs the volume "
                                          "\"set.part2.rar\", which is missing."));

  // An unsupported method, and a cancelled password prompt.
  script->Headers[1].OnProcess.clear();
  script->Headers[1].ProcessResult = ERAR_UNKNOWN_FORMAT;
  form->ui.TestMenuItem->trigger();
  EXPECT_EQ(LastMessage(),
            QStringLiteral("Archive is damaged.\n\"file1.txt\": unsupported archive format or compression method."));
  script->Headers[1].OnProcess = {FakeCallback::Password()};
  script->Headers[1].ProcessResult = ERAR_UNKNOWN;
  form->ui.TestMenuItem->trigger();
  EXPECT_EQ(LastMessage(), QStringLiteral("Archive is damaged.\nA password is needed and none was given."));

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

  // The library asks again for an entry: the prompt says the last was wrong.
  script->Headers[0].OnRead.clear();
  script->Headers[1].OnProcess = {FakeCallback::Password(), FakeCallback::Password()};
  dialogs.inputAnswers.push_back({true, QStringLiteral("first")});
  dialogs.inputAnswers.push_back({true, QStringLiteral("second")});
  form->ui.TestMenuItem->trigger();
  ASSERT_EQ(dialogs.inputs.size(), 3u);
  EXPECT_EQ(dialogs.inputs[1].prompt, QStringLiteral("file1.txt"));
  EXPECT_EQ(dialogs.inputs[2].caption, QStringLiteral("Password required for file1.txt"));
  EXPECT_EQ(dialogs.inputs[2].prompt, QStringLiteral("file1.txt\nThe last password was wrong."));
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
  ASSERT_EQ(dialogs.messages.back().text, QStringLiteral("Extract the file has been successfully"));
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
