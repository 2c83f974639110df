// The filter field above the list: the rows narrow to names containing the
// typed text as it is typed. Ctrl+F (the platform's Find key) puts the focus
// there and Esc in the field clears it.
#pragma once

#include <QLineEdit>

class EntryProxyModel;

class EntryFilterField : public QLineEdit {
  Q_OBJECT
 public:
  // Shortcuts is the window whose Find key focuses the field.
  EntryFilterField(EntryProxyModel* Model, QWidget* Shortcuts, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
