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
  // Every showing starts in the folder field, its text selected, so a path
  // typed at once replaces the offered one (the dialog is reused, and would
  // otherwise keep the focus where the last use left it).
  ui.FolderEdit->setFocus(Qt::OtherFocusReason);
  ui.FolderEdit->selectAll();
}
