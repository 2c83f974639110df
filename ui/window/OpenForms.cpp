#include "OpenForms.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QCoreApplication>
#include <QMenuBar>
#include <QStatusBar>

#include "ArchiveDropTarget.h"
#include "ArchiveStatusBar.h"
#include "BusyScope.h"
#include "ComicMode.h"
#include "CommandRunner.h"
#include "DesignPixels.h"
#include "EntryFilterField.h"
#include "EntryOpenMenu.h"
#include "EntryProxyModel.h"
#include "ExtraMenus.h"
#include "FileListModel.h"
#include "FolderPane.h"
#include "FolderTreeModel.h"
#include "ForgetPasswordItem.h"
#include "HelpMenu.h"
#include "MemoryCeiling.h"
#include "MenuShortcutsFirst.h"
#include "NameEncodingMenu.h"
#include "NestedArchives.h"
#include "OpenFolderSetting.h"
#include "PreviewPane.h"
#include "ProgressDisplay.h"
#include "ProgressPercent.h"
#include "RAR_DLL.h"
#include "RowsWithContents.h"
#include "ScreenFit.h"
#include "SortOrderCycle.h"
#include "StopKey.h"
#include "VisibleName.h"
#include "WindowLayout.h"
#include "WindowPanes.h"
#include "WindowTitle.h"
#include "LocationColumn.h"

const char* const HomePageAddress = QUILLFEN_HOME_PAGE;

namespace {

using Icon = DialogService::Icon;

}  // namespace

int TOpenForm::Scaled(int Pixels) { return DesignPixels(Pixels); }

TOpenForm::TOpenForm(DialogService& Dialogs, QWidget* parent)
    : QMainWindow(parent), PopupMenu(nullptr), FDialogs(Dialogs), FSession(FRAR, Dialogs, FPasswords, this) {
  ui.setupUi(this);
  setCentralWidget(ui.ClientArea);
  setMenuBar(ui.MainMenu);
  ui.ProgressPanel->hide();
  ui.ClientArea->installEventFilter(this);
  FProgress = std::make_unique<ProgressDisplay>(ProgressDisplay::Widgets{
      ui.ProgressPanel, ui.ArchiveLabel, ui.FileLabel, ui.SingleBar, ui.OverallBar, ui.CancelButton});
  FStatus = std::make_unique<ArchiveStatusBar>(this);
  FSetBusy = [this](bool Running) { SetBusy(Running); };
  // Esc stops a running test or extraction, as Abort does, whatever has the
  // focus; only then, so that Esc otherwise reaches the filter field.
  new StopKey(*this, [this] { return FBusy; }, [this] { CancelButtonClick(); });

  FExtraMenus = std::make_unique<ExtraMenus>(this, ui, [this](const QString& path) { OpenArchive(path); });
  FPanes = new WindowPanes({this, ui.ClientArea, ui.ListView, FExtraMenus.get(), &FDialogs, &FPasswords,
                            [this] { return FBusy; }});
  connect(FPanes, &WindowPanes::LayoutChanged, this, &TOpenForm::LayOutClientArea);
  FModel = FPanes->Model();
  FFolderTree = FPanes->FolderTree();
  FProxy = FPanes->Proxy();
  FSortCycle = FPanes->Sorting();
  FFilterField = FPanes->Filter();
  FPreview = FPanes->Preview();
  FFolders = FPanes->Folders();
  FComic = FPanes->Comic();
  FRunner = std::make_unique<CommandRunner>(
      CommandRunner::Parts{this, &ui, &FDialogs, &FRAR, &FSession, &FMemory, FProgress.get(), FStatus.get(), &FStaging,
                           FModel},
      CommandRunner::Hooks{FSetBusy, [this] { return FCloseRequested; }, [this] { FormResize(); },
                           [this](const QString& Text, const QString& Caption, Icon Kind) {
                             Message(Text, Caption, Kind);
                           }});
  ConnectList();
  ConnectNestedArchives();
  ConnectCommands();
  // The progress panel stays above the panes beside the list.
  ui.ProgressPanel->raise();

  // The client area keeps its designed size below the bars.
  resize(Scaled(DesignClientWidth), Scaled(DesignClientHeight) + menuBar()->sizeHint().height() +
                                        FExtraMenus->ToolBarHeight() + statusBar()->sizeHint().height());
  WindowLayout::Restore(*this, *ui.ListView->header(), *FSortCycle);
  FPanes->Location()->Apply();
  FitOnScreen(*this);
  FPanes->KeepNameReadable();
  FormCreate();
  UpdateCommands();
}

