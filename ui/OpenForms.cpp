#include "OpenForms.h"

#include <QCloseEvent>
#include <QShortcut>
#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLocale>
#include <QMenuBar>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <algorithm>
#include <cerrno>

#include "ArchiveDropTarget.h"
#include "ArchiveStatusBar.h"
#include "ComicMode.h"
#include "CutTextTooltip.h"
#include "EntryFilterField.h"
#include "EntryOpenMenu.h"
#include "ExtraMenus.h"
#include "EntryProxyModel.h"
#include "FileListModel.h"
#include "FolderDlgs.h"
#include "FolderPane.h"
#include "FolderTreeModel.h"
#include "ListingText.h"
#include "MenuShortcutsFirst.h"
#include "NewArchiveFolder.h"
#include "MemoryCeiling.h"
#include "OpenFolderSetting.h"
#include "preview/PreviewPane.h"
#include "preview/PreviewPlacement.h"
#include "SortOrderCycle.h"
#include "StagedEntry.h"
#include "ProgressDisplay.h"
#include "ProgressPercent.h"
#include "ErrorText.h"
#include "TextFormat.h"
#include "VisibleName.h"
#include "WindowLayout.h"

const char* const HomePageAddress = QUILLFEN_HOME_PAGE;

namespace {

// Column widths at 120 dpi, in the order of FileListModel's columns.
constexpr int DesignColumnWidths[FileListModel::ColumnCount] = {268, 90, 100, 36, 70, 70, 130, 98, 98, 98, 98};

using Icon = DialogService::Icon;

// Everything up to and including the last path delimiter.
QString FolderPart(const QString& Path) { return Path.left(Path.lastIndexOf(u'/') + 1); }

// The name after the last path delimiter, or the whole text.
QString NamePart(const QString& Path) { return Path.mid(Path.lastIndexOf(u'/') + 1); }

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

int TOpenForm::Scaled(int DesignPixels) { return (DesignPixels * 96 + 60) / 120; }

TOpenForm::TOpenForm(DialogService& Dialogs, QWidget* parent)
    : QMainWindow(parent),
      PopupMenu(nullptr),
      FDialogs(Dialogs),
      FModel(new FileListModel(QLocale::system(), this)),
      FFolderTree(new FolderTreeModel(FModel, this)),
      FProxy(new EntryProxyModel(FModel, this)),
      FReplace(Dialogs) {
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

  ui.ListView->setModel(FProxy);
  QHeaderView* header = ui.ListView->header();
  header->setStretchLastSection(false);
  header->setSectionsMovable(true);
  FitColumns();
  // The name takes what the other columns leave; a name too long for it is
  // cut in the middle, so the file name stays visible, and shows whole in
  // a tooltip.
  header->setSectionResizeMode(FileListModel::FileNameColumn, QHeaderView::Stretch);
  ui.ListView->setTextElideMode(Qt::ElideMiddle);
  ui.ListView->setItemDelegate(new CutTextTooltip(ui.ListView));
  FSortCycle = new SortOrderCycle(header, FProxy, this);
  FFilterField = new EntryFilterField(FProxy, this, ui.ListView, ui.ClientArea);
  FPreview = new preview::PreviewPane(FDialogs, FPasswords, [this] { return FBusy; });
  FListArea = preview::PlaceBeside(ui.ListView, FPreview);
  ui.ProgressPanel->raise();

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
  connect(ui.ListView->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    FStatus->ShowSelection(*FModel, SelectedSourceRows());
    FPreview->ShowSelection(*FModel, SelectedSourceRows());
    UpdateCommands();
  });
  connect(ui.CancelButton, &QPushButton::clicked, this, &TOpenForm::CancelButtonClick);
  // The menu's shortcuts reach their commands also from the filter field.
  new MenuShortcutsFirst({ui.OpenMenuItem, ui.ExtractAllMenuItem, ui.TestMenuItem, ui.ArchiveInformationMenuItem},
                         FFilterField);

