/*
 * Each change of the text goes straight to the proxy model as the name filter, so the Find action
 * and Esc need only move the focus or change the text.
 */
#include "EntryFilterField.h"

#include <QAction>
#include <QKeyEvent>

#include "EntryProxyModel.h"

EntryFilterField::EntryFilterField(EntryProxyModel* Model, QWidget* Shortcuts, QWidget* parent)
    : QLineEdit(parent) {
  setObjectName(QStringLiteral("FilterEdit"));
  setPlaceholderText(QStringLiteral("Filter by name (Ctrl+F)"));
  setClearButtonEnabled(true);
  // A file dropped here is an archive to open (the window takes it), not
  // text to filter by.
  setAcceptDrops(false);
  connect(this, &QLineEdit::textChanged, Model, &EntryProxyModel::SetNameFilter);
  auto* find = new QAction(this);
  find->setObjectName(QStringLiteral("FindAction"));
  find->setShortcuts(QKeySequence::Find);
  find->setShortcutContext(Qt::WindowShortcut);
  connect(find, &QAction::triggered, this, [this] {
    setFocus(Qt::ShortcutFocusReason);
    selectAll();
  });
  // The shortcut works through the widget the action is added to; being the field's child is not
  // enough.
  Shortcuts->addAction(find);
}

void EntryFilterField::keyPressEvent(QKeyEvent* event) {
  // clear() emits textChanged, so the model's filter empties too; in an empty field Esc goes on to
  // the base class.
  if (event->key() == Qt::Key_Escape && !text().isEmpty()) {
    clear();
    return;
  }
  QLineEdit::keyPressEvent(event);
}
