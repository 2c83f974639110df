// Esc stops the running command whatever has the focus in the window: a
// menu bar left in keyboard mode after a menu was opened and closed, or any
// other widget that would take the key for itself, never sees it while a
// command runs. Watching the whole application, it takes Esc pressed in
// the window (not in a dialog or a menu opened over it) only while Running
// says a command runs.
#pragma once

#include <QObject>
#include <functional>

class QWidget;

class StopKey : public QObject {
  Q_OBJECT
 public:
  StopKey(QWidget& Window, std::function<bool()> Running, std::function<void()> Stop);
  ~StopKey() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& FWindow;
  std::function<bool()> FRunning;
  std::function<void()> FStop;
};
