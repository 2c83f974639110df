/*
 * Builds RAR archives for tests byte by byte. In the newer family each header is assembled in a
 * string and passed to writeHeader, which adds size and CRC-32 and, once headerKey_ is set,
 * encrypts it; an entry's data follows its header. The constructor writes the signature and main
 * header, add and addComment append, and finish must come last. Failures collect in ok_, which
 * finish returns. Archives of the older family are put together in memory and written in one go.
 */
#include "archive_writer.h"

#include <iconv.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <zlib.h>

#include "crypt/key_derivation.h"
#include "hash/blake2sp.h"

namespace testsupport {
namespace {

// Seven bits go in each byte, lowest group first, with the top bit set while more follow: 300
// becomes 0xAC 0x02. The loop tests at the end so that zero still takes one byte.
void putVint(std::string& out, uint64_t v) {
  do {
    uint8_t b = v & 0x7F;
    v >>= 7;
    if (v) b |= 0x80;
    out += static_cast<char>(b);
  } while (v);
}

void putU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// The size counts the type as well as the body, so both are joined first: type 2 with a 33-byte
// body starts 0x22, 0x02.
std::string record(uint64_t type, const std::string& body) {
  std::string typed;
  putVint(typed, type);
  typed += body;
  std::string out;
  putVint(out, typed.size());
  return out + typed;
}

// Depends on the seed alone, which lets newFamilyCiphertext and add arrive at the same salt, and
// so the same key, without passing it between them.
std::string newFamilySalt(uint8_t seed) {
  std::string salt;
  for (int i = 0; i < 16; ++i) salt += static_cast<char>(0x40 + i + seed);
  return salt;
}

std::string newFamilyIv() {
  std::string iv;
  for (int i = 0; i < 16; ++i) iv += static_cast<char>(0x60 + i);
  return iv;
}

// AES-CBC without padding over plain zero-padded to whole blocks.
std::string aesCbc(const std::string& plain, const uint8_t* key, size_t keyBytes, const uint8_t* iv) {
  std::string padded = plain;
  // Rounds up to a multiple of 16: 17 bytes become 32, 16 stay 16 and empty input stays empty.
  padded.resize((plain.size() + 15) / 16 * 16, '\0');
  std::string out(padded.size(), '\0');
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  int n = 0;
  // A key size other than 16 selects AES-256, so the key must then be 32 bytes long.
  EVP_EncryptInit_ex(ctx, keyBytes == 16 ? EVP_aes_128_cbc() : EVP_aes_256_cbc(), nullptr, key, iv);
  // With whole blocks going in and padding off, EVP_EncryptUpdate delivers the entire output and
  // no final call is needed.
  EVP_CIPHER_CTX_set_padding(ctx, 0);
  if (!padded.empty())
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
                      reinterpret_cast<const unsigned char*>(padded.data()), static_cast<int>(padded.size()));
  EVP_CIPHER_CTX_free(ctx);
  return out;
}

}  // namespace

// The entry must carry the same password, kdfLog2 and kdfSaltSeed as given here, since add writes
// its encryption record from them and a reader derives the key from that record.
std::string newFamilyCiphertext(const std::string& plain, const std::string& password, int kdfLog2,
                                uint8_t kdfSaltSeed) {
  const std::string salt = newFamilySalt(kdfSaltSeed);
  unrar::NewFamilyKeys keys;
  unrar::deriveNewFamilyKeys(password, reinterpret_cast<const uint8_t*>(salt.data()), static_cast<unsigned>(kdfLog2),
                             keys);
  const std::string iv = newFamilyIv();
  return aesCbc(plain, keys.key.data(), keys.key.size(), reinterpret_cast<const uint8_t*>(iv.data()));
}

std::string pseudoRandomBytes(size_t size, uint32_t seed) {
  std::string data(size, '\0');
  for (char& c : data) {
    // A linear congruential step, reduced modulo 2^32 by unsigned wraparound. The top byte is
    // taken because the low bits of such a generator repeat after short periods.
    seed = seed * 1103515245u + 12345u;
    c = static_cast<char>(seed >> 24);
  }
  return data;
}

uint32_t crc32Of(const std::string& data) {
  return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
}

