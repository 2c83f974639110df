// The window over the real library: the replace question and its answers,
// passwords kept for the open archive, cause lines from the library's codes
// and errno, names shown with their hidden characters, and the commands on
// the command thread.
#include <gtest/gtest.h>

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QLocale>
#include <QLabel>
#include <QRegularExpression>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "EntryProxyModel.h"
#include "FileListModel.h"
#include "FolderDlgs.h"
#include "ListingText.h"
#include "NestedArchives.h"
#include "OpenForms.h"
#include "archive_writer.h"
#include "during_command.h"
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

  // Writes an archive of stored files (name, data) into the test's folder;
  // a name ending in '/' is a folder.
  QString WriteArchive(const std::vector<std::pair<std::string, std::string>>& Files,
                       const std::string& Comment = std::string()) {
    const QString path = dir.filePath(QStringLiteral("made.rar"));
    ArchiveWriter writer(path.toStdString());
    if (!Comment.empty()) writer.addComment(Comment);
    for (const auto& [name, data] : Files) {
      WriterEntry entry;
      entry.directory = name.ends_with('/');
      entry.name = entry.directory ? name.substr(0, name.size() - 1) : name;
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
  EXPECT_EQ(LastMessage(), ExtractedText(out, QStringLiteral("3 existing files were skipped.")));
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
  EXPECT_EQ(LastMessage(), ExtractedText(out));

  // Cancel ends the command there, as a stop and no error: nothing after it
  // is written.
  editAll();
  dialogs.replaceAnswers = {Answer::Skip, Answer::Cancel};
  ExtractAllInto(out);
  EXPECT_EQ(dialogs.replaceQuestions.size(), 2u);
  EXPECT_EQ(contents(), QStringList({"edited a.txt", "edited b.txt", "edited c.txt", "edited d.txt"}));
  EXPECT_EQ(LastMessage(), QStringLiteral("Stopped at your request.\n0 files were extracted into \"") + out +
                               QStringLiteral("\", 1 skipped."));
  EXPECT_EQ(dialogs.messages.back().icon, DialogService::Icon::Information);

  // The next command asks again: "all" lasted for one command only.
  dialogs.replaceAnswers = {Answer::Skip, Answer::Skip, Answer::Skip, Answer::Skip};
  ExtractAllInto(out);
  EXPECT_EQ(dialogs.replaceQuestions.size(), 6u);
  EXPECT_EQ(LastMessage(), ExtractedText(out, QStringLiteral("4 existing files were skipped.")));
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
  EXPECT_EQ(LastMessage(), ExtractedText(dir.filePath(QStringLiteral("out"))));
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
  // b.txt's password was tried on d.txt first: the user typed nothing for
  // d.txt, so no password of theirs is called wrong.
  EXPECT_EQ(dialogs.inputs[1].prompt, QStringLiteral("d.txt"));

  ExtractAllInto(dir.filePath(QStringLiteral("out")));
  EXPECT_EQ(LastMessage(), ExtractedText(dir.filePath(QStringLiteral("out"))));
  EXPECT_EQ(dialogs.inputs.size(), 2u);
  EXPECT_EQ(Read(dir.filePath(QStringLiteral("out/d.txt"))), QStringLiteral("This is from d.txt"));
}

TEST_F(RealLibraryWindowTest, WriteFailuresNameTheirCauseFromErrno) {
  form->OpenArchive(WriteArchive({{"a.txt", "a"}}));
  ASSERT_EQ(form->ListModel()->rowCount(), 1);

  // A folder that does not exist yet is made, and no fault is reported.
  const QString fresh = dir.filePath(QStringLiteral("new/deeper"));
  ExtractAllInto(fresh);
  EXPECT_EQ(LastMessage(), ExtractedText(fresh));
  EXPECT_EQ(Read(fresh + QStringLiteral("/a.txt")), QStringLiteral("a"));

  // One that cannot be made (a file stands in its path): the system's
  // reason, not a guess such as a full disk.
  const QString blocked = dir.filePath(QStringLiteral("made.rar/sub"));
  ExtractAllInto(blocked);
  EXPECT_EQ(LastMessage(), QStringLiteral("Failed to extract file.\nThe folder \"") + blocked +
                               QStringLiteral("\" could not be created: Not a directory."));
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

// Going on past a failed entry, as the command line does, and saying what
// happened to each.
class KeepGoingTest : public RealLibraryWindowTest {
 protected:
  // A copy of the corpus archive (exe/test.exe, jpg/test.jpg, тест.txt in
  // that order) with a byte flipped inside the data of exe/test.exe, or cut
  // by its last byte.
  QString DamagedRar5(bool Cut = false) {
    QFile source(QString::fromStdString(Corpus("sharpcompress/Rar5.rar").string()));
    if (!source.open(QIODevice::ReadOnly)) return {};
    QByteArray data = source.readAll();
    if (Cut)
      data.chop(1);
    else
      data[5000] = static_cast<char>(data[5000] ^ 0x55);
    const QString path = dir.filePath(Cut ? QStringLiteral("cut.rar") : QStringLiteral("damaged.rar"));
    Write(path, data);
    return path;
  }
  void SelectRows(const QStringList& Names) {
    for (int row = 0; row < form->ListProxy()->rowCount(); ++row)
      if (Names.contains(form->ListProxy()->index(row, 0).data().toString()))
        form->ui.ListView->selectionModel()->select(form->ListProxy()->index(row, 0),
                                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
};

TEST_F(KeepGoingTest, ExtractGoesOnPastADamagedEntryAndNamesIt) {
  if (!std::filesystem::exists(Corpus("sharpcompress/Rar5.rar"))) GTEST_SKIP() << "corpus archive missing";
  form->OpenArchive(DamagedRar5());
  ASSERT_TRUE(dialogs.messages.empty()) << LastMessage().toStdString();
  const QString out = dir.filePath(QStringLiteral("all"));
  dialogs.takeAction = true;
  ExtractAllInto(out);
  EXPECT_TRUE(QFileInfo::exists(out + QStringLiteral("/jpg/test.jpg")));
  EXPECT_EQ(Read(out + QStringLiteral("/тест.txt")).isEmpty(), false);
  EXPECT_NE(Read(out + QStringLiteral("/тест.txt")), QStringLiteral("<missing>")) << "written after the damage";
  const QStringList lines = LastMessage().split(u'\n');
  ASSERT_EQ(lines.size(), 2) << LastMessage().toStdString();
  EXPECT_EQ(lines[0], QStringLiteral("2 files were extracted into \"") + out + QStringLiteral("\", 1 failed."));
  EXPECT_EQ(lines[1],
            QStringLiteral("\"exe/test.exe\": damaged data: a checksum or the compressed stream is wrong."));
  EXPECT_EQ(dialogs.messages.back().icon, DialogService::Icon::Error);
  // The box offers the folder, and its button opens it.
  EXPECT_EQ(dialogs.actionOffers, std::vector<QString>({QStringLiteral("Open Folder")}));
  EXPECT_EQ(dialogs.shellRequests, std::vector<QString>({out}));

  // Extract Selected goes on the same way.
  SelectRows({QStringLiteral("test.exe"), QStringLiteral("тест.txt"), QStringLiteral("exe/test.exe")});
  const QString some = dir.filePath(QStringLiteral("some"));
  dialogs.dialogAnswers.push_back({true, some, false});
  form->ui.ExtractSelectedMenuItem->trigger();
  EXPECT_NE(Read(some + QStringLiteral("/тест.txt")), QStringLiteral("<missing>"));
  EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("1 file was extracted into \"") + some +
                                       QStringLiteral("\", 1 failed.\n\"exe/test.exe\": ")))
      << LastMessage().toStdString();
}

TEST_F(KeepGoingTest, TestNamesEveryDamagedEntry) {
  const QString path = dir.filePath(QStringLiteral("two.rar"));
  {
    ArchiveWriter writer(path.toStdString());
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}) {
      WriterEntry entry;
      entry.name = name;
      entry.data = std::string("data of ") + name;
      entry.corruptCrc = entry.name == "b.txt" || entry.name == "d.txt";
      writer.add(entry);
    }
    ASSERT_TRUE(writer.finish());
  }
  form->OpenArchive(path);
  ASSERT_EQ(form->ListModel()->rowCount(), 5);
  form->ui.TestMenuItem->trigger();
  const QString damaged = QStringLiteral("\": damaged data: a checksum or the compressed stream is wrong.");
  EXPECT_EQ(LastMessage(), QStringLiteral("Archive is damaged.\n\"b.txt") + damaged + QStringLiteral("\n\"d.txt") +
                               damaged + QStringLiteral("\n3 OK, 2 failed."));
}

