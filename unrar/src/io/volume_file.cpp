#include "io/volume_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace unrar {

VolumeFile::~VolumeFile() { close(); }

bool VolumeFile::open(const std::string& path) {
  close();
  // Opened without blocking: opening a FIFO for reading would otherwise wait
  // for a writer forever. Only files and block devices (disk images) have a
  // size and can be read at any offset; anything else is refused.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return false;
  struct stat st {};
  uint64_t size = 0;
  bool usable = ::fstat(fd, &st) == 0 && (S_ISREG(st.st_mode) || S_ISBLK(st.st_mode));
  if (usable && S_ISREG(st.st_mode)) {
    size = static_cast<uint64_t>(st.st_size);
  } else if (usable) {
    const off_t end = ::lseek(fd, 0, SEEK_END);
    usable = end >= 0;
    size = usable ? static_cast<uint64_t>(end) : 0;
  }
  // Reads go on blocking as usual (files and devices never return EAGAIN,
  // but a clear flag keeps the reading code free of that case).
  const int flags = usable ? ::fcntl(fd, F_GETFL) : -1;
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return false;
  }
  fd_ = fd;
  path_ = path;
  size_ = size;
  windowLen_ = 0;
  return true;
}

void VolumeFile::swap(VolumeFile& other) noexcept {
  std::swap(fd_, other.fd_);
  path_.swap(other.path_);
  std::swap(size_, other.size_);
  window_.swap(other.window_);
  std::swap(windowStart_, other.windowStart_);
  std::swap(windowLen_, other.windowLen_);
}

void VolumeFile::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  windowLen_ = 0;
}

long long VolumeFile::readDirect(uint64_t offset, uint8_t* buf, size_t n) {
  size_t done = 0;
  while (done < n) {
    const ssize_t got = ::pread(fd_, buf + done, n - done, static_cast<off_t>(offset + done));
    if (got < 0) {
      if (errno == EINTR) continue;
      return -1;
    }
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return static_cast<long long>(done);
}

long long VolumeFile::readAt(uint64_t offset, void* buf, size_t n) {
  if (fd_ < 0) return -1;
  auto* out = static_cast<uint8_t*>(buf);
  if (n >= kReadAhead) return readDirect(offset, out, n);
  size_t count = 0;
  const uint8_t* held = view(offset, n, count);
  if (!held) return -1;
  std::memcpy(out, held, count);
  return static_cast<long long>(count);
}

const uint8_t* VolumeFile::view(uint64_t offset, size_t n, size_t& got) {
  got = 0;
  if (fd_ < 0 || n > kReadAhead) return nullptr;
  if (offset < windowStart_ || offset + n > windowStart_ + windowLen_) {
    if (!window_) window_ = std::make_unique_for_overwrite<uint8_t[]>(kReadAhead);
    const long long read = readDirect(offset, window_.get(), kReadAhead);
    if (read < 0) {
      windowLen_ = 0;
      return nullptr;
    }
    windowStart_ = offset;
    windowLen_ = static_cast<size_t>(read);
  }
  const uint64_t avail = windowStart_ + windowLen_ - offset;
  got = n < avail ? n : static_cast<size_t>(avail);
  return window_.get() + (offset - windowStart_);
}

}  // namespace unrar
