#include "crypt/decryption.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "crypt/aes_cbc.h"
#include "crypt/checksum_keying.h"
#include "crypt/secret.h"
#include "crypt/stream_ciphers.h"

namespace unrar {
namespace {

constexpr size_t kBufferSize = 64 * 1024;
constexpr size_t kOldFamilySaltSize = 8;

// The older family chose its cipher by the version needed to unpack: 13
// and below (the 1.4 format), 15, 20 and 26, and the AES generation of
// 29 and 36. The cipher of 20 and 26 is not built in.
enum class OldCipher { Stream13, Stream15, Aes, None };
OldCipher oldFamilyCipher(const CryptInfo& info) {
  if (info.unpackVersion <= 13) return OldCipher::Stream13;
  if (info.unpackVersion == 15) return OldCipher::Stream15;
  if (info.unpackVersion == 29 || info.unpackVersion == 36) return OldCipher::Aes;
  return OldCipher::None;
}

// A byte stream cipher in front of the packed data; no padding to cut.
template <class Cipher>
class StreamSource final : public DecryptingSource {
 public:
  StreamSource(ByteSource& packed, const std::string& password) : packed_(packed), cipher_(password) {}
  size_t read(uint8_t* out, size_t n) override {
    const size_t got = packed_.read(out, n);
    cipher_.decrypt(out, got);
    return got;
  }
  bool failed() const override { return packed_.failed(); }

 private:
  ByteSource& packed_;
  Cipher cipher_;
};

bool newFamilyParamsUsable(const CryptInfo& info, bool needIv) {
  return info.version == 0 && info.salt.size() == kNewFamilySaltSize &&
         (!needIv || info.iv.size() == AesCbcDecryptor::kBlock) && info.kdfLog2Count <= kMaxKdfLog2Count;
}

// Derives (or finds) the newer family's keys and judges the password by
// the stored check value where there is an intact one.
const NewFamilyKeys* newFamilyKeys(const CryptInfo& info, const std::string& password, KeyCache& cache,
                                   CryptStatus& status) {
  const NewFamilyKeys* keys = cache.newFamily(password, info.salt.data(), info.kdfLog2Count);
  if (!keys) {
    status = cache.stopped() ? CryptStatus::Stopped : CryptStatus::Unsupported;
    return nullptr;
  }
  if (checkValueIntact(info.check.data(), info.check.size()) && !passwordMatches(*keys, info.check.data())) {
    status = CryptStatus::BadPassword;
    return nullptr;
  }
  return keys;
}

class CbcSource final : public DecryptingSource {
 public:
  explicit CbcSource(ByteSource& packed) : packed_(packed), buf_(kBufferSize) {}
  ~CbcSource() override { wipe(buf_.data(), buf_.size()); }

  bool start(const uint8_t* key, size_t keyBytes, const uint8_t* iv) { return aes_.start(key, keyBytes, iv); }
  void setHashKey(const SecretArray<32>& hashKey) {
    haveHashKey_ = true;
    hashKey_ = hashKey;
  }

  size_t read(uint8_t* out, size_t n) override {
    size_t given = 0;
    while (given < n) {
      if (pos_ == end_) {
        if (done_ || !refill()) break;
        continue;
      }
      const size_t take = std::min(n - given, end_ - pos_);
      std::memcpy(out + given, buf_.data() + pos_, take);
      pos_ += take;
      given += take;
    }
    return given;
  }

  bool failed() const override { return failed_ || packed_.failed(); }

  bool storedCrc(uint32_t plainCrc, const CryptInfo& holder, uint32_t& stored) const override {
    if (keyed(holder)) return keyedCrc(hashKey_, plainCrc, stored);
    stored = plainCrc;
    return true;
  }
  bool storedBlake2(const Blake2Digest& plain, const CryptInfo& holder, Blake2Digest& stored) const override {
    if (keyed(holder)) return keyedBlake2(hashKey_, plain, stored);
    stored = plain;
    return true;
  }

 private:
  bool keyed(const CryptInfo& holder) const { return haveHashKey_ && holder.keyedChecksums; }

  // Decrypts the next run of whole blocks into the buffer; bytes of an
  // unfinished block wait at its front for the rest. False at the end.
  bool refill() {
    std::memmove(buf_.data(), buf_.data() + end_, tail_);
    const size_t got = packed_.read(buf_.data() + tail_, buf_.size() - tail_);
    if (got == 0) {
      // A trailing partial block cannot be decrypted: the stream ends
      // before it and the reader of the stream sees it cut short.
      done_ = true;
      pos_ = end_ = tail_ = 0;
      return false;
    }
    const size_t total = tail_ + got;
    const size_t whole = total & ~(AesCbcDecryptor::kBlock - 1);
    if (!aes_.decrypt(buf_.data(), whole)) {
      failed_ = done_ = true;
      pos_ = end_ = tail_ = 0;
      return false;
    }
    pos_ = 0;
    end_ = whole;
    tail_ = total - whole;
    return true;
  }