TEST_F(KeepGoingTest, AnArchiveWhoseListingBrokeOffKeepsItsEntriesUsable) {
  if (!std::filesystem::exists(Corpus("sharpcompress/Rar5.rar"))) GTEST_SKIP() << "corpus archive missing";
  form->OpenArchive(DamagedRar5(true));
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("Error opening file.\n"))) << LastMessage().toStdString();
  EXPECT_TRUE(LastMessage().endsWith(
      QStringLiteral("\nThe entries listed before the fault can still be tested and extracted.")));
  EXPECT_TRUE(form->ArchiveComponent()->ArchiveInformation()->Opened());
  for (QAction* action : {form->ui.TestMenuItem, form->ui.ExtractAllMenuItem, form->ui.ArchiveInformationMenuItem})
    EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
  const int rows = form->ListModel()->rowCount();
  EXPECT_GE(rows, 3);

  const QString out = dir.filePath(QStringLiteral("out"));
  ExtractAllInto(out);
  for (const char* name : {"/exe/test.exe", "/jpg/test.jpg", "/тест.txt"})
    EXPECT_TRUE(QFileInfo::exists(out + QString::fromUtf8(name))) << name;
  form->ui.TestMenuItem->trigger();
  EXPECT_FALSE(LastMessage().contains(QStringLiteral("exe/test.exe"))) << LastMessage().toStdString();
  form->ui.ArchiveInformationMenuItem->trigger();
  EXPECT_EQ(dialogs.messages.back().caption, QStringLiteral("Archive Information"));
}

