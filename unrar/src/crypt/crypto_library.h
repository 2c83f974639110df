// The system's crypto library (libcrypto.so.3), loaded when the first
// encrypted item needs it rather than with libunrar.so: most archives are
// not encrypted, and loading it costs more than reading a small archive.
// The library's own headers give the functions' types; only the handful
// used here are looked up.
#pragma once

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

namespace unrar {

struct CryptoLibrary {
  decltype(&::EVP_CIPHER_CTX_new) cipherCtxNew;
  decltype(&::EVP_CIPHER_CTX_free) cipherCtxFree;
  decltype(&::EVP_CIPHER_CTX_set_padding) cipherCtxSetPadding;
  decltype(&::EVP_aes_128_cbc) aes128Cbc;
  decltype(&::EVP_aes_256_cbc) aes256Cbc;
  decltype(&::EVP_DecryptInit_ex) decryptInit;
  decltype(&::EVP_DecryptUpdate) decryptUpdate;
  decltype(&::EVP_MD_CTX_new) mdCtxNew;
  decltype(&::EVP_MD_CTX_free) mdCtxFree;
  decltype(&::EVP_MD_CTX_copy_ex) mdCtxCopy;
  decltype(&::EVP_DigestInit_ex) digestInit;
  decltype(&::EVP_DigestUpdate) digestUpdate;
  decltype(&::EVP_DigestFinal_ex) digestFinal;
  decltype(&::EVP_sha1) sha1;
  decltype(&::EVP_sha256) sha256;
  decltype(&::SHA256) sha256OneShot;
  decltype(&::HMAC) hmac;
};

// The library's functions, loaded on the first call (from any thread);
// null when the library or one of its functions cannot be found, which
// callers report as "no cipher" (ERAR_UNKNOWN_FORMAT) or a failed keyed
// checksum. A failed load is not retried.
const CryptoLibrary* cryptoLibrary();

// For tests: forgets what was loaded and loads from `fileName` on the next
// call (nullptr: the usual name); the returned table's functions may be
// replaced to force failures. Not for use while other threads decrypt.
CryptoLibrary* reloadCryptoLibraryForTesting(const char* fileName);

}  // namespace unrar
