#include "StdoutData.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace cli {

StdoutData::StdoutData() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/quillfen-cli-XXXXXX";
  if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
}

StdoutData::~StdoutData() {
  if (folder_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

bool StdoutData::deliver(const std::string& fileName, std::FILE* out, std::string& problem) {
  const std::string path = folder_ + "/" + fileName;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    ::unlink(path.c_str());
    if (error == ELOOP || error == ENOENT) return true;  // a link, or an entry without data
    problem = std::strerror(error);
    return false;
  }
  struct stat st {};
  bool ok = true;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    char buffer[65536];
    for (;;) {
      const ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        problem = std::strerror(errno);
        ok = false;
        break;
      }
      if (n == 0) break;
      if (std::fwrite(buffer, 1, static_cast<size_t>(n), out) != static_cast<size_t>(n)) {
        problem = "cannot write to standard output";
        ok = false;
        break;
      }
    }
    if (ok && std::fflush(out) != 0) {
      problem = "cannot write to standard output";
      ok = false;
    }
  }
  ::close(fd);
  ::unlink(path.c_str());
  return ok;
}

}  // namespace cli
