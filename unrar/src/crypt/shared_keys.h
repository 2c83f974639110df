// Derived keys shared by every archive handle of the process, so a password
// tried once (a password list, a listing followed by an extraction, each
// volume of a set opened on its own) is never derived again for the same
// salt and rounds. Bounded: the oldest entries make way. Every key and
// password copy is wiped when it leaves the store (made way for, forgotten,
// or the process ending). Safe to use from several threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

#include "crypt/key_derivation.h"
#include "crypt/key_store.h"

namespace unrar {

class SharedKeys {
 public:
  static constexpr size_t kCapacity = 64;

  static SharedKeys& instance();

  // Copies the keys of a derivation already made into `out`.
  bool findOld(const std::string& password, const uint8_t* salt, size_t saltSize, OldFamilyKey& out);
  bool findNew(const std::string& password, const uint8_t* salt, unsigned log2Count, NewFamilyKeys& out);
  void keepOld(const std::string& password, const uint8_t* salt, size_t saltSize, const OldFamilyKey& key);
  void keepNew(const std::string& password, const uint8_t* salt, unsigned log2Count, const NewFamilyKeys& keys);

  // Wipes and drops every entry.
  void forget();

  // Key derivations this process has run (both families): the measure by
  // which tests check that no derivation is repeated.
  static void countDerivation();
  static uint64_t derivations();

  ~SharedKeys();

 private:
  SharedKeys() = default;

  std::mutex mutex_;
  KeyStore store_{kCapacity};
};

}  // namespace unrar
