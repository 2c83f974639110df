// Key derivations checked against independent, plain computations of the
// same definitions: the newer family's three outputs against OpenSSL's own
// PBKDF2 run for 2^n, 2^n+16 and 2^n+32 rounds, the older family's batched
// SHA-1 chain against a round-by-round loop.
#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "crypt/checksum_keying.h"
#include "crypt/key_cache.h"
#include "crypt/key_derivation.h"
#include "crypt/old_family_sha1.h"
#include "crypt/shared_keys.h"

namespace {

using namespace unrar;

std::array<uint8_t, 32> pbkdf2(const std::string& pw, const uint8_t* salt, int rounds) {
  std::array<uint8_t, 32> out{};
  EXPECT_EQ(PKCS5_PBKDF2_HMAC(pw.data(), int(pw.size()), salt, 16, rounds, EVP_sha256(), 32, out.data()), 1);
  return out;
}

TEST(NewFamilyKeys, MatchPlainPbkdf2AtThreeRoundCounts) {
  const uint8_t salt[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  // Short, non-ASCII, and longer than the HMAC block (hashed first).
  for (const std::string& pw : {std::string("password"), std::string("p\xC3\xA4sswort"), std::string(100, 'x')}) {
    for (unsigned log2 : {0u, 4u, 10u}) {
      SCOPED_TRACE(pw + " 2^" + std::to_string(log2));
      NewFamilyKeys keys;
      ASSERT_EQ(deriveNewFamilyKeys(pw, salt, log2, keys), Derivation::Done);
      const int rounds = 1 << log2;
      EXPECT_EQ(keys.key.bytes, pbkdf2(pw, salt, rounds));
      EXPECT_EQ(keys.hashKey.bytes, pbkdf2(pw, salt, rounds + 16));
      const auto full = pbkdf2(pw, salt, rounds + 32);
      std::array<uint8_t, 8> folded{};
      for (size_t i = 0; i < full.size(); ++i) folded[i % 8] ^= full[i];
      EXPECT_EQ(keys.check.bytes, folded);
    }
  }
}

TEST(NewFamilyKeys, ExponentBeyondTheFormatIsRefused) {
  const uint8_t salt[16] = {};
  NewFamilyKeys keys;
  EXPECT_EQ(deriveNewFamilyKeys("password", salt, kMaxKdfLog2Count + 1, keys), Derivation::Failed);
  EXPECT_EQ(deriveNewFamilyKeys("password", salt, 255, keys), Derivation::Failed);
}

TEST(NewFamilyKeys, SlicedDerivationAsksBetweenSlicesAndStopsWithoutKeepingAnything) {
  const uint8_t salt[16] = {7};
  const unsigned log2 = 16;
  NewFamilyKeys plain;
  ASSERT_EQ(deriveNewFamilyKeys("pw", salt, log2, plain), Derivation::Done);

  int asked = 0;
  NewFamilyKeys sliced;
  ASSERT_EQ(deriveNewFamilyKeys("pw", salt, log2, sliced, [&] { return ++asked > 0; }), Derivation::Done);
  EXPECT_EQ(sliced.key.bytes, plain.key.bytes);
  EXPECT_EQ(asked, int(((1u << log2) - 1) / kKdfRoundsPerSlice));

  // A cache whose owner says stop: nothing is kept, and the next request
  // derives afresh and gets the right key.
  KeyCache cache;
  bool stop = true;
  cache.setKeepGoing([&] { return !stop; });
  EXPECT_EQ(cache.newFamily("pw", salt, log2), nullptr);
  EXPECT_TRUE(cache.stopped());
  stop = false;
  const NewFamilyKeys* keys = cache.newFamily("pw", salt, log2);
  ASSERT_NE(keys, nullptr);
  EXPECT_FALSE(cache.stopped());
  EXPECT_EQ(keys->key.bytes, plain.key.bytes);
  EXPECT_EQ(cache.derivations(), 2u);
}

// The older family's definition, one round at a time.
OldFamilyKey plainOldFamilyKey(const std::u16string& pw, const std::vector<uint8_t>& salt) {
  std::vector<uint8_t> raw;
  for (char16_t c : pw) {
    raw.push_back(uint8_t(c & 0xff));
    raw.push_back(uint8_t(c >> 8));
  }
  raw.insert(raw.end(), salt.begin(), salt.end());
  OldFamilyKey out;
  EVP_MD_CTX* sha = EVP_MD_CTX_new();
  EVP_MD_CTX* copy = EVP_MD_CTX_new();
  EVP_DigestInit_ex(sha, EVP_sha1(), nullptr);
  uint8_t d[20];
  for (uint32_t i = 0; i < 0x40000; ++i) {
    const uint8_t counter[3] = {uint8_t(i), uint8_t(i >> 8), uint8_t(i >> 16)};
    EVP_DigestUpdate(sha, raw.data(), raw.size());
    EVP_DigestUpdate(sha, counter, 3);
    if (i % 0x4000 == 0) {
      EVP_MD_CTX_copy_ex(copy, sha);
      EVP_DigestFinal_ex(copy, d, nullptr);
      out.iv[i / 0x4000] = d[19];
    }
  }
  EVP_DigestFinal_ex(sha, d, nullptr);
  for (int w = 0; w < 4; ++w)
    for (int b = 0; b < 4; ++b) out.key.data()[w * 4 + b] = d[w * 4 + 3 - b];
  EVP_MD_CTX_free(sha);
  EVP_MD_CTX_free(copy);
  return out;
}

TEST(OldFamilyKey, MatchesTheRoundByRoundDefinition) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
    std::vector<uint8_t> salt;
  };
  const Case cases[] = {
      {"password", u"password", {0x10, 0x21, 0x32, 0x43, 0x54, 0x65, 0x76, 0x87}},
      {"\xD0\xBF\xD0\xB0\xD1\x80\xD0\xBE\xD0\xBB\xD1\x8C", u"\u043f\u0430\u0440\u043e\u043b\u044c", {}},
      // the longest input still hashed as one plain message: 64 bytes of
      // password and salt, and with the counter each round spans a block
      {std::string(28, 'k'), std::u16string(28, u'k'), {1, 1, 1, 1, 1, 1, 1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    OldFamilyKey got;
    ASSERT_TRUE(deriveOldFamilyKey(c.utf8, c.salt.data(), c.salt.size(), got));
    const OldFamilyKey want = plainOldFamilyKey(c.utf16, c.salt);
    EXPECT_EQ(got.key.bytes, want.key.bytes);
    EXPECT_EQ(got.iv.bytes, want.iv.bytes);
  }
}

TEST(OldFamilySha1, IsPlainSha1WhateverThePieces) {
  std::vector<uint8_t> data(300);
  for (size_t i = 0; i < data.size(); ++i) data[i] = uint8_t(i * 31 + 5);
  for (size_t total : {size_t(0), size_t(55), size_t(56), size_t(64), size_t(119), size_t(300)}) {
    for (size_t piece : {size_t(1), size_t(13), size_t(64), size_t(300)}) {
      SCOPED_TRACE(std::to_string(total) + "/" + std::to_string(piece));
      OldFamilySha1 sha;
      for (size_t at = 0; at < total; at += piece) sha.update(data.data() + at, std::min(piece, total - at));
      uint8_t got[20], want[20];
      sha.digest(got);
      unsigned len = 0;
      EVP_Digest(data.data(), total, want, &len, EVP_sha1(), nullptr);
      EXPECT_EQ(0, memcmp(got, want, 20));
    }
  }
}

TEST(OldFamilySha1, OverwritesOnlyBlocksHashedStraightFromTheInput) {
  std::vector<uint8_t> data(100, 0x41);
  const std::vector<uint8_t> original = data;
  // 10 bytes already buffered: bytes 54..99 complete the buffer and no
  // whole block is left in the input, which stays as it was.
  OldFamilySha1 buffered;
  const uint8_t head[10] = {};
  buffered.update(head, sizeof head);
  buffered.updateOverwriting(data.data(), data.size());
  EXPECT_EQ(data, original);
  // 63 bytes buffered: the first byte completes the buffer and bytes 1..64
  // are hashed in place, then replaced; the digest still covers the input
  // as it was when it was hashed.
  OldFamilySha1 inPlace;
  const std::vector<uint8_t> head63(63, 0x11);
  inPlace.update(head63.data(), head63.size());
  inPlace.updateOverwriting(data.data(), data.size());
  EXPECT_EQ(data[0], original[0]);
  EXPECT_NE(std::vector<uint8_t>(data.begin() + 1, data.begin() + 65),
            std::vector<uint8_t>(original.begin() + 1, original.begin() + 65));
  EXPECT_EQ(std::vector<uint8_t>(data.begin() + 65, data.end()),
            std::vector<uint8_t>(original.begin() + 65, original.end()));
  std::vector<uint8_t> whole = head63;
  whole.insert(whole.end(), original.begin(), original.end());
  uint8_t got[20], want[20];
  unsigned len = 0;
  inPlace.digest(got);
  EVP_Digest(whole.data(), whole.size(), want, &len, EVP_sha1(), nullptr);
  EXPECT_EQ(0, memcmp(got, want, 20));
}

TEST(OldFamilyKey, LongPasswordsTakeTheOverwritingRoad) {
  // 29 characters and a salt: 66 bytes a round, so whole blocks come
  // straight from the input and the key departs from the plain chain.
  const std::vector<uint8_t> salt = {1, 2, 3, 4, 5, 6, 7, 8};
  OldFamilyKey got;
  ASSERT_TRUE(deriveOldFamilyKey(std::string(29, 'k'), salt.data(), salt.size(), got));
  const OldFamilyKey plain = plainOldFamilyKey(std::u16string(29, u'k'), salt);
  EXPECT_NE(got.key.bytes, plain.key.bytes);
  EXPECT_EQ(got.iv[0], plain.iv[0]);  // after one round nothing was overwritten yet
}

TEST(KeyCache, DerivesOncePerPasswordSaltAndRounds) {
  SharedKeys::instance().forget();
  KeyCache cache;
  const uint8_t saltA[16] = {1}, saltB[16] = {2};
  const NewFamilyKeys* first = cache.newFamily("pw", saltA, 2);
  ASSERT_NE(first, nullptr);
  const auto key = first->key.bytes;
  EXPECT_EQ(cache.newFamily("pw", saltA, 2)->key.bytes, key);
  EXPECT_EQ(cache.derivations(), 1u);
  EXPECT_NE(cache.newFamily("pw", saltB, 2)->key.bytes, key);
  EXPECT_NE(cache.newFamily("pw2", saltA, 2)->key.bytes, key);
  EXPECT_NE(cache.newFamily("pw", saltA, 3)->key.bytes, key);
  EXPECT_EQ(cache.derivations(), 4u);
  EXPECT_EQ(cache.newFamily("pw", saltA, kMaxKdfLog2Count + 1), nullptr);
  // Bounded: many salts push the oldest out of the handle's cache and the
  // process's, and it is derived again.
  static_assert(SharedKeys::kCapacity >= KeyCache::kCapacity);
  for (uint8_t i = 0; i < SharedKeys::kCapacity; ++i) {
    const uint8_t salt[16] = {9, i};
    ASSERT_NE(cache.newFamily("pw", salt, 0), nullptr);
  }
  const size_t before = cache.derivations();
  EXPECT_EQ(cache.newFamily("pw", saltA, 2)->key.bytes, key);
  EXPECT_EQ(cache.derivations(), before + 1);
}

TEST(CheckValue, ItsOwnChecksumTellsIntactFromDamaged) {
  NewFamilyKeys keys;
  const uint8_t salt[16] = {7};
  ASSERT_EQ(deriveNewFamilyKeys("pw", salt, 0, keys), Derivation::Done);
  std::vector<uint8_t> stored(keys.check.bytes.begin(), keys.check.bytes.end());
  uint8_t digest[32];
  unsigned len = 0;
  EVP_Digest(stored.data(), 8, digest, &len, EVP_sha256(), nullptr);
  stored.insert(stored.end(), digest, digest + 4);
  EXPECT_TRUE(checkValueIntact(stored.data(), stored.size()));
  EXPECT_TRUE(passwordMatches(keys, stored.data()));
  EXPECT_FALSE(checkValueIntact(stored.data(), 8));
  stored[9] ^= 1;
  EXPECT_FALSE(checkValueIntact(stored.data(), stored.size()));
}

}  // namespace