  FExtraMenus = std::make_unique<ExtraMenus>(this, ui, [this](const QString& path) { OpenArchive(path); });
  FExtraMenus->AddPreviewSwitch(FPreview);
  FFolders = new FolderPane(FModel, FFolderTree, FProxy, ui.ListView, FExtraMenus->FoldersAction(), ui.ClientArea);
  connect(FFolders, &FolderPane::LayoutChanged, this, &TOpenForm::LayOutClientArea);
  FComic = new ComicMode(ui.ClientArea, ui.ListView, FExtraMenus->ViewMenu(), FDialogs, FPasswords);
  FComic->PrepareMemory = [this] {
    FMemory.Prepare(*FRAR, FDialogs, this);
    return FRAR->MaxMemoryMiB();
  };
  FComic->LibraryName = [this] { return FRAR->DllName(); };
  FComic->CurrentRow = [this] { return FOpenMenu->CurrentFileRow(); };
  // The progress panel stays above the panes beside the list.
  ui.ProgressPanel->raise();

  // The client area keeps its designed size below the bars.
  resize(Scaled(DesignClientWidth), Scaled(DesignClientHeight) + menuBar()->sizeHint().height() +
                                        FExtraMenus->ToolBarHeight() + statusBar()->sizeHint().height());
  WindowLayout::Restore(*this, *header, *FSortCycle);
  FormCreate();
  UpdateCommands();
}

TOpenForm::~TOpenForm() { FormDestroy(); }

void TOpenForm::FitColumns() {
  // Each column starts at its designed width, and at least as wide as its
  // caption and, for dates, a full date and time in this locale.
  QHeaderView* header = ui.ListView->header();
  const QFontMetrics headerFont(header->font());
  const QFontMetrics cellFont(ui.ListView->font());
  const int margin = 2 * ui.ListView->style()->pixelMetric(QStyle::PM_HeaderMargin) + 16;
  const QString widestDate =
      listingtext::DateTimeText({2028, 12, 28, 23, 58, 58}, QLocale::system());
  for (int column = 0; column < FileListModel::ColumnCount; ++column) {
    int width = std::max(Scaled(DesignColumnWidths[column]),
                         headerFont.horizontalAdvance(FModel->headerData(column, Qt::Horizontal).toString()) + margin);
    if (column == FileListModel::DateColumn) width = std::max(width, cellFont.horizontalAdvance(widestDate) + margin);
    header->resizeSection(column, width);
  }
}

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
  const QRect area = ui.ClientArea->rect();
  const int filterHeight = FFilterField->sizeHint().height();
  FFilterField->setGeometry(area.x(), area.y(), area.width(), filterHeight);
  const int treeWidth = FFolders != nullptr ? FFolders->Place(area.adjusted(0, filterHeight, 0, 0)) : 0;
  FListArea->setGeometry(area.adjusted(treeWidth, filterHeight, 0, 0));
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

void TOpenForm::Failure(const QString& Text) {
  QString cause = FVolumeNotice.CauseLine(*FRAR);
  if (cause.isEmpty()) cause = FCause.Line();
  Message(cause.isEmpty() ? Text : Text + u'\n' + cause, QStringLiteral("Error"), Icon::Error);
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
  // The archive is read through the library by its absolute path, so the
  // remembered folder is a real one also for a relative command-line path.
  const QString path = QFileInfo(Path).absoluteFilePath();
  FStaging.Clear();
  FComic->ArchiveClosed();
  FCause.Start();
  // Passwords belong to the archive they were given for.
  FPasswords.Forget();
  FArchiveListed = false;
  FPreview->SetArchive(QString(), 0, FRAR->DllName());
  FVolumeNotice.Start();
  FVolumePrompt.Start();

  Operation operation(*this);
  bool opened = false;
  {
    // The rows reach the view in one insertion when the listing ends, also
    // when it ends early.
    struct Update {
      FileListModel* Model;
      explicit Update(FileListModel* M) : Model(M) { Model->BeginUpdate(); }
      ~Update() { Model->EndUpdate(); }
      Update(const Update&) = delete;
      Update& operator=(const Update&) = delete;
    } update(FModel);
    FModel->Clear();
    opened = FRAR->OpenFile(path.toStdU16String());
    // A wrong password for the headers is asked again rather than ending
    // the open; cancelling the prompt ends it. (Headers that fail after
    // some entries were read are damaged, not locked with another password.)
    while (!opened && !FCloseRequested && FPasswords.HeaderPasswordGiven() && FCause.Code() == ERAR_BAD_DATA &&
           FRAR->ArchiveInformation()->TotalFiles() == 0) {
      FPasswords.HeaderPasswordWasWrong();
      FCause.Start();
      FModel->Clear();
      opened = FRAR->OpenFile(path.toStdU16String());
    }
  }
  if (FCloseRequested) return;
  if (!opened) {
    // The component gives no code for a path that is no file at all.
    const QFileInfo file(path);
    const QString shown = QStringLiteral("\"") + VisibleName(path) + u'"';
    if (!FRAR->IsDLLLoaded()) {
      FCause.LibraryMissing(QString::fromStdString(FRAR->DllName()));
    } else if (!file.exists()) {
      FCause.ArchiveProblem(shown + QStringLiteral(" does not exist."));
    } else if (file.isDir()) {
      FCause.ArchiveProblem(shown + QStringLiteral(" is a folder, not an archive."));
    }
    FStatus->ShowArchive(QString(), *FModel);
    FFolderTree->SetArchiveName(QString());
    Failure(QStringLiteral("Error opening file."));
    return;
  }
  FStatus->ShowArchive(path, *FModel);
  FFolderTree->SetArchiveName(QFileInfo(path).fileName());
  FArchiveListed = true;
  FComic->ArchiveListed(path, *FModel);
  FPreview->SetArchive(path, FMemory.Ceiling(*FRAR), FRAR->DllName());
  FExtraMenus->ArchiveOpened(path);
  FLastFolder = FolderPart(path);
  OpenFolderSetting::Save(FLastFolder);
  const QString notice =
      MissingVolumeNotice::AfterListing(*FRAR->ArchiveInformation(), FRAR->EntriesStartingInMissingVolumes());
  if (!notice.isEmpty()) Message(notice, QStringLiteral("Information"), Icon::Information);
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
  const QString skipped = FReplace.SkippedLine();
  Message(QStringLiteral("Extract the file has been successfully") + (skipped.isEmpty() ? QString() : u'\n' + skipped),
          QStringLiteral("Information"), Icon::Information);
  if (FolderDlg->ui.OpenFolderCheckBox->isChecked()) FDialogs.shellOpen(destination);
}

