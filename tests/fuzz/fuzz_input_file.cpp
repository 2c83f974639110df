#include "fuzz_input_file.h"

#include <sys/mman.h>
#include <unistd.h>

namespace fuzzing {

const std::string& inputPath(const uint8_t* data, size_t size) {
  static int fd = memfd_create("fuzz-input", MFD_CLOEXEC);
  static const std::string path = "/proc/self/fd/" + std::to_string(fd);
  if (ftruncate(fd, 0) == 0 && size > 0) {
    size_t done = 0;
    while (done < size) {
      const ssize_t n = pwrite(fd, data + done, size - done, static_cast<off_t>(done));
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
  }
  return path;
}

}  // namespace fuzzing
