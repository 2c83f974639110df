// One archive file opened for reading at any offset. Small reads (headers)
// are served from a read-ahead window, so walking a million headers costs
// a few thousand system calls, not millions; large reads go straight to the
// file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace unrar {

class VolumeFile {
 public:
  VolumeFile() = default;
  ~VolumeFile();
  VolumeFile(const VolumeFile&) = delete;
  VolumeFile& operator=(const VolumeFile&) = delete;

  // False when the file cannot be opened or is neither a regular file nor a
  // block device (a FIFO, socket, folder or character device is refused
  // without waiting for a writer).
  bool open(const std::string& path);
  void close();
  // Exchanges the open files (and what was read ahead of them).
  void swap(VolumeFile& other) noexcept;
  bool isOpen() const { return fd_ >= 0; }
  const std::string& path() const { return path_; }
  uint64_t size() const { return size_; }

  // Reads shorter than this are served from the read-ahead window, which a
  // miss refills with this many bytes from the read's offset.
  static constexpr size_t kReadAhead = 64 * 1024;

  // Reads up to n bytes at offset; returns the count (short at the end of
  // the file), or -1 on a read error.
  long long readAt(uint64_t offset, void* buf, size_t n);

  // The n bytes at offset (n <= kReadAhead) where the read-ahead window holds
  // them, without a copy; the window is refilled from offset when it lacks
  // any of them. `got` tells how many there are (fewer at the end of the
  // file). The pointer is valid until the next read; nullptr on a read error.
  const uint8_t* view(uint64_t offset, size_t n, size_t& got);

 private:
  long long readDirect(uint64_t offset, uint8_t* buf, size_t n);

  int fd_ = -1;
  std::string path_;
  uint64_t size_ = 0;
  // Allocated on the first small read and never zero-filled: only the
  // windowLen_ bytes a read filled are ever looked at.
  std::unique_ptr<uint8_t[]> window_;
  uint64_t windowStart_ = 0;
  size_t windowLen_ = 0;
};

}  // namespace unrar
