/*
 * Finds entries by linear search and appends new ones at the back, so the front is always the
 * oldest by insertion; a hit does not renew an entry's age.
 */
#include "crypt/key_store.h"

#include <algorithm>

namespace unrar {

KeyStore::Entry* KeyStore::find(bool newFamily, const std::string& password, const uint8_t* salt, size_t saltSize,
                                unsigned rounds) {
  for (auto& e : entries_)
    if (e->newFamily == newFamily && e->rounds == rounds && e->salt.size() == saltSize &&
        std::equal(e->salt.begin(), e->salt.end(), salt) && e->password.str() == password)
      return e.get();
  return nullptr;
}

KeyStore::Entry& KeyStore::add(bool newFamily, const std::string& password, const uint8_t* salt, size_t saltSize,
                               unsigned rounds) {
  if (Entry* e = find(newFamily, password, salt, saltSize, rounds)) return *e;
  // With capacity 32, the 33rd distinct key destroys the first entry; pointers to the others stay
  // valid because each is separately allocated.
  if (entries_.size() >= capacity_) entries_.pop_front();
  auto e = std::make_unique<Entry>(password);
  e->newFamily = newFamily;
  e->salt.assign(salt, salt + saltSize);
  e->rounds = rounds;
  entries_.push_back(std::move(e));
  return *entries_.back();
}

}  // namespace unrar
