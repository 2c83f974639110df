#include "crypt/key_cache.h"

#include <algorithm>

#include "crypt/shared_keys.h"

namespace unrar {

struct KeyCache::Entry {
  bool newFamily = false;
  SecretString password;
  std::vector<uint8_t> salt;
  unsigned rounds = 0;
  OldFamilyKey oldKey;
  NewFamilyKeys newKeys;

  explicit Entry(const std::string& pw) : password(pw) {}
};

KeyCache::KeyCache() = default;
KeyCache::~KeyCache() = default;

KeyCache::Entry* KeyCache::find(bool newFamily, const std::string& password, const uint8_t* salt,
                                size_t saltSize, unsigned rounds) {
  for (auto& e : entries_)
    if (e->newFamily == newFamily && e->rounds == rounds && e->salt.size() == saltSize &&
        std::equal(e->salt.begin(), e->salt.end(), salt) && e->password.str() == password)
      return e.get();
  return nullptr;
}

KeyCache::Entry& KeyCache::add(bool newFamily, const std::string& password, const uint8_t* salt,
                               size_t saltSize, unsigned rounds) {
  if (entries_.size() >= kCapacity) entries_.pop_front();
  auto e = std::make_unique<Entry>(password);
  e->newFamily = newFamily;
  e->salt.assign(salt, salt + saltSize);
  e->rounds = rounds;
  entries_.push_back(std::move(e));
  return *entries_.back();
}

const OldFamilyKey* KeyCache::oldFamily(const std::string& password, const uint8_t* salt,
                                        size_t saltSize) {
  if (Entry* e = find(false, password, salt, saltSize, 0)) return &e->oldKey;
  OldFamilyKey key;
  SharedKeys& shared = SharedKeys::instance();
  if (!shared.findOld(password, salt, saltSize, key)) {
    ++derivations_;
    SharedKeys::countDerivation();
    if (!deriveOldFamilyKey(password, salt, saltSize, key)) return nullptr;
    shared.keepOld(password, salt, saltSize, key);
  }
  Entry& e = add(false, password, salt, saltSize, 0);
  e.oldKey = key;
  return &e.oldKey;
}

const NewFamilyKeys* KeyCache::newFamily(const std::string& password, const uint8_t* salt,
                                         unsigned log2Count) {
  stopped_ = false;
  if (Entry* e = find(true, password, salt, kNewFamilySaltSize, log2Count)) return &e->newKeys;
  NewFamilyKeys keys;
  SharedKeys& shared = SharedKeys::instance();
  if (!shared.findNew(password, salt, log2Count, keys)) {
    ++derivations_;
    SharedKeys::countDerivation();
    const Derivation result = deriveNewFamilyKeys(password, salt, log2Count, keys, keepGoing_);
    stopped_ = result == Derivation::Stopped;
    if (result != Derivation::Done) return nullptr;
    shared.keepNew(password, salt, log2Count, keys);
  }
  Entry& e = add(true, password, salt, kNewFamilySaltSize, log2Count);
  e.newKeys = keys;
  return &e.newKeys;
}

}  // namespace unrar
