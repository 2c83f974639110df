#include "Terminal.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <optional>

namespace cli {
namespace {

volatile sig_atomic_t g_interruptSignal = 0;
volatile sig_atomic_t g_stopOnInterrupt = 0;

extern "C" void noteInterrupt(int signal) { g_interruptSignal = signal; }

// The signals that end a run cleanly: Ctrl+C, termination, and the
// terminal going away (hang-up).
constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};
constexpr size_t kInterruptCount = sizeof kInterrupts / sizeof kInterrupts[0];
using SavedHandlers = struct sigaction[kInterruptCount];

// Sets handler for those signals, without restarting an interrupted read,
// and keeps the handlers it replaces.
void handleInterrupts(void (*handler)(int), SavedHandlers& old) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;
  for (size_t i = 0; i < kInterruptCount; ++i) sigaction(kInterrupts[i], &action, &old[i]);
}

void restoreInterrupts(const SavedHandlers& old) {
  for (size_t i = 0; i < kInterruptCount; ++i) sigaction(kInterrupts[i], &old[i], nullptr);
}

// The terminal settings to restore when a signal ends the program while the
// echo is off.
termios g_savedSettings{};
volatile sig_atomic_t g_echoFd = -1;

extern "C" void restoreEchoAndDie(int signal) {
  if (g_stopOnInterrupt) {  // the read returns, and the echo is restored on the way out
    g_interruptSignal = signal;
    return;
  }
  if (g_echoFd >= 0) tcsetattr(g_echoFd, TCSAFLUSH, &g_savedSettings);
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

// Turns the terminal's echo off for its lifetime and restores it after,
// also when Ctrl+C, a termination signal or a hang-up arrives meanwhile.
class EchoOff {
 public:
  explicit EchoOff(int fd) : fd_(fd) {
    if (tcgetattr(fd_, &g_savedSettings) != 0) return;
    termios quiet = g_savedSettings;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    quiet.c_lflag |= ECHONL;
    g_echoFd = fd_;
    handleInterrupts(restoreEchoAndDie, old_);
    active_ = tcsetattr(fd_, TCSAFLUSH, &quiet) == 0;
  }
  ~EchoOff() {
    if (active_) tcsetattr(fd_, TCSAFLUSH, &g_savedSettings);
    if (g_echoFd >= 0) {
      restoreInterrupts(old_);
      g_echoFd = -1;
    }
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;

 private:
  int fd_;
  bool active_ = false;
  SavedHandlers old_{};
};

SavedHandlers g_old{};

}  // namespace

StopOnInterrupt::StopOnInterrupt() {
  g_interruptSignal = 0;
  handleInterrupts(noteInterrupt, g_old);
  g_stopOnInterrupt = 1;
}

StopOnInterrupt::~StopOnInterrupt() {
  g_stopOnInterrupt = 0;
  restoreInterrupts(g_old);
}

int interruptSignal() { return g_interruptSignal; }

bool isTerminal(int fd) { return isatty(fd) == 1; }

std::optional<std::string> readLine(int fd, bool noEcho, const std::string& prompt, size_t maxLength) {
  std::optional<EchoOff> echoOff;
  if (noEcho && isTerminal(fd)) echoOff.emplace(fd);
  if (!prompt.empty()) writeError(prompt);
  std::string line;
  bool gotAny = false;
  for (;;) {
    char c;
    const ssize_t n = read(fd, &c, 1);
    if (n < 0 && errno == EINTR) {
      if (g_interruptSignal != 0) return std::nullopt;
      continue;
    }
    if (n <= 0) break;
    gotAny = true;
    if (c == '\n') break;
    if (line.size() < maxLength) line += c;
  }
  if (!gotAny) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

namespace {

std::string statusLine;  // shown at the bottom of standard error, or empty

void writeAll(const std::string& text) {
  const char* data = text.data();
  size_t left = text.size();
  while (left > 0) {
    const ssize_t n = write(STDERR_FILENO, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    left -= static_cast<size_t>(n);
  }
}

}  // namespace

void writeError(const std::string& text) {
  // Lines still held in standard output's buffer go first, so that both
  // streams sent to one file (2>&1) keep the order they were written in.
  std::fflush(stdout);
  if (statusLine.empty()) {
    writeAll(text);
    return;
  }
  // The message takes the status line's place; the status comes back below it.
  writeAll("\r\033[K" + text + statusLine);
}

void showStatusLine(const std::string& text) {
  std::fflush(stdout);
  statusLine = text;
  writeAll("\r\033[K" + text);
}

void clearStatusLine() {
  if (statusLine.empty()) return;
  statusLine.clear();
  std::fflush(stdout);
  writeAll("\r\033[K");
}

}  // namespace cli
