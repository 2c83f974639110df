#include "crypt/key_derivation.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "common/utf.h"
#include "crypt/crypto_library.h"
#include "crypt/old_family_sha1.h"

namespace unrar {
namespace {

// Callers check that the crypto library is loaded before any digest is made.
struct MdCtxFree {
  void operator()(EVP_MD_CTX* c) const { cryptoLibrary()->mdCtxFree(c); }
};
using MdCtx = std::unique_ptr<EVP_MD_CTX, MdCtxFree>;

MdCtx newContext(const CryptoLibrary& crypto) { return MdCtx(crypto.mdCtxNew()); }

MdCtx newDigest(const CryptoLibrary& crypto, const EVP_MD* md) {
  MdCtx ctx = newContext(crypto);
  if (ctx && crypto.digestInit(ctx.get(), md, nullptr) != 1) ctx.reset();
  return ctx;
}

// Rounds fed to SHA-1 in one call: the rounds are one continuous message,
// so batching them costs nothing but a buffer and saves per-call overhead.
constexpr uint32_t kOldFamilyBatch = 4096;
constexpr uint32_t kOldFamilyIvStep = kOldFamilyRounds / 16;

// HMAC-SHA256 with the padded key's two hash states computed once, so each
// of the many PBKDF2 rounds costs two state copies and two short hashes.
class HmacSha256 {
 public:
  explicit HmacSha256(const CryptoLibrary& crypto) : c_(crypto) {}

  bool init(const uint8_t* key, size_t n) {
    SecretArray<64> block;
    if (n > block.size()) {
      if (!c_.sha256OneShot(key, n, block.data())) return false;
    } else {
      std::copy(key, key + n, block.data());
    }
    SecretArray<64> pad;
    for (size_t i = 0; i < pad.size(); ++i) pad.data()[i] = block.data()[i] ^ 0x36;
    inner_ = newDigest(c_, c_.sha256());
    if (!inner_ || c_.digestUpdate(inner_.get(), pad.data(), pad.size()) != 1) return false;
    for (size_t i = 0; i < pad.size(); ++i) pad.data()[i] = block.data()[i] ^ 0x5c;
    outer_ = newDigest(c_, c_.sha256());
    if (!outer_ || c_.digestUpdate(outer_.get(), pad.data(), pad.size()) != 1) return false;
    work_ = newContext(c_);
    return work_ != nullptr;
  }

  bool mac(const uint8_t* msg, size_t n, uint8_t out[32]) {
    SecretArray<32> innerHash;
    return c_.mdCtxCopy(work_.get(), inner_.get()) == 1 && c_.digestUpdate(work_.get(), msg, n) == 1 &&
           c_.digestFinal(work_.get(), innerHash.data(), nullptr) == 1 &&
           c_.mdCtxCopy(work_.get(), outer_.get()) == 1 &&
           c_.digestUpdate(work_.get(), innerHash.data(), innerHash.size()) == 1 &&
           c_.digestFinal(work_.get(), out, nullptr) == 1;
  }

