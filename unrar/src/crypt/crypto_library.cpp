/*
 * Opens the system crypto library at run time and fills one process-wide table with its functions.
 * The first caller loads it under a mutex and publishes the table through an atomic pointer, so
 * later callers get it without locking. A failed load is remembered too: calls keep returning null
 * until the test hook resets the state.
 */
#include "crypt/crypto_library.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>

namespace unrar {
namespace {

constexpr const char* kLibraryName = "libcrypto.so.3";

struct LoadState {
  std::mutex mutex;
  std::atomic<const CryptoLibrary*> ready{nullptr};  // set once loaded
  bool tried = false;                                // a load was attempted (so a failure is not retried)
  const char* fileName = kLibraryName;               // what dlopen is given
  void* handle = nullptr;                            // kept open for the process's life
  CryptoLibrary table{};                             // the functions, filled by load()
};

LoadState& state() {
  static LoadState s;
  return s;
}

template <typename F>
bool lookUp(void* handle, const char* name, F& out) {
  out = reinterpret_cast<F>(::dlsym(handle, name));
  return out != nullptr;
}

// Runs with the mutex held. The chain stops at the first missing symbol and leaves the table
// partly filled, which is why `ready` is set only after this returns true.
bool load(LoadState& s) {
  // RTLD_NOW makes unresolved symbols fail here instead of at a later call.
  s.handle = ::dlopen(s.fileName, RTLD_NOW | RTLD_LOCAL);
  if (!s.handle) return false;
  CryptoLibrary& t = s.table;
  return lookUp(s.handle, "EVP_CIPHER_CTX_new", t.cipherCtxNew) &&
         lookUp(s.handle, "EVP_CIPHER_CTX_free", t.cipherCtxFree) &&
         lookUp(s.handle, "EVP_CIPHER_CTX_set_padding", t.cipherCtxSetPadding) &&
         lookUp(s.handle, "EVP_aes_128_cbc", t.aes128Cbc) && lookUp(s.handle, "EVP_aes_256_cbc", t.aes256Cbc) &&
         lookUp(s.handle, "EVP_DecryptInit_ex", t.decryptInit) &&
         lookUp(s.handle, "EVP_DecryptUpdate", t.decryptUpdate) && lookUp(s.handle, "EVP_MD_CTX_new", t.mdCtxNew) &&
         lookUp(s.handle, "EVP_MD_CTX_free", t.mdCtxFree) && lookUp(s.handle, "EVP_MD_CTX_copy_ex", t.mdCtxCopy) &&
         lookUp(s.handle, "EVP_DigestInit_ex", t.digestInit) && lookUp(s.handle, "EVP_DigestUpdate", t.digestUpdate) &&
         lookUp(s.handle, "EVP_DigestFinal_ex", t.digestFinal) && lookUp(s.handle, "EVP_sha1", t.sha1) &&
         lookUp(s.handle, "EVP_sha256", t.sha256) && lookUp(s.handle, "SHA256", t.sha256OneShot) &&
         lookUp(s.handle, "HMAC", t.hmac);
}

}  // namespace

const CryptoLibrary* cryptoLibrary() {
  LoadState& s = state();
  // Acquire pairs with the release store below: whoever sees the pointer also sees the filled
  // table.
  if (const CryptoLibrary* loaded = s.ready.load(std::memory_order_acquire)) return loaded;
  std::lock_guard<std::mutex> lock(s.mutex);
  // Another thread may have finished loading while this one waited for the lock.
  if (const CryptoLibrary* loaded = s.ready.load(std::memory_order_relaxed)) return loaded;
  if (s.tried) return nullptr;
  s.tried = true;
  if (!load(s)) return nullptr;
  s.ready.store(&s.table, std::memory_order_release);
  return &s.table;
}

CryptoLibrary* reloadCryptoLibraryForTesting(const char* fileName) {
  LoadState& s = state();
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.ready.store(nullptr, std::memory_order_release);
    s.tried = false;
    s.fileName = fileName ? fileName : kLibraryName;
    s.table = CryptoLibrary{};
    // The old handle stays open: functions taken from it may still be held.
  }
  // The lock's scope has ended by here, since cryptoLibrary() takes the same non-recursive mutex.
  return cryptoLibrary() ? &s.table : nullptr;
}

}  // namespace unrar
