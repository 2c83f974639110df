// A small modal box with a prompt above a one-line edit and OK / Cancel.
#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;

class InputBox : public QDialog {
  Q_OBJECT
 public:
  static constexpr int MaxLength = 255;

  // maxLength: the most characters the edit takes.
  InputBox(const QString& caption, const QString& prompt, const QString& text, bool masked,
           QWidget* parent = nullptr, int maxLength = MaxLength);
  QString text() const;
  // Adds a check box between the edit and the buttons.
  QCheckBox* addCheckBox(const QString& text, bool checked);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLineEdit* FEdit;
};
