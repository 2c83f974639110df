#include "CommandRunner.h"

#include <QDir>

#include "ArchiveStatusBar.h"
#include "BusyScope.h"
#include "CommandReport.h"
#include "CommandSession.h"
#include "DestinationFolder.h"
#include "FileListModel.h"
#include "FolderDlgs.h"
#include "MemoryAllowance.h"
#include "NewArchiveFolder.h"
#include "ProgressDisplay.h"
#include "RAR.h"
#include "RowsWithContents.h"
#include "StagedRows.h"
#include "StagingFolder.h"
#include "ui_OpenForm.h"

namespace {

using Icon = DialogService::Icon;

// Hides the progress panel however a command ends (after its result box).
struct PanelHider {
  QWidget* Panel;
  ~PanelHider() {
    if (!Panel->isHidden()) Panel->hide();
  }
};

}  // namespace

CommandRunner::CommandRunner(const Parts& Window, Hooks Asks) : FWindow(Window), FAsks(std::move(Asks)) {}

void CommandRunner::ShowReport(const CommandReport& Report, const QString& Folder) {
  if (Report.OfferOpenFolder && !Folder.isEmpty()) {
    if (FWindow.Dialogs->messageBoxWithAction(FWindow.Window, Report.Text, Report.Caption, Report.Icon,
                                              QStringLiteral("Open Folder")))
      FWindow.Dialogs->shellOpen(Folder);
    FWindow.Form->ListView->setFocus(Qt::OtherFocusReason);
    return;
  }
  FAsks.Say(Report.Text, Report.Caption, Report.Icon);
}

void CommandRunner::Failed(const QString& Problem) {
  FAsks.Say(QStringLiteral("Failed to extract file.\n") + Problem, QStringLiteral("Error"), Icon::Error);
}

bool CommandRunner::Test() {
  TRAR& component = **FWindow.Component;
  bool tested = false;
  FWindow.Memory->Prepare(component, *FWindow.Dialogs, FWindow.Window);
  {
    const BusyScope busy(FAsks.SetBusy);
    FWindow.Session->StartTest();
    FWindow.Progress->Start();
    FTesting = true;
    tested = component.Test();
    FWindow.Session->Finish(tested);
    FTesting = false;
    FWindow.Progress->Finish();
    FWindow.Status->EndTesting();
    if (FAsks.Closing()) return false;
  }
  ShowReport(TestReport(FWindow.Session->Run(), FWindow.Session->Facts(tested)), QString());
  return tested;
}

void CommandRunner::ExtractTo(QString& LastFolder, const std::vector<std::u16string>* Files) {
  PanelHider hidePanel{FWindow.Form->ProgressPanel};
  if (FolderDlg == nullptr) return;
  FolderDlg->ui.FolderEdit->setText(LastFolder);
  const bool confirmed = FWindow.Dialogs->execDialog(*FolderDlg) == QDialog::Accepted;
  FWindow.Form->ListView->setFocus(Qt::OtherFocusReason);
  if (!confirmed) return;
  LastFolder = FolderDlg->ui.FolderEdit->text();
  QString destination = LastFolder;
  if (FolderDlg->NewFolderCheckBox->isChecked()) {
    QString problem;
    destination = MakeNewArchiveFolder(LastFolder, (*FWindow.Component)->ArchiveInformation()->FileName(), problem);
    if (destination.isEmpty()) return Failed(problem);
  }
  if (!Extract(destination, Files, true)) return;
  const QString skipped = FWindow.Session->Replace().SkippedLine();
  FAsks.Say(QStringLiteral("Extract the file has been successfully") +
                    (skipped.isEmpty() ? QString() : u'\n' + skipped),
                QStringLiteral("Information"), Icon::Information);
  if (FolderDlg->ui.OpenFolderCheckBox->isChecked()) FWindow.Dialogs->shellOpen(destination);
}

bool CommandRunner::Extract(const QString& Destination, const std::vector<std::u16string>* Files,
                            bool AskBeforeReplacing) {
  // (The component itself refuses an empty destination.)
  if (const QString problem = Destination.isEmpty() ? QString() : PrepareDestinationFolder(Destination);
      !problem.isEmpty()) {
    Failed(problem);
    return false;
  }
  TRAR& component = **FWindow.Component;
  QWidget* panel = FWindow.Form->ProgressPanel;
  FWindow.Memory->Prepare(component, *FWindow.Dialogs, FWindow.Window);
  const BusyScope busy(FAsks.SetBusy);
  FWindow.Session->StartExtraction(Destination, AskBeforeReplacing);
  panel->show();
  panel->raise();  // also over the comic reader
  FAsks.PlacePanel();
  FWindow.Progress->Start();
  const bool extracted = component.Extract(Destination.toStdString(), true, Files);
  FWindow.Session->Finish(extracted);
  FWindow.Progress->Finish();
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
    Failed(QStringLiteral("No private temporary folder can be made in \"") + QDir::tempPath() +
           QStringLiteral("\"."));
    return {};
  }
  const FileListModel& model = *FWindow.Model;
  const std::vector<std::u16string> names = NamesOfRows(model, RowsWithContents(model, SourceRows));
  {
    PanelHider hidePanel{FWindow.Form->ProgressPanel};
    // The private folder is the window's own: what is there is replaced.
    if (!Extract(folder, &names, false)) return {};
  }
  FWindow.Staging->DropExecutableBits();
  QStringList refused;
  const QList<QUrl> urls = StagedRowUrls(folder, model, SourceRows, refused);
  if (!refused.isEmpty())
    FAsks.Say(QStringLiteral("Not handed to the desktop:\n") + refused.join(u'\n'), QStringLiteral("Information"),
                  Icon::Information);
  return urls;
}
