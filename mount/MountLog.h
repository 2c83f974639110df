// The mount's log: one line per event on standard error, and in the system
// log once the program has detached (its standard error is gone then).
#pragma once

#include <string>

namespace mount {

void logLine(const std::string& text);
// Lines for tests and debugging, written only when QUILLFEN_MOUNT_TRACE is
// set (and not empty): which reads decode, whether the index came from the
// cache. Never in the system log.
bool tracing();
void traceLine(const std::string& text);

// From now on lines go to the system log too.
void logToSystemLog();

// The library's result code in words, for log lines and errors.
std::string libraryErrorText(int code);

}  // namespace mount
