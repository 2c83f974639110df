/*
 * Decrypts AES-CBC data in place through one cipher context that is reused across restarts. The
 * context carries the chaining state from one decrypt() call to the next, so consecutive calls
 * continue the same stream.
 */
#include "crypt/aes_cbc.h"

#include <climits>

#include "crypt/crypto_library.h"

namespace unrar {

AesCbcDecryptor::AesCbcDecryptor() : crypto_(cryptoLibrary()), ctx_(crypto_ ? crypto_->cipherCtxNew() : nullptr) {}

AesCbcDecryptor::~AesCbcDecryptor() {
  if (ctx_) crypto_->cipherCtxFree(ctx_);
}

bool AesCbcDecryptor::start(const uint8_t* key, size_t keyBytes, const uint8_t* iv) {
  // Cleared first, so a failed restart leaves decrypt() refusing data.
  started_ = false;
  if (!ctx_) return false;
  const EVP_CIPHER* cipher =
      keyBytes == 16 ? crypto_->aes128Cbc() : keyBytes == 32 ? crypto_->aes256Cbc() : nullptr;
  if (!cipher || crypto_->decryptInit(ctx_, cipher, nullptr, key, iv) != 1) return false;
  // With padding on, the library would hold back the last block and the length check in decrypt()
  // would fail.
  crypto_->cipherCtxSetPadding(ctx_, 0);
  started_ = true;
  return true;
}

bool AesCbcDecryptor::decrypt(uint8_t* data, size_t n) {
  if (!started_ || n % kBlock != 0) return false;
  while (n > 0) {
    // EVP counts in int: large runs go in slices.
    const size_t slice = n > (INT_MAX / 2) ? (INT_MAX / 2) & ~(kBlock - 1) : n;
    int out = 0;
    if (crypto_->decryptUpdate(ctx_, data, &out, data, static_cast<int>(slice)) != 1 ||
        static_cast<size_t>(out) != slice)
      return false;
    data += slice;
    n -= slice;
  }
  return true;
}

}  // namespace unrar
