// The window's private folder over the real library: Open, Open With and
// drag-out hand the desktop only files extraction put inside the folder,
// whatever the stored names say, and launchers, scripts and programs never
// reach the default opener nor keep an executable mode.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <csignal>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>
#include <fstream>
#include <memory>

#include "EntryProxyModel.h"
#include "FileListModel.h"
#include "FolderDlgs.h"
#include "OpenForms.h"
#include "StagedEntry.h"
#include "StagingFolder.h"
#include "TerminationSignals.h"
#include "archive_writer.h"
#include "qstring_printer.h"
#include "scripted_dialogs.h"

namespace {

using testsupport::ArchiveWriter;
using testsupport::WriterEntry;

struct Stored {
  std::string name, data;
  uint32_t mode = 0100644;
};

class WindowStagingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    // One viewer for text on this desktop.
    const QString apps = dir.filePath(QStringLiteral("desktop/applications"));
    ASSERT_TRUE(QDir().mkpath(apps));
    std::ofstream((apps + QStringLiteral("/quillfen-test-viewer.desktop")).toStdString())
        << "[Desktop Entry]\nType=Application\nName=Test Viewer\nExec=test-viewer %f\nMimeType=text/plain;\n";
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("desktop")).toLocal8Bit());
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

  void OpenArchiveOf(const std::vector<Stored>& Files) {
    const QString path = dir.filePath(QStringLiteral("made.rar"));
    ArchiveWriter writer(path.toStdString());
    for (const Stored& file : Files) {
      WriterEntry entry;
      entry.name = file.name;
      entry.data = file.data;
      entry.attributes = file.mode;
      writer.add(entry);
    }
    ASSERT_TRUE(writer.finish());
    form->OpenArchive(path);
    ASSERT_EQ(form->ListModel()->rowCount(), static_cast<int>(Files.size()));
  }

  QString Staging() const { return QDir(form->StagingPath()).canonicalPath(); }
  bool Inside(const QString& Path) const {
    return QFileInfo(Path).canonicalFilePath().startsWith(Staging() + u'/');
  }
  static QByteArray Read(const QString& Path) {
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }

  QTemporaryDir dir;
  ScriptedDialogs dialogs;
  std::unique_ptr<TOpenForm> form;
  std::unique_ptr<TFolderDlg> folderDlg;
};

// A name that climbs out, one with Windows separators and one of bytes that
// are no UTF-8: each opens (and drags out) as the file extraction wrote
// inside the private folder, with the archive's data.
TEST_F(WindowStagingTest, OpenAndDragHandOverOnlyFilesInsideThePrivateFolder) {
  const std::vector<Stored> files = {{"x/../../../../../../../../etc/hostname", "archive's hostname"},
                                     {"dir\\inner.txt", "after a backslash"},
                                     {"caf\xE9.txt", "raw name"}};
  OpenArchiveOf(files);
  for (int row = 0; row < static_cast<int>(files.size()); ++row) {
    SCOPED_TRACE(files[row].name);
    const size_t before = dialogs.shellRequests.size();
    form->OpenEntry(row);
    ASSERT_EQ(dialogs.shellRequests.size(), before + 1) << (dialogs.messages.empty() ? "" : dialogs.messages.back().text.toStdString());
    const QString handed = dialogs.shellRequests.back();
    EXPECT_TRUE(Inside(handed)) << handed.toStdString();
    EXPECT_EQ(Read(handed), QByteArray::fromStdString(files[row].data));
  }
  // ".." parts are dropped, as extraction drops them.
  EXPECT_EQ(dialogs.shellRequests[0], Staging() + QStringLiteral("/x/etc/hostname"));
  EXPECT_EQ(dialogs.shellRequests[1], Staging() + QStringLiteral("/dir/inner.txt"));
  EXPECT_TRUE(dialogs.shellRequests[2].endsWith(QStringLiteral("/caf\u00E9.txt")));
  EXPECT_TRUE(dialogs.messages.empty());

  // A drag of all three offers the same files.
  const EntryProxyModel* proxy = form->ListProxy();
  std::unique_ptr<QMimeData> drag(proxy->mimeData({proxy->index(0, 0), proxy->index(1, 0), proxy->index(2, 0)}));
  ASSERT_NE(drag, nullptr);
  ASSERT_EQ(drag->urls().size(), 3);
  for (const QUrl& url : drag->urls()) EXPECT_TRUE(Inside(url.toLocalFile())) << url.toString().toStdString();
}

