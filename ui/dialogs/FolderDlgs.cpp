#include "FolderDlgs.h"

#include <QCheckBox>
#include <QSettings>

#include "DialogService.h"
#include "ScreenCentre.h"

TFolderDlg* FolderDlg = nullptr;

TFolderDlg::TFolderDlg(DialogService& Dialogs, QWidget* parent) : QDialog(parent), FDialogs(Dialogs) {
  ui.setupUi(this);
  // Below the designed check box, the buttons moved down to make room.
  NewFolderCheckBox = new QCheckBox(tr("Extract into a &new folder named after the archive"), this);
  NewFolderCheckBox->setObjectName(QStringLiteral("NewFolderCheckBox"));
  const QRect showFiles = ui.OpenFolderCheckBox->geometry();
  const int step = showFiles.height() + 8;
  NewFolderCheckBox->setGeometry(showFiles.translated(0, step).adjusted(0, 0, 70, 0));
  NewFolderCheckBox->setChecked(QSettings().value(QStringLiteral("NewFolderForArchive"), false).toBool());
  for (QWidget* button : {static_cast<QWidget*>(ui.ExtractButton), static_cast<QWidget*>(ui.CancelButton)})
    button->move(button->x(), button->y() + step);
  resize(width(), height() + step);
  setTabOrder(ui.OpenFolderCheckBox, NewFolderCheckBox);
  setTabOrder(NewFolderCheckBox, ui.ExtractButton);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::CustomizeWindowHint);
  ui.FolderLabel->adjustSize();
  setFixedSize(size());
  connect(ui.BrowseButton, &QPushButton::clicked, this, &TFolderDlg::BrowseButtonClick);
}

void TFolderDlg::BrowseButtonClick() {
  QString folder;
  if (FDialogs.browseFolder(this, tr("Select a directory"), ui.FolderEdit->text(), folder))
    ui.FolderEdit->setText(folder);
}

void TFolderDlg::done(int Result) {
  if (Result == QDialog::Accepted)
    QSettings().setValue(QStringLiteral("NewFolderForArchive"), NewFolderCheckBox->isChecked());
  QDialog::done(Result);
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