 private:
  const CryptoLibrary& c_;
  MdCtx inner_, outer_, work_;
};

// The key is the first four 32-bit words of the digest, each taken least
// significant byte first.
void keyFromDigest(const uint8_t* digest, OldFamilyKey& out) {
  for (size_t word = 0; word < 4; ++word)
    for (size_t b = 0; b < 4; ++b) out.key.data()[word * 4 + b] = digest[word * 4 + 3 - b];
}

// Long passwords: a round's input can hold a whole hash block, which the
// derivation overwrites as it goes (see OldFamilySha1), so the rounds are
// hashed one by one on a private copy of the input.
void deriveFromLongInput(std::vector<uint8_t>& raw, OldFamilyKey& out) {
  OldFamilySha1 sha;
  SecretArray<20> digest;
  for (uint32_t round = 0; round < kOldFamilyRounds; ++round) {
    sha.updateOverwriting(raw.data(), raw.size());
    const uint8_t counter[3] = {static_cast<uint8_t>(round), static_cast<uint8_t>(round >> 8),
                                static_cast<uint8_t>(round >> 16)};
    sha.update(counter, sizeof counter);
    if (round % kOldFamilyIvStep == 0) {
      sha.digest(digest.data());
      out.iv[round / kOldFamilyIvStep] = digest.data()[19];
    }
  }
  sha.digest(digest.data());
  keyFromDigest(digest.data(), out);
}

// Inputs up to one block never put a whole block before the hash, so the
// rounds form one plain SHA-1 message.
constexpr size_t kLongInput = 64;

}  // namespace

bool deriveOldFamilyKey(std::string_view passwordUtf8, const uint8_t* salt, size_t saltSize,
                        OldFamilyKey& out) {
  std::u16string wide = utf8ToUtf16(passwordUtf8);
  std::vector<uint8_t> raw;
  raw.reserve(wide.size() * 2 + saltSize);
  for (char16_t c : wide) {
    raw.push_back(static_cast<uint8_t>(c & 0xff));
    raw.push_back(static_cast<uint8_t>(c >> 8));
  }
  wipe(wide);
  raw.insert(raw.end(), salt, salt + saltSize);
  if (raw.size() > kLongInput) {
    deriveFromLongInput(raw, out);
    wipe(raw.data(), raw.size());
    return true;
  }

  const CryptoLibrary* crypto = cryptoLibrary();
  if (!crypto) {
    wipe(raw.data(), raw.size());
    return false;
  }
  const size_t roundSize = raw.size() + 3;
  std::vector<uint8_t> batch(roundSize * kOldFamilyBatch);
  MdCtx sha = newDigest(*crypto, crypto->sha1());
  MdCtx snapshot = newContext(*crypto);
  bool ok = sha && snapshot;
  SecretArray<20> digest;
  for (uint32_t round = 0; ok && round < kOldFamilyRounds;) {
    // The initial vector takes one byte of the running digest after every
    // kOldFamilyIvStep-th round: a batch ends at the next such round.
    const uint32_t ivRound = (round + kOldFamilyIvStep - 1) / kOldFamilyIvStep * kOldFamilyIvStep;
    const uint32_t end = std::min({kOldFamilyRounds, round + kOldFamilyBatch, ivRound + 1});
    uint8_t* p = batch.data();
    for (uint32_t r = round; r < end; ++r) {
      p = std::copy(raw.begin(), raw.end(), p);
      *p++ = static_cast<uint8_t>(r);
      *p++ = static_cast<uint8_t>(r >> 8);
      *p++ = static_cast<uint8_t>(r >> 16);
    }
    ok = crypto->digestUpdate(sha.get(), batch.data(), static_cast<size_t>(p - batch.data())) == 1;
    if (ok && end - 1 == ivRound) {
      ok = crypto->mdCtxCopy(snapshot.get(), sha.get()) == 1 &&
           crypto->digestFinal(snapshot.get(), digest.data(), nullptr) == 1;
      out.iv[ivRound / kOldFamilyIvStep] = digest.data()[19];
    }
    round = end;
  }
  ok = ok && crypto->digestFinal(sha.get(), digest.data(), nullptr) == 1;
  if (ok) keyFromDigest(digest.data(), out);
  wipe(batch.data(), batch.size());
  wipe(raw.data(), raw.size());
  return ok;
}

Derivation deriveNewFamilyKeys(std::string_view passwordUtf8, const uint8_t* salt, unsigned log2Count,
                               NewFamilyKeys& out, const KeepGoing& keepGoing) {
  if (log2Count > kMaxKdfLog2Count) return Derivation::Failed;
  const CryptoLibrary* crypto = cryptoLibrary();
  if (!crypto) return Derivation::Failed;
  HmacSha256 prf(*crypto);
  if (!prf.init(reinterpret_cast<const uint8_t*>(passwordUtf8.data()), passwordUtf8.size()))
    return Derivation::Failed;
  // First block of PBKDF2: U1 = PRF(salt || 00 00 00 01), then
  // U(n+1) = PRF(U(n)); the output is the XOR of all U.
  std::array<uint8_t, kNewFamilySaltSize + 4> first{};
  std::copy(salt, salt + kNewFamilySaltSize, first.begin());
  first.back() = 1;
  SecretArray<32> u, sum;
  if (!prf.mac(first.data(), first.size(), u.data())) return Derivation::Failed;
  sum = u;
  const uint32_t rounds[3] = {(uint32_t{1} << log2Count) - 1, 16, 16};
  uint8_t* results[3] = {out.key.data(), out.hashKey.data(), nullptr};
  SecretArray<32> checkFull;
  results[2] = checkFull.data();
  for (int stage = 0; stage < 3; ++stage) {
    for (uint32_t r = 0; r < rounds[stage]; ++r) {
      if (keepGoing && r % kKdfRoundsPerSlice == kKdfRoundsPerSlice - 1 && !keepGoing())
        return Derivation::Stopped;
      if (!prf.mac(u.data(), u.size(), u.data())) return Derivation::Failed;
      for (size_t i = 0; i < sum.size(); ++i) sum.data()[i] ^= u.data()[i];
    }
    std::copy(sum.bytes.begin(), sum.bytes.end(), results[stage]);
  }
  // The 8-byte check value folds the 32 bytes onto each other.
  out.check.bytes.fill(0);
  for (size_t i = 0; i < checkFull.size(); ++i) out.check[i % 8] ^= checkFull.data()[i];
  return Derivation::Done;
}

}  // namespace unrar
