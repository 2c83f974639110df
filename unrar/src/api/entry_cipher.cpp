// Encrypted data read from its middle: the exported RARGetEntryCipher,
// RAROpenCipher, RARDecryptBlocks and RARCloseCipher. A cipher object holds
// one entry's AES key and initial vector, derived once from the password;
// each call decrypts with a context of its own, so callers may share the
// object between threads.
#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>

#include "api/archive_handle.h"
#include "api/live_handles.h"
#include "crypt/aes_cbc.h"
#include "crypt/checksum_keying.h"
#include "crypt/decryption.h"
#include "crypt/key_derivation.h"
#include "crypt/secret.h"

namespace unrar {
namespace {

constexpr size_t kOldFamilySalt = 8;
constexpr size_t kCheckSize = 12;

struct EntryCipher {
  SecretArray<32> key;
  size_t keyBytes = 0;  // 16 (older family) or 32
  SecretArray<16> iv;
};

// Fields not set below stay zero, so an unencrypted entry yields an all-zero record.
void fillCipherRecord(Family family, const EntryHeader& e, RAREntryCipherData& d) {
  std::memset(&d, 0, sizeof d);
  if (!e.encrypted) return;
  const CryptInfo& c = e.crypt;
  if (!cipherIsBlockChained(family, c)) {
    d.Cipher = RAR_CIPHER_STREAM;
    return;
  }
  const bool newFamily = family == Family::New;
  const size_t saltWanted = newFamily ? kNewFamilySaltSize : kOldFamilySalt;
  // These length checks also guard the fixed-size copies below. The older family may have no salt
  // at all; the new one needs its full salt and a 16-byte initial vector.
  const bool usable = newFamily ? c.version == 0 && c.salt.size() == saltWanted && c.iv.size() == 16
                                : c.salt.empty() || c.salt.size() == saltWanted;
  if (!usable) {
    d.Cipher = RAR_CIPHER_STREAM;  // nothing this library can decrypt from the middle
    return;
  }
  d.Cipher = newFamily ? RAR_CIPHER_AES256 : RAR_CIPHER_AES128;
  d.SaltSize = static_cast<unsigned>(c.salt.size());
  std::memcpy(d.Salt, c.salt.data(), c.salt.size());
  if (newFamily) {
    std::memcpy(d.InitVector, c.iv.data(), 16);
    d.KdfLog2Count = c.kdfLog2Count;
    // A check value of any other length is left out; CheckSize then stays 0 and deriveCipher()
    // skips the password test.
    if (c.check.size() == kCheckSize) {
      d.CheckSize = kCheckSize;
      std::memcpy(d.Check, c.check.data(), kCheckSize);
    }
    d.KeyedChecksums = c.keyedChecksums ? 1 : 0;
  }
}

// The key for the record and password; ERAR_* code.
int deriveCipher(const RAREntryCipherData& d, std::string_view password, EntryCipher& out) {
  if (d.Cipher == RAR_CIPHER_AES128) {
    // The record comes back from the caller, so its sizes are tested again before the derivation
    // reads the salt.
    if (d.SaltSize != 0 && d.SaltSize != kOldFamilySalt) return ERAR_UNKNOWN_FORMAT;
    OldFamilyKey k;
    if (!deriveOldFamilyKey(password, d.Salt, d.SaltSize, k)) return ERAR_UNKNOWN_FORMAT;
    std::memcpy(out.key.data(), k.key.data(), k.key.size());
    out.keyBytes = k.key.size();
    // The older family derives its initial vector along with the key, so InitVector in the record
    // is not used.
    out.iv = k.iv;
    return ERAR_SUCCESS;
  }
  // The exponent is bounded before deriving, because each step up doubles the work.
  if (d.Cipher != RAR_CIPHER_AES256 || d.SaltSize != kNewFamilySaltSize || d.KdfLog2Count > kMaxKdfLog2Count)
    return ERAR_UNKNOWN_FORMAT;
  NewFamilyKeys k;
  if (deriveNewFamilyKeys(password, d.Salt, d.KdfLog2Count, k) != Derivation::Done) return ERAR_UNKNOWN_FORMAT;
  // A damaged check value proves nothing about the password, so only an intact one can refuse it.
  // Without one, a wrong password still gives ERAR_SUCCESS and a key that decrypts to garbage.
  if (d.CheckSize == kCheckSize && checkValueIntact(d.Check, kCheckSize) && !passwordMatches(k, d.Check))
    return ERAR_BAD_DATA;
  out.key = k.key;
  out.keyBytes = k.key.size();
  std::memcpy(out.iv.data(), d.InitVector, 16);
  return ERAR_SUCCESS;
}

}  // namespace
}  // namespace unrar

using unrar::EntryCipher;

extern "C" {

UNRAR_API int RARGetEntryCipher(RARHANDLE h, struct RAREntryCipherData* d) {
  unrar::ArchiveHandle* handle = unrar::handleFrom(h);
  // The entry's data is described only between reading its header and processing it, while
  // haveHeader is set.
  if (!handle || !d || !handle->haveHeader) return ERAR_UNKNOWN;
  unrar::fillCipherRecord(handle->reader.facts().family, handle->current, *d);
  return ERAR_SUCCESS;
}

// The caller owns the returned object and frees it with RARCloseCipher. Null is returned on
// failure, with the reason in result if that was given; a null record or password gives
// ERAR_UNKNOWN.
UNRAR_API RARCIPHER RAROpenCipher(const struct RAREntryCipherData* d, const char* password, int* result) {
  int code = ERAR_UNKNOWN;
  EntryCipher* cipher = nullptr;
  if (d && password) {
    try {
      auto made = std::make_unique<EntryCipher>();
      code = unrar::deriveCipher(*d, password, *made);
      // Ownership leaves the unique_ptr only on success; otherwise the object is freed here.
      if (code == ERAR_SUCCESS) cipher = made.release();
    } catch (const std::bad_alloc&) {
      code = ERAR_NO_MEMORY;
    }
  }
  if (result) *result = code;
  return cipher;
}

// Decrypts in place. before points to the 16 encrypted bytes just ahead of data, or is null at the
// start of the entry: for data at offset 4096, pass encrypted bytes 4080 to 4095. Going on from
// the end of this piece needs its last 16 encrypted bytes, which the caller must save before they
// are overwritten.
UNRAR_API int RARDecryptBlocks(RARCIPHER c, const unsigned char* before, unsigned char* data, unsigned int size) {
  const auto* cipher = static_cast<const EntryCipher*>(c);
  // Only whole 16-byte blocks are taken: 48 bytes pass, 40 are refused.
  if (!cipher || !data || size % unrar::AesCbcDecryptor::kBlock != 0) return ERAR_UNKNOWN;
  if (size == 0) return ERAR_SUCCESS;
  try {
    unrar::AesCbcDecryptor aes;
    if (!aes.start(cipher->key.data(), cipher->keyBytes, before ? before : cipher->iv.data()) || !aes.decrypt(data, size))
      return ERAR_UNKNOWN_FORMAT;
    return ERAR_SUCCESS;
  } catch (const std::bad_alloc&) {
    return ERAR_NO_MEMORY;
  }
}

// Null is accepted, as delete ignores it. No other thread may still be decrypting with the object.
UNRAR_API void RARCloseCipher(RARCIPHER c) { delete static_cast<EntryCipher*>(c); }

}  // extern "C"
