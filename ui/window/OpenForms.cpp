#include "OpenForms.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QLocale>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>

#include "ArchiveDropTarget.h"
#include "ArchiveStatusBar.h"
#include "ComicMode.h"
#include "DestinationFolder.h"
#include "EntryFilterField.h"
#include "EntryOpenMenu.h"
#include "ExtraMenus.h"
#include "EntryProxyModel.h"
#include "FileListModel.h"
#include "FolderDlgs.h"
#include "FolderPane.h"
#include "FolderTreeModel.h"
#include "MenuShortcutsFirst.h"
#include "NameEncodingMenu.h"
#include "NewArchiveFolder.h"
#include "MemoryCeiling.h"
#include "OpenFolderSetting.h"
#include "PreviewPane.h"
#include "RowsWithContents.h"
#include "ScreenFit.h"
#include "SortOrderCycle.h"
#include "StagedRows.h"
#include "StopKey.h"
#include "ProgressDisplay.h"
#include "ProgressPercent.h"
#include "TextFormat.h"
#include "VisibleName.h"
#include "WindowLayout.h"
#include "DesignPixels.h"
#include "WindowPanes.h"

const char* const HomePageAddress = QUILLFEN_HOME_PAGE;

namespace {

using Icon = DialogService::Icon;

// Everything up to and including the last path delimiter.
QString FolderPart(const QString& Path) { return Path.left(Path.lastIndexOf(u'/') + 1); }

// Hides the progress panel however a command ends (after its result box).
struct PanelHider {
  QWidget* Panel;
  ~PanelHider() {
    if (!Panel->isHidden()) Panel->hide();
  }
};

}  // namespace

// Marks an archive operation as running for as long as it lives. When the
// window was asked to close meanwhile, it closes once the command returns.
class TOpenForm::Operation {
 public:
  explicit Operation(TOpenForm& Form) : FForm(Form) {
    FForm.FBusy = true;
    FForm.UpdateCommands();
  }
  ~Operation() {
    FForm.FBusy = false;
    FForm.UpdateCommands();
    if (FForm.FCloseRequested) {
      TOpenForm* form = &FForm;
      QMetaObject::invokeMethod(form, [form] { form->close(); }, Qt::QueuedConnection);
    }
  }
  Operation(const Operation&) = delete;
  Operation& operator=(const Operation&) = delete;

 private:
  TOpenForm& FForm;
};

int TOpenForm::Scaled(int Pixels) { return DesignPixels(Pixels); }

