// The window over the real library: the replace question and its answers,
// passwords kept for the open archive, cause lines from the library's codes
// and errno, and names shown with their hidden characters.
#include <gtest/gtest.h>

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "EntryProxyModel.h"
#include "FileListModel.h"
#include "FolderDlgs.h"
#include "ListingText.h"
#include "OpenForms.h"
#include "archive_writer.h"
#include "qstring_printer.h"
#include "scripted_dialogs.h"

namespace {

using Answer = DialogService::ReplaceAnswer;
using testsupport::ArchiveWriter;
using testsupport::WriterEntry;

constexpr uint32_t kStoredTime = 1700000000;  // even: a DOS time holds it exactly

class RealLibraryWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    form = std::make_unique<TOpenForm>(dialogs);
    form->ArchiveComponent()->SetDllName(UNRAR_PATH);
    folderDlg = std::make_unique<TFolderDlg>(dialogs);
    FolderDlg = folderDlg.get();
  }
  void TearDown() override {
    FolderDlg = nullptr;
    folderDlg.reset();
    form.reset();
  }

  // Writes an archive of stored files (name, data) into the test's folder.
  QString WriteArchive(const std::vector<std::pair<std::string, std::string>>& Files,
                       const std::string& Comment = std::string()) {
    const QString path = dir.filePath(QStringLiteral("made.rar"));
    ArchiveWriter writer(path.toStdString());
    if (!Comment.empty()) writer.addComment(Comment);
    for (const auto& [name, data] : Files) {
      WriterEntry entry;
      entry.name = name;
      entry.data = data;
      entry.mtime = kStoredTime;
      writer.add(entry);
    }
    EXPECT_TRUE(writer.finish());
    return path;
  }

  static std::filesystem::path Corpus(const std::string& Name) {
    return std::filesystem::path(QUILLFEN_CORPUS_DIR) / Name;
  }

  void ExtractAllInto(const QString& Folder) {
    dialogs.dialogAnswers.push_back({true, Folder, false});
    form->ui.ExtractAllMenuItem->trigger();
  }

  QString LastMessage() const { return dialogs.messages.empty() ? QString() : dialogs.messages.back().text; }

  static QString Read(const QString& Path) {
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
  }
  static void Write(const QString& Path, const QByteArray& Data) {
    QFile file(Path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(Data);
  }

  QTemporaryDir dir;
  ScriptedDialogs dialogs;
  std::unique_ptr<TOpenForm> form;
  std::unique_ptr<TFolderDlg> folderDlg;
};