TEST_F(KeepGoingTest, MessagesSayWhatHappened) {
  form->OpenArchive(WriteArchive({{"a.txt", "a"}}));
  // A destination that cannot be made is said to be one, with the reason.
  ExtractAllInto(QStringLiteral("/proc/quillfen-test/x"));
  EXPECT_EQ(LastMessage(), QStringLiteral("Failed to extract file.\nThe folder \"/proc/quillfen-test/x\" could not "
                                          "be created: No such file or directory."));

  // A cancelled password prompt is said to be cancelled, and the prompt of
  // an entry the user typed nothing for does not call a password wrong.
  const auto archive = Corpus("libarchive/test_read_format_rar5_encrypted.rar");
  if (!std::filesystem::exists(archive)) GTEST_SKIP() << "corpus archive missing: " << archive;
  form->OpenArchive(QString::fromStdString(archive.string()));
  dialogs.inputAnswers = {{true, QStringLiteral("password")}};  // b.txt; d.txt's prompt is cancelled
  form->ui.TestMenuItem->trigger();
  ASSERT_EQ(dialogs.inputs.size(), 2u);
  EXPECT_EQ(dialogs.inputs[1].prompt, QStringLiteral("d.txt"));
  EXPECT_EQ(LastMessage(), QStringLiteral("Not every entry could be tested.\n\"d.txt\" was left out: the password "
                                          "prompt was cancelled."));
}