  ByteSource& packed_;
  AesCbcDecryptor aes_;
  std::vector<uint8_t> buf_;
  size_t pos_ = 0, end_ = 0, tail_ = 0;
  bool done_ = false;
  bool failed_ = false;
  bool haveHashKey_ = false;       // newer family: the password's checksum key is known
  SecretArray<32> hashKey_;
};

// Older family: every encrypted header has its own salt in front of it, so
// each begin() looks up (or derives) the key for that salt.
class OldFamilyHeaders final : public HeaderDecryptor {
 public:
  OldFamilyHeaders(const std::string& password, KeyCache& keys) : password_(password), keys_(keys) {}

  size_t prefixSize() const override { return kOldFamilySaltSize; }
  void begin(const uint8_t* salt) override {
    const OldFamilyKey* k = keys_.oldFamily(password_.str(), salt, kOldFamilySaltSize);
    ready_ = k && aes_.start(k->key.data(), k->key.size(), k->iv.data());
  }
  void decrypt(uint8_t* data, size_t n) override {
    // Without a cipher the header turns to zeros, which its checksum refuses.
    if (!ready_ || !aes_.decrypt(data, n)) std::memset(data, 0, n);
  }

 private:
  SecretString password_;
  KeyCache& keys_;
  AesCbcDecryptor aes_;
  bool ready_ = false;
};

// Newer family: one key for the volume's headers, a fresh IV before each.
class NewFamilyHeaders final : public HeaderDecryptor {
 public:
  explicit NewFamilyHeaders(const SecretArray<32>& key) : key_(key) {}

  size_t prefixSize() const override { return AesCbcDecryptor::kBlock; }
  void begin(const uint8_t* iv) override { ready_ = aes_.start(key_.data(), key_.size(), iv); }
  void decrypt(uint8_t* data, size_t n) override {
    if (!ready_ || !aes_.decrypt(data, n)) std::memset(data, 0, n);
  }

 private:
  SecretArray<32> key_;
  AesCbcDecryptor aes_;
  bool ready_ = false;
};

}  // namespace

bool cipherIsBlockChained(Family family, const CryptInfo& info) {
  if (family == Family::New) return true;
  return family == Family::Old && oldFamilyCipher(info) == OldCipher::Aes;
}

std::unique_ptr<DecryptingSource> makeDecryptingSource(ByteSource& packed, Family family,
                                                       const CryptInfo& info,
                                                       const std::string& password,
                                                       KeyCache& keys, CryptStatus& status) {
  status = CryptStatus::Unsupported;
  if (family != Family::New) {
    switch (oldFamilyCipher(info)) {
      case OldCipher::Stream13:
        status = CryptStatus::Ok;
        return std::make_unique<StreamSource<Cipher13>>(packed, password);
      case OldCipher::Stream15:
        status = CryptStatus::Ok;
        return std::make_unique<StreamSource<Cipher15>>(packed, password);
      case OldCipher::Aes: break;
      case OldCipher::None: return nullptr;
    }
  }
  auto source = std::make_unique<CbcSource>(packed);
  if (family != Family::New) {
    if (!info.salt.empty() && info.salt.size() != kOldFamilySaltSize) return nullptr;
    const OldFamilyKey* k = keys.oldFamily(password, info.salt.data(), info.salt.size());
    if (!k || !source->start(k->key.data(), k->key.size(), k->iv.data())) return nullptr;
  } else {
    if (!newFamilyParamsUsable(info, true)) return nullptr;
    const NewFamilyKeys* k = newFamilyKeys(info, password, keys, status);
    if (!k) return nullptr;
    status = CryptStatus::Unsupported;
    if (!source->start(k->key.data(), k->key.size(), info.iv.data())) return nullptr;
    source->setHashKey(k->hashKey);
  }
  status = CryptStatus::Ok;
  return source;
}

std::unique_ptr<HeaderDecryptor> makeHeaderDecryptor(Family family, const CryptInfo& archiveInfo,
                                                     const std::string& password, KeyCache& keys,
                                                     CryptStatus& status) {
  status = CryptStatus::Unsupported;
  if (family == Family::Old) {
    status = CryptStatus::Ok;
    return std::make_unique<OldFamilyHeaders>(password, keys);
  }
  if (family == Family::Rar14) return nullptr;  // headers of the 1.4 format are never encrypted
  if (!newFamilyParamsUsable(archiveInfo, false)) return nullptr;
  const NewFamilyKeys* k = newFamilyKeys(archiveInfo, password, keys, status);
  if (!k) return nullptr;
  status = CryptStatus::Ok;
  return std::make_unique<NewFamilyHeaders>(k->key);
}

}  // namespace unrar
