#include "extract/file_mode.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>

namespace unrar {

namespace {

// Linux reports the umask in /proc/self/status ("Umask:\t0022").
bool umaskFromStatus(mode_t& mask) {
  std::FILE* status = std::fopen("/proc/self/status", "re");
  if (status == nullptr) return false;
  char line[256];
  bool found = false;
  while (!found && std::fgets(line, sizeof line, status) != nullptr) {
    unsigned int value = 0;
    if (std::strncmp(line, "Umask:", 6) == 0 && std::sscanf(line + 6, "%o", &value) == 1) {
      mask = static_cast<mode_t>(value & 0777);
      found = true;
    }
  }
  std::fclose(status);
  return found;
}

}  // namespace

mode_t processUmask() {
  static const mode_t mask = [] {
    mode_t value = 022;
    if (umaskFromStatus(value)) return value;
    // Without /proc, read it the only other way: set and restore at once.
    value = ::umask(022);
    ::umask(value);
    return value;
  }();
  return mask;
}

}  // namespace unrar
