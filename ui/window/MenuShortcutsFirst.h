// Lets the window's menu shortcuts win over a text field's own use of the
// same keys: a line edit takes Ctrl+E as "end of line" and so on, which would
// keep Ctrl+E from starting Extract All while the field has the focus.
// Installed on a field, it declines those keys for it, so the shortcut runs.
#pragma once

#include <QList>
#include <QObject>

class QAction;

class MenuShortcutsFirst : public QObject {
  Q_OBJECT
 public:
  MenuShortcutsFirst(QList<QAction*> Actions, QWidget* Field);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QList<QAction*> FActions;
};