void TOpenForm::ConnectList() {
  // Double-click or Enter opens an entry; rows dragged out are extracted
  // and handed over as files.
  connect(ui.ListView, &QAbstractItemView::activated, this,
          [this](const QModelIndex& index) {
            const int row = FProxy->mapToSource(index).row();
            // A folder row enters the folder while the tree shows.
            if (!FFolders->Enter(row)) OpenEntry(row);
          });
  ui.ListView->setDragEnabled(true);
  ui.ListView->setDragDropMode(QAbstractItemView::DragOnly);
  ui.ListView->setDefaultDropAction(Qt::CopyAction);
  FProxy->SetFileProvider([this](const QList<int>& rows) { return StageRows(rows); });
  new ArchiveDropTarget(this, [this](const QString& path) { OpenArchive(path); });

  PopupMenu = new QMenu(this);
  PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
  FOpenMenu = new EntryOpenMenu(*PopupMenu, *ui.ListView, *FProxy, *FModel, FDialogs,
                                [this](const QList<int>& rows) { return StageRows(rows); });
  PopupMenu->addSeparator();
  PopupMenu->addAction(ui.OpenMenuItem1);
  PopupMenu->addSeparator()->setObjectName(QStringLiteral("PopupLine1MenuItem"));
  PopupMenu->addAction(ui.ExtractSelectedMenuItem1);
  PopupMenu->addAction(ui.ExtractAllMenuItem1);
  PopupMenu->addSeparator()->setObjectName(QStringLiteral("PopupLine2MenuItem"));
  PopupMenu->addAction(ui.TestArchiveMenuItem1);
  PopupMenu->addAction(ui.ArchiveInformationMenuItem1);
  connect(ui.ListView, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu->popup(ui.ListView->viewport()->mapToGlobal(at)); });
  connect(ui.ListView->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    FStatus->ShowSelection(*FModel, SelectedSourceRows());
    FPreview->ShowSelection(*FModel, SelectedSourceRows());
    UpdateCommands();
  });

  FComic->PrepareMemory = [this] {
    FMemory.Prepare(*FRAR, FDialogs, this);
    return FRAR->MaxMemoryMiB();
  };
  FComic->LibraryName = [this] { return FRAR->DllName(); };
  FComic->NameEncoding = [this] { return FRAR->NameEncoding(); };
  FComic->CurrentRow = [this] { return FOpenMenu->CurrentFileRow(); };
}

