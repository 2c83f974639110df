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
  // "Extract into a new folder named after the archive": off on the first
  // run; its last state is kept across runs.
  class QCheckBox* NewFolderCheckBox;
  // "Keep folder structure": ticked, entries go below the destination with
  // their folder paths; cleared, each file goes straight into it. Ticked at
  // every start.
  class QCheckBox* KeepFoldersCheckBox;
  // "Do not replace newer files": a file already there that is newer than
  // its entry is kept without a question. Cleared at every start.
  class QCheckBox* KeepNewerCheckBox;

 public slots:
  void BrowseButtonClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int Result) override;

 private:
  DialogService& FDialogs;
};

// The program's one destination dialog, created at start-up after the main
// window; the extraction commands show it.
extern TFolderDlg* FolderDlg;
