#include "OpenForms.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLocale>
#include <algorithm>

#include "FileListModel.h"
#include "FolderDlgs.h"
#include "ProgressPercent.h"
#include "TextFormat.h"

const char* const HomePageAddress = QUILLFEN_HOME_PAGE;

namespace {

// Column widths at 120 dpi, in the order of FileListModel's columns.
constexpr int DesignColumnWidths[FileListModel::ColumnCount] = {268, 90, 100, 36, 70, 70, 130, 98, 98, 98, 98};

using Icon = DialogService::Icon;

// Everything up to and including the last path delimiter.
QString FolderPart(const QString& Path) { return Path.left(Path.lastIndexOf(u'/') + 1); }

// The name after the last path delimiter, or the whole text.
QString NamePart(const QString& Path) { return Path.mid(Path.lastIndexOf(u'/') + 1); }

QString SizeText(uint64_t Count) {
  return QString::fromStdString(
      FormatSize(static_cast<int64_t>(Count), QLocale::system().decimalPoint().toStdString()));
}

}  // namespace

// Marks an archive operation as running for as long as it lives. When the
// window was asked to close meanwhile, it closes once the command returns.
class TOpenForm::Operation {
 public:
  explicit Operation(TOpenForm& Form) : FForm(Form) { FForm.FBusy = true; }
  ~Operation() {
    FForm.FBusy = false;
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
    : QMainWindow(parent), PopupMenu(nullptr), FDialogs(Dialogs), FModel(new FileListModel(QLocale::system(), this)) {
  ui.setupUi(this);
  setCentralWidget(ui.ClientArea);
  setMenuBar(ui.MainMenu);
  ui.ProgressPanel->hide();
  ui.ProgressPanel->raise();
  ui.ClientArea->installEventFilter(this);

  ui.ListView->setModel(FModel);
  QHeaderView* header = ui.ListView->header();
  header->setStretchLastSection(false);
  header->setSectionsMovable(false);
  for (int column = 0; column < FileListModel::ColumnCount; ++column)
    header->resizeSection(column, Scaled(DesignColumnWidths[column]));

  PopupMenu = new QMenu(this);
  PopupMenu->setObjectName(QStringLiteral("PopupMenu"));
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
  connect(ui.CancelButton, &QPushButton::clicked, this, &TOpenForm::CancelButtonClick);

  resize(Scaled(DesignClientWidth), Scaled(DesignClientHeight) + menuBar()->sizeHint().height());
  FormCreate();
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
}

void TOpenForm::FormDestroy() {
  delete FRAR;
  FRAR = nullptr;
}

bool TOpenForm::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui.ClientArea && event->type() == QEvent::Resize) {
    ui.ListView->setGeometry(ui.ClientArea->rect());
    FormResize();
  }
  return QMainWindow::eventFilter(watched, event);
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
  event->accept();
}

void TOpenForm::ExitMenuItemClick() { close(); }

void TOpenForm::Message(const QString& Text, const QString& Caption, DialogService::Icon Kind) {
  FDialogs.messageBox(this, Text, Caption, Kind);
}

void TOpenForm::OpenMenuItemClick() {
  if (FBusy) return;
  const QString path = FDialogs.openFileName(
      this, FLastFolder, {QStringLiteral("rar archives (*.rar)"), QStringLiteral("sfx rar archives (*.exe)")},
      QStringLiteral("rar"));
  if (path.isEmpty()) return;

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
  }
  if (FCloseRequested) return;
  if (!opened) {
    Message(QStringLiteral("Error opening file."), QStringLiteral("Error"), Icon::Error);
    return;
  }
  FLastFolder = FolderPart(path);
}

void TOpenForm::AddFileRow(TRAR*, const TRARFileItem& FileInformation) { FModel->Append(FileInformation); }

void TOpenForm::ExtractAllMenuItemClick() {
  if (FBusy || !FRAR->ArchiveInformation()->Opened()) return;
  ExtractTo(nullptr);
}