void TOpenForm::ConnectCommands() {
  const std::pair<QAction*, void (TOpenForm::*)()> bindings[] = {
      {ui.OpenMenuItem, &TOpenForm::OpenMenuItemClick},
      {ui.OpenMenuItem1, &TOpenForm::OpenMenuItemClick},
      {ui.ExtractSelectedMenuItem, &TOpenForm::ExtractSelectedMenuItemClick},
      {ui.ExtractSelectedMenuItem1, &TOpenForm::ExtractSelectedMenuItemClick},
      {ui.ExtractAllMenuItem, &TOpenForm::ExtractAllMenuItemClick},
      {ui.ExtractAllMenuItem1, &TOpenForm::ExtractAllMenuItemClick},
      {ui.TestMenuItem, &TOpenForm::TestMenuItemClick},
      {ui.TestArchiveMenuItem1, &TOpenForm::TestMenuItemClick},
      {ui.ArchiveInformationMenuItem, &TOpenForm::ArchiveInformationMenuItemClick},
      {ui.ArchiveInformationMenuItem1, &TOpenForm::ArchiveInformationMenuItemClick},
      {ui.ExitMenuItem, &TOpenForm::ExitMenuItemClick},
      {ui.HomePageMenuItem, &TOpenForm::HomePageMenuItemClick},
      {ui.AboutMenuItem, &TOpenForm::AboutMenuItemClick},
  };
  for (const auto& [action, handler] : bindings) connect(action, &QAction::triggered, this, handler);
  ui.HomePageMenuItem->setVisible(*HomePageAddress != '\0');
  connect(ui.CancelButton, &QPushButton::clicked, this, &TOpenForm::CancelButtonClick);
  // The menu's shortcuts reach their commands also from the filter field.
  new MenuShortcutsFirst({ui.OpenMenuItem, ui.ExtractSelectedMenuItem, ui.ExtractAllMenuItem, ui.TestMenuItem,
                          ui.ArchiveInformationMenuItem, ui.ExitMenuItem},
                         FFilterField);
  new HelpMenu(this, ui.HelpMenuItem, FDialogs);
  FExtraMenus->AddEditMenu(ui.ListView);
  FNameEncoding = new NameEncodingMenu(FExtraMenus->ViewMenu(), this);
  FNameEncoding->Reread = [this] { OpenArchive(FNameEncoding->CurrentArchive()); };
  FForgetPassword = new ForgetPasswordItem(*ui.FileMenuItem, ui.ArchiveInformationMenuItem, [this] {
    if (FBusy || !FArchiveListed) return;
    const QString said = FSession.Keyring().Forget(*FRAR);
    FPasswords.Forget();
    Message(said, tr("Information"), Icon::Information);
  });
}

TOpenForm::~TOpenForm() { FormDestroy(); }

void TOpenForm::FormCreate() {
  // Qt paints every widget double-buffered already.
  FRAR = new TRAR(nullptr);
  using namespace std::placeholders;
  FRAR->OnError = std::bind(&TOpenForm::HandleError, this, _1, _2, _3);
  FRAR->OnListFile = std::bind(&TOpenForm::AddFileRow, this, _1, _2);
  FRAR->OnNextVolumeRequired = std::bind(&TOpenForm::AskNextVolume, this, _1, _2, _3, _4);
  FRAR->OnPasswordRequired = std::bind(&TOpenForm::AskPassword, this, _1, _2, _3, _4, _5);
  FRAR->OnProgress = std::bind(&TOpenForm::ShowProgress, this, _1, _2, _3, _4, _5, _6);
  FRAR->OnReplace = std::bind(&TOpenForm::ConfirmReplace, this, _1, _2, _3, _4);
  // An entry split over volumes is listed once, with its whole packed size
  // and its real checksum (the last part's), and a missing volume is asked
  // for while listing.
  FRAR->SetReadMultiVolumeToEnd(true);
  FRAR->SetMaxMemoryMiB(kDefaultMaxMemoryMiB);
  // Test and Extract go on past a failed entry, as the command line does;
  // the session tells the entries apart.
  FRAR->SetStopOnFirstError(false);
  FLastFolder = OpenFolderSetting::Load();
}

void TOpenForm::FormDestroy() {
  delete FRAR;
  FRAR = nullptr;
}

bool TOpenForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui.ClientArea && event->type() == QEvent::Resize) LayOutClientArea();
  return QMainWindow::eventFilter(watched, event);
}

void TOpenForm::LayOutClientArea() {
  FPanes->LayOut();
  FormResize();
}

void TOpenForm::FormResize() {
  if (ui.ProgressPanel->isHidden()) return;
  // C++ division truncates toward zero, as the centring wants for a client
  // area smaller than the panel.
  const int top = (ui.ClientArea->height() - ui.ProgressPanel->height()) / 2;
  const int left = (ui.ClientArea->width() - ui.ProgressPanel->width()) / 2;
  if (top != ui.ProgressPanel->y()) ui.ProgressPanel->move(ui.ProgressPanel->x(), top);
  if (left != ui.ProgressPanel->x()) ui.ProgressPanel->move(left, ui.ProgressPanel->y());
}

