// Helpers shared by the component's operations.
#pragma once

#include <utility>

// Runs an archive loop and then closes the archive, also when the loop
// leaves by an exception (which then goes on to the caller).
template <typename Loop, typename Close>
void RunThenClose(Loop&& loop, Close&& close) {
  try {
    std::forward<Loop>(loop)();
  } catch (...) {
    close();
    throw;
  }
  close();
}
