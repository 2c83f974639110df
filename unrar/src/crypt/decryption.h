// The decryption stage between an archive's stored bytes and their readers.
// Entry data: a ByteSource wrapper placed in front of the decoder. Encrypted
// headers: a block decryptor the header reader runs each header through.
// Older family: the stream ciphers of versions 1.3 and 1.5 (see
// stream_ciphers.h), AES-128-CBC from 2.9 on; newer family:
// AES-256-CBC with a password check value and optionally keyed checksums.
// Derived keys are kept in the caller's KeyCache (one per archive handle).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "crypt/key_cache.h"
#include "format/entry.h"
#include "hash/data_hasher.h"
#include "unpack/common/byte_stream.h"

namespace unrar {

// Unsupported: a cipher, version or parameter this library cannot use
// (including key derivations beyond the format's limit). BadPassword: the
// archive's check value says the password is wrong. Stopped: the caller
// stopped the key derivation.
enum class CryptStatus { Ok, Unsupported, BadPassword, Stopped };

// Decrypted view of one entry's packed data. The stream ends at the last
// whole cipher block; the padding after the entry's data is the caller's to
// cut off (the decoder stops at the unpacked size; stored data at its size).
class DecryptingSource : public ByteSource {
 public:
  // Where the archive keys its stored checksums with the password, turns the
  // checksums of the plain data into the stored form before they are compared.
  // `holder` is the encryption record of the header that holds the checksum:
  // an entry split over volumes keys only the checksum of its last part (the
  // others hold their packed bytes' plain checksum), so the first part's
  // record cannot tell. False when the crypto library failed to compute it.
  virtual bool storedCrc(uint32_t plainCrc, const CryptInfo& holder, uint32_t& stored) const {
    (void)holder;
    stored = plainCrc;
    return true;
  }
  virtual bool storedBlake2(const Blake2Digest& plain, const CryptInfo& holder, Blake2Digest& stored) const {
    (void)holder;
    stored = plain;
    return true;
  }
};

// Whether the entry's cipher is AES in CBC mode, which decrypts from any
// block: the newer family's, and the older family's from version 2.9 on
// (the stream ciphers before it depend on every byte before).
bool cipherIsBlockChained(Family family, const CryptInfo& info);

std::unique_ptr<DecryptingSource> makeDecryptingSource(ByteSource& packed, Family family,
                                                       const CryptInfo& info,
                                                       const std::string& password,
                                                       KeyCache& keys, CryptStatus& status);

// Decrypts headers in place. The header reader calls begin() with the bytes
// stored in front of each header (8-byte salt in the older family, 16-byte
// IV in the newer), then decrypt() on whole 16-byte blocks in order.
class HeaderDecryptor {
 public:
  virtual ~HeaderDecryptor() = default;
  virtual size_t prefixSize() const = 0;
  virtual void begin(const uint8_t* prefix) = 0;
  virtual void decrypt(uint8_t* data, size_t n) = 0;
};

// archiveInfo: the newer family's encryption header (empty for the older).
// The decryptor may use `keys` for as long as it lives.
std::unique_ptr<HeaderDecryptor> makeHeaderDecryptor(Family family, const CryptInfo& archiveInfo,
                                                     const std::string& password, KeyCache& keys,
                                                     CryptStatus& status);

}  // namespace unrar