// If the file cannot be opened, ok_ stays false and file_ null; later calls then write nothing and
// finish returns false.
ArchiveWriter::ArchiveWriter(const std::string& path, uint64_t archiveFlags, uint64_t volumeNumber,
                             const std::optional<HeaderEncryption>& encryption) {
  file_ = std::fopen(path.c_str(), "wb");
  ok_ = file_ != nullptr;
  if (!ok_) return;
  ok_ = std::fwrite("Rar!\x1A\x07\x01\x00", 1, 8, file_) == 8;
  if (encryption) {
    uint8_t salt[16];
    for (int i = 0; i < 16; ++i) salt[i] = static_cast<uint8_t>(0x60 + i + encryption->saltSeed);
    unrar::NewFamilyKeys keys;
    ok_ = ok_ && unrar::deriveNewFamilyKeys(encryption->password, salt, encryption->kdfLog2, keys) ==
                     unrar::Derivation::Done;
    std::string body;
    putVint(body, 4);  // encryption header
    putVint(body, 0);  // header flags
    putVint(body, 0);  // cipher version
    putVint(body, 1);  // a password check value follows
    body += static_cast<char>(encryption->kdfLog2);
    body.append(reinterpret_cast<const char*>(salt), 16);
    uint8_t digest[SHA256_DIGEST_LENGTH];
    // Four bytes of this digest follow the check value, so a reader can tell a damaged check value
    // from a wrong password.
    SHA256(keys.check.data(), 8, digest);
    body.append(reinterpret_cast<const char*>(keys.check.data()), 8);
    body.append(reinterpret_cast<const char*>(digest), 4);
    // This header must go out while headerKey_ is still empty, because it holds the salt needed to
    // derive the key. Setting the key afterwards makes writeHeader encrypt everything from the
    // main header on.
    writeHeader(body);
    headerKey_.assign(reinterpret_cast<const char*>(keys.key.data()), 32);
  }
  std::string main;
  putVint(main, 1);  // main header
  putVint(main, 0);  // header flags
  putVint(main, archiveFlags);
  if (archiveFlags & 0x2) putVint(main, volumeNumber);
  writeHeader(main);
}

// Closes the file only if finish has not done so; no end block is written here.
ArchiveWriter::~ArchiveWriter() {
  if (file_) std::fclose(file_);
}

// The size counts the body alone, while the CRC covers the size field and the body. With
// encryption on, CRC and size are encrypted along with the body, and only the IV stays readable.
void ArchiveWriter::writeHeader(const std::string& body) {
  std::string sized;
  putVint(sized, body.size());
  sized += body;
  std::string out;
  putU32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(sized.data()),
                                          static_cast<uInt>(sized.size()))));
  out += sized;
  if (!headerKey_.empty()) {
    // IV, then the header padded to whole cipher blocks, encrypted.
    std::string iv(16, '\0');
    // Derived from a counter, so output is repeatable while neighbouring headers differ: the first
    // IV starts at 0x00, the second at 0x1F.
    for (int i = 0; i < 16; ++i) iv[static_cast<size_t>(i)] = static_cast<char>((ivCounter_ * 31 + static_cast<uint32_t>(i)) & 0xFF);
    ++ivCounter_;
    out = iv + aesCbc(out, reinterpret_cast<const uint8_t*>(headerKey_.data()), headerKey_.size(),
                      reinterpret_cast<const uint8_t*>(iv.data()));
  }
  if (file_ && std::fwrite(out.data(), 1, out.size(), file_) != out.size()) ok_ = false;
}

