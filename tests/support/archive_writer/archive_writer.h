// Writes archives of the newer format family with stored entries (or
// compressed data made elsewhere), streaming to a file so sets of any size
// can be made. Only what tests need: names exactly as given (hostile ones
// included), folders, links, hashes, Unix or Windows attributes, and entries
// whose data is a hole in a sparse file. Small archives of the older family
// (stored entries, names as given) too.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

struct WriterEntry {
  std::string name;
  std::string data;              // stored as is
  bool directory = false;
  bool unixHost = true;
  uint32_t attributes = 0100644; // Unix mode, or Windows attributes
  uint32_t mtime = 1700000000;   // Unix seconds
  bool withCrc = true;
  bool withBlake2 = false;
  bool corruptCrc = false;       // store a wrong CRC-32
  unsigned linkType = 0;         // 0 none, 1 Unix symlink, 2 Windows symlink, 3 junction, 4 hard link, 5 copy
  std::string linkTarget;
  uint64_t sparseSize = 0;       // nonzero: the data is this many zero bytes, left as a hole
  int kdfLog2 = -1;              // >= 0: an encryption record asking for 2^kdfLog2 key rounds
                                 // (fixed IV, no check value); the data stays as given
  uint8_t kdfSaltSeed = 0;       // varies the salt: entries with equal seeds share a key
  std::string password;          // with kdfLog2: the record carries this password's check
                                 // value (`data` is then newFamilyCiphertext's output)
  // One part of an entry split over volumes: `data` holds this part only,
  // unpackedSize the whole entry's size, and only the last part carries the
  // CRC-32 of the whole data (set crc there, and withCrc false before).
  bool splitBefore = false;
  bool splitAfter = false;
  uint64_t unpackedSize = 0;
  std::optional<uint32_t> crc;   // stored instead of the CRC-32 of `data`
  // Nonzero: `data` is a compressed stream of this method (1 to 5) made by
  // the caller, with unpackedSize and crc describing what it unpacks to.
  unsigned method = 0;
  bool solid = false;            // the entry continues the previous one's window
  uint64_t compressionInfo = 0;  // nonzero: the header's compression field as is, the
                                 // data not compressed to match
};

// The archive comment, stored. With compressionInfo nonzero, `text` is
// taken as the comment's compressed stream (made elsewhere, or garbage)
// under that compression field, said to unpack to unpackedSize bytes.
struct WriterComment {
  std::string text;
  bool corruptCrc = false;       // store a wrong CRC-32
  uint64_t compressionInfo = 0;
  uint64_t unpackedSize = 0;
};

// The CRC-32 of data, for the last part of a split entry.
uint32_t crc32Of(const std::string& data);

// Bytes that do not compress, the same for the same seed.
std::string pseudoRandomBytes(size_t size, uint32_t seed);

// `plain` encrypted as the newer family stores an entry written with this
// password, kdfLog2 and kdfSaltSeed (AES-256-CBC, zero-padded to whole
// blocks): the entry's `data` (or, cut in pieces, its parts'), with
// unpackedSize and crc describing `plain`.
std::string newFamilyCiphertext(const std::string& plain, const std::string& password, int kdfLog2,
                                uint8_t kdfSaltSeed = 0);

// Encrypted headers: an encryption header with the password check value
// follows the signature, and every header after it is AES-256-CBC encrypted
// (a fresh IV in front of each) with the key of `password`, 2^kdfLog2 rounds
// and a salt varied by saltSeed (volumes of one set share it). Entry data
// stays as given.
struct HeaderEncryption {
  std::string password;
  unsigned kdfLog2 = 15;
  uint8_t saltSeed = 0;
};

class ArchiveWriter {
 public:
  // archiveFlags: the main header's flags (0x1 volume, 0x2 volume number
  // present, 0x4 solid, 0x10 locked ...); volumeNumber is written with 0x2
  // (0 for the first volume).
  explicit ArchiveWriter(const std::string& path, uint64_t archiveFlags = 0, uint64_t volumeNumber = 0,
                         const std::optional<HeaderEncryption>& encryption = std::nullopt);
  ~ArchiveWriter();
  ArchiveWriter(const ArchiveWriter&) = delete;
  ArchiveWriter& operator=(const ArchiveWriter&) = delete;

  void add(const WriterEntry& e);
  void addComment(const std::string& text) { addComment(WriterComment{.text = text}); }
  void addComment(const WriterComment& comment);
  // Writes the end block (saying whether a volume follows) and closes the
  // file; false on any write error.
  bool finish(bool nextVolume = false);

 private:
  void writeHeader(const std::string& body);
  std::FILE* file_ = nullptr;
  bool ok_ = true;
  std::string headerKey_;  // AES-256 key for the headers; empty: plain headers
  uint32_t ivCounter_ = 0;
};

// An entry of the older format family (the layout of versions 2.9 to 4.x),
// stored.
struct OldWriterEntry {
  std::string name;            // the name field exactly as given
  bool unicodeName = false;    // sets the Unicode-name flag (see oldUnicodeName)
  std::string data;
  bool unixHost = false;
  uint32_t attributes = 0x20;  // Windows attributes, or a Unix mode (0120777: a symbolic
                               // link whose target is the data)
  std::string password;        // nonempty: the data is encrypted (AES-128-CBC of version 2.9,
                               // a salt of its own), stored padded to whole blocks
};

// The name field of a header with the Unicode-name flag: the 8-bit name, a
// zero byte and `name` in the compact encoding (every character as two bytes).
std::string oldUnicodeName(const std::string& plain, const std::u16string& name);

// Writes an archive of the older family; false on a write error.
bool writeOldArchive(const std::string& path, const std::vector<OldWriterEntry>& entries);

// UTF-8 text in a code page iconv knows, for the 8-bit names of such
// archives; empty when the text cannot be written in it.
std::string inCodePage(const std::string& utf8, const char* codePage);

}  // namespace testsupport
