/*
 * Takes a command from the user's choice to its closing box. Test and Extract prepare the memory
 * allowance, mark the window busy, start the session's record of the run and hand the component's
 * call to RunOnWorker, which brackets it with the start and finish of the feed. While the call
 * runs, the component's events come back through AddRow, Progress, Error and Ask, which look first
 * at whether they are on the command thread. FTesting and FExtracting, set around the call, decide
 * which text the status bar shows. ExtractTo and StageRows both build on Extract and differ in
 * where the files go and what follows.
 */
#include "CommandRunner.h"

#include <cerrno>

#include <QDir>

#include "ArchiveStatusBar.h"
#include "BusyScope.h"
#include "CommandReport.h"
#include "CommandSession.h"
#include "DestinationFolder.h"
#include "ExtractedItems.h"
#include "FileListModel.h"
#include "FolderDlgs.h"
#include "MemoryAllowance.h"
#include "NewArchiveFolder.h"
#include "ProgressDisplay.h"
#include "ProgressPercent.h"
#include "RAR.h"
#include "RowsWithContents.h"
#include "StagedRows.h"
#include "StagingFolder.h"
#include "VisibleName.h"
#include "ui_OpenForm.h"

#include <string_view>
#include <unordered_set>

namespace {

using Icon = DialogService::Icon;

// Hides the progress panel however a command ends (after its result box).
struct PanelHider {
  // The owner declares this before the work, so its destructor hides the panel on each return
  // path. Extract may have hidden the panel already after a failure, which the check allows for.
  QWidget* Panel;
  ~PanelHider() {
    if (!Panel->isHidden()) Panel->hide();
  }
};

// How many of the entries named (every entry when null) are files, for the
// progress's count.
int FilesAmong(const FileListModel& Model, const std::vector<std::u16string>* Names) {
  // Null means the whole archive, so the model's own count serves and no row is walked.
  if (Names == nullptr) return Model.Summary().Files;
  // The set holds views into the strings of Names, not copies, so Names must stay unchanged while
  // it is in use. With a set, each row costs one lookup however many names were given.
  std::unordered_set<std::u16string_view> wanted;
  for (const std::u16string& name : *Names) wanted.insert(name);
  int files = 0;
  for (int row = 0; row < Model.EntryRows(); ++row) {
    const QStringView name = Model.FileNameView(row);
    // Folders named in the list are passed over: for "docs", "docs/a.txt" and "docs/b.txt" the
    // result is 2. The cast only relabels the same UTF-16 units so that the row's name can be
    // looked up without a copy.
    if (!Model.IsFolder(row) &&
        wanted.count(std::u16string_view(reinterpret_cast<const char16_t*>(name.utf16()),
                                         static_cast<size_t>(name.size()))) != 0)
      ++files;
  }
  return files;
}

}  // namespace

// FFeed is given FThread, and its callbacks use FWindow, so both must be declared before FFeed in
// the class: members are constructed in that order and destroyed in reverse.
CommandRunner::CommandRunner(const Parts& Window, Hooks Asks)
    : FWindow(Window), FAsks(std::move(Asks)),
      FFeed(FThread, {[this](std::vector<TRARFileItem>& Rows) {
                        // The rows listed since the last delivery reach the
                        // view in one insertion.
                        {
                          const FileListModel::BatchUpdate update(*FWindow.Model);
                          for (const TRARFileItem& row : Rows) FWindow.Model->Append(row);
                        }
                        // Read after the inner scope has closed the batch, so the count includes
                        // the rows just added.
                        FWindow.Status->ShowListing(FWindow.Model->EntryRows());
                      },
                      [this](const ProgressDisplay::Report& Latest) { ShowProgress(Latest); }}) {}

// Must be called from the window's side, with the feed started before the work can report
// anything. Finish comes before the result is handed back, so a caller may clear its flags and
// show its box without a late report arriving behind it.
bool CommandRunner::RunOnWorker(const std::function<bool()>& Work, int FilesTotal) {
  FFeed.Start(FilesTotal);
  const bool result = FThread.Run(Work);
  FFeed.Finish();
  // A stop asked for after the component's last event still counts.
  if (FThread.TakeStop()) FWindow.Session->StoppedByUser();
  return result;
}

