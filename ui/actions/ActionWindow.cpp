/*
 * Runs one action on one archive in a small progress window and turns the outcome into an exit
 * code. Run shows the window, lists the archive through Open, hands it to Execute and closes. The
 * component's events go through FRunner, which passes questions on to FSession. FBusy and
 * FCloseRequested tie the window to the running work: a close while busy only asks for a stop, and
 * Run then skips what is left.
 */
#include "ActionWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenuBar>
#include <QStatusBar>

#include "ArchiveStatusBar.h"
#include "CommandRunner.h"
#include "EntryRun.h"
#include "FileListModel.h"
#include "MemoryCeiling.h"
#include "NewArchiveFolder.h"
#include "VisibleName.h"

namespace {

using Icon = DialogService::Icon;

QString Title(ActionWindow::Action Kind) {
  switch (Kind) {
    case ActionWindow::Action::ExtractHere: return QCoreApplication::translate("ActionWindow", "Extract Here");
    case ActionWindow::Action::ExtractToFolder: return QCoreApplication::translate("ActionWindow", "Extract to Folder");
    case ActionWindow::Action::Test: return QCoreApplication::translate("ActionWindow", "Test Archive");
  }
  // Reached only for a value outside the three actions; the title is then empty.
  return {};
}

}  // namespace

ActionWindow::ActionWindow(DialogService& Dialogs, QWidget* Parent)
    : QMainWindow(Parent), FDialogs(Dialogs), FSession(FRAR, Dialogs, FPasswords, this) {
  ui.setupUi(this);
  // The progress panel is the whole window: no menus, no list.
  menuBar()->hide();
  ui.ListView->hide();
  // The size is read before the panel becomes the central widget, because from then on the
  // window's layout decides it.
  const QSize panel = ui.ProgressPanel->size();
  setCentralWidget(ui.ProgressPanel);
  // As large as the panel's designed size, no larger.
  setFixedSize(panel);
  FModel = std::make_unique<FileListModel>(QLocale::system());
  FProgress = std::make_unique<ProgressDisplay>(ProgressDisplay::Widgets{
      ui.ProgressPanel, ui.ArchiveLabel, ui.FileLabel, ui.SingleBar, ui.OverallBar, ui.CancelButton});
  FStatus = std::make_unique<ArchiveStatusBar>(this);
  statusBar()->hide();
  connect(ui.CancelButton, &QPushButton::clicked, this, &ActionWindow::Cancel);

  FRAR = new TRAR(nullptr);
  // The commands run on the runner's command thread: its routing takes the
  // events there, and the questions to this window's thread.
  FRAR->OnError = [this](TRAR* Sender, int32_t Code, TRAROperation Kind) { FRunner->Error(Sender, Code, Kind); };
  FRAR->OnListFile = [this](TRAR* Sender, const TRARFileItem& Item) { FRunner->AddRow(Sender, Item); };
  FRAR->OnNextVolumeRequired = [this](TRAR* Sender, const std::string& Required, std::string& Given,
                                      bool& Cancelled) {
    // The first callable asks the user, the second gives the cancelling answer. Both write through
    // references to the component's own arguments, so they may run only while this handler has not
    // returned. The session answers true for going on, hence the negation.
    FRunner->Ask(Sender, [&] { Cancelled = !FSession.AskNextVolume(Required, Given); }, [&] { Cancelled = true; });
  };
  FRAR->OnPasswordRequired = [this](TRAR* Sender, bool Header, const std::string& Name, std::string& Password,
                                    bool& Cancelled) {
    FRunner->Ask(Sender, [&] { Cancelled = !FSession.AskPassword(Header, Name, Password); },
                 [&] { Cancelled = true; });
  };
  FRAR->OnReplace = [this](TRAR* Sender, const TRARReplaceData& Existing, const TRARReplaceData& Incoming,
                           TRARReplace& Answer) {
    // Here the answer is an action and not a flag, so the cancelling answer is rrCancel.
    FRunner->Ask(Sender, [&] { Answer = FSession.ConfirmReplace(Existing, Incoming); }, [&] { Answer = rrCancel; });
  };
  FRAR->OnProgress = [this](TRAR* Sender, const std::u16string& Name, uint64_t ArchiveTotal, uint64_t ArchiveDone,
                            uint64_t FileTotal, uint64_t FileDone) {
    FRunner->Progress(Sender, FBusy, Name, ArchiveTotal, ArchiveDone, FileTotal, FileDone);
  };
  FRAR->SetReadMultiVolumeToEnd(true);
  FRAR->SetMaxMemoryMiB(kDefaultMaxMemoryMiB);
  FRAR->SetStopOnFirstError(false);

  // The runner gets the addresses of this window's members, so the window must outlive it and the
  // parts have to be made first. The first hook keeps FBusy in step with the runner's commands,
  // and the second lets it see that a close was requested.
  FRunner = std::make_unique<CommandRunner>(
      CommandRunner::Parts{this, &ui, &FDialogs, &FRAR, &FSession, &FMemory, FProgress.get(), FStatus.get(), &FStaging,
                           FModel.get()},
      CommandRunner::Hooks{[this](bool Running) { FBusy = Running; }, [this] { return FCloseRequested; }, [] {},
                           [this](const QString& Text, const QString& Caption, Icon Kind) { Say(Text, Caption, Kind); }});
}