// The extra records are built first, because the header states their total size before they
// appear. The fields are positional and some exist only when a flag announces them, so flags and
// fields must change together.
void ArchiveWriter::add(const WriterEntry& e) {
  std::string extra;
  if (e.kdfLog2 >= 0) {
    std::string body;
    putVint(body, 0);                         // cipher version
    // The flag must agree with the test below, as it tells the reader whether the check value and
    // its 4 digest bytes follow.
    putVint(body, e.password.empty() ? 0 : 1);  // flags: a check value or none; plain checksums
    body += static_cast<char>(e.kdfLog2);
    body += newFamilySalt(e.kdfSaltSeed);
    body += newFamilyIv();
    if (!e.password.empty()) {
      // The check value: the key chain run 32 rounds further, folded to 8
      // bytes, and the first 4 bytes of their SHA-256.
      unrar::NewFamilyKeys keys;
      const std::string salt = newFamilySalt(e.kdfSaltSeed);
      unrar::deriveNewFamilyKeys(e.password, reinterpret_cast<const uint8_t*>(salt.data()),
                                 static_cast<unsigned>(e.kdfLog2), keys);
      std::string check(reinterpret_cast<const char*>(keys.check.data()), keys.check.size());
      unsigned char digest[SHA256_DIGEST_LENGTH];
      SHA256(reinterpret_cast<const unsigned char*>(check.data()), check.size(), digest);
      check.append(reinterpret_cast<const char*>(digest), 4);
      body += check;
    }
    extra += record(1, body);
  }
  if (e.withBlake2) {
    unrar::Blake2sp hash;
    hash.update(reinterpret_cast<const uint8_t*>(e.data.data()), e.data.size());
    const unrar::Blake2Digest digest = hash.finish();
    std::string body;
    putVint(body, 0);
    body.append(reinterpret_cast<const char*>(digest.data()), digest.size());
    extra += record(2, body);
  }
  if (e.linkType) {
    std::string body;
    putVint(body, e.linkType);
    putVint(body, 0);
    putVint(body, e.linkTarget.size());
    body += e.linkTarget;
    extra += record(5, body);
  }
  const uint64_t dataSize = e.sparseSize ? e.sparseSize : e.data.size();
  std::string body;
  putVint(body, 2);  // file header
  // 0x2 announces a data size and is set even for empty data, since that field is written
  // regardless. 0x1 announces the extra size, 0x8 and 0x10 data continued from or into another
  // volume.
  uint64_t flags = 0x2;
  if (!extra.empty()) flags |= 0x1;
  if (e.splitBefore) flags |= 0x8;
  if (e.splitAfter) flags |= 0x10;
  putVint(body, flags);
  if (!extra.empty()) putVint(body, extra.size());
  putVint(body, dataSize);
  uint64_t fileFlags = 0x2;  // modification time present
  if (e.directory) fileFlags |= 0x1;
  // The zeros of a sparse entry are not in e.data, so a CRC taken from that string would not match
  // them; such entries carry none.
  if (e.withCrc && !e.sparseSize) fileFlags |= 0x4;
  putVint(body, fileFlags);
  putVint(body, e.unpackedSize ? e.unpackedSize : dataSize);
  putVint(body, e.attributes);
  putU32(body, e.mtime);
  if (fileFlags & 0x4) {
    const uint32_t crc = e.crc ? *e.crc : crc32Of(e.data);
    // The complement differs from the value in every bit, so the stored CRC is certain to be
    // different.
    putU32(body, e.corruptCrc ? ~crc : crc);
  }
  // As given, or: algorithm version 0, the solid bit, the method, the
  // smallest dictionary (0: stored).
  putVint(body, e.compressionInfo != 0 ? e.compressionInfo : ((e.solid ? 0x40u : 0u) | (e.method & 7u) << 7));
  putVint(body, e.unixHost ? 1 : 0);
  putVint(body, e.name.size());
  body += e.name;
  body += extra;
  writeHeader(body);
  if (!file_) return;
  if (e.sparseSize) {
    // Seeking past the end leaves a hole. The file grows to cover it only when something is
    // written behind it, as the next header or the end block does.
    ok_ = ok_ && fseeko(file_, static_cast<off_t>(e.sparseSize), SEEK_CUR) == 0;
  } else if (!e.data.empty()) {
    ok_ = ok_ && std::fwrite(e.data.data(), 1, e.data.size(), file_) == e.data.size();
  }
}

// A comment uses the file header's layout under the service type, with the name CMT. Its file
// flags leave out the modification time, so the CRC comes straight after the attributes.
void ArchiveWriter::addComment(const WriterComment& comment) {
  const std::string& text = comment.text;
  std::string body;
  putVint(body, 3);  // service header
  putVint(body, 0x2);
  putVint(body, text.size());
  putVint(body, 0x4);  // CRC present
  putVint(body, comment.compressionInfo != 0 ? comment.unpackedSize : text.size());
  putVint(body, 0);
  const uint32_t crc = crc32Of(text);
  putU32(body, comment.corruptCrc ? ~crc : crc);
  putVint(body, comment.compressionInfo);
  putVint(body, 1);
  putVint(body, 3);
  body += "CMT";
  writeHeader(body);
  if (file_) ok_ = ok_ && std::fwrite(text.data(), 1, text.size(), file_) == text.size();
}

bool ArchiveWriter::finish(bool nextVolume) {
  std::string end;
  putVint(end, 5);
  putVint(end, 0);
  putVint(end, nextVolume ? 1 : 0);
  writeHeader(end);
  // fclose stands first so that the file is closed even after an earlier error, and a failed flush
  // counts as an error too. Clearing file_ afterwards keeps the destructor from closing it again.
  if (file_) ok_ = std::fclose(file_) == 0 && ok_;
  file_ = nullptr;
  return ok_;
}

