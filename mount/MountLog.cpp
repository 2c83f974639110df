/*
 * Log and trace lines are built whole and written straight to standard error under one mutex, so
 * lines from different threads do not mix. A flag, off at first, adds the system log for log lines
 * alone, and result codes become phrases that callers can put after their own words.
 */
#include "MountLog.h"

#include <syslog.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

#include "ErrorText.h"
#include "unrar.h"

namespace mount {
namespace {

std::mutex g_logMutex;
std::atomic<bool> g_systemLog{false};

}  // namespace

void logLine(const std::string& text) {
  std::lock_guard<std::mutex> lock(g_logMutex);
  const std::string line = "quillfen-mount: " + text + "\n";
  const char* data = line.data();
  size_t left = line.size();
  // A short write goes on from where it stopped; an error ends the loop, and the system log below
  // still gets the line.
  while (left > 0) {
    const ssize_t n = write(STDERR_FILENO, data, left);
    if (n <= 0) break;
    data += n;
    left -= size_t(n);
  }
  // Passed as an argument, not as the format, since a file name in the text may hold a percent
  // sign.
  if (g_systemLog) syslog(LOG_WARNING, "%s", text.c_str());
}

bool tracing() {
  // Evaluated once, at the first call; later changes to the environment have no effect.
  static const bool on = [] {
    const char* value = std::getenv("QUILLFEN_MOUNT_TRACE");
    return value != nullptr && *value != '\0';
  }();
  return on;
}

void traceLine(const std::string& text) {
  if (!tracing()) return;
  std::lock_guard<std::mutex> lock(g_logMutex);
  const std::string line = "quillfen-mount: trace: " + text + "\n";
  if (write(STDERR_FILENO, line.data(), line.size()) < 0) return;
}

void logToSystemLog() {
  openlog("quillfen-mount", LOG_PID, LOG_USER);
  // Set after openlog, so a thread that sees the flag logs under this name.
  g_systemLog = true;
}

std::string libraryErrorText(int code) {
  switch (code) {
    case ERAR_NO_MEMORY: return "it needs more memory than --max-memory allows";
    case ERAR_BAD_DATA: return "checksum error or damaged data (or a wrong password)";
    case ERAR_BAD_ARCHIVE: return "it starts in an earlier volume";
    case ERAR_UNKNOWN_FORMAT: return "its format or method cannot be read";
    case ERAR_EOPEN: return "a volume it needs cannot be opened";
    case ERAR_EREAD: return "read error on the archive";
    case ERAR_UNKNOWN: return "the library could not read it (no password, or stopped)";
    case ERAR_BAD_PASSWORD:
    case ERAR_BAD_PASSWORD_OR_DATA: return textformat::ErrorCodeText(code);
    default: return "the library reported error " + std::to_string(code);
  }
}

}  // namespace mount
