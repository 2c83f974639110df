/*
 * Lays out the prompt, the edit and the buttons in one column, and lets the caller run the dialog
 * and read text() afterwards. An optional check box goes into the same column, so it has to be
 * added before the box is run.
 */
#include "InputBox.h"

#include "ScreenCentre.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

InputBox::InputBox(const QString& caption, const QString& prompt, const QString& text, bool masked, QWidget* parent,
                   int maxLength)
    : QDialog(parent), FEdit(new QLineEdit(this)) {
  setWindowTitle(caption);
  setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(prompt, this);
  // Plain text keeps markup in a prompt from being interpreted.
  label->setTextFormat(Qt::PlainText);
  layout->addWidget(label);
  FEdit->setMaxLength(maxLength);
  // With a limit of 255, a text of 300 characters starts as its first 255.
  FEdit->setText(text.left(maxLength));
  FEdit->selectAll();
  if (masked) FEdit->setEchoMode(QLineEdit::Password);
  layout->addWidget(FEdit);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  setMinimumWidth(320);
}

QString InputBox::text() const { return FEdit->text(); }

// The dialog owns the box, so its state must be read while the dialog exists. A second box would
// land above the first.
QCheckBox* InputBox::addCheckBox(const QString& text, bool checked) {
  auto* box = new QCheckBox(text, this);
  box->setChecked(checked);
  // Prompt, edit, check box, buttons.
  static_cast<QVBoxLayout*>(layout())->insertWidget(2, box);
  return box;
}

void InputBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  CentreOnScreen(*this);
}
