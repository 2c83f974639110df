#include "FolderDlgs.h"

#include <QCheckBox>
#include <QSettings>

#include "DialogService.h"
#include "ScreenCentre.h"

TFolderDlg* FolderDlg = nullptr;

TFolderDlg::TFolderDlg(DialogService& Dialogs, QWidget* parent) : QDialog(parent), FDialogs(Dialogs) {
  ui.setupUi(this);
  // Below the designed check box, the further choices, the buttons moved
  // down to make room.
  const QRect showFiles = ui.OpenFolderCheckBox->geometry();
  const int step = showFiles.height() + 8;
  int added = 0;
  QWidget* previous = ui.OpenFolderCheckBox;
  const auto addChoice = [&](const QString& Text, const QString& Name, bool Checked) {
    auto* box = new QCheckBox(Text, this);
    box->setObjectName(Name);
    box->setGeometry(showFiles.translated(0, step * ++added).adjusted(0, 0, 70, 0));
    box->setChecked(Checked);
    setTabOrder(previous, box);
    previous = box;
    return box;
  };
  NewFolderCheckBox = addChoice(QStringLiteral("Extract into a new folder named after the archive"),
                                QStringLiteral("NewFolderCheckBox"),
                                QSettings().value(QStringLiteral("NewFolderForArchive"), false).toBool());
  KeepFoldersCheckBox = addChoice(QStringLiteral("Keep folder structure"), QStringLiteral("KeepFoldersCheckBox"), true);
  KeepNewerCheckBox =
      addChoice(QStringLiteral("Do not replace newer files"), QStringLiteral("KeepNewerCheckBox"), false);
  for (QWidget* button : {static_cast<QWidget*>(ui.ExtractButton), static_cast<QWidget*>(ui.CancelButton)})
    button->move(button->x(), button->y() + step * added);
  resize(width(), height() + step * added);
  setTabOrder(previous, ui.ExtractButton);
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