TEST_F(RealLibraryWindowTest, ExistingFilesAreReplacedOnlyWhenTheUserSaysSo) {
  const QStringList names = {QStringLiteral("a.txt"), QStringLiteral("b.txt"), QStringLiteral("c.txt"),
                             QStringLiteral("d.txt")};
  form->OpenArchive(WriteArchive({{"a.txt", "new a"}, {"b.txt", "new b"}, {"c.txt", "new c"}, {"d.txt", "new d"}}));
  ASSERT_EQ(form->ListModel()->rowCount(), 4);
  const QString out = dir.filePath(QStringLiteral("out"));
  ASSERT_TRUE(QDir().mkpath(out));
  const QDateTime edited = QDateTime::fromSecsSinceEpoch(1600000000);
  const auto editAll = [&] {
    for (const QString& name : names) {
      Write(out + u'/' + name, "edited " + name.toUtf8());
      QFile file(out + u'/' + name);
      ASSERT_TRUE(file.open(QIODevice::ReadWrite));
      ASSERT_TRUE(file.setFileTime(edited, QFileDevice::FileModificationTime));
    }
    dialogs.replaceQuestions.clear();
  };
  const auto contents = [&] {
    QStringList texts;
    for (const QString& name : names) texts << Read(out + u'/' + name);
    return texts;
  };

  // Replace, Skip, then Skip all: the last two are kept without a question.
  editAll();
  dialogs.replaceAnswers = {Answer::Replace, Answer::Skip, Answer::SkipAll};
  ExtractAllInto(out);
  EXPECT_EQ(contents(), QStringList({"new a", "edited b.txt", "edited c.txt", "edited d.txt"}));
  ASSERT_EQ(dialogs.replaceQuestions.size(), 3u);
  EXPECT_EQ(LastMessage(), QStringLiteral("Extract the file has been successfully\n3 existing files were skipped."));
  // The question names the file and gives both sizes and both dates.
  const DialogService::ReplaceQuestion& first = dialogs.replaceQuestions[0];
  EXPECT_EQ(first.Name, out + QStringLiteral("/a.txt"));
  EXPECT_EQ(first.ExistingSize, QStringLiteral("12 Byte"));
  EXPECT_EQ(first.NewSize, QStringLiteral("5 Byte"));
  const auto dateText = [](const QDateTime& Time) {
    const QDate d = Time.date();
    const QTime t = Time.time();
    return listingtext::DateTimeText({d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()},
                                     QLocale::system());
  };
  EXPECT_EQ(first.ExistingDate, dateText(edited));
  EXPECT_EQ(first.NewDate, dateText(QDateTime::fromSecsSinceEpoch(kStoredTime)));

  // Replace all: one question, every file replaced.
  editAll();
  dialogs.replaceAnswers = {Answer::ReplaceAll};
  ExtractAllInto(out);
  EXPECT_EQ(dialogs.replaceQuestions.size(), 1u);
  EXPECT_EQ(contents(), QStringList({"new a", "new b", "new c", "new d"}));
  EXPECT_EQ(LastMessage(), QStringLiteral("Extract the file has been successfully"));

  // Cancel ends the command there, as a failure: nothing after it is written.
  editAll();
  dialogs.replaceAnswers = {Answer::Skip, Answer::Cancel};
  ExtractAllInto(out);
  EXPECT_EQ(dialogs.replaceQuestions.size(), 2u);
  EXPECT_EQ(contents(), QStringList({"edited a.txt", "edited b.txt", "edited c.txt", "edited d.txt"}));
  EXPECT_EQ(LastMessage(), QStringLiteral("Failed to extract file.\nStopped at your request."));
  EXPECT_EQ(dialogs.messages.back().icon, DialogService::Icon::Error);

  // The next command asks again: "all" lasted for one command only.
  dialogs.replaceAnswers = {Answer::Skip, Answer::Skip, Answer::Skip, Answer::Skip};
  ExtractAllInto(out);
  EXPECT_EQ(dialogs.replaceQuestions.size(), 6u);
  EXPECT_EQ(LastMessage(), QStringLiteral("Extract the file has been successfully\n4 existing files were skipped."));
}

TEST_F(RealLibraryWindowTest, AHeaderPasswordIsAskedOnceForOpenTestAndExtract) {
  const auto archive = Corpus("libarchive/test_read_format_rar5_encrypted_filenames.rar");
  if (!std::filesystem::exists(archive)) GTEST_SKIP() << "corpus archive missing: " << archive;
  // A wrong password asks again, saying so, instead of ending the open.
  dialogs.inputAnswers = {{true, QStringLiteral("wrong")}, {true, QStringLiteral("password")}};
  form->OpenArchive(QString::fromStdString(archive.string()));
  ASSERT_TRUE(dialogs.messages.empty()) << LastMessage().toStdString();
  EXPECT_EQ(form->ListModel()->rowCount(), 4);
  ASSERT_EQ(dialogs.inputs.size(), 2u);
  const QString name = QStringLiteral("test_read_format_rar5_encrypted_filenames.rar");
  EXPECT_EQ(dialogs.inputs[0].prompt, name);
  EXPECT_EQ(dialogs.inputs[1].prompt, name + QStringLiteral("\nThe last password was wrong."));

  form->ui.TestMenuItem->trigger();
  EXPECT_EQ(LastMessage(), QStringLiteral("No error found in this archive."));
  ExtractAllInto(dir.filePath(QStringLiteral("out")));
  EXPECT_EQ(LastMessage(), QStringLiteral("Extract the file has been successfully"));
  EXPECT_EQ(dialogs.inputs.size(), 2u) << "Test and Extract All use the password given at the open";

  // Opened again, the archive's passwords are asked for again.
  form->OpenArchive(QString::fromStdString(archive.string()));
  EXPECT_EQ(dialogs.inputs.size(), 3u);
  EXPECT_EQ(dialogs.inputs[2].prompt, name);
}

