/*
 * Answers a key request from the handle's own store, then from the process-wide SharedKeys, and
 * derives only when both miss. A new derivation is offered to SharedKeys, and either way the
 * result is copied into the own store, whose entry the returned pointer refers to.
 */
#include "crypt/key_cache.h"

#include "crypt/shared_keys.h"

namespace unrar {

KeyCache::KeyCache() = default;
KeyCache::~KeyCache() = default;

const OldFamilyKey* KeyCache::oldFamily(const std::string& password, const uint8_t* salt,
                                        size_t saltSize) {
  // The older family's round count is fixed, so 0 fills that part of the lookup key.
  if (KeyStore::Entry* e = store_.find(false, password, salt, saltSize, 0)) return &e->oldKey;
  OldFamilyKey key;
  SharedKeys& shared = SharedKeys::instance();
  if (!shared.findOld(password, salt, saltSize, key)) {
    ++derivations_;
    SharedKeys::countDerivation();
    if (!deriveOldFamilyKey(password, salt, saltSize, key)) return nullptr;
    shared.keepOld(password, salt, saltSize, key);
  }
  KeyStore::Entry& e = store_.add(false, password, salt, saltSize, 0);
  e.oldKey = key;
  return &e.oldKey;
}

const NewFamilyKeys* KeyCache::newFamily(const std::string& password, const uint8_t* salt,
                                         unsigned log2Count) {
  // Cleared before the lookup, so a hit after a stopped derivation doesn't still report a stop.
  stopped_ = false;
  if (KeyStore::Entry* e = store_.find(true, password, salt, kNewFamilySaltSize, log2Count)) return &e->newKeys;
  NewFamilyKeys keys;
  SharedKeys& shared = SharedKeys::instance();
  if (!shared.findNew(password, salt, log2Count, keys)) {
    ++derivations_;
    SharedKeys::countDerivation();
    const Derivation result = deriveNewFamilyKeys(password, salt, log2Count, keys, keepGoing_);
    stopped_ = result == Derivation::Stopped;
    // Returning before keepNew() and add() keeps failed or stopped results out of both stores.
    if (result != Derivation::Done) return nullptr;
    shared.keepNew(password, salt, log2Count, keys);
  }
  KeyStore::Entry& e = store_.add(true, password, salt, kNewFamilySaltSize, log2Count);
  e.newKeys = keys;
  return &e.newKeys;
}

}  // namespace unrar
