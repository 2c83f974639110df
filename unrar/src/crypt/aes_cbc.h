// AES decryption in CBC mode without padding, in place, block by block:
// the caller feeds whole 16-byte blocks in order and may restart with a new
// key and initial vector at any time.
#pragma once

#include <cstddef>
#include <cstdint>

typedef struct evp_cipher_ctx_st EVP_CIPHER_CTX;

namespace unrar {

struct CryptoLibrary;

class AesCbcDecryptor {
 public:
  static constexpr size_t kBlock = 16;

  AesCbcDecryptor();
  ~AesCbcDecryptor();
  AesCbcDecryptor(const AesCbcDecryptor&) = delete;
  AesCbcDecryptor& operator=(const AesCbcDecryptor&) = delete;

  // keyBytes: 16 (AES-128) or 32 (AES-256). False when the cipher cannot
  // be set up (also when the crypto library cannot be loaded).
  bool start(const uint8_t* key, size_t keyBytes, const uint8_t* iv);
  // n must be a multiple of kBlock; false on failure (data then unchanged
  // or partly decrypted, and must not be used).
  bool decrypt(uint8_t* data, size_t n);

 private:
  const CryptoLibrary* crypto_;  // null when the crypto library cannot be loaded
  EVP_CIPHER_CTX* ctx_;
  bool started_ = false;
};

}  // namespace unrar
