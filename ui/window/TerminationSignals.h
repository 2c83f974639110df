// Turns SIGTERM and SIGHUP into a call on the event loop, so a window that
// is told to end (a logout, `kill`, a closed terminal) ends as if closed:
// its private folder of extracted copies is removed by the normal clean-up.
// The signal handler only writes the signal's number into a pipe (all it
// may safely do); a socket notifier reads it on the main thread. One object
// per process; destroying it puts the previous handlers back.
#pragma once

#include <QObject>
#include <csignal>
#include <functional>

class QSocketNotifier;

class TerminationSignals : public QObject {
  Q_OBJECT
 public:
  // Received runs on the event loop with the signal's number.
  explicit TerminationSignals(std::function<void(int Signal)> Received, QObject* Parent = nullptr);
  ~TerminationSignals() override;

  // What the program does on such a signal: every window is asked to close
  // (a running extraction is stopped first) and the event loop ends with
  // 128 + Signal, so the windows are destroyed and their folders removed.
  static void CloseWindowsAndQuit(int Signal);

 private:
  void Read();

  std::function<void(int)> FReceived;
  QSocketNotifier* FNotifier = nullptr;
  struct sigaction FPreviousTerm {};
  struct sigaction FPreviousHangUp {};
};
