// A bounded list of derived keys, each with the password, salt and rounds
// it was derived from: the storage behind a handle's KeyCache and the
// process's SharedKeys. The oldest entry makes way when it is full; every
// entry wipes its password and keys when it goes. Not locked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "crypt/key_derivation.h"

namespace unrar {

class KeyStore {
 public:
  struct Entry {
    bool newFamily = false;
    SecretString password;
    std::vector<uint8_t> salt;
    unsigned rounds = 0;
    OldFamilyKey oldKey;
    NewFamilyKeys newKeys;

    explicit Entry(const std::string& pw) : password(pw) {}
  };

  explicit KeyStore(size_t capacity) : capacity_(capacity) {}

  Entry* find(bool newFamily, const std::string& password, const uint8_t* salt, size_t saltSize, unsigned rounds);
  // The entry for these, made (in place of the oldest when full) if missing.
  Entry& add(bool newFamily, const std::string& password, const uint8_t* salt, size_t saltSize, unsigned rounds);
  void clear() { entries_.clear(); }

 private:
  size_t capacity_;
  std::deque<std::unique_ptr<Entry>> entries_;
};

}  // namespace unrar
