// Runs the window's commands on the open archive: Test, the extractions
// into a folder the user chooses, and the extraction of rows into the
// private folder for Open and drag-out. Each runs with its progress in view
// (the panel over the list; for Test, the status bar), with the window
// marked busy while it runs, and ends with the box that says how it went.
// The window keeps its menus and the listing and hands these commands here.
#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

#include "DialogService.h"

class ArchiveStatusBar;
class CommandSession;
class FileListModel;
class MemoryAllowance;
class ProgressDisplay;
class StagingFolder;
class TRAR;
class QWidget;
struct CommandReport;
namespace Ui {
class OpenForm;
}

class CommandRunner {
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

  // Test is running: its progress goes to the status bar.
  bool Testing() const { return FTesting; }
  // True when every entry tested OK.
  bool Test();
  // Asks for the destination (the dialog starts at LastFolder, which keeps
  // the answer) and extracts Files there, every entry when null.
  void ExtractTo(QString& LastFolder, const std::vector<std::u16string>* Files);
  // Extracts with the progress panel; false (after the failure box) when it
  // failed or was stopped. AskBeforeReplacing: a file that is in the way is
  // replaced only when the user says so.
  bool Extract(const QString& Destination, const std::vector<std::u16string>* Files, bool AskBeforeReplacing);
  // Extracts the rows (folders with what lies below them) into the private
  // folder; the local paths of the rows themselves, or none on failure.
  QList<QUrl> StageRows(const QList<int>& SourceRows);

 private:
  // The box that ends a command (with Open Folder on Folder when it offers
  // one).
  void ShowReport(const CommandReport& Report, const QString& Folder);
  void Failed(const QString& Problem);

  Parts FWindow;
  Hooks FAsks;
  bool FTesting = false;
};
