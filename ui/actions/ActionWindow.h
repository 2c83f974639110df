// The small window a file manager's action runs in (Extract Here, Extract
// to Folder, Test): the progress panel with its bars and Cancel, and the
// window's own questions (password, with the keyring first; replace;
// missing volume; memory). It runs the main window's commands through the
// CommandRunner and the CommandSession, and shows a result box only when
// something failed or needs saying (Test always says how it went).
#pragma once

#include <QMainWindow>
#include <memory>

#include "CommandSession.h"
#include "DialogService.h"
#include "MemoryAllowance.h"
#include "PasswordMemory.h"
#include "ProgressDisplay.h"
#include "RAR.h"
#include "StagingFolder.h"
#include "ui_OpenForm.h"

class ArchiveStatusBar;
class CommandRunner;
class FileListModel;

class ActionWindow : public QMainWindow {
  Q_OBJECT
 public:
  enum class Action { ExtractHere, ExtractToFolder, Test };

  explicit ActionWindow(DialogService& Dialogs, QWidget* Parent = nullptr);
  ~ActionWindow() override;

  // Opens Archive, runs Kind on it and closes the window; the exit code
  // (0: done, 1: failed, cancelled or refused).
  int Run(Action Kind, const QString& Archive);

 protected:
  void closeEvent(QCloseEvent* Event) override;

 private:
  bool Open(const QString& Path);
  bool Execute(Action Kind, const QString& Path);
  void Cancel();
  void Say(const QString& Text, const QString& Caption, DialogService::Icon Kind);

  Ui::OpenForm ui;  // only its progress panel shows
  DialogService& FDialogs;
  TRAR* FRAR = nullptr;
  PasswordMemory FPasswords;
  CommandSession FSession;
  MemoryAllowance FMemory;
  StagingFolder FStaging;  // unused: no rows are staged here
  std::unique_ptr<FileListModel> FModel;
  std::unique_ptr<ProgressDisplay> FProgress;
  std::unique_ptr<ArchiveStatusBar> FStatus;
  std::unique_ptr<CommandRunner> FRunner;
  bool FBusy = false;
  bool FCloseRequested = false;
};
