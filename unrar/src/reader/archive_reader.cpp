#include "reader/archive_reader.h"

#include <sys/stat.h>

#include <algorithm>

#include "common/utf.h"
#include "format/new_headers.h"
#include "format/old_headers.h"
#include "format/rar14_headers.h"
#include "format/signature.h"
#include "format/volume_names.h"
#include "hash/crc32.h"
#include "reader/comment_text.h"

namespace unrar {
namespace {

constexpr int kMaxVolumeAsks = 100;    // a callback that never helps cannot hang the reader
constexpr int kMaxCommentProbe = 16;   // blocks looked at for a comment after the main header
constexpr int kMaxFirstFileProbe = 64; // blocks looked at for a volume's first file header
constexpr size_t kEndBlockTail = 64;   // bytes at a volume's end searched for its end block
// Headers read ahead to choose the code page of 8-bit names, and names kept
// for it: far more than detection needs, far less than a huge archive holds.
constexpr int kMaxNameScanBlocks = 20000;
constexpr size_t kMaxNameScanNames = 2000;
constexpr size_t kMaxNameScanBytes = 256 * 1024;  // names are up to 64 KiB each
// switchVolume(): the file is not the volume asked for (another set's, another
// number, no archive at all); never handed to a caller.
constexpr int kNotTheVolume = -100;

bool regularFileExists(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

uint64_t roundUp16(uint64_t n) { return (n + 15) & ~uint64_t{15}; }

}  // namespace

int ArchiveReader::open(const std::string& path) {
  sequenceName_ = path;
  const int rc = openVolume(path, true);
  if (rc == ERAR_SUCCESS && !volEncrypted_) readComment();  // encrypted comments wait for a password
  return rc;
}

int ArchiveReader::openVolume(const std::string& path, bool first) {
  if (!file_.open(path)) return ERAR_EOPEN;
  return readVolumeStart(first);
}

int ArchiveReader::readVolumeStart(bool first) {
  const auto hit = findSignature(file_);
  if (!hit) return ERAR_UNKNOWN_FORMAT;
  if (!first && hit->family != facts_.family) return ERAR_BAD_ARCHIVE;
  facts_.family = hit->family;
  pos_ = hit->headersStart;
  volEncrypted_ = false;
  headerDecryptor_.reset();
  sawEnd_ = false;
  stage_ = Stage::MainHeader;
  return readMainHeader(first);
}

int ArchiveReader::ensureHeaderDecryptor() {
  if (headerDecryptor_) return ERAR_SUCCESS;
  if (password_.empty() && (!events_.askPassword(password_) || password_.empty())) return ERAR_UNKNOWN;
  CryptStatus status = CryptStatus::Unsupported;
  headerDecryptor_ = makeHeaderDecryptor(facts_.family, volumeCrypt_, password_, keyCache_, status);
  if (headerDecryptor_) return ERAR_SUCCESS;
  if (status == CryptStatus::Stopped) return ERAR_UNKNOWN;
  passwordRefused_ = status == CryptStatus::BadPassword;
  return passwordRefused_ ? ERAR_BAD_DATA : ERAR_UNKNOWN_FORMAT;
}

int ArchiveReader::readHeaderBytes(std::vector<uint8_t>& header, uint64_t& headerEnd) {
  uint64_t at = pos_;
  if (volEncrypted_) {
    const size_t prefix = headerDecryptor_->prefixSize();
    std::vector<uint8_t> salt(prefix);
    const long long got = file_.readAt(at, salt.data(), prefix);
    if (got == 0) return ERAR_END_ARCHIVE;
    if (got != static_cast<long long>(prefix)) return got < 0 ? ERAR_EREAD : ERAR_BAD_DATA;
    headerDecryptor_->begin(salt.data());
    at += prefix;
    header.resize(16);
    if (file_.readAt(at, header.data(), 16) != 16) return ERAR_BAD_DATA;
    headerDecryptor_->decrypt(header.data(), 16);
  } else {
    // Enough bytes to know the header's size: the base of the older family,
    // the fixed fields of the 1.4 format, the CRC and size of the newer.
    const size_t probe = facts_.family == Family::Rar14 ? rar14::kFileFixed : 7;
    const long long least = facts_.family == Family::New ? 5 : static_cast<long long>(probe);
    header.resize(probe);
    const long long got = file_.readAt(at, header.data(), probe);
    if (got == 0) return ERAR_END_ARCHIVE;
    if (got < 0) return ERAR_EREAD;
    if (got < least) return ERAR_BAD_DATA;
    header.resize(static_cast<size_t>(got));
  }
  size_t size = 0;
  switch (facts_.family) {
    case Family::Rar14: size = rar14::fileHeaderSize(header.data()); break;
    case Family::Old: size = oldfmt::headerSize(header.data()); break;
    case Family::New: size = newfmt::headerSize(header.data(), std::min<size_t>(header.size(), 7)); break;
  }
  if (size == 0) return ERAR_BAD_DATA;
  const size_t stored = volEncrypted_ ? static_cast<size_t>(roundUp16(size)) : size;
  const size_t have = header.size();
  if (stored > have) {
    header.resize(stored);
    if (file_.readAt(at + have, header.data() + have, stored - have) !=
        static_cast<long long>(stored - have))
      return ERAR_BAD_DATA;
    if (volEncrypted_) headerDecryptor_->decrypt(header.data() + have, stored - have);
  }
  header.resize(size);
  headerEnd = at + stored;
  return ERAR_SUCCESS;
}

int ArchiveReader::readMainHeader(bool first) {
  ArchiveFacts volume;
  volume.family = facts_.family;
  int rc = ERAR_SUCCESS;
  switch (facts_.family) {
    case Family::Rar14: rc = readRar14Main(volume); break;
    case Family::Old: rc = readOldMain(volume); break;
    case Family::New: rc = readNewMain(volume, first); break;
  }
  if (rc != ERAR_SUCCESS || stage_ != Stage::Blocks) return rc;
  if (first) facts_ = volume;
  volumeFacts_ = volume;
  volumeNumber_ = storedVolumeNumber();
  return ERAR_SUCCESS;
}

std::optional<uint64_t> ArchiveReader::storedVolumeNumber() {
  std::optional<uint64_t> number;
  switch (facts_.family) {
    case Family::New:
      // The main header stores it for every volume but the first.
      number = volumeFacts_.volumeNumber;
      break;
    case Family::Old: {
      // Kept in the end block, at the volume's end (not readable here when
      // the headers are encrypted).
      if (volEncrypted_ || file_.size() == 0) break;
      uint8_t tail[kEndBlockTail];
      const size_t n = static_cast<size_t>(std::min<uint64_t>(file_.size(), sizeof tail));
      const long long got = file_.readAt(file_.size() - n, tail, n);
      if (got > 0) number = oldfmt::endBlockVolumeNumber(tail, static_cast<size_t>(got));
      break;
    }
    case Family::Rar14:
      break;
  }
  if (!number && (volumeFacts_.flags & RAR_ARC_FIRSTVOLUME)) number = 0;
  return number;
}

// The main header's bytes at the current position; a volume that ends
// before it is damaged.
int ArchiveReader::readMainBytes(uint64_t& end) {
  const int rc = readHeaderBytes(header_, end);
  return rc == ERAR_END_ARCHIVE ? ERAR_BAD_DATA : rc;
}

int ArchiveReader::readRar14Main(ArchiveFacts& volume) {
  uint8_t main[rar14::kMainSize];
  if (file_.readAt(pos_, main, sizeof main) != static_cast<long long>(sizeof main)) return ERAR_BAD_DATA;
  const size_t size = rar14::mainSize(main);
  if (size == 0) return ERAR_BAD_DATA;
  rar14::parseMain(main, volume);
  pos_ += size;
  stage_ = Stage::Blocks;
  return ERAR_SUCCESS;
}

int ArchiveReader::readOldMain(ArchiveFacts& volume) {
  uint64_t end = 0;
  if (const int rc = readMainBytes(end)) return rc;
  stage_ = Stage::Blocks;
  // Without a main header the blocks that follow are read as they come.
  if (header_[2] != oldfmt::kMainHeader) return ERAR_SUCCESS;
  Block embedded;
  if (!oldfmt::parseMain(header_.data(), header_.size(), volume, embedded)) return ERAR_BAD_DATA;
  if (embedded.kind == BlockKind::Comment) mainComment_ = std::move(embedded);
  volEncrypted_ = volume.flags & RAR_ARC_ENCHEADERS;
  if (volEncrypted_) volumeCrypt_ = CryptInfo{};  // each header carries its own salt
  pos_ = end;
  return ERAR_SUCCESS;
}

int ArchiveReader::readNewMain(ArchiveFacts& volume, bool first) {
  uint64_t end = 0;
  if (stage_ == Stage::MainHeader) {
    // An encryption header may come first: everything after it is encrypted.
    if (const int rc = readMainBytes(end)) return rc;
    if (newfmt::headerType(header_.data(), header_.size()) == newfmt::kEncryptionHeader) {
      if (!newfmt::parseEncryption(header_.data(), header_.size(), volumeCrypt_)) return ERAR_BAD_DATA;
      volEncrypted_ = true;
      pos_ = end;
      if (first) {
        facts_.flags |= RAR_ARC_ENCHEADERS;
        stage_ = Stage::MainHeaderDue;
        return ERAR_SUCCESS;
      }
    }
  }
  if (volEncrypted_) {
    if (const int rc = ensureHeaderDecryptor()) return rc;
    if (const int rc = readMainBytes(end)) return rc;
  }
  if (!newfmt::parseMain(header_.data(), header_.size(), volume)) {
    // Garbage from the first header decrypted: the key, not the archive.
    if (volEncrypted_ && !encryptedHeaderRead_) passwordRefused_ = true;
    return ERAR_BAD_DATA;
  }
  if (volEncrypted_) {
    volume.flags |= RAR_ARC_ENCHEADERS;
    encryptedHeaderRead_ = true;
  }
  pos_ = end;
  stage_ = Stage::Blocks;
  return ERAR_SUCCESS;
}

int ArchiveReader::readBlock(Block& block, uint64_t& dataStart) {
  const int rc = readBlockHeader(block, dataStart);
  if (volEncrypted_ && !block.refusedWhole) {
    // The older family has no check value: a first encrypted header that
    // fails its checksum is what a wrong password gives.
    if (rc == ERAR_SUCCESS) encryptedHeaderRead_ = true;
    else if (rc == ERAR_BAD_DATA && !encryptedHeaderRead_) passwordRefused_ = true;
  }
  return rc;
}

int ArchiveReader::readBlockHeader(Block& block, uint64_t& dataStart) {
  if (volEncrypted_)
    if (const int rc = ensureHeaderDecryptor()) return rc;
  if (const int rc = readHeaderBytes(header_, dataStart)) return rc;
  int rc = ERAR_SUCCESS;
  switch (facts_.family) {
    case Family::Rar14: rc = rar14::parseFile(header_.data(), header_.size(), block); break;
    case Family::Old: rc = oldfmt::parseBlock(header_.data(), header_.size(), block); break;
    case Family::New: return newfmt::parseBlock(header_.data(), header_.size(), block);
  }
  if (rc == ERAR_SUCCESS && !block.entry.codePageName.empty() && !scanningNames_) decodeCodePageName(block.entry);
  return rc;
}

void ArchiveReader::decodeCodePageName(EntryHeader& e) {
  if (!names_.decided()) {
    // The first name that needs the code page: the headers from here to the
    // volume's end (as far as the bounds allow) lend theirs to the choice.
    // Names before this one were plain ASCII.
    std::vector<std::string> names{e.codePageName};
    size_t bytes = e.codePageName.size();
    const uint64_t savedPos = pos_;
    scanningNames_ = true;
    for (int i = 0; i < kMaxNameScanBlocks && names.size() < kMaxNameScanNames && bytes < kMaxNameScanBytes &&
                    pos_ < file_.size();
         ++i) {
      Block block;
      uint64_t dataStart = 0;
      if (readBlock(block, dataStart) != ERAR_SUCCESS || block.kind == BlockKind::End) break;
      const uint64_t next = dataStart + block.dataSize;
      if (next < dataStart || next > file_.size()) break;
      if (i > 0 && !block.entry.codePageName.empty()) {
        bytes += block.entry.codePageName.size();
        names.push_back(std::move(block.entry.codePageName));
      }
      pos_ = next;
    }
    scanningNames_ = false;
    pos_ = savedPos;
    names_.decideFrom(names);
  }
  names_.apply(e);
}

int ArchiveReader::moveToNextVolume(bool mustExist, bool continuing, const std::string& continuedName) {
  // Names follow the set's numbering even when the caller supplied a volume
  // under another name; a move that fails leaves the numbering where it
  // was, so the next attempt asks for the same volume.
  const std::string expectedName = nextVolumeName(sequenceName_, facts_.flags & RAR_ARC_NEWNAMING);
  std::optional<uint64_t> expected;
  if (volumeNumber_) expected = *volumeNumber_ + 1;
  std::string name = expectedName;
  for (int answers = 0;;) {
    const int rc = regularFileExists(name) ? switchVolume(name, expected, continuing, continuedName) : kNotTheVolume;
    if (rc == ERAR_SUCCESS) break;
    // A file of another kind, or whose main header cannot be read, cannot be
    // this volume either; running out of memory or being stopped ends the
    // request.
    const bool notTheVolume =
        rc == kNotTheVolume || rc == ERAR_UNKNOWN_FORMAT || rc == ERAR_BAD_ARCHIVE || rc == ERAR_BAD_DATA;
    if (!notTheVolume) return rc;
    // Nothing said that another volume follows: a damaged one is still
    // reported, anything else ends the archive.
    if (!mustExist) return rc == ERAR_BAD_DATA ? rc : ERAR_END_ARCHIVE;
    // A file that is not the volume counts as missing: the same request is
    // made again, however the caller answered the last one.
    name = expectedName;
    if (++answers > kMaxVolumeAsks || !events_.askVolume(name)) return ERAR_EOPEN;
  }
  sequenceName_ = expectedName;
  return events_.volumeChanged(name) ? ERAR_SUCCESS : ERAR_UNKNOWN;
}

int ArchiveReader::switchVolume(const std::string& path, const std::optional<uint64_t>& expectedNumber,
                                bool continuing, const std::string& continuedName) {
  VolumeFile candidate;
  if (!candidate.open(path)) return kNotTheVolume;
  // What reading the candidate changes, put back when it is not the volume.
  const uint64_t pos = pos_;
  const bool encrypted = volEncrypted_;
  std::unique_ptr<HeaderDecryptor> decryptor = std::move(headerDecryptor_);
  const bool sawEnd = sawEnd_;
  const Stage stage = stage_;
  const CryptInfo crypt = volumeCrypt_;
  const ArchiveFacts volume = volumeFacts_;
  const std::optional<uint64_t> number = volumeNumber_;
  file_.swap(candidate);

  int rc = readVolumeStart(false);
  if (rc == ERAR_SUCCESS && !continuesTheSet(expectedNumber, continuing, continuedName)) rc = kNotTheVolume;
  if (rc == ERAR_SUCCESS) {
    if (!volumeNumber_) volumeNumber_ = expectedNumber;
    return ERAR_SUCCESS;
  }
  file_.swap(candidate);
  pos_ = pos;
  volEncrypted_ = encrypted;
  headerDecryptor_ = std::move(decryptor);
  sawEnd_ = sawEnd;
  stage_ = stage;
  volumeCrypt_ = crypt;
  volumeFacts_ = volume;
  volumeNumber_ = number;
  return rc;
}

bool ArchiveReader::continuesTheSet(const std::optional<uint64_t>& expectedNumber, bool continuing,
                                    const std::string& continuedName) {
  const unsigned flags = volumeFacts_.flags;
  if (!(flags & RAR_ARC_VOLUME) || (flags & RAR_ARC_FIRSTVOLUME)) return false;
  if (expectedNumber && volumeNumber_ && *volumeNumber_ != *expectedNumber) return false;
  // An entry cut at the end of the last volume goes on at the start of this
  // one, and only then does this one start with a continued part.
  const std::optional<EntryHeader> first = firstFileHeader();
  if (first && (first->splitBefore != continuing || (continuing && first->name != continuedName))) return false;
  return true;
}

std::optional<EntryHeader> ArchiveReader::firstFileHeader() {
  if (stage_ != Stage::Blocks || (volEncrypted_ && password_.empty())) return std::nullopt;
  const uint64_t savedPos = pos_;
  std::optional<EntryHeader> found;
  for (int i = 0; i < kMaxFirstFileProbe && pos_ < file_.size(); ++i) {
    Block block;
    uint64_t dataStart = 0;
    if (readBlock(block, dataStart) != ERAR_SUCCESS || block.kind == BlockKind::End) break;
    const uint64_t next = dataStart + block.dataSize;
    if (next < dataStart) break;
    if (block.kind == BlockKind::File) {
      found = std::move(block.entry);
      break;
    }
    pos_ = next;
  }
  pos_ = savedPos;
  return found;
}

int ArchiveReader::nextEntry(bool includeSplitParts, EntryHeader& out) {
  passwordRefused_ = false;
  if (stage_ == Stage::MainHeaderDue)
    if (const int rc = readMainHeader(true)) return rc;
  for (;;) {
    if (pos_ >= file_.size()) {
      if (pos_ > file_.size()) return ERAR_BAD_DATA;  // the last block runs past the end
      if (sawEnd_ || !(facts_.flags & RAR_ARC_VOLUME)) return ERAR_END_ARCHIVE;
      const int rc = moveToNextVolume(lastSplitAfter_, lastSplitAfter_, lastFileName_);
      if (rc) return rc;
      continue;
    }
    Block block;
    uint64_t dataStart = 0;
    int rc = readBlock(block, dataStart);
    if (rc == ERAR_END_ARCHIVE) rc = ERAR_BAD_DATA;
    const uint64_t next = dataStart + block.dataSize;
    if (rc == ERAR_BAD_DATA && block.refusedWhole && next >= dataStart) {
      // A sound header whose name cannot be used: the entry is reported
      // damaged and the next request reads on after it. Other blocks
      // (service data) are passed over as if they were not there.
      pos_ = next;
      if (block.kind != BlockKind::File) continue;
      lastSplitAfter_ = block.entry.splitAfter;
      return rc;
    }
    if (rc) return rc;
    if (next < dataStart) return ERAR_BAD_DATA;
    if (block.kind == BlockKind::End) {
      sawEnd_ = true;
      pos_ = file_.size();
      if (!block.endNextVolume) return ERAR_END_ARCHIVE;
      if ((rc = moveToNextVolume(true, lastSplitAfter_, lastFileName_))) return rc;
      continue;
    }
    pos_ = next;
    if (block.kind != BlockKind::File) continue;
    if (facts_.family == Family::Rar14) block.entry.solid = (facts_.flags & RAR_ARC_SOLID) && sawFile_;
    sawFile_ = true;
    lastSplitAfter_ = block.entry.splitAfter;
    lastFileName_ = block.entry.name;
    if (!includeSplitParts && block.entry.splitBefore) continue;
    part_ = std::move(block.entry);
    dataPos_ = entryDataStart_ = dataStart;
    dataLeft_ = entryDataSize_ = block.dataSize;
    dataError_ = ERAR_SUCCESS;
    out = part_;
    return ERAR_SUCCESS;
  }
}

int ArchiveReader::continueEntry() {
  if (const int rc = moveToNextVolume(true, true, part_.name)) return rc;
  for (;;) {
    Block block;
    uint64_t dataStart = 0;
    int rc = readBlock(block, dataStart);
    if (rc == ERAR_END_ARCHIVE || block.kind == BlockKind::End) rc = ERAR_BAD_DATA;
    if (rc) return rc;
    pos_ = dataStart + block.dataSize;
    if (pos_ < dataStart) return ERAR_BAD_DATA;
    if (block.kind != BlockKind::File) continue;
    if (!block.entry.splitBefore || block.entry.name != part_.name) return ERAR_BAD_DATA;
    lastSplitAfter_ = block.entry.splitAfter;
    lastFileName_ = block.entry.name;
    part_ = std::move(block.entry);
    dataPos_ = dataStart;
    dataLeft_ = block.dataSize;
    return ERAR_SUCCESS;
  }
}

bool ArchiveReader::rewindData() {
  if (part_.splitBefore || part_.splitAfter) return false;
  dataPos_ = entryDataStart_;
  dataLeft_ = entryDataSize_;
  dataError_ = ERAR_SUCCESS;
  return true;
}

bool ArchiveReader::lookAhead(int maxBlocks, const AheadVisitor& visit) {
  if (volEncrypted_ || stage_ != Stage::Blocks) return false;
  // Walked like readComment(): from pos_, which is put back afterwards.
  const uint64_t savedPos = pos_;
  bool reachedEnd = false;
  for (int i = 0; i < maxBlocks; ++i) {
    if (pos_ >= file_.size()) {
      reachedEnd = true;
      break;
    }
    Block block;
    uint64_t dataStart = 0;
    if (readBlock(block, dataStart) != ERAR_SUCCESS) break;
    if (block.kind == BlockKind::End) {
      reachedEnd = true;
      break;
    }
    const uint64_t next = dataStart + block.dataSize;
    if (next < dataStart || next > file_.size()) break;
    pos_ = next;
    if (block.kind != BlockKind::File) continue;
    if (facts_.family == Family::Rar14) block.entry.solid = facts_.flags & RAR_ARC_SOLID;
    if (!visit(block.entry, dataStart)) break;
  }
  pos_ = savedPos;
  return reachedEnd;
}

size_t ArchiveReader::readData(uint8_t* buf, size_t n) {
  while (dataLeft_ == 0) {
    if (!part_.splitAfter || dataError_) return 0;
    if ((dataError_ = continueEntry())) return 0;
  }
  const size_t want = static_cast<size_t>(std::min<uint64_t>(n, dataLeft_));
  const long long got = file_.readAt(dataPos_, buf, want);
  if (got <= 0) {
    dataError_ = got < 0 ? ERAR_EREAD : ERAR_BAD_DATA;  // nothing left: the volume is cut short
    return 0;
  }
  dataPos_ += static_cast<uint64_t>(got);
  dataLeft_ -= static_cast<uint64_t>(got);
  return static_cast<size_t>(got);
}

void ArchiveReader::readComment() {
  const uint64_t savedPos = pos_;
  Block found;
  uint64_t foundData = 0;
  if (mainComment_.kind == BlockKind::Comment) found = std::move(mainComment_);
  for (int i = 0; i < kMaxCommentProbe && found.kind != BlockKind::Comment && pos_ < file_.size(); ++i) {
    Block block;
    uint64_t dataStart = 0;
    if (readBlock(block, dataStart) != ERAR_SUCCESS) break;
    if (block.kind == BlockKind::File || block.kind == BlockKind::End) break;
    pos_ = dataStart + block.dataSize;
    if (pos_ < dataStart) break;
    if (block.kind == BlockKind::Comment) found = std::move(block);
    if (block.kind == BlockKind::Service && block.entry.name == "CMT") {
      found = std::move(block);
      foundData = dataStart;
    }
  }
  pos_ = savedPos;
  if (found.kind == BlockKind::Other) return;

  facts_.flags |= RAR_ARC_COMMENT;
  EntryHeader& e = found.entry;
  if (found.kind == BlockKind::Service) {
    // A stored comment longer than the library keeps is read only that far
    // and handed out cut: its checksum covers the whole, so it goes
    // unchecked. A compressed one that large is refused as damaged.
    commentCut_ = e.method == 0x30 && e.packSize > kMaxCommentSize;
    if ((!commentCut_ && e.packSize > 2 * kMaxCommentSize) || e.encrypted) {
      comment_.state = e.encrypted ? ERAR_UNKNOWN : ERAR_BAD_DATA;
      return;
    }
    // Read now, while this volume is the open one.
    found.inlineData.resize(static_cast<size_t>(commentCut_ ? kMaxCommentSize : e.packSize));
    if (file_.readAt(foundData, found.inlineData.data(), found.inlineData.size()) !=
        static_cast<long long>(found.inlineData.size())) {
      comment_.state = ERAR_BAD_DATA;
      return;
    }
  }
  commentFound_ = std::move(found);
}

const ArchiveComment& ArchiveReader::comment() {
  if (commentFound_.kind != BlockKind::Other) decodeComment();
  return comment_;
}

void ArchiveReader::decodeComment() {
  Block found = std::move(commentFound_);
  commentFound_ = Block{};
  const EntryHeader& e = found.entry;
  std::string text;
  int rc = unpackComment(found.inlineData, e.method, e.unpVer, e.unpSize, text);
  if (rc == ERAR_SUCCESS && !commentCut_) {
    const uint32_t crc = crc32Of(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    const bool holds = found.kind == BlockKind::Comment ? (crc & 0xFFFF) == e.crc : !e.hasCrc || crc == e.crc;
    if (!holds) rc = ERAR_BAD_DATA;
  }
  if (rc != ERAR_SUCCESS) {
    comment_.state = static_cast<unsigned>(rc);
    return;
  }
  while (!text.empty() && text.back() == '\0') text.pop_back();
  comment_.text = legacyToUtf8(text);
  comment_.state = 1;
  comment_.cut = commentCut_;
}

}  // namespace unrar
