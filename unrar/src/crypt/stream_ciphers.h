// The stream ciphers of the oldest generations (data written by versions
// 1.3 to 1.5): keyed from the password alone, with no salt and no check
// value, so a wrong password shows only as a failed data checksum.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace unrar {

// Generation 1.3 (archives of the 1.4 format): three byte-wide keys.
class Cipher13 {
 public:
  explicit Cipher13(std::string_view password);
  ~Cipher13();
  void decrypt(uint8_t* data, size_t n);

 private:
  uint8_t key_[3] = {};  // running keys, stepped once per byte
};

// Generation 1.5: four 16-bit keys seeded from the password's CRC-32 and
// stepped through the CRC table once per byte.
class Cipher15 {
 public:
  explicit Cipher15(std::string_view password);
  ~Cipher15();
  void decrypt(uint8_t* data, size_t n);

 private:
  uint16_t key_[4] = {};  // running keys, stepped once per byte
};

}  // namespace unrar