ActionWindow::~ActionWindow() {
  // Members are destroyed only after this body, so without the reset the runner would still exist
  // while the component it works on is deleted.
  FRunner.reset();
  delete FRAR;
}

void ActionWindow::Say(const QString& Text, const QString& Caption, Icon Kind) {
  FDialogs.messageBox(this, Text, Caption, Kind);
}

// While the command thread runs, the stop is only requested there. Otherwise the session is told
// that the user stopped, and the component is aborted directly.
void ActionWindow::Cancel() {
  // A command on the command thread stops at the component's next event.
  if (FRunner->Thread().Running()) return FRunner->Thread().AskStop();
  FSession.StoppedByUser();
  FRAR->Abort();
}

void ActionWindow::closeEvent(QCloseEvent* Event) {
  if (FBusy) {
    // Closing the window stops the command, as Cancel does.
    FCloseRequested = true;
    Cancel();
    // The window has to stay until the command has unwound, since its handlers still use the
    // members. Run closes it again once FBusy is false.
    Event->ignore();
    return;
  }
  FPasswords.Forget();
  Event->accept();
}

bool ActionWindow::Open(const QString& Path) {
  FSession.StartListing();
  // Set by hand, because the listing is started here and not by one of the runner's commands.
  // Without it a close during the listing would be accepted at once.
  FBusy = true;
  // On the command thread, as the commands: Cancel works during a long
  // listing too.
  const auto list = [this, &Path] { return FRAR->OpenFile(Path.toStdU16String()); };
  bool opened = FRunner->RunOnWorker(list);
  // A wrong password for the headers is asked again, as in the main window.
  while (!opened && !FCloseRequested && FSession.ListAgainAfterWrongHeaderPassword()) {
    // The failed attempt may have added rows already; the repeated listing would add them a second
    // time.
    FModel->Clear();
    opened = FRunner->RunOnWorker(list);
  }
  FBusy = false;
  FSession.ListingFinished(opened);
  // A listing that failed can still be good enough to work with. In that case no error is shown
  // and the action goes ahead.
  const bool rescued =
      !opened && MayGoOnAfterListing(*FRAR, {false, FRAR->ArchiveInformation()->Volumes() == 0, false, false});
  if (opened || rescued) return true;
  // The user closed the window, so there is no error box about the listing that this broke off.
  if (FCloseRequested) return false;
  FSession.OpenFailed(Path);
  const QString cause = FSession.CauseLine();
  Say(tr("Error opening file.") + (cause.isEmpty() ? QString() : u'\n' + cause), tr("Error"),
      Icon::Error);
  return false;
}

bool ActionWindow::Execute(Action Kind, const QString& Path) {
  if (Kind == Action::Test) {
    return FRunner->Test();
  }
  // The archive's own folder: for /data/in/a.rar this is /data/in, and Extract Here unpacks
  // straight into it.
  QString destination = QFileInfo(Path).absolutePath();
  if (Kind == Action::ExtractToFolder) {
    QString problem;
    destination = MakeNewArchiveFolder(destination, FRAR->ArchiveInformation()->FileName(), problem);
    // An empty result means that no folder could be made, and problem then holds the reason. Going
    // on would extract to an empty path.
    if (destination.isEmpty()) {
      Say(tr("Failed to extract file.") + u'\n' + problem, tr("Error"), Icon::Error);
      return false;
    }
  }
  // A file that is in the way is replaced only when the user says so.
  if (!FRunner->Extract(destination, nullptr, true)) return false;
  // Files left out at the replace question do not make the extraction fail, so they are reported
  // separately and the result stays true.
  const QString skipped = FSession.Replace().SkippedLine();
  if (!skipped.isEmpty()) Say(skipped, tr("Information"), Icon::Information);
  return true;
}

int ActionWindow::Run(Action Kind, const QString& Archive) {
  const QString path = QFileInfo(Archive).absoluteFilePath();
  setWindowTitle(Title(Kind) + QStringLiteral(": ") + VisibleName(QFileInfo(path).fileName()));
  ui.ProgressPanel->show();
  show();
  // The steps stop at the first failure. The middle test catches a close requested during a
  // listing that still ended well, so the action is not started.
  const bool done = Open(path) && !FCloseRequested && Execute(Kind, path);
  FCloseRequested = false;
  close();
  return done ? 0 : 1;
}
