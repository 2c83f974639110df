// SHA-1 as the older family's key derivation runs it. Passwords long enough
// that one round of the derivation holds a whole 64-byte block are hashed
// with a twist archives depend on: a block taken straight from the round's
// input (not through the hash's own buffer) is overwritten, after it is
// hashed, with the last sixteen words of its message schedule, and the
// following rounds hash those overwritten bytes. Short inputs never take
// that road, so for them this is plain SHA-1.
#pragma once

#include <cstddef>
#include <cstdint>

namespace unrar {

class OldFamilySha1 {
 public:
  OldFamilySha1();
  ~OldFamilySha1();
  OldFamilySha1(const OldFamilySha1&) = delete;
  OldFamilySha1& operator=(const OldFamilySha1&) = delete;

  // Plain SHA-1 input.
  void update(const uint8_t* data, size_t n);
  // The derivation's input: whole blocks hashed in place are overwritten.
  void updateOverwriting(uint8_t* data, size_t n);
  // The digest of everything so far; hashing may go on afterwards.
  void digest(uint8_t out[20]) const;

 private:
  void feed(uint8_t* data, const uint8_t* constData, size_t n);
  static void transform(uint32_t state[5], const uint8_t block[64], uint32_t schedule[16]);

  uint32_t state_[5];
  uint64_t length_ = 0;  // bytes hashed
  uint8_t buffer_[64];
};

}  // namespace unrar