TEST_F(KeepGoingTest, AFailedOpenKeepsTheArchiveThatWasOpen) {
  const auto archive = Corpus("libarchive/test_read_format_rar5_encrypted_filenames.rar");
  if (!std::filesystem::exists(archive)) GTEST_SKIP() << "corpus archive missing: " << archive;
  dialogs.inputAnswers = {{true, QStringLiteral("password")}};
  form->OpenArchive(QString::fromStdString(archive.string()));
  ASSERT_EQ(form->ListModel()->rowCount(), 4);
  const QString folder = form->LastFolder();

  const QString notRar = dir.filePath(QStringLiteral("notes.rar"));
  Write(notRar, "not an archive at all");
  form->OpenArchive(notRar);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("Error opening file."))) << LastMessage().toStdString();
  // The archive that was open is still there, with its password.
  EXPECT_EQ(form->ListModel()->rowCount(), 4);
  EXPECT_EQ(form->LastFolder(), folder);
  EXPECT_TRUE(form->ui.TestMenuItem->isEnabled());
  form->ui.TestMenuItem->trigger();
  EXPECT_EQ(LastMessage(), QStringLiteral("No error found in this archive."));
  EXPECT_EQ(dialogs.inputs.size(), 1u) << "no password asked again";
}

TEST_F(KeepGoingTest, CancelsAreNoErrors) {
  form->OpenArchive(WriteArchive({{"a.txt", "new a"}, {"b.txt", "new b"}, {"c.txt", "new c"}}));
  const QString out = dir.filePath(QStringLiteral("out"));
  ASSERT_TRUE(QDir().mkpath(out));
  Write(out + QStringLiteral("/b.txt"), "edited b");
  dialogs.replaceAnswers = {Answer::Cancel};
  ExtractAllInto(out);
  EXPECT_EQ(LastMessage(), QStringLiteral("Stopped at your request.\n1 file was extracted into \"") + out +
                               QStringLiteral("\"."));
  EXPECT_EQ(dialogs.messages.back().icon, DialogService::Icon::Information);
  EXPECT_EQ(Read(out + QStringLiteral("/b.txt")), QStringLiteral("edited b"));
  EXPECT_EQ(Read(out + QStringLiteral("/c.txt")), QStringLiteral("<missing>"));
}

// The commands on the command thread: the window's event loop goes on while
// a command runs, the component's events come from another thread,
// questions are asked on the window's thread and the command goes on after
// the answer, Esc, Abort and closing stop a running command, and a
// listing's rows reach the view as they are read.
class CommandThreadTest : public RealLibraryWindowTest {
 protected:
  // An archive of Files tiny stored entries and, when LargeSize is not 0,
  // one stored entry of that many zero bytes (a hole in the file).
  QString MakeArchive(int Files, uint64_t LargeSize = 0) {
    const QString path = dir.filePath(QStringLiteral("generated.rar"));
    ArchiveWriter writer(path.toStdString());
    if (LargeSize != 0) {
      WriterEntry large;
      large.name = "large.bin";
      large.sparseSize = LargeSize;
      writer.add(large);
    }
    for (int i = 0; i < Files; ++i) {
      WriterEntry entry;
      entry.name = "f" + std::to_string(i) + ".txt";
      entry.data = "file " + std::to_string(i);
      writer.add(entry);
    }
    EXPECT_TRUE(writer.finish());
    return path;
  }

  // Notes whether every progress report of the component came on a thread
  // other than the window's.
  void NoteProgressThreads() {
    TRAR* component = form->ArchiveComponent();
    component->OnProgress = [this, handler = component->OnProgress](TRAR* Sender, const std::u16string& Name,
                                                                    uint64_t A, uint64_t B, uint64_t C, uint64_t D) {
      ++reports;
      if (QThread::currentThread() == form->thread()) reportsOnWindowThread = true;
      handler(Sender, Name, A, B, C, D);
    };
  }

  std::atomic<int> reports{0};
  std::atomic<bool> reportsOnWindowThread{false};
};

