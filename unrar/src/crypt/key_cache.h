// Derived keys kept for the life of one archive handle, so a solid or
// many-entry archive (and every encrypted header of a volume) derives the
// key for a (password, salt, rounds) once. Bounded: the oldest entries make
// way when an archive uses very many salts. Everything is wiped on release.
// Derivations are looked up in, and added to, the process's SharedKeys
// first, so other handles (and password trials) reuse them too.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "crypt/key_derivation.h"
#include "crypt/key_store.h"

namespace unrar {

class KeyCache {
 public:
  static constexpr size_t kCapacity = 32;

  KeyCache();
  ~KeyCache();
  KeyCache(const KeyCache&) = delete;
  KeyCache& operator=(const KeyCache&) = delete;

  // The derived keys, or null when the derivation failed or was stopped
  // (stopped() tells which). The result stays valid until the next call.
  const OldFamilyKey* oldFamily(const std::string& password, const uint8_t* salt, size_t saltSize);
  const NewFamilyKeys* newFamily(const std::string& password, const uint8_t* salt, unsigned log2Count);

  // Asked between slices of a long derivation; answering false stops it.
  // Nothing of a stopped derivation is kept.
  void setKeepGoing(KeepGoing keepGoing) { keepGoing_ = std::move(keepGoing); }
  // The last newFamily() call returned null because it was stopped.
  bool stopped() const { return stopped_; }

  // Derivations this cache ran itself (keys found in SharedKeys not counted).
  size_t derivations() const { return derivations_; }

 private:
  KeyStore store_{kCapacity};
  size_t derivations_ = 0;
  KeepGoing keepGoing_;  // the owner's stop check, empty when it has none
  bool stopped_ = false; // why the last newFamily() failed
};

}  // namespace unrar
