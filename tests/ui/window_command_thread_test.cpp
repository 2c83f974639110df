// The window's commands on the command thread, over the real library: the
// window's event loop goes on while a command runs, the component's events
// come from another thread, questions are asked on the window's thread and
// the command goes on after the answer, Esc, Abort and closing stop a
// running command, and a listing's rows reach the view as they are read.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <filesystem>
#include <memory>

#include "FileListModel.h"
#include "FolderDlgs.h"
#include "OpenForms.h"
#include "archive_writer.h"
#include "open_form_fixture.h"

namespace {

using testsupport::ArchiveWriter;
using testsupport::WriterEntry;

// Notes the thread each question is asked on.
struct ThreadNotingDialogs : ScriptedDialogs {
  std::vector<QThread*> askedOn;
  bool inputBox(const QString& caption, const QString& prompt, QString& text, bool masked,
                int maxLength = DefaultInputLength) override {
    askedOn.push_back(QThread::currentThread());
    return ScriptedDialogs::inputBox(caption, prompt, text, masked, maxLength);
  }
  ReplaceAnswer askReplace(QWidget* parent, const ReplaceQuestion& question) override {
    askedOn.push_back(QThread::currentThread());
    return ScriptedDialogs::askReplace(parent, question);
  }
};

class CommandThreadTest : public ::testing::Test {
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

  // An archive of Files tiny stored entries and, when LargeSize is not 0,
  // one stored entry of that many zero bytes (a hole in the file).
  QString MakeArchive(int Files, uint64_t LargeSize = 0) {
    const QString path = dir.filePath(QStringLiteral("made.rar"));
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

  QString LastMessage() const { return dialogs.messages.empty() ? QString() : dialogs.messages.back().text; }

  QTemporaryDir dir;
  ThreadNotingDialogs dialogs;
  std::unique_ptr<TOpenForm> form;
  std::unique_ptr<TFolderDlg> folderDlg;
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
  ASSERT_EQ(dialogs.askedOn.size(), 2u);
  for (QThread* thread : dialogs.askedOn) EXPECT_EQ(thread, form->thread());
  EXPECT_GT(reports, 0);
  EXPECT_FALSE(reportsOnWindowThread);
  const auto read = [&](const char* name) {
    QFile file(out + u'/' + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  };
  EXPECT_EQ(read("f0.txt"), QByteArray("old"));
  EXPECT_EQ(read("f1.txt"), QByteArray("file 1"));
  EXPECT_EQ(read("f2.txt"), QByteArray("file 2")) << "the command went on after the answers";
  EXPECT_EQ(LastMessage(), QStringLiteral("Extract the file has been successfully\n1 existing file was skipped."));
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

}  // namespace
