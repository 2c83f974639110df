// A small modal box with a prompt above a one-line edit and OK / Cancel.
#pragma once

#include <QDialog>

class QLineEdit;

class InputBox : public QDialog {
  Q_OBJECT
 public:
  static constexpr int MaxLength = 255;

  // maxLength: the most characters the edit takes.
  InputBox(const QString& caption, const QString& prompt, const QString& text, bool masked,
           QWidget* parent = nullptr, int maxLength = MaxLength);
  QString text() const;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QLineEdit* FEdit;
};