TEST_F(RealLibraryWindowTest, EntryPasswordsAreTriedBeforeAskingAgain) {
  // b.txt is encrypted with "password", d.txt with "password2".
  const auto archive = Corpus("libarchive/test_read_format_rar5_encrypted.rar");
  if (!std::filesystem::exists(archive)) GTEST_SKIP() << "corpus archive missing: " << archive;
  form->OpenArchive(QString::fromStdString(archive.string()));
  ASSERT_EQ(form->ListModel()->rowCount(), 4);
  dialogs.inputAnswers = {{true, QStringLiteral("password")}, {true, QStringLiteral("password2")}};
  form->ui.TestMenuItem->trigger();
  EXPECT_EQ(LastMessage(), QStringLiteral("No error found in this archive."));
  ASSERT_EQ(dialogs.inputs.size(), 2u);
  EXPECT_EQ(dialogs.inputs[0].prompt, QStringLiteral("b.txt"));
  EXPECT_EQ(dialogs.inputs[1].prompt, QStringLiteral("d.txt\nThe last password was wrong."));

  ExtractAllInto(dir.filePath(QStringLiteral("out")));
  EXPECT_EQ(LastMessage(), QStringLiteral("Extract the file has been successfully"));
  EXPECT_EQ(dialogs.inputs.size(), 2u);
  EXPECT_EQ(Read(dir.filePath(QStringLiteral("out/d.txt"))), QStringLiteral("This is from d.txt"));
}

TEST_F(RealLibraryWindowTest, WriteFailuresNameTheirCauseFromErrno) {
  form->OpenArchive(WriteArchive({{"a.txt", "a"}}));
  ASSERT_EQ(form->ListModel()->rowCount(), 1);

  // A folder that does not exist yet is made, and no fault is reported.
  const QString fresh = dir.filePath(QStringLiteral("new/deeper"));
  ExtractAllInto(fresh);
  EXPECT_EQ(LastMessage(), QStringLiteral("Extract the file has been successfully"));
  EXPECT_EQ(Read(fresh + QStringLiteral("/a.txt")), QStringLiteral("a"));

  // One that cannot be made (a file stands in its path): the system's
  // reason, not a guess such as a full disk.
  const QString blocked = dir.filePath(QStringLiteral("made.rar/sub"));
  ExtractAllInto(blocked);
  EXPECT_EQ(LastMessage(), QStringLiteral("Failed to extract file.\nCannot write \"") + blocked +
                               QStringLiteral("/a.txt\": Not a directory."));
}

TEST_F(RealLibraryWindowTest, AMissingLibraryIsNamedWithThePathTried) {
  const QString archive = WriteArchive({{"a.txt", "a"}});
  const QString library = dir.filePath(QStringLiteral("lib/libunrar.so"));
  form->ArchiveComponent()->SetDllName(library.toStdString());
  form->OpenArchive(archive);
  EXPECT_EQ(LastMessage(), QStringLiteral("Error opening file.\nThe RAR library cannot be loaded: \"") + library +
                               QStringLiteral("\" is missing or unusable."));
}

