// The question shown when an extracted file would replace one that is
// already there: the file's name, the sizes and dates of both, and the
// answers Replace, Skip, Replace all, Skip all and Cancel.
#pragma once

#include <QDialog>

#include "DialogService.h"

class ReplaceDialog : public QDialog {
  Q_OBJECT
 public:
  using Answer = DialogService::ReplaceAnswer;

  explicit ReplaceDialog(const DialogService::ReplaceQuestion& Question, QWidget* parent = nullptr);

  // Shows the dialog modally; Esc and the close box answer Cancel.
  Answer Ask();

 protected:
  void showEvent(QShowEvent* event) override;
};
