// Buffers for key material and passwords that are wiped when they go away,
// so no copy of a secret outlives the object that needed it.
#pragma once

#include <string.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace unrar {

// explicit_bzero: a clearing the compiler may not drop as a dead store.
inline void wipe(void* data, size_t n) {
  if (n) ::explicit_bzero(data, n);
}

// Compares in time that depends only on n, so a check value or digest
// cannot be found byte by byte from how long a refusal takes.
inline bool sameBytes(const uint8_t* a, const uint8_t* b, size_t n) {
  uint8_t diff = 0;
  for (size_t i = 0; i < n; ++i) diff = static_cast<uint8_t>(diff | (a[i] ^ b[i]));
  return diff == 0;
}
inline void wipe(std::string& s) { wipe(s.data(), s.size()); }
inline void wipe(std::u16string& s) { wipe(s.data(), s.size() * sizeof(char16_t)); }

template <size_t N>
struct SecretArray {
  std::array<uint8_t, N> bytes{};

  SecretArray() = default;
  SecretArray(const SecretArray& other) : bytes(other.bytes) {}
  SecretArray& operator=(const SecretArray& other) {
    bytes = other.bytes;
    return *this;
  }
  ~SecretArray() { wipe(bytes.data(), N); }

  uint8_t& operator[](size_t i) { return bytes[i]; }
  uint8_t operator[](size_t i) const { return bytes[i]; }
  uint8_t* data() { return bytes.data(); }
  const uint8_t* data() const { return bytes.data(); }
  static constexpr size_t size() { return N; }
};

// A password copy that is wiped on destruction.
class SecretString {
 public:
  SecretString() = default;
  explicit SecretString(const std::string& s) : text_(s) {}
  SecretString(const SecretString&) = delete;
  SecretString& operator=(const SecretString&) = delete;
  ~SecretString() { wipe(text_); }

  const std::string& str() const { return text_; }

 private:
  std::string text_;
};

}  // namespace unrar