TEST_F(RealLibraryWindowTest, HiddenCharactersInNamesAreShown) {
  const std::string override = "invoice\u202Efdp.exe";
  form->OpenArchive(WriteArchive({{override, "x"}, {"zero\u200Bwidth.txt", "y"}, {"two\nlines.txt", "z"}},
                                 "first line\nsee gpj\u202E.exe"));
  ASSERT_EQ(form->ListModel()->rowCount(), 3);
  // The report keeps the comment's lines and shows what it hides.
  form->ui.ArchiveInformationMenuItem->trigger();
  EXPECT_TRUE(LastMessage().endsWith(QStringLiteral("Comment: \tfirst line\nsee gpj<U+202E>.exe")))
      << LastMessage().toStdString();
  // So does the progress panel.
  form->ShowProgress(nullptr, u"invoice\u202Efdp.exe", 10, 5, 10, 5);
  EXPECT_TRUE(form->ui.FileLabel->text().endsWith(QStringLiteral(" invoice<U+202E>fdp.exe")));
  const QAbstractItemModel* shown = form->ListProxy();
  const QStringList expected = {QStringLiteral("invoice<U+202E>fdp.exe"), QStringLiteral("zero<U+200B>width.txt"),
                                QStringLiteral("two<U+000A>lines.txt")};
  for (int row = 0; row < 3; ++row) {
    EXPECT_EQ(shown->index(row, 0).data().toString(), expected[row]);
    EXPECT_EQ(shown->index(row, 0).data(Qt::ToolTipRole).toString(), expected[row]);
  }
  // The entry's own name is what is extracted: the first row still
  // extracts the file of that exact name.
  form->ui.ListView->selectionModel()->select(form->ListProxy()->index(0, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
  const QString out = dir.filePath(QStringLiteral("out"));
  dialogs.dialogAnswers.push_back({true, out, false});
  form->ui.ExtractSelectedMenuItem->trigger();
  EXPECT_EQ(Read(out + u'/' + QString::fromStdString(override)), QStringLiteral("x"));

  // A replace question names the file the same way.
  dialogs.replaceAnswers = {Answer::Skip};
  dialogs.dialogAnswers.push_back({true, out, false});
  form->ui.ExtractSelectedMenuItem->trigger();
  ASSERT_EQ(dialogs.replaceQuestions.size(), 1u);
  EXPECT_EQ(dialogs.replaceQuestions[0].Name, out + QStringLiteral("/invoice<U+202E>fdp.exe"));
}

}  // namespace

// View > Name Encoding: a choice is applied to the open archive at once,
// used by extraction too, and remembered for that archive in the session.
TEST_F(RealLibraryWindowTest, TheChosenNameEncodingRereadsTheArchiveAndIsRememberedForIt) {
  const char* savedLocale = std::getenv("LC_ALL");
  const std::string restore = savedLocale ? savedLocale : "";
  setenv("LC_ALL", "C", 1);  // one short name: the locale's page, not Japanese, is the automatic guess
  const QString japanese = dir.filePath(QStringLiteral("sjis.rar"));
  // "ソフト表.txt" in Shift-JIS: two of its characters end in the byte 0x5C.
  testsupport::OldWriterEntry entry;
  entry.name = "\x83\x5C\x83\x74\x83\x67\x95\x5C.txt";
  entry.data = "sjis";
  ASSERT_TRUE(testsupport::writeOldArchive(japanese.toStdString(), {entry}));
  const QString other = WriteArchive({{"plain.txt", "p"}});
  auto* automatic = form->findChild<QAction*>(QStringLiteral("NameEncoding_Automatic"));
  auto* cp932 = form->findChild<QAction*>(QStringLiteral("NameEncoding_CP932"));
  ASSERT_TRUE(automatic && cp932);
  const QString wanted = QStringLiteral("ソフト表.txt");
  const auto names = [&] {
    QStringList shown;
    for (int row = 0; row < form->ListModel()->rowCount(); ++row)
      shown << QString::fromStdU16String(form->ListModel()->FileNameW(row));
    return shown;
  };

  form->OpenArchive(japanese);
  EXPECT_TRUE(automatic->isChecked());
  EXPECT_FALSE(names().contains(wanted)) << names().join(u' ').toStdString();
  cp932->trigger();
  EXPECT_TRUE(cp932->isChecked());
  EXPECT_EQ(names(), QStringList{wanted});
  const QString out = dir.filePath(QStringLiteral("sjis-out"));
  ASSERT_TRUE(QDir().mkpath(out));
  ExtractAllInto(out);
  EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{wanted});
  EXPECT_EQ(Read(out + u'/' + wanted), QStringLiteral("sjis"));

  form->OpenArchive(other);
  EXPECT_TRUE(automatic->isChecked()) << "the choice belongs to the archive it was made for";
  form->OpenArchive(japanese);
  EXPECT_TRUE(cp932->isChecked());
  EXPECT_EQ(names(), QStringList{wanted});
  if (savedLocale) setenv("LC_ALL", restore.c_str(), 1);
  else unsetenv("LC_ALL");
}

// Two entries that go to one path: the second is a replace question, never
// a silent replacement.
TEST_F(RealLibraryWindowTest, TwoEntriesOnOnePathAskBeforeTheSecondReplacesTheFirst) {
  form->OpenArchive(WriteArchive({{"a.txt", "first"}, {"a.txt", "second"}, {"b.txt", "b"}}));
  ASSERT_EQ(form->ListModel()->rowCount(), 3);
  const QString out = dir.filePath(QStringLiteral("twice"));
  ASSERT_TRUE(QDir().mkpath(out));
  dialogs.replaceAnswers = {Answer::Skip};
  ExtractAllInto(out);
  ASSERT_EQ(dialogs.replaceQuestions.size(), 1u);
  EXPECT_EQ(dialogs.replaceQuestions[0].Name, out + QStringLiteral("/a.txt"));
  EXPECT_EQ(Read(out + QStringLiteral("/a.txt")), QStringLiteral("first"));
  EXPECT_EQ(Read(out + QStringLiteral("/b.txt")), QStringLiteral("b"));
}
