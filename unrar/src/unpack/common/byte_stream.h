// The byte streams between the archive reader and a decoder: packed input
// comes from a ByteSource, unpacked output goes to a ByteSink. The decryption
// stage and the comment reader speak them too, so they live apart from the
// decoder interface.
#pragma once

#include <cstddef>
#include <cstdint>

namespace unrar {

// Packed input of one entry. read() fills up to n bytes and returns how many
// it gave; 0 means the entry's packed data is exhausted (or could not be read:
// failed() then tells). Never blocks on anything but the file.
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  virtual size_t read(uint8_t* buf, size_t n) = 0;
  virtual bool failed() const { return false; }
};

// Unpacked output of one entry. write() returns false when the run must stop
// (the callback answered -1, or the output file could not be written); the
// decoder then returns DecodeResult::Stopped at once.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual bool write(const uint8_t* data, size_t n) = 0;
};

}  // namespace unrar
