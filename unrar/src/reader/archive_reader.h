// Walks the headers of an archive, through all its volumes, and gives
// access to the packed data of the current entry. Format details live in
// the header parsers; this class owns files, positions and volume changes.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crypt/decryption.h"
#include "format/entry.h"
#include "io/volume_file.h"
#include "reader/name_code_page.h"
#include "reader/reader_events.h"
#include "unrar.h"

namespace unrar {

struct ArchiveComment {
  unsigned state = 0;  // 0 none, 1 read, else an ERAR_* code
  std::string text;    // UTF-8
  bool cut = false;    // longer than the library keeps: text is its beginning
};

class ArchiveReader {
 public:
  explicit ArchiveReader(ReaderEvents& events) : events_(events) {}
  ~ArchiveReader() { wipe(password_); }

  // Opens the first (or only) volume; ERAR_* code.
  int open(const std::string& path);
  const ArchiveFacts& facts() const { return facts_; }
  // The main header facts of the volume being read (flags such as
  // RAR_ARC_FIRSTVOLUME are the volume's own).
  const ArchiveFacts& volumeFacts() const { return volumeFacts_; }
  // The number of the volume being read in its set, 0 for the first, as its
  // headers store it (or, for a later volume that stores none, the number
  // it was taken for). Nothing when unknown: an archiver that stores no
  // numbers, or encrypted headers not read yet.
  const std::optional<uint64_t>& volumeNumber() const { return volumeNumber_; }
  // The volume's main header is encrypted and waits for a password: its
  // facts are not known yet.
  bool mainHeaderHidden() const { return stage_ == Stage::MainHeaderDue; }
  // The newer family's encryption header of the current volume (its salt
  // and password check value), readable without the password; empty
  // fields when the headers are not encrypted.
  const CryptInfo& headerCrypt() const { return volumeCrypt_; }
  // The archive's comment, decoded on the first call: an archive opened
  // without a comment buffer never pays for decoding it.
  const ArchiveComment& comment();
  // What comment() would report as its state, without decoding the text:
  // ERAR_SMALL_BUF for a comment found and not decoded (there is text the
  // caller gave no room for), else 0 (none) or the error met on the way.
  unsigned commentStateUndecoded() const {
    return commentFound_.kind != BlockKind::Other || comment_.state == 1 ? ERAR_SMALL_BUF : comment_.state;
  }
  const std::string& volumeName() const { return file_.path(); }
  void setPassword(const std::string& password) {
    wipe(password_);
    password_ = password;
  }
  // The password set or answered for encrypted headers; empty when none.
  const std::string& password() const { return password_; }
  // The last header request failed where the format says the password is
  // wrong: the encryption header's check value refused it, or the first
  // encrypted header read with it did not check out.
  bool passwordRefused() const { return passwordRefused_; }
  // Keys derived for this archive, shared by its headers and entries.
  KeyCache& keyCache() { return keyCache_; }

  // The code page of names stored only in 8 bits (see NameCodePage): an
  // iconv name, or empty for automatic. False for a name iconv does not know.
  bool chooseNameCodePage(const std::string& codePage) { return names_.choose(codePage); }
  // The code page in use; empty while no such name was met.
  const std::string& nameCodePage() const { return names_.codePage(); }

  // Next entry header; with includeSplitParts false, parts continuing an
  // entry from a previous volume are passed over. ERAR_SUCCESS,
  // ERAR_END_ARCHIVE or an error.
  int nextEntry(bool includeSplitParts, EntryHeader& out);

  // Header of the part of the current entry read last: its checksum is
  // the whole entry's once the data has been read through all parts.
  const EntryHeader& currentPart() const { return part_; }

  // Reads packed data of the current entry, moving into the following
  // volumes as its parts require. 0 at the end of the entry or on failure
  // (dataError() then tells which).
  size_t readData(uint8_t* buf, size_t n);
  int dataError() const { return dataError_; }
  // Goes back to the start of the current entry's packed data, so it can be
  // read again (another password). False for an entry split over volumes.
  bool rewindData();
  // Where the current entry's packed data begins in the current volume.
  uint64_t entryDataStart() const { return entryDataStart_; }

  // Shows the file headers that follow the current entry in this volume,
  // with where their data begins, without moving the reader. Stops when
  // visit returns false, at the volume's end or its end block, after
  // maxBlocks blocks, or at the first damaged header. Sees nothing when the
  // headers are encrypted (that would need the password on this path).
  // True when it saw every file header up to the volume's end (its end block
  // or the end of the file), so no header was left unseen.
  using AheadVisitor = std::function<bool(const EntryHeader& entry, uint64_t dataStart)>;
  bool lookAhead(int maxBlocks, const AheadVisitor& visit);

