#include "crypt/shared_keys.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace unrar {
namespace {
std::atomic<uint64_t> derivationCount{0};
}  // namespace

struct SharedKeys::Entry {
  bool newFamily = false;
  SecretString password;
  std::vector<uint8_t> salt;
  unsigned rounds = 0;
  OldFamilyKey oldKey;
  NewFamilyKeys newKeys;

  explicit Entry(const std::string& pw) : password(pw) {}
};

SharedKeys& SharedKeys::instance() {
  static SharedKeys keys;
  return keys;
}

SharedKeys::~SharedKeys() = default;

void SharedKeys::countDerivation() { derivationCount.fetch_add(1, std::memory_order_relaxed); }
uint64_t SharedKeys::derivations() { return derivationCount.load(std::memory_order_relaxed); }

SharedKeys::Entry* SharedKeys::find(bool newFamily, const std::string& password, const uint8_t* salt,
                                    size_t saltSize, unsigned rounds) {
  for (auto& e : entries_)
    if (e->newFamily == newFamily && e->rounds == rounds && e->salt.size() == saltSize &&
        std::equal(e->salt.begin(), e->salt.end(), salt) && e->password.str() == password)
      return e.get();
  return nullptr;
}

SharedKeys::Entry& SharedKeys::add(bool newFamily, const std::string& password, const uint8_t* salt,
                                   size_t saltSize, unsigned rounds) {
  if (Entry* e = find(newFamily, password, salt, saltSize, rounds)) return *e;
  if (entries_.size() >= kCapacity) entries_.pop_front();
  auto e = std::make_unique<Entry>(password);
  e->newFamily = newFamily;
  e->salt.assign(salt, salt + saltSize);
  e->rounds = rounds;
  entries_.push_back(std::move(e));
  return *entries_.back();
}

bool SharedKeys::findOld(const std::string& password, const uint8_t* salt, size_t saltSize, OldFamilyKey& out) {
  std::lock_guard lock(mutex_);
  const Entry* e = find(false, password, salt, saltSize, 0);
  if (e) out = e->oldKey;
  return e != nullptr;
}

bool SharedKeys::findNew(const std::string& password, const uint8_t* salt, unsigned log2Count,
                         NewFamilyKeys& out) {
  std::lock_guard lock(mutex_);
  const Entry* e = find(true, password, salt, kNewFamilySaltSize, log2Count);
  if (e) out = e->newKeys;
  return e != nullptr;
}

void SharedKeys::keepOld(const std::string& password, const uint8_t* salt, size_t saltSize,
                         const OldFamilyKey& key) {
  std::lock_guard lock(mutex_);
  add(false, password, salt, saltSize, 0).oldKey = key;
}

void SharedKeys::keepNew(const std::string& password, const uint8_t* salt, unsigned log2Count,
                         const NewFamilyKeys& keys) {
  std::lock_guard lock(mutex_);
  add(true, password, salt, kNewFamilySaltSize, log2Count).newKeys = keys;
}

void SharedKeys::forget() {
  std::lock_guard lock(mutex_);
  entries_.clear();  // each entry wipes its password and keys
}

}  // namespace unrar