void TOpenForm::closeEvent(QCloseEvent* event) {
  if (FBusy) {
    // The running operation is stopped first; the window closes when it
    // has returned (see SetBusy).
    FCloseRequested = true;
    if (FRunner->Thread().Running())
      FRunner->Thread().AskStop();
    else
      FRAR->Abort();
    event->ignore();
    return;
  }
  FStaging.Clear();
  FPasswords.Forget();
  WindowLayout::Save(*this, *ui.ListView->header(), *FProxy);
  event->accept();
}

void TOpenForm::ExitMenuItemClick() { close(); }

void TOpenForm::SetBusy(bool Running) {
  FBusy = Running;
  UpdateCommands();
  // A window asked to close while a command ran closes once it has returned.
  if (!Running && FCloseRequested) QMetaObject::invokeMethod(this, [this] { close(); }, Qt::QueuedConnection);
}

void TOpenForm::Message(const QString& Text, const QString& Caption, DialogService::Icon Kind) {
  FDialogs.messageBox(this, Text, Caption, Kind);
  // The keys go on working on the rows, not in whatever field comes first.
  ui.ListView->setFocus(Qt::OtherFocusReason);
}

void TOpenForm::Failure(const QString& Text, const QString& After) {
  const QString cause = FSession.CauseLine();
  QString text = cause.isEmpty() ? Text : Text + u'\n' + cause;
  if (!After.isEmpty()) text += u'\n' + After;
  Message(text, tr("Error"), Icon::Error);
}

void TOpenForm::OpenMenuItemClick() {
  if (FBusy) return;
  // The archive kinds first, the later volumes of a split archive by
  // either naming; all files lets renamed and JPEG-prefixed archives be
  // chosen too.
  const QString path = FDialogs.openFileName(this, FLastFolder,
                                             {tr("rar archives (*.rar)"), tr("sfx rar archives (*.exe)"),
                                              tr("comic book archives (*.cbr)"),
                                              tr("volumes of split archives (*.r[0-9][0-9] *.part*.rar)"),
                                              tr("All files (*)")},
                                             QStringLiteral("rar"));
  if (path.isEmpty()) return;
  OpenArchive(path);
}

void TOpenForm::OpenArchive(const QString& Path) {
  if (FBusy || Path.isEmpty()) return;
  const QString previous = FArchiveListed ? QString::fromStdString(FRAR->ArchiveInformation()->FileName()) : QString();
  FReopen.Keep(FPasswords.Kept());
  if (ListArchive(Path) || previous.isEmpty() || FCloseRequested) {
    FReopen.Forget();
    return;
  }
  // A failed open keeps the archive that was open: it is read again, with
  // the passwords given for it.
  FReopen.Arm();
  ListArchive(previous);
  FReopen.Forget();
}