 private:
  // Reads and parses the block at pos_ (which stays), names decoded.
  int readBlock(Block& block, uint64_t& dataStart);
  int readBlockHeader(Block& block, uint64_t& dataStart);
  void decodeCodePageName(EntryHeader& e);
  int readHeaderBytes(std::vector<uint8_t>& header, uint64_t& headerEnd);
  int ensureHeaderDecryptor();
  // Where the reader stands in the current volume.
  enum class Stage {
    MainHeader,     // the volume's main header comes next
    MainHeaderDue,  // newer family, encrypted headers: the main header waits for the
                    // first header request, where a password can be asked
    Blocks,         // past the main header: entries and other blocks
  };
  // Reads the current volume's main header with the parser of its family;
  // the first volume's gives the archive's facts.
  int readMainHeader(bool first);
  int readRar14Main(ArchiveFacts& volume);
  int readOldMain(ArchiveFacts& volume);
  int readNewMain(ArchiveFacts& volume, bool first);
  int readMainBytes(uint64_t& end);
  // Moves on to the next volume of the set: the one found by name, or the
  // one the caller supplies when that is missing or is not the set's next
  // volume. continuing: the last file header read goes on in the next
  // volume, under continuedName.
  int moveToNextVolume(bool mustExist, bool continuing, const std::string& continuedName);
  // Opens `path` in place of the current volume when it is the set's next
  // one; otherwise the reader stays where it was and the answer is
  // kNotTheVolume (a readable volume, not this one), or the error that
  // reading the file met.
  int switchVolume(const std::string& path, const std::optional<uint64_t>& expectedNumber, bool continuing,
                   const std::string& continuedName);
  bool continuesTheSet(const std::optional<uint64_t>& expectedNumber, bool continuing,
                       const std::string& continuedName);
  // The first file header of the current volume, read without moving the
  // reader; nothing when there is none near its start or it cannot be read.
  std::optional<EntryHeader> firstFileHeader();
  // The volume number the current volume's headers store.
  std::optional<uint64_t> storedVolumeNumber();
  int openVolume(const std::string& path, bool first);
  // Reads the start of the volume in file_: signature and main header.
  int readVolumeStart(bool first);
  int continueEntry();
  // Finds the comment block after the main header and keeps its packed
  // bytes; decodeComment() turns them into comment_ when it is asked for.
  void readComment();
  void decodeComment();

  ReaderEvents& events_;
  VolumeFile file_;
  std::string sequenceName_;        // the set's name for the current volume
  ArchiveFacts facts_;
  ArchiveFacts volumeFacts_;        // the current volume's main header
  std::optional<uint64_t> volumeNumber_;
  ArchiveComment comment_;
  std::string password_;
  KeyCache keyCache_;               // declared first: the header decryptor uses it
  std::unique_ptr<HeaderDecryptor> headerDecryptor_;
  Stage stage_ = Stage::MainHeader;
  bool volEncrypted_ = false;       // headers after this point are encrypted
  bool encryptedHeaderRead_ = false; // a header decrypted with the password checked out
  bool passwordRefused_ = false;    // see passwordRefused()
  CryptInfo volumeCrypt_;           // the current volume's encryption header
  Block mainComment_;               // old-style comment found inside the main header
  Block commentFound_;              // the comment block with its packed bytes, until decoded
  bool commentCut_ = false;         // only the beginning of a long stored comment was read
  uint64_t pos_ = 0;                // next header in the current volume
  bool sawEnd_ = false;             // the current volume's end block was read
  bool lastSplitAfter_ = false;     // the last file header continues in the next volume
  std::string lastFileName_;        // ... and its name
  bool sawFile_ = false;            // a file header was read: in a solid archive of the
                                    // 1.4 format every later entry continues the stream
  EntryHeader part_;
  uint64_t dataPos_ = 0;
  uint64_t dataLeft_ = 0;
  uint64_t entryDataStart_ = 0;     // where the current entry's data begins
  uint64_t entryDataSize_ = 0;
  int dataError_ = 0;
  std::vector<uint8_t> header_;
  NameCodePage names_;
  bool scanningNames_ = false;      // decodeCodePageName() is reading ahead
};

}  // namespace unrar