void CommandRunner::ShowProgress(const ProgressDisplay::Report& Latest) {
  FWindow.Progress->Show(Latest);
  // A listing also reports progress, but with neither flag set it leaves the status bar's text to
  // ShowListing.
  if (!FTesting && !FExtracting) return;
  const QString entry = VisibleName(QString::fromStdU16String(Latest.FileName));
  // The share is of the whole archive's bytes, not of the current file's, so it does not start
  // again with each entry.
  const int percent = BarPosition(Latest.ArchiveBytesDone, Latest.ArchiveBytesTotal);
  if (FTesting)
    FWindow.Status->ShowTesting(entry, percent, FWindow.Progress->Facts());
  else
    FWindow.Status->ShowExtracting(entry, percent, FWindow.Progress->Facts());
}

// TakeStop decides whether the session is told and the component aborted in this call, while
// StopAsked gives the answer, so a call that takes nothing can still return true. On the window's
// thread the result is false and nothing is aborted.
bool CommandRunner::StopIfAsked(TRAR* Sender) {
  if (!FThread.OnWorker()) return false;
  if (FThread.TakeStop()) {
    FWindow.Session->StoppedByUser();
    Sender->Abort();
  }
  return FThread.StopAsked();
}

void CommandRunner::Error(TRAR* Sender, int32_t Code, TRAROperation Kind) {
  // StopIfAsked may make calls that overwrite errno, so the value is saved first and put back just
  // before the session is told of the error.
  const int systemError = errno;  // the failed request's, for the session
  StopIfAsked(Sender);
  errno = systemError;
  FWindow.Session->ErrorReported(Code, Kind);
}

void CommandRunner::AddRow(TRAR* Sender, const TRARFileItem& Row) {
  // On the window's thread the row goes straight into the model. On the command thread it must
  // pass through the feed, since the model belongs to the view; a row that arrives with a stop is
  // still handed on.
  if (!FThread.OnWorker()) return FWindow.Model->Append(Row);
  StopIfAsked(Sender);
  FFeed.AddRow(Row);
}

void CommandRunner::Progress(TRAR* Sender, bool Busy, const std::u16string& FileName, uint64_t ArchiveBytesTotal,
                             uint64_t ArchiveBytesDone, uint64_t FileBytesTotal, uint64_t FileBytesDone) {
  if (FThread.OnWorker()) {
    StopIfAsked(Sender);
    if (Busy) FWindow.Session->ProgressOf(FileName);
    // Whether the entry is a folder is asked here, during the component's own event, because by
    // the time the feed delivers the report the component may have moved on.
    FFeed.Progress(FileName, Sender->CurrentIsFolder(), ArchiveBytesTotal, ArchiveBytesDone, FileBytesTotal,
                   FileBytesDone);
    return;
  }
  if (Busy) FWindow.Session->ProgressOf(FileName);
  ProgressDisplay::Report report;
  report.FileName = FileName;
  report.ArchiveBytesTotal = ArchiveBytesTotal;
  report.ArchiveBytesDone = ArchiveBytesDone;
  report.FileBytesTotal = FileBytesTotal;
  report.FileBytesDone = FileBytesDone;
  ShowProgress(report);
}

// Question runs on the window's thread, but Cancelled runs on the command thread, since
// StopIfAsked is true only there. Cancelled must therefore not touch widgets.
void CommandRunner::Ask(TRAR* Sender, const std::function<void()>& Question, const std::function<void()>& Cancelled) {
  if (StopIfAsked(Sender)) return Cancelled();
  FThread.OnWindow(Question);
}

