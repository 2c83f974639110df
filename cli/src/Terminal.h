// Reading answers on the terminal or from standard input.
#pragma once

#include <optional>
#include <string>

namespace cli {

bool isTerminal(int fd);

// One line from fd without its line end; nothing at end of input before any
// byte. Lines longer than maxLength are cut there (the rest is read and
// dropped), so hostile input cannot make it allocate without bound. When
// noEcho is set and fd is a terminal, the typed text is not shown. The
// prompt goes to standard error once the echo is off, so nothing typed after
// it can show.
std::optional<std::string> readLine(int fd, bool noEcho, const std::string& prompt = {}, size_t maxLength = 4096);

// While a StopOnInterrupt lives, Ctrl+C, termination signals and a hang-up
// (the terminal closed) do not end the program at once: they are noted, so
// that a running extraction can be stopped cleanly (the library removes the
// file it was writing) and a waiting prompt gives up.
class StopOnInterrupt {
 public:
  StopOnInterrupt();
  ~StopOnInterrupt();
  StopOnInterrupt(const StopOnInterrupt&) = delete;
  StopOnInterrupt& operator=(const StopOnInterrupt&) = delete;
};
// The signal noted by StopOnInterrupt, or 0.
int interruptSignal();

// Writes the whole text to standard error.
void writeError(const std::string& text);

// A one-line status at the bottom of standard error (a terminal) that stays
// below whatever writeError writes meanwhile, until it is cleared. The text
// must fit the terminal's width and hold no line break.
void showStatusLine(const std::string& text);
void clearStatusLine();

}  // namespace cli