// What is found in the folder is followed to where it leads: a link out of
// the folder is refused with a reason, one that stays inside resolves.
TEST_F(WindowStagingTest, ALinkOutOfThePrivateFolderIsNeverHandedOver) {
  OpenArchiveOf({{"a.txt", "inside"}});
  form->OpenEntry(0);
  const QString staging = Staging();
  ASSERT_FALSE(staging.isEmpty());
  const QString outside = dir.filePath(QStringLiteral("outside.txt"));
  QFile(outside).open(QIODevice::WriteOnly);
  ASSERT_TRUE(QFile::link(outside, staging + QStringLiteral("/out")));
  ASSERT_TRUE(QFile::link(QStringLiteral("a.txt"), staging + QStringLiteral("/in")));

  const StagedEntry out = StagedEntry::Find(staging, u"out");
  EXPECT_TRUE(out.Path.isEmpty());
  EXPECT_EQ(out.Why, StagedEntry::Problem::LeadsOutside);
  EXPECT_EQ(StagedEntry::Find(staging, u"in").Path, staging + QStringLiteral("/a.txt"));
  EXPECT_EQ(StagedEntry::Find(staging, u"../" + std::u16string(u"a.txt")).Path, staging + QStringLiteral("/a.txt"));
  EXPECT_EQ(StagedEntry::Find(staging, u"..").Why, StagedEntry::Problem::NoFileName);
  EXPECT_EQ(StagedEntry::Find(staging, u"gone.txt").Why, StagedEntry::Problem::NotExtracted);
}

// Launchers, scripts and programs are not handed to the default opener:
// Open says what the file is and offers Open With. Nothing staged keeps an
// executable mode, whatever the archive stored.
TEST_F(WindowStagingTest, LaunchersScriptsAndProgramsAreOfferedToOpenWithOnly) {
  const std::string elf = std::string("\x7F" "ELF\x02\x01\x01", 7) + std::string(57, '\0');
  OpenArchiveOf({{"run.sh", "#!/bin/sh\necho run\n", 0100755},
                 {"evil.desktop", "[Desktop Entry]\nType=Application\nName=Evil\nExec=sh -c true\n", 0100755},
                 {"prog", elf, 0100755},
                 {"tool.py", "print('run')\n", 0100755},
                 {"notes.txt", "just text\n", 0100755}});
  const struct {
    int row;
    const char* kind;
  } runnable[] = {{0, "a script"}, {1, "a desktop launcher"}, {2, "a program"}, {3, "a script"}};
  for (const auto& [row, kind] : runnable) {
    SCOPED_TRACE(kind);
    const size_t asked = dialogs.questions.size();
    form->OpenEntry(row);
    ASSERT_EQ(dialogs.questions.size(), asked + 1);
    EXPECT_TRUE(dialogs.questions.back().text.contains(QStringLiteral(" is ") + QString::fromLatin1(kind)))
        << dialogs.questions.back().text.toStdString();
    EXPECT_TRUE(dialogs.chooserOffers.empty());  // the answer was No
  }
  EXPECT_TRUE(dialogs.shellRequests.empty());

  // Yes goes on to the chooser, which starts what the user picks.
  dialogs.questionAnswers = {true};
  dialogs.chooserPick = QStringLiteral("Test Viewer");
  form->OpenEntry(0);
  ASSERT_EQ(dialogs.chooserOffers.size(), 1u);
  ASSERT_EQ(dialogs.startedPrograms.size(), 1u);
  EXPECT_EQ(dialogs.startedPrograms[0].last(), Staging() + QStringLiteral("/run.sh"));
  EXPECT_TRUE(dialogs.shellRequests.empty());

  // Plain text opens as usual, without its stored executable bits.
  form->OpenEntry(4);
  EXPECT_EQ(dialogs.shellRequests, std::vector<QString>({Staging() + QStringLiteral("/notes.txt")}));
  const QFileDevice::Permissions executable = QFile::ExeUser | QFile::ExeGroup | QFile::ExeOther | QFile::ExeOwner;
  for (const char* name : {"run.sh", "evil.desktop", "prog", "tool.py", "notes.txt"}) {
    const QString path = Staging() + u'/' + QString::fromLatin1(name);
    ASSERT_TRUE(QFileInfo::exists(path)) << name;
    EXPECT_EQ(QFile::permissions(path) & executable, QFileDevice::Permissions()) << name;
  }
}

