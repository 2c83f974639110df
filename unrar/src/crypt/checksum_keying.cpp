/*
 * Computes password-keyed forms of checksums with HMAC-SHA256 and checks the stored password
 * value. Both keyed functions share one HMAC helper, which reports failure when the crypto library
 * is absent.
 */
#include "crypt/checksum_keying.h"

#include <array>

#include "crypt/crypto_library.h"

namespace unrar {
namespace {

bool hmacSha256(const SecretArray<32>& key, const uint8_t* msg, size_t n, std::array<uint8_t, 32>& out) {
  const CryptoLibrary* crypto = cryptoLibrary();
  unsigned len = 0;
  return crypto && crypto->hmac(crypto->sha256(), key.data(), static_cast<int>(key.size()), msg, n, out.data(), &len) != nullptr &&
         len == out.size();
}

}  // namespace

bool keyedCrc(const SecretArray<32>& hashKey, uint32_t plainCrc, uint32_t& stored) {
  // The byte order is fixed by shifts, whatever the host: 0x11223344 becomes 44 33 22 11.
  const uint8_t raw[4] = {static_cast<uint8_t>(plainCrc), static_cast<uint8_t>(plainCrc >> 8),
                          static_cast<uint8_t>(plainCrc >> 16), static_cast<uint8_t>(plainCrc >> 24)};
  std::array<uint8_t, 32> mac{};
  if (!hmacSha256(hashKey, raw, sizeof raw, mac)) return false;
  uint32_t folded = 0;
  // Byte i lands in byte i & 3 of the result, so bytes 0, 4, 8 up to 28 are XORed into the lowest
  // one.
  for (size_t i = 0; i < mac.size(); ++i) folded ^= uint32_t{mac[i]} << ((i & 3) * 8);
  stored = folded;
  return true;
}

bool keyedBlake2(const SecretArray<32>& hashKey, const Blake2Digest& plain, Blake2Digest& stored) {
  // The HMAC writes straight into stored, so its contents count only on true.
  return hmacSha256(hashKey, plain.data(), plain.size(), stored);
}

bool checkValueIntact(const uint8_t* stored, size_t size) {
  if (size != 12) return false;
  const CryptoLibrary* crypto = cryptoLibrary();
  uint8_t digest[SHA256_DIGEST_LENGTH];
  return crypto && crypto->sha256OneShot(stored, 8, digest) != nullptr && sameBytes(digest, stored + 8, 4);
}

// Reads keys.check.size() bytes from stored without a length check; the caller must ensure they
// exist.
bool passwordMatches(const NewFamilyKeys& keys, const uint8_t* stored) {
  return sameBytes(keys.check.data(), stored, keys.check.size());
}

}  // namespace unrar
