// TFolderDlg: the modal dialog that asks for the extraction's destination.
#pragma once

#include <QDialog>

#include "ui_FolderDlg.h"

class DialogService;

class TFolderDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TFolderDlg(DialogService& Dialogs, QWidget* parent = nullptr);

  Ui::FolderDlg ui;

 public slots:
  void BrowseButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  DialogService& FDialogs;
};

// The program's one destination dialog, created at start-up after the main
// window; the extraction commands show it.
extern TFolderDlg* FolderDlg;
