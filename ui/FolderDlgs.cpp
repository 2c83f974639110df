#include "FolderDlgs.h"


#include "DialogService.h"
#include "ScreenCentre.h"

TFolderDlg* FolderDlg = nullptr;

TFolderDlg::TFolderDlg(DialogService& Dialogs, QWidget* parent) : QDialog(parent), FDialogs(Dialogs) {
  ui.setupUi(this);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::CustomizeWindowHint);
  ui.FolderLabel->adjustSize();
  setFixedSize(size());
  connect(ui.BrowseButton, &QPushButton::clicked, this, &TFolderDlg::BrowseButtonClick);
}

void TFolderDlg::BrowseButtonClick() {
  QString folder;
  if (FDialogs.browseFolder(this, QStringLiteral("Select a directory"), ui.FolderEdit->text(), folder))
    ui.FolderEdit->setText(folder);
}

void TFolderDlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnScreen(*this);
}
