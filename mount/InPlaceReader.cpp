/*
 * Serves byte ranges of stored entries straight from the volume files. read clips the request to
 * the entry and lets readPacked gather the bytes; for an entry with a cipher number it first
 * widens the range to whole blocks, then decrypts and copies out the part asked for. Descriptors
 * and keys sit in tables shared by the reading threads: slots fill on first use under mutex_ and
 * stay until the destructor, so a value once handed out is used without the lock.
 */
#include "InPlaceReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "MountLog.h"
#include "RAR_DLL.h"

namespace mount {
namespace {

constexpr uint64_t kBlock = 16;

}  // namespace

InPlaceReader::InPlaceReader(const ArchiveIndex& index, const ArchiveSet& set)
    : index_(index),
      set_(set),
      files_(index.volumes().size(), -1),
      ciphers_(index.cipherCount(), nullptr),
      cipherFailures_(index.cipherCount(), 0) {}

// Takes no lock, so no read may still be running when the object goes.
InPlaceReader::~InPlaceReader() {
  for (int fd : files_)
    if (fd >= 0) close(fd);
  for (void* c : ciphers_)
    if (c != nullptr && RARCloseCipherFn != nullptr) RARCloseCipherFn(c);
}

int InPlaceReader::volumeFile(uint32_t volume, std::string& error) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (volume >= files_.size()) {
    error = "its data lies in no known volume";
    return -1;
  }
  // A failed open leaves the slot at -1, so the next read tries again, unlike a failed key
  // derivation, which is remembered.
  if (files_[volume] < 0) files_[volume] = open(index_.volumes()[volume].c_str(), O_RDONLY | O_CLOEXEC);
  if (files_[volume] < 0) error = "the volume " + index_.volumes()[volume] + " cannot be opened: " + std::strerror(errno);
  return files_[volume];
}

void* InPlaceReader::cipher(uint32_t number, std::string& error) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (number == 0 || number > ciphers_.size() || RAROpenCipherFn == nullptr || RARDecryptBlocksFn == nullptr) {
    error = "its cipher is unknown";
    return nullptr;
  }
  // Cipher numbers start at 1, as 0 marks an entry read without decryption; number 1 uses slot 0.
  void*& c = ciphers_[number - 1];
  int& failure = cipherFailures_[number - 1];
  // Derived once (a fraction of a second): every later read reuses the key,
  // and a failure is not tried again.
  if (c == nullptr && failure == 0) {
    int code = ERAR_UNKNOWN;
    c = RAROpenCipherFn(&index_.cipher(number), set_.password.c_str(), &code);
    // The code kept here must not be 0, or the next read would derive again.
    if (c == nullptr) failure = code != ERAR_SUCCESS ? code : ERAR_UNKNOWN;
  }
  if (c == nullptr) error = failure == ERAR_BAD_DATA ? "wrong password" : libraryErrorText(failure);
  return c;
}

bool InPlaceReader::readPacked(const EntryData& entry, uint64_t at, char* out, size_t size, std::string& error) {
  uint64_t partStart = 0;
  // Finds the parts that cover the range: with parts of 100 and 50 bytes, 30 bytes at 90 take 10
  // from the first at its offset + 90, then 20 from the start of the second.
  for (uint32_t p = 0; p < entry.partCount && size > 0; ++p) {
    const DataPart& part = index_.part(entry.firstPart + p);
    const uint64_t partEnd = partStart + part.length;
    if (at < partEnd) {
      const int fd = volumeFile(part.volume, error);
      if (fd < 0) return false;
      const size_t take = size_t(std::min<uint64_t>(size, partEnd - at));
      size_t done = 0;
      while (done < take) {
        const ssize_t n = pread(fd, out + done, take - done, off_t(part.offset + (at - partStart) + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
          error = "the volume " + index_.volumes()[part.volume] + (n == 0 ? " is shorter than its headers say" : " cannot be read");
          return false;
        }
        done += size_t(n);
      }
      out += take;
      at += take;
      size -= take;
    }
    partStart = partEnd;
  }
  if (size > 0) error = "its data runs past its parts";
  return size == 0;
}

long InPlaceReader::read(const EntryData& entry, char* buffer, size_t size, uint64_t offset, std::string& error) {
  if (offset >= entry.size || size == 0) return 0;
  const size_t wanted = size_t(std::min<uint64_t>(size, entry.size - offset));
  if (entry.cipher == 0) return readPacked(entry, offset, buffer, wanted, error) ? long(wanted) : -EIO;

  void* key = cipher(entry.cipher, error);
  if (key == nullptr) return -EIO;
  // The blocks that hold the bytes asked for, and the one before them (the
  // first block's chaining value, or the initial vector for block 0).
  const uint64_t first = offset / kBlock * kBlock;
  // Offset 20 with 20 bytes wanted gives first 16, end 48 and from 0: 48 bytes are read, the last
  // 32 decrypted, and the copy starts 4 bytes into them.
  const uint64_t end = (offset + wanted + kBlock - 1) / kBlock * kBlock;
  const uint64_t from = first == 0 ? 0 : first - kBlock;
  std::vector<unsigned char> blocks(size_t(end - from));
  if (!readPacked(entry, from, reinterpret_cast<char*>(blocks.data()), blocks.size(), error)) return -EIO;
  unsigned char* data = blocks.data() + (first - from);
  const int code = RARDecryptBlocksFn(key, first == 0 ? nullptr : blocks.data(), data, unsigned(end - first));
  if (code != ERAR_SUCCESS) {
    error = libraryErrorText(code);
    return -EIO;
  }
  std::memcpy(buffer, data + (offset - first), wanted);
  std::memset(blocks.data(), 0, blocks.size());
  return long(wanted);
}

}  // namespace mount
