// The decryption stage on hand-made cipher text: streams read back in any
// piece size, cut-short streams, refused parameters, the password check
// value, keyed checksums and header decryption.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "crypt/checksum_keying.h"
#include "crypt/decryption.h"

namespace {

using namespace unrar;

// Gives its bytes out at most `piece` at a time.
class MemorySource : public ByteSource {
 public:
  MemorySource(std::vector<uint8_t> data, size_t piece) : data_(std::move(data)), piece_(piece) {}
  size_t read(uint8_t* buf, size_t n) override {
    const size_t take = std::min({n, piece_, data_.size() - pos_});
    std::memcpy(buf, data_.data() + pos_, take);
    pos_ += take;
    return take;
  }

 private:
  std::vector<uint8_t> data_;
  size_t piece_;
  size_t pos_ = 0;
};

std::vector<uint8_t> encrypt(const uint8_t* key, size_t keyBytes, const uint8_t* iv, std::vector<uint8_t> plain) {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  EVP_EncryptInit_ex(ctx, keyBytes == 16 ? EVP_aes_128_cbc() : EVP_aes_256_cbc(), nullptr, key, iv);
  EVP_CIPHER_CTX_set_padding(ctx, 0);
  std::vector<uint8_t> out(plain.size());
  int n = 0;
  EVP_EncryptUpdate(ctx, out.data(), &n, plain.data(), int(plain.size()));
  EVP_CIPHER_CTX_free(ctx);
  return out;
}

std::vector<uint8_t> pattern(size_t n) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = uint8_t(i * 7 + 3);
  return v;
}

std::vector<uint8_t> readAll(ByteSource& src, size_t chunk) {
  std::vector<uint8_t> out, buf(chunk);
  for (size_t got; (got = src.read(buf.data(), buf.size())) > 0;) out.insert(out.end(), buf.begin(), buf.begin() + got);
  return out;
}

CryptInfo newFamilyInfo() {
  CryptInfo info;
  info.salt.assign(16, 0x5a);
  info.iv = pattern(16);
  info.kdfLog2Count = 3;
  return info;
}

std::vector<uint8_t> checkValueFor(const NewFamilyKeys& keys) {
  std::vector<uint8_t> stored(keys.check.bytes.begin(), keys.check.bytes.end());
  uint8_t digest[SHA256_DIGEST_LENGTH];
  SHA256(stored.data(), 8, digest);
  stored.insert(stored.end(), digest, digest + 4);
  return stored;
}

TEST(DecryptingSource, BothFamiliesReadBackInAnyPieceSize) {
  KeyCache cache;
  const std::vector<uint8_t> plain = pattern(200000);
  CryptInfo oldInfo;
  oldInfo.unpackVersion = 29;
  oldInfo.salt = {1, 2, 3, 4, 5, 6, 7, 8};
  const OldFamilyKey oldKey = *cache.oldFamily("secret", oldInfo.salt.data(), 8);
  const NewFamilyKeys newKeys = *cache.newFamily("secret", newFamilyInfo().salt.data(), 3);
  struct Case {
    Family family;
    CryptInfo info;
    std::vector<uint8_t> cipher;
  } cases[] = {
      {Family::Old, oldInfo, encrypt(oldKey.key.data(), 16, oldKey.iv.data(), plain)},
      {Family::New, newFamilyInfo(), encrypt(newKeys.key.data(), 32, newFamilyInfo().iv.data(), plain)},
  };
  for (const auto& c : cases) {
    for (size_t piece : {size_t(1), size_t(7), size_t(16), size_t(70000)}) {
      SCOPED_TRACE(piece);
      MemorySource packed(c.cipher, piece);
      CryptStatus status{};
      auto src = makeDecryptingSource(packed, c.family, c.info, "secret", cache, status);
      ASSERT_EQ(status, CryptStatus::Ok);
      ASSERT_TRUE(src);
      EXPECT_EQ(readAll(*src, 4099), plain);
      EXPECT_FALSE(src->failed());
    }
  }
  EXPECT_EQ(cache.derivations(), 2u);
}

TEST(DecryptingSource, StreamCutMidBlockEndsAtTheLastWholeBlock) {
  KeyCache cache;
  const NewFamilyKeys keys = *cache.newFamily("pw", newFamilyInfo().salt.data(), 3);
  const std::vector<uint8_t> plain = pattern(64);
  std::vector<uint8_t> cipher = encrypt(keys.key.data(), 32, newFamilyInfo().iv.data(), plain);
  cipher.resize(45);
  MemorySource packed(cipher, 1000);
  CryptStatus status{};
  auto src = makeDecryptingSource(packed, Family::New, newFamilyInfo(), "pw", cache, status);
  ASSERT_TRUE(src);
  EXPECT_EQ(readAll(*src, 100), std::vector<uint8_t>(plain.begin(), plain.begin() + 32));
}

