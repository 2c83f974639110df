#include "TerminationSignals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>

namespace {

// The pair's write end, for the handler; -1 when none is installed.
volatile sig_atomic_t WriteEnd = -1;

void OnSignal(int Signal) {
  const int savedErrno = errno;
  const unsigned char number = static_cast<unsigned char>(Signal);
  // Non-blocking: a full pipe already holds a pending wake-up.
  if (WriteEnd >= 0 && ::write(WriteEnd, &number, 1) < 0) {
  }
  errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(std::function<void(int)> Received, QObject* Parent)
    : QObject(Parent), FReceived(std::move(Received)) {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0) return;
  WriteEnd = ends[1];
  FNotifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, this);
  connect(FNotifier, &QSocketNotifier::activated, this, &TerminationSignals::Read);
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, &FPreviousTerm);
  ::sigaction(SIGHUP, &action, &FPreviousHangUp);
}

TerminationSignals::~TerminationSignals() {
  if (!FNotifier) return;
  ::sigaction(SIGTERM, &FPreviousTerm, nullptr);
  ::sigaction(SIGHUP, &FPreviousHangUp, nullptr);
  const int writeEnd = WriteEnd;
  WriteEnd = -1;
  ::close(writeEnd);
  const int readEnd = static_cast<int>(FNotifier->socket());
  delete FNotifier;
  ::close(readEnd);
}

void TerminationSignals::Read() {
  unsigned char numbers[16];
  const ssize_t count = ::read(static_cast<int>(FNotifier->socket()), numbers, sizeof numbers);
  // Several signals at once end the program once.
  if (count > 0 && FReceived) FReceived(numbers[0]);
}

void TerminationSignals::CloseWindowsAndQuit(int Signal) {
  // Every window, shown or not: a busy one stops its command and closes
  // once it has returned.
  for (QWidget* window : QApplication::topLevelWidgets()) window->close();
  // Leaves every event loop, modal ones too, without another round of
  // close requests that a busy window could refuse.
  QCoreApplication::exit(128 + Signal);
}