void TOpenForm::ExtractSelectedMenuItemClick() {
  if (FBusy || !FRAR->ArchiveInformation()->Opened()) return;
  QModelIndexList selected = ui.ListView->selectionModel()->selectedRows();
  std::sort(selected.begin(), selected.end(),
            [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
  std::vector<std::u16string> names;
  names.reserve(static_cast<size_t>(selected.size()));
  for (const QModelIndex& index : selected) names.push_back(FModel->FileNameW(index.row()));
  if (names.empty()) {
    Message(QStringLiteral("Please select files."), QStringLiteral("Information"), Icon::Information);
    return;
  }
  ExtractTo(&names);
}

void TOpenForm::ExtractTo(const std::vector<std::u16string>* Files) {
  // The panel is hidden however the command ends.
  struct HidePanel {
    QWidget* Panel;
    ~HidePanel() {
      if (!Panel->isHidden()) Panel->hide();
    }
  } hidePanel{ui.ProgressPanel};

  if (FolderDlg == nullptr) return;
  FolderDlg->ui.FolderEdit->setText(FLastFolder);
  if (FDialogs.execDialog(*FolderDlg) != QDialog::Accepted) return;
  FLastFolder = FolderDlg->ui.FolderEdit->text();

  Operation operation(*this);
  ui.ProgressPanel->show();
  FormResize();
  const bool extracted = FRAR->Extract(FLastFolder.toStdString(), true, Files);
  if (FCloseRequested) return;
  if (!extracted) {
    Message(QStringLiteral("Failed to extract file."), QStringLiteral("Error"), Icon::Error);
    return;
  }
  Message(QStringLiteral("Extract the file has been successfully"), QStringLiteral("Information"),
          Icon::Information);
  if (FolderDlg->ui.OpenFolderCheckBox->isChecked()) FDialogs.shellOpen(FLastFolder);
}

void TOpenForm::TestMenuItemClick() {
  if (FBusy || !FRAR->ArchiveInformation()->Opened()) return;
  bool tested = false;
  {
    Operation operation(*this);
    tested = FRAR->Test();
    if (FCloseRequested) return;
  }
  if (tested)
    Message(QStringLiteral("No error found in this archive."), QStringLiteral("Information"), Icon::Information);
  else
    Message(QStringLiteral("Archive is damaged."), QStringLiteral("Error"), Icon::Error);
}

void TOpenForm::ArchiveInformationMenuItemClick() {
  if (!FRAR->ArchiveInformation()->Opened()) return;
  const std::string report = textformat::ArchiveInformationReport(
      *FRAR->ArchiveInformation(), QLocale::system().decimalPoint().toStdString());
  Message(QString::fromStdString(report), QStringLiteral("Archive Information"), Icon::Information);
}

void TOpenForm::AboutMenuItemClick() {
  Message(QStringLiteral("Quillfen\r\n\r\n\r\nHome page: \t") + QString::fromUtf8(HomePageAddress),
          QStringLiteral("About"), Icon::Information);
}

void TOpenForm::HomePageMenuItemClick() { FDialogs.shellOpen(QString::fromUtf8(HomePageAddress)); }

void TOpenForm::ShowProgress(TRAR*, const std::u16string& FileName, uint64_t ArchiveBytesTotal,
                             uint64_t ArchiveBytesDone, uint64_t FileBytesTotal, uint64_t FileBytesDone) {
  ui.ArchiveLabel->setText(QStringLiteral("Archive: ") + SizeText(ArchiveBytesDone) + QStringLiteral(" of ") +
                           SizeText(ArchiveBytesTotal));
  ui.ArchiveLabel->adjustSize();
  ui.FileLabel->setText(QStringLiteral("File: ") + SizeText(FileBytesDone) + QStringLiteral(" of ") +
                        SizeText(FileBytesTotal) + u' ' + QString::fromStdU16String(FileName));
  ui.FileLabel->adjustSize();
  ui.SingleBar->setValue(BarPosition(FileBytesDone, FileBytesTotal));
  ui.OverallBar->setValue(BarPosition(ArchiveBytesDone, ArchiveBytesTotal));
  ui.FileLabel->repaint();
  ui.ArchiveLabel->repaint();
  ui.SingleBar->repaint();
  ui.OverallBar->repaint();
  QCoreApplication::processEvents();
}

void TOpenForm::CancelButtonClick() {
  FRAR->Abort();
  if (!ui.ProgressPanel->isHidden()) ui.ProgressPanel->hide();
}

void TOpenForm::HandleError(TRAR*, int32_t, TRAROperation) {}

void TOpenForm::ConfirmReplace(TRAR*, const TRARReplaceData&, const TRARReplaceData&, TRARReplace&) {}

void TOpenForm::AskNextVolume(TRAR*, const std::string& requiredFileName, std::string& newFileName, bool& Cancel) {
  newFileName = requiredFileName;
  const QString required = QString::fromStdString(requiredFileName);
  QString text = required;
  Cancel = !FDialogs.inputBox(QStringLiteral("Next volume"), required, text, false);
  newFileName = Cancel ? requiredFileName : text.toStdString();
}

void TOpenForm::AskPassword(TRAR*, bool, const std::string& FileName, std::string& NewPassword, bool& Cancel) {
  const QString name = NamePart(QString::fromStdString(FileName));
  QString password;
  Cancel = !FDialogs.inputBox(QStringLiteral("Password required for ") + name, name, password, true);
  NewPassword = Cancel ? std::string() : password.toStdString();
}