TEST(DecryptingSource, RefusesParametersItCannotUse) {
  auto tweak = [](auto change) {
    CryptInfo info = newFamilyInfo();
    change(info);
    return info;
  };
  CryptInfo rar20;
  rar20.unpackVersion = 20;
  CryptInfo oddSalt;
  oddSalt.unpackVersion = 29;
  oddSalt.salt.assign(5, 1);
  struct Case {
    const char* what;
    Family family;
    CryptInfo info;
  } cases[] = {
      {"older cipher generation", Family::Old, rar20},
      {"salt of the wrong size (older)", Family::Old, oddSalt},
      {"unknown cipher version", Family::New, tweak([](CryptInfo& i) { i.version = 1; })},
      {"short salt", Family::New, tweak([](CryptInfo& i) { i.salt.resize(8); })},
      {"no IV", Family::New, tweak([](CryptInfo& i) { i.iv.clear(); })},
      {"absurd round exponent", Family::New, tweak([](CryptInfo& i) { i.kdfLog2Count = 200; })},
      {"largest exponent above the limit", Family::New, tweak([](CryptInfo& i) { i.kdfLog2Count = kMaxKdfLog2Count + 1; })},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    KeyCache cache;
    MemorySource packed(pattern(32), 32);
    CryptStatus status = CryptStatus::Ok;
    EXPECT_EQ(makeDecryptingSource(packed, c.family, c.info, "pw", cache, status), nullptr);
    EXPECT_EQ(status, CryptStatus::Unsupported);
  }
}

TEST(DecryptingSource, CheckValueJudgesThePasswordOnlyWhenIntact) {
  KeyCache cache;
  CryptInfo info = newFamilyInfo();
  info.check = checkValueFor(*cache.newFamily("right", info.salt.data(), info.kdfLog2Count));
  CryptInfo damaged = info;
  damaged.check[10] ^= 0xff;  // its own checksum fails: no verdict, decryption goes ahead
  struct Case {
    const CryptInfo* info;
    const char* password;
    CryptStatus want;
  } cases[] = {
      {&info, "right", CryptStatus::Ok},
      {&info, "wrong", CryptStatus::BadPassword},
      {&damaged, "wrong", CryptStatus::Ok},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.password);
    MemorySource packed(pattern(32), 32);
    CryptStatus status{};
    auto src = makeDecryptingSource(packed, Family::New, *c.info, c.password, cache, status);
    EXPECT_EQ(status, c.want);
    EXPECT_EQ(src != nullptr, c.want == CryptStatus::Ok);
    // The archive's encryption header is judged the same way.
    auto headers = makeHeaderDecryptor(Family::New, *c.info, c.password, cache, status);
    EXPECT_EQ(status, c.want);
    EXPECT_EQ(headers != nullptr, c.want == CryptStatus::Ok);
  }
}

// The record of the header holding the checksum decides: an entry split over
// volumes may start with parts whose records do not key their checksums
// while its last part's record keys the whole entry's.
TEST(DecryptingSource, KeyedChecksumsOnlyWhereTheHoldingRecordSaysSo) {
  KeyCache cache;
  const NewFamilyKeys keys = *cache.newFamily("pw", newFamilyInfo().salt.data(), 3);
  Blake2Digest digest{};
  digest[0] = 1;
  for (bool firstKeyed : {false, true}) {
    CryptInfo first = newFamilyInfo();
    first.keyedChecksums = firstKeyed;
    MemorySource packed({}, 1);
    CryptStatus status{};
    auto src = makeDecryptingSource(packed, Family::New, first, "pw", cache, status);
    ASSERT_TRUE(src);
    uint32_t keyedCrcValue = 0;
    Blake2Digest keyedDigest{};
    ASSERT_TRUE(keyedCrc(keys.hashKey, 0x12345678, keyedCrcValue));
    ASSERT_TRUE(keyedBlake2(keys.hashKey, digest, keyedDigest));
    EXPECT_NE(keyedCrcValue, 0x12345678u);
    for (bool holderKeyed : {false, true}) {
      CryptInfo holder = newFamilyInfo();
      holder.keyedChecksums = holderKeyed;
      uint32_t storedCrcValue = 0;
      Blake2Digest storedDigest{};
      ASSERT_TRUE(src->storedCrc(0x12345678, holder, storedCrcValue));
      ASSERT_TRUE(src->storedBlake2(digest, holder, storedDigest));
      EXPECT_EQ(storedCrcValue, holderKeyed ? keyedCrcValue : 0x12345678u);
      EXPECT_EQ(storedDigest, holderKeyed ? keyedDigest : digest);
    }
  }
}

TEST(HeaderDecryptor, OlderFamilyKeysEachHeaderBySaltAndRestartsTheChain) {
  KeyCache cache;
  CryptStatus status{};
  auto headers = makeHeaderDecryptor(Family::Old, CryptInfo{}, "pw", cache, status);
  ASSERT_TRUE(headers);
  EXPECT_EQ(headers->prefixSize(), 8u);
  const uint8_t saltA[8] = {1}, saltB[8] = {2};
  const std::vector<uint8_t> plain = pattern(48);
  for (const uint8_t* salt : {saltA, saltB, saltA}) {
    const OldFamilyKey k = *cache.oldFamily("pw", salt, 8);
    std::vector<uint8_t> block = encrypt(k.key.data(), 16, k.iv.data(), plain);
    headers->begin(salt);
    headers->decrypt(block.data(), 16);  // the reader reads the first block alone
    headers->decrypt(block.data() + 16, 32);
    EXPECT_EQ(block, plain);
  }
  EXPECT_EQ(cache.derivations(), 2u);
}

}  // namespace