void CommandRunner::ShowReport(const CommandReport& Report, const QString& Folder) {
  // Test passes an empty folder, so its report ends in the plain box even if it offers to open
  // one.
  if (Report.OfferOpenFolder && !Folder.isEmpty()) {
    if (FWindow.Dialogs->messageBoxWithAction(FWindow.Window, Report.Text, Report.Caption, Report.Icon,
                                              tr("Open Folder")))
      FWindow.Dialogs->shellOpen(Folder);
    FWindow.Form->ListView->setFocus(Qt::OtherFocusReason);
    return;
  }
  FAsks.Say(Report.Text, Report.Caption, Report.Icon);
}

void CommandRunner::Failed(const QString& Problem) {
  FAsks.Say(tr("Failed to extract file.") + u'\n' + Problem, tr("Error"), Icon::Error);
}

bool CommandRunner::Test() {
  // Component points to the window's pointer, which is read once here, so the whole command works
  // on the same object.
  TRAR& component = **FWindow.Component;
  bool tested = false;
  FWindow.Memory->Prepare(component, *FWindow.Dialogs, FWindow.Window);
  {
    // BusyScope keeps a reference to the function, not a copy; FAsks is a member and outlives it.
    // The block ends before the result box, so the window is no longer busy while Test's box is
    // open.
    const BusyScope busy(FAsks.SetBusy);
    FWindow.Session->StartTest();
    FWindow.Progress->Start();
    FTesting = true;
    tested = RunOnWorker([&component] { return component.Test(); }, FilesAmong(*FWindow.Model, nullptr));
    FWindow.Session->Finish(tested);
    FTesting = false;
    FWindow.Status->EndTesting();
    // A window that is closing gets no result box, and the test counts as not passed whatever its
    // result.
    if (FAsks.Closing()) return false;
  }
  ShowReport(TestReport(FWindow.Session->Run(), FWindow.Session->Facts(tested)), QString());
  return tested;
}

void CommandRunner::ExtractTo(QString& LastFolder, const std::vector<std::u16string>* Files) {
  // Declared first so that it is destroyed last: after a success the panel stays until the box of
  // ShowExtracted has been answered.
  PanelHider hidePanel{FWindow.Form->ProgressPanel};
  if (FolderDlg == nullptr) return;
  FolderDlg->ui.FolderEdit->setText(LastFolder);
  const bool confirmed = FWindow.Dialogs->execDialog(*FolderDlg) == QDialog::Accepted;
  FWindow.Form->ListView->setFocus(Qt::OtherFocusReason);
  if (!confirmed) return;
  // Stored before a new folder is made, so the next dialog starts at the folder the user chose,
  // not at the one made inside it for this archive.
  LastFolder = FolderDlg->ui.FolderEdit->text();
  QString destination = LastFolder;
  if (FolderDlg->NewFolderCheckBox->isChecked()) {
    QString problem;
    destination = MakeNewArchiveFolder(LastFolder, (*FWindow.Component)->ArchiveInformation()->FileName(), problem);
    // An empty path is how MakeNewArchiveFolder reports failure, with the reason in problem.
    if (destination.isEmpty()) return Failed(problem);
  }
  const Choices how{FolderDlg->KeepFoldersCheckBox->isChecked(), FolderDlg->KeepNewerCheckBox->isChecked()};
  if (!Extract(destination, Files, true, how)) return;
  ShowExtracted(destination, Files, how, FolderDlg->ui.OpenFolderCheckBox->isChecked());
}

void CommandRunner::ShowExtracted(const QString& Folder, const std::vector<std::u16string>* Files, Choices How,
                                  bool ShowAtOnce) {
  const QString skipped = FWindow.Session->Replace().SkippedLine();
  const QString text = tr("Extract the file has been successfully") + u'\n' +
                       tr("The files are in \"%1\".").arg(QDir::toNativeSeparators(Folder)) +
                       (skipped.isEmpty() ? QString() : u'\n' + skipped);
  // With ShowAtOnce the box only informs and the files are shown after it; otherwise the box's
  // button decides.
  bool show = ShowAtOnce;
  if (ShowAtOnce) {
    FAsks.Say(text, tr("Information"), Icon::Information);
  } else {
    show = FWindow.Dialogs->messageBoxWithAction(FWindow.Window, text, tr("Information"), Icon::Information,
                                                 tr("Show the Files"));
    FWindow.Form->ListView->setFocus(Qt::OtherFocusReason);
  }
  if (!show) return;
  std::vector<std::u16string> all;
  // Null stands for every entry, but ExtractedItems needs real names, so they are gathered from
  // the model, and only once the files are really to be shown.
  if (Files == nullptr) {
    const FileListModel& model = *FWindow.Model;
    for (int row = 0; row < model.EntryRows(); ++row) all.push_back(model.FileNameW(row));
  }
  FWindow.Dialogs->showFiles(Folder, ExtractedItems(Folder, Files != nullptr ? *Files : all, How.KeepFolders));
}