bool TOpenForm::RunExtraction(const QString& Destination, const std::vector<std::u16string>* Files,
                              bool AskBeforeReplacing) {
  FMemory.Prepare(*FRAR, FDialogs, this);
  Operation operation(*this);
  FCause.Start(Destination);
  FPasswords.StartCommand();
  FReplace.Start(AskBeforeReplacing);
  FVolumeNotice.Start(true);
  FVolumePrompt.Start();
  ui.ProgressPanel->show();
  ui.ProgressPanel->raise();  // also over the comic reader
  FormResize();
  FProgress->Start();
  const bool extracted = FRAR->Extract(Destination.toStdString(), true, Files);
  FProgress->Finish();
  if (FCloseRequested) return false;
  if (!extracted) Failure(QStringLiteral("Failed to extract file."));
  return extracted;
}

std::vector<std::u16string> TOpenForm::SelectedEntryNames() const {
  // A selected folder brings everything below it.
  return NamesOf(SelectedRowsWithContents(SelectedSourceRows()));
}

std::vector<int> TOpenForm::SelectedRowsWithContents(QList<int> Rows) const {
  std::vector<int> result;
  std::vector<std::u16string> folders;
  for (int row : Rows) {
    if (FModel->IsFolder(row)) {
      std::u16string folder = FModel->FileNameW(row);
      if (!folder.ends_with(u'/')) folder += u'/';
      folders.push_back(std::move(folder));
    }
    // A folder implied by longer paths is no entry: only what lies below it is.
    if (!FModel->IsImpliedFolder(row)) result.push_back(row);
  }
  if (!folders.empty()) {
    const int count = FModel->EntryRows();
    for (int row = 0; row < count; ++row) {
      const std::u16string name = FModel->FileNameW(row);
      for (const std::u16string& folder : folders)
        if (name.starts_with(folder)) {
          result.push_back(row);
          break;
        }
    }
  }
  std::sort(result.begin(), result.end());
  result.erase(std::unique(result.begin(), result.end()), result.end());
  return result;
}