bool TOpenForm::ListArchive(const QString& Path) {
  // The archive is read through the library by its absolute path, so the
  // remembered folder is a real one also for a relative command-line path.
  const QString path = QFileInfo(Path).absoluteFilePath();
  FStaging.Clear();
  FComic->ArchiveClosed();
  FSession.StartListing();
  // Passwords belong to the archive they were given for (the one that was
  // open gets its own back when it is read again).
  FPasswords.Forget();
  FReopen.HandTo(FPasswords);
  FArchiveListed = false;
  FPreview->SetArchive(QString(), 0, FRAR->DllName());

  FRAR->SetNameEncoding(FNameEncoding->EncodingFor(path));
  const BusyScope busy(FSetBusy);
  bool opened = false;
  {
    // The listing runs on the command thread: its rows reach the view in
    // batches as they are read.
    const auto list = [this, &path] { return FRAR->OpenFile(path.toStdU16String()); };
    FModel->Clear();
    opened = FRunner->RunOnWorker(list);
    // A wrong password for the headers is asked again rather than ending
    // the open; cancelling the prompt ends it.
    while (!opened && !FCloseRequested && FSession.ListAgainAfterWrongHeaderPassword()) {
      FModel->Clear();
      opened = FRunner->RunOnWorker(list);
    }
  }
  FSession.ListingFinished(opened);
  if (FCloseRequested) return true;
  // A listing that broke off after some entries keeps them: they can be
  // tested and extracted, as on the command line.
  const bool rescued =
      !opened && MayGoOnAfterListing(*FRAR, {false, FRAR->ArchiveInformation()->Volumes() == 0, false, false});
  FNameEncoding->ArchiveOpened(opened || rescued ? path : QString());
  if (!opened && !rescued) {
    FSession.OpenFailed(path);
    FStatus->ShowArchive(QString(), *FModel);
    FFolderTree->SetArchiveName(QString());
    setWindowTitle(ArchiveWindowTitle({}));
    Failure(tr("Error opening file."));
    return false;
  }
  if (rescued)
    Failure(tr("Error opening file."), tr("The entries listed before the fault can still be tested and extracted."));
  FStatus->ShowArchive(path, *FModel);
  FFolderTree->SetArchiveName(QFileInfo(path).fileName());
  setWindowTitle(ArchiveWindowTitle({QFileInfo(path).fileName()}));
  FArchiveListed = true;
  FComic->ArchiveListed(path, *FModel);
  FPreview->SetArchive(path, FMemory.Ceiling(*FRAR), FRAR->DllName(), FRAR->NameEncoding());
  // An archive opened from an entry lives in a private folder: it is no
  // recent archive, and extraction still starts at the outer one's folder.
  if (!FNested->Listing()) {
    FNested->Forget();
    FExtraMenus->ArchiveOpened(path);
    FLastFolder = path.left(path.lastIndexOf(u'/') + 1);  // with its last delimiter
    OpenFolderSetting::Save(FLastFolder);
  }
  const QString notice =
      MissingVolumeNotice::AfterListing(*FRAR->ArchiveInformation(), FRAR->EntriesStartingInMissingVolumes());
  if (!notice.isEmpty()) Message(notice, tr("Information"), Icon::Information);
  return true;
}

QList<int> TOpenForm::SelectedSourceRows() const {
  QList<int> rows;
  for (const QModelIndex& index : ui.ListView->selectionModel()->selectedRows())
    rows << FProxy->mapToSource(index).row();
  return rows;
}

void TOpenForm::UpdateCommands() {
  const bool ready = !FBusy && FArchiveListed;
  const bool selected = ready && ui.ListView->selectionModel()->hasSelection();
  for (QAction* action : {ui.ExtractAllMenuItem, ui.ExtractAllMenuItem1, ui.TestMenuItem, ui.TestArchiveMenuItem1,
                          ui.ArchiveInformationMenuItem, ui.ArchiveInformationMenuItem1})
    action->setEnabled(ready);
  FForgetPassword->SetEnabled(ready);
  ui.ExtractSelectedMenuItem->setEnabled(selected);
  ui.ExtractSelectedMenuItem1->setEnabled(selected);
  FComic->SetCommandsReady(ready);
  FOpenMenu->Update(selected);
}

void TOpenForm::AddFileRow(TRAR* Sender, const TRARFileItem& FileInformation) {
  FRunner->AddRow(Sender, FileInformation);
}

void TOpenForm::ExtractAllMenuItemClick() {
  if (FBusy || !FRAR->ArchiveInformation()->Opened()) return;
  FRunner->ExtractTo(FLastFolder, nullptr);
}

void TOpenForm::ExtractSelectedMenuItemClick() {
  if (FBusy || !FRAR->ArchiveInformation()->Opened()) return;
  const std::vector<std::u16string> names = SelectedEntryNames();
  if (names.empty()) {
    Message(tr("Please select files."), tr("Information"), Icon::Information);
    return;
  }
  FRunner->ExtractTo(FLastFolder, &names);
}

std::vector<std::u16string> TOpenForm::SelectedEntryNames() const {
  // A selected folder brings everything below it.
  return NamesOfRows(*FModel, RowsWithContents(*FModel, SelectedSourceRows()));
}

QList<QUrl> TOpenForm::StageRows(const QList<int>& SourceRows) {
  if (FBusy || SourceRows.isEmpty() || !FRAR->ArchiveInformation()->Opened()) return {};
  return FRunner->StageRows(SourceRows);
}