TEST_F(CommandThreadTest, TheWindowAnswersWhileALargeEntryIsTested) {
  form->OpenArchive(MakeArchive(0, 64ull << 20));
  ASSERT_EQ(form->ListModel()->rowCount(), 1);
  NoteProgressThreads();
  const auto* activity = form->findChild<QLabel*>(QStringLiteral("StatusActivity"));
  bool running = false;
  int reportsWhenServed = -1;
  QString shown;
  // Served by the window's event loop while the command waits at its first
  // progress report: the window is not blocked by the command.
  DuringCommand(*form, [&] {
    running = form->OperationRunning();
    reportsWhenServed = reports;
    shown = activity->text();
  });
  form->ui.TestMenuItem->trigger();
  EXPECT_TRUE(running);
  EXPECT_EQ(reportsWhenServed, 1);
  EXPECT_GT(reports, 1) << "the command went on after the window was served";
  EXPECT_FALSE(reportsOnWindowThread) << "the component's events come from the command thread";
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^Testing \\d+%: large\\.bin \\(0 of 1 file\\)$")).match(shown).hasMatch())
      << shown.toStdString();
  EXPECT_EQ(LastMessage(), QStringLiteral("No error found in this archive."));
  EXPECT_EQ(activity->text(), QString());
  EXPECT_FALSE(form->OperationRunning());
}

TEST_F(CommandThreadTest, QuestionsAreAskedOnTheWindowsThreadAndTheCommandGoesOn) {
  form->OpenArchive(MakeArchive(3));
  ASSERT_EQ(form->ListModel()->rowCount(), 3);
  NoteProgressThreads();
  const QString out = dir.filePath(QStringLiteral("out"));
  ASSERT_TRUE(QDir().mkpath(out));
  for (const char* name : {"f0.txt", "f1.txt"}) {
    QFile file(out + u'/' + QLatin1String(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("old");
  }
  dialogs.replaceAnswers = {DialogService::ReplaceAnswer::Skip, DialogService::ReplaceAnswer::Replace};
  dialogs.dialogAnswers.push_back({true, out, false});
  form->ui.ExtractAllMenuItem->trigger();
  ASSERT_EQ(dialogs.questionThreads.size(), 2u);
  for (QThread* thread : dialogs.questionThreads) EXPECT_EQ(thread, form->thread());
  EXPECT_GT(reports, 0);
  EXPECT_FALSE(reportsOnWindowThread);
  const auto read = [&](const char* name) {
    QFile file(out + u'/' + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  };
  EXPECT_EQ(read("f0.txt"), QByteArray("old"));
  EXPECT_EQ(read("f1.txt"), QByteArray("file 1"));
  EXPECT_EQ(read("f2.txt"), QByteArray("file 2")) << "the command went on after the answers";
  EXPECT_TRUE(LastMessage().endsWith(QStringLiteral("\n1 existing file was skipped."))) << LastMessage().toStdString();
}

TEST_F(CommandThreadTest, EscAndAbortStopARunningCommand) {
  form->OpenArchive(MakeArchive(2, 64ull << 20));
  ASSERT_EQ(form->ListModel()->rowCount(), 3);
  form->show();
  QApplication::setActiveWindow(form.get());

  DuringCommand(*form, [&] { QTest::keyClick(form->ui.ListView, Qt::Key_Escape); });
  form->ui.TestMenuItem->trigger();
  EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("Stopped at your request.\n"))) << LastMessage().toStdString();

  const QString out = dir.filePath(QStringLiteral("out"));
  dialogs.dialogAnswers.push_back({true, out, false});
  DuringCommand(*form, [&] { form->ui.CancelButton->click(); });
  form->ui.ExtractAllMenuItem->trigger();
  EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("Stopped at your request.\n"))) << LastMessage().toStdString();
  EXPECT_FALSE(QFile::exists(out + QStringLiteral("/f1.txt"))) << "nothing after the stop is written";
  EXPECT_TRUE(form->ui.ProgressPanel->isHidden());
}

TEST_F(CommandThreadTest, RowsReachTheViewWhileTheListingRuns) {
  const QString archive = MakeArchive(500);
  int rowsDuring = -1;
  bool openRefused = false;
  DuringCommand(*form, [&] {
    rowsDuring = form->ListModel()->rowCount();
    // A second archive cannot be opened under the running listing.
    form->OpenArchive(archive);
    openRefused = form->OperationRunning();
  });
  form->OpenArchive(archive);
  EXPECT_GE(rowsDuring, 1);
  EXPECT_LT(rowsDuring, 500);
  EXPECT_TRUE(openRefused);
  EXPECT_EQ(form->ListModel()->rowCount(), 500);
  EXPECT_TRUE(dialogs.messages.empty()) << LastMessage().toStdString();
}