bool CommandRunner::Extract(const QString& Destination, const std::vector<std::u16string>* Files,
                            bool AskBeforeReplacing, Choices How) {
  // (The component itself refuses an empty destination.)
  if (const QString problem = Destination.isEmpty() ? QString() : PrepareDestinationFolder(Destination);
      !problem.isEmpty()) {
    Failed(problem);
    return false;
  }
  TRAR& component = **FWindow.Component;
  QWidget* panel = FWindow.Form->ProgressPanel;
  FWindow.Memory->Prepare(component, *FWindow.Dialogs, FWindow.Window);
  // Lives to the end of the method, so unlike in Test the failure box still appears while the
  // window is marked busy.
  const BusyScope busy(FAsks.SetBusy);
  FWindow.Session->StartExtraction(Destination, AskBeforeReplacing, How.KeepNewer);
  panel->show();
  panel->raise();  // also over the comic reader
  FAsks.PlacePanel();
  FWindow.Progress->Start();
  // Without folder paths, each file is written straight into the
  // destination under its own name; two that meet there are a replace
  // question like any file in the way.
  FExtracting = true;
  const std::string destination = Destination.toStdString();
  // The lambda captures locals by reference, which holds because RunOnWorker returns only after
  // the work has. FilesAmong reads the model before the worker starts.
  const bool extracted = RunOnWorker([&] { return component.Extract(destination, How.KeepFolders, Files); },
                                     FilesAmong(*FWindow.Model, Files));
  // Cleared before EndTesting, so that no progress report can write over the selection's text once
  // it is back.
  FExtracting = false;
  FWindow.Status->EndTesting();
  FWindow.Session->Finish(extracted);
  // Closing gives false even after a successful extraction, so callers show no box and hand out no
  // files. On plain success the panel is left up for the caller's PanelHider.
  if (FAsks.Closing()) return false;
  if (extracted) return true;
  // The result box stands alone, not over a panel that no longer moves.
  panel->hide();
  const CommandSession& session = *FWindow.Session;
  ShowReport(ExtractionReport(session.Run(), session.Facts(false), Destination, session.Replace().Skipped()),
             Destination);
  return false;
}

QList<QUrl> CommandRunner::StageRows(const QList<int>& SourceRows) {
  const QString folder = FWindow.Staging->Path();
  if (folder.isEmpty()) {
    Failed(tr("No private temporary folder can be made in \"%1\".").arg(QDir::tempPath()));
    return {};
  }
  const FileListModel& model = *FWindow.Model;
  // The names include what lies below chosen folders, while the URLs further down are made from
  // SourceRows alone: a folder holding two files is extracted with both but yields a single URL.
  const std::vector<std::u16string> names = NamesOfRows(model, RowsWithContents(model, SourceRows));
  {
    // This scope takes the panel away before the box about refused rows can appear.
    PanelHider hidePanel{FWindow.Form->ProgressPanel};
    // The private folder is the window's own: what is there is replaced.
    if (!Extract(folder, &names, false)) return {};
  }
  FWindow.Staging->DropExecutableBits();
  QStringList refused;
  // Refused rows are only reported; the URLs of the others are still returned.
  const QList<QUrl> urls = StagedRowUrls(folder, model, SourceRows, refused);
  if (!refused.isEmpty())
    FAsks.Say(tr("Not handed to the desktop:") + u'\n' + refused.join(u'\n'), tr("Information"),
                  Icon::Information);
  return urls;
}
