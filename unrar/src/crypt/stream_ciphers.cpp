/*
 * Implements two byte-wise stream ciphers whose constructors mix the password into running keys
 * that decrypt() then advances. Data is changed in place, and the keys carry over between calls,
 * so pieces must be passed in stream order, though they may be split anywhere. Starting again
 * needs a new object.
 */
#include "crypt/stream_ciphers.h"

#include <array>

#include "crypt/secret.h"

namespace unrar {
namespace {

// The reflected CRC-32 table (polynomial 0xEDB88320), which the 1.5 cipher
// uses as its source of key material.
constexpr std::array<uint32_t, 256> kCrcTable = [] {
  std::array<uint32_t, 256> t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    // Eight shifts, one per bit of the index: 128 shifts down to 1 in seven rounds, and the eighth
    // makes entry 128 the polynomial itself.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
    t[i] = c;
  }
  return t;
}();

uint16_t rotateRight1(uint16_t v) { return static_cast<uint16_t>((v >> 1) | (v << 15)); }

}  // namespace

Cipher13::Cipher13(std::string_view password) {
  for (const char c : password) {
    const auto p = static_cast<uint8_t>(c);
    key_[0] = static_cast<uint8_t>(key_[0] + p);
    key_[1] ^= p;
    key_[2] = static_cast<uint8_t>(key_[2] + p);
    // Rotates the byte left by one after each addition, so the order of the password's characters
    // matters: 0x81 becomes 0x03.
    key_[2] = static_cast<uint8_t>((key_[2] << 1) | (key_[2] >> 7));
  }
}

Cipher13::~Cipher13() { wipe(key_, sizeof key_); }

void Cipher13::decrypt(uint8_t* data, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    // key_[2] stays fixed here; it steps key_[1], which in turn steps key_[0], the byte subtracted
    // from the data.
    key_[1] = static_cast<uint8_t>(key_[1] + key_[2]);
    key_[0] = static_cast<uint8_t>(key_[0] + key_[1]);
    data[i] = static_cast<uint8_t>(data[i] - key_[0]);
  }
}

Cipher15::Cipher15(std::string_view password) {
  // The CRC runs from all ones without the final inversion.
  uint32_t crc = 0xFFFFFFFFu;
  for (const char c : password) crc = kCrcTable[(crc ^ static_cast<uint8_t>(c)) & 0xFF] ^ (crc >> 8);
  key_[0] = static_cast<uint16_t>(crc);
  key_[1] = static_cast<uint16_t>(crc >> 16);
  for (const char c : password) {
    const auto p = static_cast<uint8_t>(c);
    key_[2] = static_cast<uint16_t>(key_[2] ^ p ^ kCrcTable[p]);
    key_[3] = static_cast<uint16_t>(key_[3] + p + (kCrcTable[p] >> 16));
  }
  wipe(&crc, sizeof crc);
}

Cipher15::~Cipher15() { wipe(key_, sizeof key_); }

void Cipher15::decrypt(uint8_t* data, size_t n) {
  for (size_t i = 0; i < n; ++i) {
    key_[0] = static_cast<uint16_t>(key_[0] + 0x1234);
    // Bits 1 to 8 of key_[0] pick the entry, so the index stays within 0 to 255: 0x1234 gives 0x34
    // >> 1, entry 26.
    const uint32_t t = kCrcTable[(key_[0] & 0x1FE) >> 1];
    key_[1] = static_cast<uint16_t>(key_[1] ^ t);
    key_[2] = static_cast<uint16_t>(key_[2] - (t >> 16));
    key_[0] ^= key_[2];
    key_[3] = static_cast<uint16_t>(rotateRight1(key_[3]) ^ key_[1]);
    key_[3] = rotateRight1(key_[3]);
    key_[0] ^= key_[3];
    data[i] ^= static_cast<uint8_t>(key_[0] >> 8);
  }
}

}  // namespace unrar
