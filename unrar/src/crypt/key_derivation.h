// Key derivations of both format families: password and salt in, cipher
// keys (and the values that go with them) out.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "crypt/secret.h"

namespace unrar {

// Older family: AES-128 key and CBC initial vector from an iterated SHA-1
// over the UTF-16LE password followed by the salt (8 bytes, or none).
struct OldFamilyKey {
  SecretArray<16> key;
  SecretArray<16> iv;  // derived from the password too
};
constexpr unsigned kOldFamilyRounds = 0x40000;
bool deriveOldFamilyKey(std::string_view passwordUtf8, const uint8_t* salt, size_t saltSize,
                        OldFamilyKey& out);

// Newer family: PBKDF2-HMAC-SHA256 over the UTF-8 password and the 16-byte
// salt with 2^log2Count rounds gives the AES-256 key; the same chain run 16
// rounds further gives the key for password-keyed checksums, and 16 more
// the 8-byte password check value.
struct NewFamilyKeys {
  SecretArray<32> key;
  SecretArray<32> hashKey;
  SecretArray<8> check;
};
constexpr size_t kNewFamilySaltSize = 16;
// The format allows at most 2^24 rounds; larger exponents are refused
// rather than run for hours.
constexpr unsigned kMaxKdfLog2Count = 24;
// The rounds run in slices of this many (about a millisecond); between
// slices `keepGoing` is asked whether to go on, so a caller can stop even
// the longest derivation (seconds) almost at once.
constexpr uint32_t kKdfRoundsPerSlice = 4096;
using KeepGoing = std::function<bool()>;
enum class Derivation { Done, Failed, Stopped };
Derivation deriveNewFamilyKeys(std::string_view passwordUtf8, const uint8_t* salt, unsigned log2Count,
                               NewFamilyKeys& out, const KeepGoing& keepGoing = {});

}  // namespace unrar