TOpenForm::TOpenForm(DialogService& Dialogs, QWidget* parent)
    : QMainWindow(parent), PopupMenu(nullptr), FDialogs(Dialogs), FSession(FRAR, Dialogs, FPasswords, this) {
  ui.setupUi(this);
  setCentralWidget(ui.ClientArea);
  setMenuBar(ui.MainMenu);
  ui.ProgressPanel->hide();
  ui.ClientArea->installEventFilter(this);
  FProgress = std::make_unique<ProgressDisplay>(ProgressDisplay::Widgets{
      ui.ProgressPanel, ui.ArchiveLabel, ui.FileLabel, ui.SingleBar, ui.OverallBar});
  FStatus = std::make_unique<ArchiveStatusBar>(this);
  // Esc stops a running test or extraction, as Abort does.
  // Enabled only then, so that Esc otherwise reaches the filter field.
  FStopShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  FStopShortcut->setContext(Qt::WindowShortcut);
  FStopShortcut->setEnabled(false);
  connect(FStopShortcut, &QShortcut::activated, this, [this] {
    if (FBusy) CancelButtonClick();
  });
  // ... and it does so whatever had the focus.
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
  ConnectList();
  ConnectCommands();
  // The progress panel stays above the panes beside the list.
  ui.ProgressPanel->raise();

  // The client area keeps its designed size below the bars.
  resize(Scaled(DesignClientWidth), Scaled(DesignClientHeight) + menuBar()->sizeHint().height() +
                                        FExtraMenus->ToolBarHeight() + statusBar()->sizeHint().height());
  WindowLayout::Restore(*this, *ui.ListView->header(), *FSortCycle);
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
  new MenuShortcutsFirst({ui.OpenMenuItem, ui.ExtractAllMenuItem, ui.TestMenuItem, ui.ArchiveInformationMenuItem},
                         FFilterField);
  FNameEncoding = new NameEncodingMenu(FExtraMenus->ViewMenu(), this);
  FNameEncoding->Reread = [this] { OpenArchive(FNameEncoding->CurrentArchive()); };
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
    // has returned (see Operation).
    FCloseRequested = true;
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

void TOpenForm::Message(const QString& Text, const QString& Caption, DialogService::Icon Kind) {
  FDialogs.messageBox(this, Text, Caption, Kind);
  // The keys go on working on the rows, not in whatever field comes first.
  ui.ListView->setFocus(Qt::OtherFocusReason);
}

void TOpenForm::Failure(const QString& Text, const QString& After) {
  const QString cause = FSession.CauseLine();
  QString text = cause.isEmpty() ? Text : Text + u'\n' + cause;
  if (!After.isEmpty()) text += u'\n' + After;
  Message(text, QStringLiteral("Error"), Icon::Error);
}

void TOpenForm::ShowReport(const CommandReport& Report, const QString& Folder) {
  if (Report.OfferOpenFolder && !Folder.isEmpty()) {
    if (FDialogs.messageBoxWithAction(this, Report.Text, Report.Caption, Report.Icon, QStringLiteral("Open Folder")))
      FDialogs.shellOpen(Folder);
    ui.ListView->setFocus(Qt::OtherFocusReason);
    return;
  }
  Message(Report.Text, Report.Caption, Report.Icon);
}

void TOpenForm::OpenMenuItemClick() {
  if (FBusy) return;
  // The archive kinds first; all files and comic books let volumes, renamed
  // and JPEG-prefixed archives be chosen too.
  const QString path = FDialogs.openFileName(this, FLastFolder,
                                             {QStringLiteral("rar archives (*.rar)"),
                                              QStringLiteral("sfx rar archives (*.exe)"),
                                              QStringLiteral("comic book archives (*.cbr)"),
                                              QStringLiteral("All files (*)")},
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
  Operation operation(*this);
  bool opened = false;
  {
    // The rows reach the view in one insertion when the listing ends, also
    // when it ends early.
    const FileListModel::BatchUpdate update(*FModel);
    FModel->Clear();
    opened = FRAR->OpenFile(path.toStdU16String());
    // A wrong password for the headers is asked again rather than ending
    // the open; cancelling the prompt ends it. (Headers that fail after
    // some entries were read are damaged, not locked with another password.)
    while (!opened && !FCloseRequested && FPasswords.HeaderPasswordGiven() && FSession.Cause().Code() == ERAR_BAD_DATA &&
           FRAR->ArchiveInformation()->TotalFiles() == 0) {
      FPasswords.HeaderPasswordWasWrong();
      FSession.StartListing(true);
      FModel->Clear();
      opened = FRAR->OpenFile(path.toStdU16String());
    }
  }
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
    Failure(QStringLiteral("Error opening file."));
    return false;
  }
  if (rescued)
    Failure(QStringLiteral("Error opening file."),
            QStringLiteral("The entries listed before the fault can still be tested and extracted."));
  FStatus->ShowArchive(path, *FModel);
  FFolderTree->SetArchiveName(QFileInfo(path).fileName());
  FArchiveListed = true;
  FComic->ArchiveListed(path, *FModel);
  FPreview->SetArchive(path, FMemory.Ceiling(*FRAR), FRAR->DllName(), FRAR->NameEncoding());
  FExtraMenus->ArchiveOpened(path);
  FLastFolder = FolderPart(path);
  OpenFolderSetting::Save(FLastFolder);
  const QString notice =
      MissingVolumeNotice::AfterListing(*FRAR->ArchiveInformation(), FRAR->EntriesStartingInMissingVolumes());
  if (!notice.isEmpty()) Message(notice, QStringLiteral("Information"), Icon::Information);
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
  ui.ExtractSelectedMenuItem->setEnabled(selected);
  ui.ExtractSelectedMenuItem1->setEnabled(selected);
  FComic->SetCommandsReady(ready);
  FOpenMenu->Update(selected);
  FStopShortcut->setEnabled(FBusy);
}

void TOpenForm::AddFileRow(TRAR*, const TRARFileItem& FileInformation) { FModel->Append(FileInformation); }

void TOpenForm::ExtractAllMenuItemClick() {
  if (FBusy || !FRAR->ArchiveInformation()->Opened()) return;
  ExtractTo(nullptr);
}

void TOpenForm::ExtractSelectedMenuItemClick() {
  if (FBusy || !FRAR->ArchiveInformation()->Opened()) return;
  const std::vector<std::u16string> names = SelectedEntryNames();
  if (names.empty()) {
    Message(QStringLiteral("Please select files."), QStringLiteral("Information"), Icon::Information);
    return;
  }
  ExtractTo(&names);
}

void TOpenForm::ExtractTo(const std::vector<std::u16string>* Files) {
  PanelHider hidePanel{ui.ProgressPanel};
  if (FolderDlg == nullptr) return;
  FolderDlg->ui.FolderEdit->setText(FLastFolder);
  const bool confirmed = FDialogs.execDialog(*FolderDlg) == QDialog::Accepted;
  ui.ListView->setFocus(Qt::OtherFocusReason);
  if (!confirmed) return;
  FLastFolder = FolderDlg->ui.FolderEdit->text();
  QString destination = FLastFolder;
  if (FolderDlg->NewFolderCheckBox->isChecked()) {
    QString problem;
    destination = MakeNewArchiveFolder(FLastFolder, FRAR->ArchiveInformation()->FileName(), problem);
    if (destination.isEmpty()) {
      Message(QStringLiteral("Failed to extract file.\n") + problem, QStringLiteral("Error"), Icon::Error);
      return;
    }
  }
  if (!RunExtraction(destination, Files, true)) return;
  const QString skipped = FSession.Replace().SkippedLine();
  Message(QStringLiteral("Extract the file has been successfully") + (skipped.isEmpty() ? QString() : u'\n' + skipped),
          QStringLiteral("Information"), Icon::Information);
  if (FolderDlg->ui.OpenFolderCheckBox->isChecked()) FDialogs.shellOpen(destination);
}

bool TOpenForm::RunExtraction(const QString& Destination, const std::vector<std::u16string>* Files,
                              bool AskBeforeReplacing) {
  // (The component itself refuses an empty destination.)
  if (const QString problem = Destination.isEmpty() ? QString() : PrepareDestinationFolder(Destination);
      !problem.isEmpty()) {
    Message(QStringLiteral("Failed to extract file.\n") + problem, QStringLiteral("Error"), Icon::Error);
    return false;
  }
  FMemory.Prepare(*FRAR, FDialogs, this);
  Operation operation(*this);
  FSession.StartExtraction(Destination, AskBeforeReplacing);
  ui.ProgressPanel->show();
  ui.ProgressPanel->raise();  // also over the comic reader
  FormResize();
  FProgress->Start();
  const bool extracted = FRAR->Extract(Destination.toStdString(), true, Files);
  FSession.Finish();
  FProgress->Finish();
  if (FCloseRequested) return false;
  // The result box stands alone, not over a panel that no longer moves.
  if (!extracted) ui.ProgressPanel->hide();
  if (!extracted)
    ShowReport(ExtractionReport(FSession.Run(), FSession.Facts(false), Destination, FSession.Replace().Skipped()),
               Destination);
  return extracted;
}

std::vector<std::u16string> TOpenForm::SelectedEntryNames() const {
  // A selected folder brings everything below it.
  return NamesOfRows(*FModel, RowsWithContents(*FModel, SelectedSourceRows()));
}

QList<QUrl> TOpenForm::StageRows(const QList<int>& SourceRows) {
  if (FBusy || SourceRows.isEmpty() || !FRAR->ArchiveInformation()->Opened()) return {};
  const QString folder = FStaging.Path();
  if (folder.isEmpty()) {
    Message(QStringLiteral("Failed to extract file.\nNo private temporary folder can be made in \"") +
                QDir::tempPath() + QStringLiteral("\"."),
            QStringLiteral("Error"), Icon::Error);
    return {};
  }
  const std::vector<std::u16string> names = NamesOfRows(*FModel, RowsWithContents(*FModel, SourceRows));
  {
    PanelHider hidePanel{ui.ProgressPanel};
    // The private folder is the window's own: what is there is replaced.
    if (!RunExtraction(folder, &names, false)) return {};
  }
  FStaging.DropExecutableBits();
  QStringList refused;
  const QList<QUrl> urls = StagedRowUrls(folder, *FModel, SourceRows, refused);
  if (!refused.isEmpty())
    Message(QStringLiteral("Not handed to the desktop:\n") + refused.join(u'\n'), QStringLiteral("Information"),
            Icon::Information);
  return urls;
}

void TOpenForm::OpenEntry(int SourceRow) { FOpenMenu->Open(SourceRow); }

void TOpenForm::TestMenuItemClick() {
  if (FBusy || !FRAR->ArchiveInformation()->Opened()) return;
  bool tested = false;
  FMemory.Prepare(*FRAR, FDialogs, this);
  {
    Operation operation(*this);
    FSession.StartTest();
    FProgress->Start();
    FTesting = true;
    tested = FRAR->Test();
    FSession.Finish();
    FTesting = false;
    FProgress->Finish();
    FStatus->EndTesting();
    if (FCloseRequested) return;
  }
  ShowReport(TestReport(FSession.Run(), FSession.Facts(tested)), QString());
}

void TOpenForm::ArchiveInformationMenuItemClick() {
  if (!FRAR->ArchiveInformation()->Opened()) return;
  const TRARArchiveInformation& info = *FRAR->ArchiveInformation();
  QString report = QString::fromStdString(
      textformat::ArchiveInformationReport(info, QLocale::system().decimalPoint().toStdString()));
  const FileListModel::Totals totals = FModel->Summary();
  report = WithFileAndFolderCounts(report, info.TotalFiles(), totals.Files, totals.Folders);
  Message(VisibleReport(report, QString::fromStdString(info.FileName())), QStringLiteral("Archive Information"),
          Icon::Information);
}

void TOpenForm::AboutMenuItemClick() {
  // A build without a home page (the default) names none.
  const QString homePage = QString::fromUtf8(HomePageAddress);
  Message(QStringLiteral("Quillfen") +
              (homePage.isEmpty() ? QString() : QStringLiteral("\r\n\r\n\r\nHome page: \t") + homePage),
          QStringLiteral("About"), Icon::Information);
}

void TOpenForm::HomePageMenuItemClick() {
  if (*HomePageAddress != '\0') FDialogs.shellOpen(QString::fromUtf8(HomePageAddress));
}

void TOpenForm::ShowProgress(TRAR*, const std::u16string& FileName, uint64_t ArchiveBytesTotal,
                             uint64_t ArchiveBytesDone, uint64_t FileBytesTotal, uint64_t FileBytesDone) {
  if (FBusy) FSession.ProgressOf(FileName);
  if (!FProgress->Take({FileName, ArchiveBytesTotal, ArchiveBytesDone, FileBytesTotal, FileBytesDone})) return;
  // Test runs without the panel: the status bar says where it is.
  if (FTesting)
    FStatus->ShowTesting(VisibleName(QString::fromStdU16String(FileName)),
                         BarPosition(ArchiveBytesDone, ArchiveBytesTotal));
  QCoreApplication::processEvents();
}

void TOpenForm::CancelButtonClick() {
  FSession.StoppedByUser();
  FRAR->Abort();
  if (!ui.ProgressPanel->isHidden()) ui.ProgressPanel->hide();
}

void TOpenForm::HandleError(TRAR*, int32_t ErrorCode, TRAROperation Kind) { FSession.ErrorReported(ErrorCode, Kind); }

void TOpenForm::ConfirmReplace(TRAR*, const TRARReplaceData& ExistingData, const TRARReplaceData& NewData,
                               TRARReplace& Action) {
  Action = FSession.ConfirmReplace(ExistingData, NewData);
}

void TOpenForm::AskNextVolume(TRAR*, const std::string& requiredFileName, std::string& newFileName, bool& Cancel) {
  Cancel = !FSession.AskNextVolume(requiredFileName, newFileName);
}

void TOpenForm::AskPassword(TRAR*, bool HeaderPassword, const std::string& FileName, std::string& NewPassword,
                            bool& Cancel) {
  Cancel = !FSession.AskPassword(HeaderPassword, FileName, NewPassword);
  ui.ListView->setFocus(Qt::OtherFocusReason);
}