namespace {

void putU16(std::string& out, uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}

// A block of the older family: CRC-16 (the low half of the CRC-32) of type,
// flags, size and fields, then those.
std::string oldBlock(uint8_t type, uint16_t flags, const std::string& fields) {
  std::string covered(1, static_cast<char>(type));
  putU16(covered, flags);
  // The 7 fixed bytes are CRC (2), type (1), flags (2) and this size (2), so a block with 6 bytes
  // of fields states 13.
  putU16(covered, static_cast<uint16_t>(7 + fields.size()));
  covered += fields;
  std::string out;
  putU16(out, static_cast<uint16_t>(crc32Of(covered) & 0xFFFF));
  return out + covered;
}

}  // namespace

std::string oldUnicodeName(const std::string& plain, const std::u16string& name) {
  std::string out = plain;
  out += '\0';
  out += '\0';  // the high byte shared by one-byte characters: unused here
  for (size_t i = 0; i < name.size(); ++i) {
    // Each flags byte serves the next four characters, two bits each, and 0xAA is the pair 10 four
    // times. Five characters give 0xAA, 8 bytes, 0xAA, 2 bytes; the spare pairs at the end have no
    // data.
    if (i % 4 == 0) out += '\xAA';  // four characters of two bytes each
    putU16(out, name[i]);
  }
  return out;
}

bool writeOldArchive(const std::string& path, const std::vector<OldWriterEntry>& entries) {
  // The explicit length keeps the closing zero byte, which a plain literal conversion would drop.
  std::string bytes("Rar!\x1A\x07\x00", 7);
  bytes += oldBlock(0x73, 0, std::string(6, '\0'));
  uint8_t saltSeed = 0;
  for (const OldWriterEntry& e : entries) {
    std::string salt;
    std::string packed = e.data;
    if (!e.password.empty()) {
      // Each encrypted entry gets its own salt, so equal passwords still lead to different keys:
      // the first starts 0x21, 0x24, the second 0x22, 0x25.
      for (int i = 0; i < 8; ++i) salt += static_cast<char>(0x21 + i * 3 + saltSeed);
      ++saltSeed;
      unrar::OldFamilyKey key;
      unrar::deriveOldFamilyKey(e.password, reinterpret_cast<const uint8_t*>(salt.data()), salt.size(), key);
      packed = aesCbc(e.data, key.key.data(), key.key.size(), key.iv.data());
    }
    std::string fields;
    // For an encrypted entry this includes the padding: 20 bytes of data are stored as 32, and the
    // unpacked size of 20 tells the reader where to stop.
    putU32(fields, static_cast<uint32_t>(packed.size()));  // packed
    putU32(fields, static_cast<uint32_t>(e.data.size()));  // unpacked
    fields += static_cast<char>(e.unixHost ? 3 : 2);
    putU32(fields, crc32Of(e.data));
    putU32(fields, 0x5A3C6B2D);  // DOS time
    fields += '\x1D';            // version 2.9
    fields += '\x30';            // stored
    putU16(fields, static_cast<uint16_t>(e.name.size()));
    putU32(fields, e.attributes);
    fields += e.name;
    fields += salt;
    // 0x8000 says that data follows the block, 0x0200 that the name has a Unicode part. 0x0404
    // joins the encrypted flag and the salt flag, and must be set exactly when the salt was
    // appended after the name.
    const uint16_t flags = static_cast<uint16_t>(0x8000 | (e.unicodeName ? 0x0200 : 0) | (salt.empty() ? 0 : 0x0404));
    bytes += oldBlock(0x74, flags, fields) + packed;
  }
  bytes += oldBlock(0x7B, 0, {});
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  return std::fclose(f) == 0 && written;
}

std::string inCodePage(const std::string& utf8, const char* codePage) {
  iconv_t cd = iconv_open(codePage, "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  // If four output bytes per input byte were too few, iconv would fail and the result would be
  // empty, not cut short.
  std::string out(utf8.size() * 4, '\0');
  char* in = const_cast<char*>(utf8.data());
  size_t inLeft = utf8.size();
  char* to = out.data();
  size_t toLeft = out.size();
  const size_t rc = iconv(cd, &in, &inLeft, &to, &toLeft);
  iconv_close(cd);
  if (rc == static_cast<size_t>(-1)) return {};
  // toLeft is the room iconv did not use, so the difference is the number of bytes written.
  out.resize(out.size() - toLeft);
  return out;
}

}  // namespace testsupport
