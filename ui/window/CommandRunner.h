// Runs the window's commands on the open archive: Test, the extractions
// into a folder the user chooses, and the extraction of rows into the
// private folder for Open and drag-out. Each runs with its progress in view
// (the panel over the list; for Test, the status bar), with the window
// marked busy while it runs, and ends with the box that says how it went.
// Each command's call of the component runs on the command thread
// (RunOnWorker), so the window answers while it works. The window keeps its
// menus and the listing and hands these commands here.
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

#include "CommandFeed.h"
#include "CommandThread.h"
#include "DialogService.h"
#include "ProgressDisplay.h"

class ArchiveStatusBar;
class CommandSession;
class FileListModel;
class MemoryAllowance;
class StagingFolder;
class TRAR;
class QWidget;
struct CommandReport;
namespace Ui {
class OpenForm;
}

// How an extraction writes: the entries below the destination with their
// folder paths, or each file straight into it; and whether a file there that
// is newer than its entry is kept without a question.
struct ExtractionChoices {
  bool KeepFolders = true;
  bool KeepNewer = false;
};

class CommandRunner {
  Q_DECLARE_TR_FUNCTIONS(CommandRunner)

 public:
  // The parts of the window the commands use.
  struct Parts {
    QWidget* Window;  // boxes and questions are shown over it
    Ui::OpenForm* Form;
    DialogService* Dialogs;
    TRAR** Component;
    CommandSession* Session;
    MemoryAllowance* Memory;
    ProgressDisplay* Progress;
    ArchiveStatusBar* Status;
    StagingFolder* Staging;
    FileListModel* Model;
  };
  // What the commands ask of the window.
  struct Hooks {
    std::function<void(bool)> SetBusy;  // a command starts (true) or has returned (false)
    std::function<bool()> Closing;      // the window was asked to close meanwhile
    std::function<void()> PlacePanel;   // centres the progress panel in the client area
    // Shows a message box.
    std::function<void(const QString& Text, const QString& Caption, DialogService::Icon Kind)> Say;
  };

  CommandRunner(const Parts& Window, Hooks Asks);

  // Runs Work, a call of the component, on the command thread while the
  // window goes on answering, and returns its result once it has returned
  // and its last rows and progress are shown. FilesTotal: how many files
  // the command is to do, for the progress (0: not known).
  bool RunOnWorker(const std::function<bool()>& Work, int FilesTotal = 0);
  CommandThread& Thread() { return FThread; }
  // Where the component's rows and progress go from the worker.
  CommandFeed& Feed() { return FFeed; }
  // Draws a progress report (window's thread): the panel, and the status
  // bar during Test or an extraction.
  void ShowProgress(const ProgressDisplay::Report& Latest);

  // The component's events, for any window whose commands run here. On the
  // command thread a stop the user asked for is taken first, and rows and
  // progress go to the feed; on the window's thread they are shown at once.
  // True when the command is being stopped (it asks nothing more).
  bool StopIfAsked(TRAR* Sender);
  // A failed request: the session notes it with the request's errno.
  void Error(TRAR* Sender, int32_t Code, TRAROperation Kind);
  void AddRow(TRAR* Sender, const TRARFileItem& Row);
  // Busy: a command or listing of the window's is running (the session
  // notes the entry reached).
  void Progress(TRAR* Sender, bool Busy, const std::u16string& FileName, uint64_t ArchiveBytesTotal,
                uint64_t ArchiveBytesDone, uint64_t FileBytesTotal, uint64_t FileBytesDone);
  // A question of the component, asked on the window's thread while the
  // command waits; Cancelled when the command is being stopped.
  void Ask(TRAR* Sender, const std::function<void()>& Question, const std::function<void()>& Cancelled);

  // Test is running: its progress goes to the status bar.
  bool Testing() const { return FTesting; }
  // True when every entry tested OK.
  bool Test();
  // Asks for the destination (the dialog starts at LastFolder, which keeps
  // the answer) and extracts Files there, every entry when null.
  void ExtractTo(QString& LastFolder, const std::vector<std::u16string>* Files);
  using Choices = ExtractionChoices;
  // Extracts with the progress panel; false (after the failure box) when it
  // failed or was stopped. AskBeforeReplacing: a file that is in the way is
  // replaced only when the user says so.
  bool Extract(const QString& Destination, const std::vector<std::u16string>* Files, bool AskBeforeReplacing,
               Choices How = {});
  // Extracts the rows (folders with what lies below them) into the private
  // folder; the local paths of the rows themselves, or none on failure.
  QList<QUrl> StageRows(const QList<int>& SourceRows);

 private:
  // The box that ends a command (with Open Folder on Folder when it offers
  // one).
  void ShowReport(const CommandReport& Report, const QString& Folder);
  // The box after a successful extraction into Folder, which names it and
  // shows the extracted files (at once when the dialog asked for it, else
  // when the box's Show the Files is pressed).
  void ShowExtracted(const QString& Folder, const std::vector<std::u16string>* Files, Choices How,
                     bool ShowAtOnce);
  void Failed(const QString& Problem);

  Parts FWindow;
  Hooks FAsks;
  bool FTesting = false;
  bool FExtracting = false;
  CommandThread FThread;
  CommandFeed FFeed;
};
