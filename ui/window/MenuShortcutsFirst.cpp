/*
 * Answers ShortcutOverride, which Qt sends to the focused widget before trying shortcuts, in the
 * field's place when the pressed keys exactly match an action's primary shortcut.
 */
#include "MenuShortcutsFirst.h"

#include <QAction>
#include <QKeyEvent>
#include <QWidget>

MenuShortcutsFirst::MenuShortcutsFirst(QList<QAction*> Actions, QWidget* Field)
    : QObject(Field), FActions(std::move(Actions)) {
  Field->installEventFilter(this);
}

bool MenuShortcutsFirst::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const QAction* action : FActions)
      if (!action->shortcut().isEmpty() && action->shortcut().matches(pressed) == QKeySequence::ExactMatch) {
        // Not overridden: the shortcut map runs the action.
        event->ignore();
        // Ends the event here: were it to reach the field, the field could accept it and keep the
        // keys.
        return true;
      }
  }
  return QObject::eventFilter(watched, event);
}