void TOpenForm::OpenEntry(int SourceRow) {
  if (FNested->OpenIfArchive(SourceRow)) return;
  FOpenMenu->Open(SourceRow);
}

void TOpenForm::ConnectNestedArchives() {
  NestedArchives::Hooks hooks;
  hooks.Idle = [this] { return !FBusy; };
  hooks.Stage = [this](int row) {
    const QList<QUrl> staged = StageRows({row});
    return staged.isEmpty() ? QString() : staged.front().toLocalFile();
  };
  hooks.List = [this](const QString& path) {
    OpenArchive(path);
    return FArchiveListed &&
           QString::fromStdString(FRAR->ArchiveInformation()->FileName()) == QFileInfo(path).absoluteFilePath();
  };
  FNested = new NestedArchives(*this, FRAR, *FModel, *FFolders->PathBar(), std::move(hooks));
  FFolders->UpFromTop = [this] { FNested->Back(); };
}

void TOpenForm::TestMenuItemClick() {
  if (FBusy || !FRAR->ArchiveInformation()->Opened()) return;
  FRunner->Test();
}

void TOpenForm::ArchiveInformationMenuItemClick() {
  if (FBusy || !FRAR->ArchiveInformation()->Opened()) return;
  Message(ArchiveInformationText(*FRAR->ArchiveInformation(), *FModel), tr("Archive Information"),
          Icon::Information);
}

void TOpenForm::AboutMenuItemClick() {
  // A build without a home page (the default) names none.
  const QString homePage = QString::fromUtf8(HomePageAddress);
  Message(HelpMenu::AboutText(LibraryInterfaceVersion(FRAR->DllName()), homePage), tr("About"), Icon::Information);
}

void TOpenForm::HomePageMenuItemClick() {
  if (*HomePageAddress != '\0') FDialogs.shellOpen(QString::fromUtf8(HomePageAddress));
}

void TOpenForm::ShowProgress(TRAR* Sender, const std::u16string& FileName, uint64_t ArchiveBytesTotal,
                             uint64_t ArchiveBytesDone, uint64_t FileBytesTotal, uint64_t FileBytesDone) {
  FRunner->Progress(Sender, FBusy, FileName, ArchiveBytesTotal, ArchiveBytesDone, FileBytesTotal, FileBytesDone);
}

bool TOpenForm::StopIfAsked(TRAR* Sender) { return FRunner->StopIfAsked(Sender); }

void TOpenForm::CancelButtonClick() {
  // A command on the command thread stops at the component's next event
  // (StopIfAsked).
  if (FRunner->Thread().Running()) {
    FRunner->Thread().AskStop();
  } else {
    FSession.StoppedByUser();
    FRAR->Abort();
  }
  if (!ui.ProgressPanel->isHidden()) ui.ProgressPanel->hide();
}

void TOpenForm::HandleError(TRAR* Sender, int32_t ErrorCode, TRAROperation Kind) {
  FRunner->Error(Sender, ErrorCode, Kind);
}

// The questions block the command thread, not the window, while the user
// answers; a command the user stopped asks nothing more.
void TOpenForm::ConfirmReplace(TRAR* Sender, const TRARReplaceData& ExistingData, const TRARReplaceData& NewData,
                               TRARReplace& Action) {
  FRunner->Ask(Sender, [&] { Action = FSession.ConfirmReplace(ExistingData, NewData); }, [&] { Action = rrCancel; });
}

void TOpenForm::AskNextVolume(TRAR* Sender, const std::string& requiredFileName, std::string& newFileName,
                              bool& Cancel) {
  FRunner->Ask(Sender, [&] { Cancel = !FSession.AskNextVolume(requiredFileName, newFileName); },
               [&] { Cancel = true; });
}

void TOpenForm::AskPassword(TRAR* Sender, bool HeaderPassword, const std::string& FileName, std::string& NewPassword,
                            bool& Cancel) {
  FRunner->Ask(
      Sender,
      [&] {
        Cancel = !FSession.AskPassword(HeaderPassword, FileName, NewPassword);
        ui.ListView->setFocus(Qt::OtherFocusReason);
      },
      [&] { Cancel = true; });
}
