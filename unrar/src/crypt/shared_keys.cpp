/*
 * Puts one process-wide, mutex-guarded key store in front of both key families. The find calls
 * copy a stored key out and report whether there was one; the keep calls add an entry and fill it.
 * Old-family lookups pass zero as the round count, while new-family ones use a fixed salt size.
 * The derivation counter stands apart from the lock.
 */
#include "crypt/shared_keys.h"

#include <atomic>

namespace unrar {
namespace {
std::atomic<uint64_t> derivationCount{0};
}  // namespace

SharedKeys& SharedKeys::instance() {
  static SharedKeys keys;
  return keys;
}

SharedKeys::~SharedKeys() = default;

void SharedKeys::countDerivation() { derivationCount.fetch_add(1, std::memory_order_relaxed); }
uint64_t SharedKeys::derivations() { return derivationCount.load(std::memory_order_relaxed); }

bool SharedKeys::findOld(const std::string& password, const uint8_t* salt, size_t saltSize, OldFamilyKey& out) {
  std::lock_guard lock(mutex_);
  const KeyStore::Entry* e = store_.find(false, password, salt, saltSize, 0);
  // Copied while the lock is held, since the entry belongs to the store and another thread could
  // change it afterwards. On a miss, out is left untouched.
  if (e) out = e->oldKey;
  return e != nullptr;
}

bool SharedKeys::findNew(const std::string& password, const uint8_t* salt, unsigned log2Count,
                         NewFamilyKeys& out) {
  std::lock_guard lock(mutex_);
  const KeyStore::Entry* e = store_.find(true, password, salt, kNewFamilySaltSize, log2Count);
  if (e) out = e->newKeys;
  return e != nullptr;
}

void SharedKeys::keepOld(const std::string& password, const uint8_t* salt, size_t saltSize,
                         const OldFamilyKey& key) {
  std::lock_guard lock(mutex_);
  store_.add(false, password, salt, saltSize, 0).oldKey = key;
}

void SharedKeys::keepNew(const std::string& password, const uint8_t* salt, unsigned log2Count,
                         const NewFamilyKeys& keys) {
  std::lock_guard lock(mutex_);
  store_.add(true, password, salt, kNewFamilySaltSize, log2Count).newKeys = keys;
}

void SharedKeys::forget() {
  std::lock_guard lock(mutex_);
  store_.clear();  // each entry wipes its password and keys
}

}  // namespace unrar