std::vector<std::u16string> TOpenForm::NamesOf(const std::vector<int>& Rows) const {
  std::vector<std::u16string> names;
  names.reserve(Rows.size());
  for (int row : Rows) names.push_back(FModel->FileNameW(row));
  return names;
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
  const std::vector<std::u16string> names = NamesOf(SelectedRowsWithContents(SourceRows));
  {
    PanelHider hidePanel{ui.ProgressPanel};
    // The private folder is the window's own: what is there is replaced.
    if (!RunExtraction(folder, &names, false)) return {};
  }
  FStaging.DropExecutableBits();
  // The rows themselves are handed over; what lies below a folder goes with
  // it. Only files found where extraction put them, inside the folder.
  QList<QUrl> urls;
  QStringList refused;
  for (int row : SourceRows) {
    const QString name = QString::fromStdU16String(FModel->FileNameW(row));
    bool insideSelectedFolder = false;
    for (int other : SourceRows)
      if (other != row && FModel->IsFolder(other) &&
          name.startsWith(QString::fromStdU16String(FModel->FileNameW(other)) + u'/'))
        insideSelectedFolder = true;
    if (insideSelectedFolder) continue;
    const StagedEntry staged = StagedEntry::Find(folder, FModel->FileNameW(row));
    if (!staged.Path.isEmpty())
      urls << QUrl::fromLocalFile(staged.Path);
    else
      refused << QStringLiteral("\u201C%1\u201D: %2").arg(VisibleName(name), StagedEntry::Reason(staged.Why));
  }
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
    FCause.Start();
    FPasswords.StartCommand();
    FProgress->Start();
    FTesting = true;
    FVolumeNotice.Start();
    FVolumePrompt.Start();
    tested = FRAR->Test();
    FTesting = false;
    FProgress->Finish();
    FStatus->EndTesting();
    if (FCloseRequested) return;
  }
  if (tested)
    Message(QStringLiteral("No error found in this archive."), QStringLiteral("Information"), Icon::Information);
  else
    Failure(QStringLiteral("Archive is damaged."));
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
  if (!FProgress->Take({FileName, ArchiveBytesTotal, ArchiveBytesDone, FileBytesTotal, FileBytesDone})) return;
  // Test runs without the panel: the status bar says where it is.
  if (FTesting)
    FStatus->ShowTesting(VisibleName(QString::fromStdU16String(FileName)),
                         BarPosition(ArchiveBytesDone, ArchiveBytesTotal));
  QCoreApplication::processEvents();
}

void TOpenForm::CancelButtonClick() {
  FCause.StoppedByUser();
  FRAR->Abort();
  if (!ui.ProgressPanel->isHidden()) ui.ProgressPanel->hide();
}

void TOpenForm::HandleError(TRAR*, int32_t ErrorCode, TRAROperation) {
  // The failed request's errno, before anything here can change it.
  const int systemError = errno;
  FCause.ErrorReported(ErrorCode, FRAR->CurrentFileName(), systemError);
  FVolumeNotice.ErrorReported(ErrorCode, FRAR->CurrentFileName());
  if (ErrorCode == textformat::kNoArchiveHandle) FCause.OpenFailed(FRAR->OpenResult());
}

void TOpenForm::ConfirmReplace(TRAR*, const TRARReplaceData& ExistingData, const TRARReplaceData& NewData,
                               TRARReplace& Action) {
  Action = FReplace.Decide(this, ExistingData, NewData);
  if (Action == rrCancel) FCause.StoppedByUser();
}

void TOpenForm::AskNextVolume(TRAR*, const std::string& requiredFileName, std::string& newFileName, bool& Cancel) {
  Cancel = !FVolumePrompt.Ask(this, requiredFileName, newFileName);
  const QString required = NamePart(QString::fromStdString(requiredFileName));
  FCause.VolumeAsked(required, !Cancel);
  if (Cancel) FVolumeNotice.VolumeRefused(required);
}

void TOpenForm::AskPassword(TRAR*, bool HeaderPassword, const std::string& FileName, std::string& NewPassword,
                            bool& Cancel) {
  // A password given earlier for this archive is tried first.
  if (FPasswords.Offer(HeaderPassword, FileName, NewPassword)) {
    Cancel = false;
    FCause.PasswordAsked(true);
    return;
  }
  const QString name = VisibleName(NamePart(QString::fromStdString(FileName)));
  QString password;
  const QString prompt = FPasswords.LastWasWrong() ? name + QStringLiteral("\nThe last password was wrong.") : name;
  Cancel = !FDialogs.inputBox(QStringLiteral("Password required for ") + name, prompt, password, true);
  ui.ListView->setFocus(Qt::OtherFocusReason);
  QByteArray typed = Cancel ? QByteArray() : password.toUtf8();
  NewPassword.assign(typed.constData(), static_cast<size_t>(typed.size()));
  // The window's copies of the typed text are overwritten; the component
  // and the library keep their own.
  typed.fill('\0');
  password.fill(QChar(u'\0'));
  if (!Cancel) FPasswords.Remember(NewPassword);
  FCause.PasswordAsked(!Cancel);
}
