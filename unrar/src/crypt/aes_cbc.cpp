#include "crypt/aes_cbc.h"

#include <openssl/evp.h>

#include <climits>

namespace unrar {

AesCbcDecryptor::AesCbcDecryptor() : ctx_(EVP_CIPHER_CTX_new()) {}

AesCbcDecryptor::~AesCbcDecryptor() { EVP_CIPHER_CTX_free(ctx_); }

bool AesCbcDecryptor::start(const uint8_t* key, size_t keyBytes, const uint8_t* iv) {
  started_ = false;
  if (!ctx_) return false;
  const EVP_CIPHER* cipher = keyBytes == 16 ? EVP_aes_128_cbc() : keyBytes == 32 ? EVP_aes_256_cbc() : nullptr;
  if (!cipher || EVP_DecryptInit_ex(ctx_, cipher, nullptr, key, iv) != 1) return false;
  EVP_CIPHER_CTX_set_padding(ctx_, 0);
  started_ = true;
  return true;
}

bool AesCbcDecryptor::decrypt(uint8_t* data, size_t n) {
  if (!started_ || n % kBlock != 0) return false;
  while (n > 0) {
    // EVP counts in int: large runs go in slices.
    const size_t slice = n > (INT_MAX / 2) ? (INT_MAX / 2) & ~(kBlock - 1) : n;
    int out = 0;
    if (EVP_DecryptUpdate(ctx_, data, &out, data, static_cast<int>(slice)) != 1 ||
        static_cast<size_t>(out) != slice)
      return false;
    data += slice;
    n -= slice;
  }
  return true;
}

}  // namespace unrar
