#include "StopKey.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <utility>

StopKey::StopKey(QWidget& Window, std::function<bool()> Running, std::function<void()> Stop)
    : QObject(&Window), FWindow(Window), FRunning(std::move(Running)), FStop(std::move(Stop)) {
  qApp->installEventFilter(this);
}

StopKey::~StopKey() { qApp->removeEventFilter(this); }

bool StopKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != &FWindow || !FRunning()) return false;
  // A question asked during the command (password, replace) has Esc for itself.
  if (QApplication::activeModalWidget() != nullptr && QApplication::activeModalWidget() != &FWindow) return false;
  if (event->type() == QEvent::ShortcutOverride) {
    // Claimed here, so no shortcut of the window takes it first.
    event->accept();
    return true;
  }
  FStop();
  return true;
}
