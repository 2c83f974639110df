// The main window bound to the scriptable fake library, with a scripted
// dialog service, shared by the window's test files.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <filesystem>
#include <QSettings>
#include <fstream>
#include <memory>

#include "FileListModel.h"
#include "during_command.h"
#include "FolderDlgs.h"
#include "OpenForms.h"
#include "fake_library_fixture.h"
#include "qstring_printer.h"
#include "scripted_dialogs.h"

using Icon = DialogService::Icon;

// A caption as the user reads it, without its mnemonic mark.
inline QString Readable(QString caption) { return caption.remove(u'&'); }

inline QStringList ActionTexts(const QList<QAction*>& actions) {
  QStringList texts;
  for (const QAction* action : actions)
    texts << (action->isSeparator() ? QStringLiteral("-") : Readable(action->text()));
  return texts;
}

class OpenFormTest : public FakeLibraryTest {
 protected:
  void SetUp() override {
    FakeLibraryTest::SetUp();
    std::filesystem::create_directories(dir / "out");
    archiveText = QString::fromStdString(archivePath.string());
    // Each test starts as a first run: no window layout kept by another.
    QSettings settings;
    for (const char* key : {"Window", "RecentArchives", "NewFolderForArchive"}) settings.remove(QString::fromLatin1(key));
    // The desktop's applications: the user's own folder holds one viewer
    // for text.
    const std::filesystem::path apps = dir / "desktop" / "applications";
    std::filesystem::create_directories(apps);
    std::ofstream(apps / "quillfen-test-viewer.desktop")
        << "[Desktop Entry]\nType=Application\nName=Test Viewer\nExec=test-viewer %f\nMimeType=text/plain;\n";
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString((dir / "desktop").string()));
    form = std::make_unique<TOpenForm>(dialogs);
    form->ArchiveComponent()->SetDllName(FAKE_UNRAR_PATH);
    folderDlg = std::make_unique<TFolderDlg>(dialogs);
    FolderDlg = folderDlg.get();
  }

  void TearDown() override {
    FolderDlg = nullptr;
    folderDlg.reset();
    form.reset();
    FakeLibraryTest::TearDown();
  }

  static FakeHeader Entry(const std::string& name, uint64_t size = 10) { return File(name, size, size / 2); }

  void SetEntries(int count) {
    script->Headers.clear();
    for (int i = 0; i < count; ++i) script->Headers.push_back(Entry("file" + std::to_string(i) + ".txt"));
  }

  // Opens the archive through the File menu.
  void OpenThroughMenu() {
    dialogs.openAnswers.push_back(archiveText);
    form->ui.OpenMenuItem->trigger();
  }

  void OpenEntries(int count) {
    SetEntries(count);
    OpenThroughMenu();
    ASSERT_EQ(form->ListModel()->rowCount(), count);
    dialogs.messages.clear();
  }

  QString OutFolder() const { return QString::fromStdString((dir / "out").string()); }

  std::vector<std::string> ExtractedEntries() const {
    std::vector<std::string> names;
    for (const FakeCall& call : script->Processes())
      if (call.Operation == RAR_EXTRACT) names.push_back(call.Entry);
    return names;
  }

  QString archiveText;
  ScriptedDialogs dialogs;
  std::unique_ptr<TOpenForm> form;
  std::unique_ptr<TFolderDlg> folderDlg;
};