// SIGTERM and SIGHUP end the program as a close does: the folder of
// extracted copies goes with the window.
TEST_F(WindowStagingTest, ThePrivateFolderGoesWhenTheWindowIsToldToEnd) {
  OpenArchiveOf({{"a.txt", "copy"}});
  for (const int signal : {SIGTERM, SIGHUP}) {
    SCOPED_TRACE(signal);
    form->OpenEntry(0);
    const QString staging = form->StagingPath();
    ASSERT_TRUE(QFileInfo::exists(staging + QStringLiteral("/a.txt")));
    form->show();
    int code = 0;
    {
      TerminationSignals endOnSignal(&TerminationSignals::CloseWindowsAndQuit);
      ::raise(signal);
      code = QApplication::exec();
    }
    EXPECT_EQ(code, 128 + signal);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(QFileInfo::exists(staging));
  }
}

// Start-up removes the folders of processes that ended without removing
// them, and nothing else: not those of running processes, not links nor
// files of that name, not folders of other names, and never what a link
// inside a removed folder points at.
TEST(StagingFolderTest, FoldersOfEndedProcessesAreRemovedAtStart) {
  QTemporaryDir temp;
  ASSERT_TRUE(temp.isValid());
  const pid_t ended = ::fork();
  ASSERT_GE(ended, 0);
  if (ended == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(ended, nullptr, 0), ended);
  const QString gone = QString::number(ended);
  const auto path = [&](const QString& Name) { return temp.filePath(Name); };
  const auto touch = [](const QString& Path) { QFile(Path).open(QIODevice::WriteOnly); };

  const QString outside = path(QStringLiteral("outside"));
  ASSERT_TRUE(QDir().mkpath(outside));
  touch(outside + QStringLiteral("/keep.txt"));
  const QString stale = path(QStringLiteral("quillfen-") + gone + QStringLiteral("-Ab12cd"));
  ASSERT_TRUE(QDir().mkpath(stale + QStringLiteral("/inner")));
  touch(stale + QStringLiteral("/inner/copy.txt"));
  ASSERT_TRUE(QFile::link(outside, stale + QStringLiteral("/inner/link")));
  const QStringList kept = {QStringLiteral("quillfen-") + QString::number(::getpid()) + QStringLiteral("-Ab12cd"),
                            QStringLiteral("quillfen-1-Ab12cd"),
                            QStringLiteral("quillfen-") + gone + QStringLiteral("-short"),
                            QStringLiteral("other-") + gone + QStringLiteral("-Ab12cd")};
  for (const QString& name : kept) ASSERT_TRUE(QDir().mkpath(path(name)));
  const QString linkName = QStringLiteral("quillfen-") + gone + QStringLiteral("-Link12");
  ASSERT_TRUE(QFile::link(outside, path(linkName)));
  const QString fileName = QStringLiteral("quillfen-") + gone + QStringLiteral("-File12");
  touch(path(fileName));

  EXPECT_EQ(StagingFolder::RemoveStale(temp.path()), 1);
  EXPECT_FALSE(QFileInfo::exists(stale));
  for (const QString& name : kept + QStringList{linkName, fileName})
    EXPECT_TRUE(QFileInfo(path(name)).isSymLink() || QFileInfo::exists(path(name))) << name.toStdString();
  EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/keep.txt")));

  // A window's own folder carries its process number.
  StagingFolder own;
  EXPECT_TRUE(QFileInfo(own.Path()).fileName().startsWith(QStringLiteral("quillfen-") +
                                                          QString::number(::getpid()) + u'-'));
}

}  // namespace