TEST_F(CommandThreadTest, ClosingDuringACommandStopsItThenCloses) {
  form->OpenArchive(MakeArchive(1, 64ull << 20));
  form->show();
  QApplication::processEvents();
  bool visibleAfterClose = false;
  DuringCommand(*form, [&] {
    form->close();
    visibleAfterClose = form->isVisible();
  });
  form->ui.TestMenuItem->trigger();
  EXPECT_TRUE(visibleAfterClose) << "the window waits for the command";
  EXPECT_TRUE(dialogs.messages.empty()) << "a window closing shows no result";
  QApplication::processEvents();
  EXPECT_FALSE(form->isVisible());
}

// Without folder paths every file goes straight into the destination and
// no folder is made; two files that meet there are a replace question, never
// a silent replacement. The result names the folder and offers its files.
TEST_F(RealLibraryWindowTest, FilesExtractWithoutTheirFolders) {
  form->OpenArchive(WriteArchive({{"a/x.txt", "ax"}, {"b/", ""}, {"b/x.txt", "bx"}, {"b/c/y.txt", "y"}}));
  ASSERT_EQ(form->ListModel()->rowCount(), 4);
  folderDlg->KeepFoldersCheckBox->setChecked(false);
  const QString out = dir.filePath(QStringLiteral("flat"));
  dialogs.replaceAnswers = {Answer::Skip};
  dialogs.takeAction = true;
  dialogs.dialogAnswers.push_back({true, out, false});
  form->ui.ExtractAllMenuItem->trigger();
  ASSERT_EQ(dialogs.replaceQuestions.size(), 1u);
  EXPECT_EQ(dialogs.replaceQuestions[0].Name, out + QStringLiteral("/x.txt"));
  EXPECT_EQ(Read(out + QStringLiteral("/x.txt")), QStringLiteral("ax"));
  EXPECT_EQ(Read(out + QStringLiteral("/y.txt")), QStringLiteral("y"));
  EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"x.txt", "y.txt"}));
  EXPECT_EQ(LastMessage(), QStringLiteral("Extract the file has been successfully\nThe files are in \"") + out +
                               QStringLiteral("\".\n1 existing file was skipped."));
  EXPECT_EQ(dialogs.actionOffers, std::vector<QString>({QStringLiteral("Show the Files")}));
  ASSERT_EQ(dialogs.shownFiles.size(), 1u);
  EXPECT_EQ(dialogs.shownFiles[0], QStringList({out + QStringLiteral("/x.txt"), out + QStringLiteral("/y.txt")}));

  // With their folders (the dialog's default) a selection shows its top
  // folders, at once when the dialog asked for it.
  folderDlg->KeepFoldersCheckBox->setChecked(true);
  const QString tree = dir.filePath(QStringLiteral("tree"));
  dialogs.dialogAnswers.push_back({true, tree, true});
  form->ui.ExtractAllMenuItem->trigger();
  EXPECT_EQ(Read(tree + QStringLiteral("/b/c/y.txt")), QStringLiteral("y"));
  EXPECT_EQ(dialogs.actionOffers.size(), 1u);
  ASSERT_EQ(dialogs.shownFiles.size(), 2u);
  EXPECT_EQ(dialogs.shownFiles[1], QStringList({tree + QStringLiteral("/a"), tree + QStringLiteral("/b")}));
  EXPECT_EQ(dialogs.shellRequests.back(), tree);
}

// "Do not replace newer files": a file already there that is newer than its
// entry stays without a question and counts as skipped; an older one is
// asked about as always.
TEST_F(RealLibraryWindowTest, NewerFilesAreKeptWhenAsked) {
  form->OpenArchive(WriteArchive({{"new.txt", "archived"}, {"old.txt", "archived"}}));
  const QString out = dir.filePath(QStringLiteral("newer"));
  ASSERT_TRUE(QDir().mkpath(out));
  const auto place = [&out](const char* Name, const QDateTime& Time) {
    const QString file = out + u'/' + QString::fromLatin1(Name);
    Write(file, "on disk");
    QFile handle(file);
    ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
    ASSERT_TRUE(handle.setFileTime(Time, QFileDevice::FileModificationTime));
  };
  const QDateTime stored = QDateTime::fromSecsSinceEpoch(kStoredTime);
  place("new.txt", stored.addDays(1));
  place("old.txt", stored.addDays(-1));
  folderDlg->KeepNewerCheckBox->setChecked(true);
  dialogs.replaceAnswers = {Answer::Replace};
  ExtractAllInto(out);
  ASSERT_EQ(dialogs.replaceQuestions.size(), 1u);
  EXPECT_EQ(dialogs.replaceQuestions[0].Name, out + QStringLiteral("/old.txt"));
  EXPECT_EQ(Read(out + QStringLiteral("/new.txt")), QStringLiteral("on disk"));
  EXPECT_EQ(Read(out + QStringLiteral("/old.txt")), QStringLiteral("archived"));
  EXPECT_EQ(LastMessage(), ExtractedText(out, QStringLiteral("1 existing file was skipped.")));

  // Cleared, the newer file is asked about too.
  folderDlg->KeepNewerCheckBox->setChecked(false);
  place("new.txt", stored.addDays(1));
  dialogs.replaceAnswers = {Answer::Skip, Answer::Skip};
  ExtractAllInto(out);
  EXPECT_EQ(dialogs.replaceQuestions.size(), 3u);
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

// An entry that is a RAR archive (by its bytes: this one is named .dat)
// opens in the same window as a level of its own, named in the title with
// the archive around it; Extract works on it, and Back (Alt+Left) returns
// to the outer list and drops the inner copy.
TEST_F(RealLibraryWindowTest, AnArchiveInsideOpensAsALevelAndBackReturns) {
  const QString innerPath = dir.filePath(QStringLiteral("inner.rar"));
  {
    ArchiveWriter writer(innerPath.toStdString());
    WriterEntry entry;
    entry.name = "deep.txt";
    entry.data = "deep";
    writer.add(entry);
    ASSERT_TRUE(writer.finish());
  }
  QFile innerFile(innerPath);
  ASSERT_TRUE(innerFile.open(QIODevice::ReadOnly));
  const QString outer = WriteArchive({{"notes.txt", "text"}, {"box.dat", innerFile.readAll().toStdString()}});
  form->OpenArchive(outer);
  const QString topTitle = form->windowTitle();
  auto rowOf = [this](const std::u16string& name) {
    for (int row = 0; row < form->ListModel()->EntryRows(); ++row)
      if (form->ListModel()->FileNameW(row) == name) return row;
    return -1;
  };
  ASSERT_GE(rowOf(u"box.dat"), 0);

  form->OpenEntry(rowOf(u"box.dat"));
  EXPECT_EQ(form->ListModel()->EntryRows(), 1);
  EXPECT_EQ(rowOf(u"deep.txt"), 0);
  EXPECT_EQ(form->windowTitle(), QStringLiteral("made.rar \u203A box.dat \u2014 Quillfen"));
  const QString inner = QString::fromStdString(form->ArchiveComponent()->ArchiveInformation()->FileName());
  EXPECT_TRUE(QFile::exists(inner));
  EXPECT_FALSE(inner.startsWith(dir.path())) << "the inner archive lives in a private folder";

  const QString out = dir.filePath(QStringLiteral("out"));
  ExtractAllInto(out);
  EXPECT_EQ(Read(out + QStringLiteral("/deep.txt")), QStringLiteral("deep"));

  QShortcut* back = nullptr;
  for (QShortcut* shortcut : form->findChildren<QShortcut*>())
    if (shortcut->key() == QKeySequence(Qt::ALT | Qt::Key_Left)) back = shortcut;
  ASSERT_NE(back, nullptr);
  emit back->activated();
  EXPECT_GE(rowOf(u"box.dat"), 0);
  EXPECT_EQ(form->windowTitle(), topTitle);
  EXPECT_FALSE(QFile::exists(inner)) << "the inner copy goes with its level";
  EXPECT_FALSE(form->findChild<NestedArchives*>()->Back()) << "the outermost archive has nothing around it";
}
