/*
 * Turns one pass over an archive's headers into the index of folders, files and links that the
 * mount shows. Walk::run reads the headers in order and passes each to addEntry, or to
 * addLaterPart when it continues the file being followed across volumes; addEntry hands links on
 * to addLink. The current members carry that file from one header to the next. Entries that cannot
 * be shown become notes and do not stop the walk. Afterwards confirmInPlaceReads withdraws reading
 * in place from entries whose recorded parts do not add up.
 */
#include "IndexBuilder.h"

#include <sys/stat.h>

#include <cstring>
#include <vector>

#include "RAR_DLL.h"
#include "RAR_Header.h"
#include "platform/text.h"

namespace mount {
namespace {

constexpr unsigned kLongNameCapacity = 65536;
constexpr unsigned kLinkTargetCapacity = 4096;

// Gives the path under which the library would extract the entry, so the tree and the lookup of
// link sources use the same form. Empty when the library gives none or the result does not fit;
// addEntry then leaves the entry out.
std::string cleanedPath(const std::string& stored) {
  std::vector<char> out(stored.size() + 2);
  const unsigned length = RARGetExtractPathFn(stored.c_str(), out.data(), unsigned(out.size()));
  if (length == 0 || length >= out.size()) return {};
  return std::string(out.data(), length);
}

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Keeps empty parts: "a//b" gives "a", "" and "b", and an empty path gives one empty part, which
// is why linkTargetInside tests for an empty folder before calling it.
std::vector<std::string> splitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t begin = 0;
  while (begin <= path.size()) {
    size_t end = path.find('/', begin);
    if (end == std::string::npos) end = path.size();
    parts.push_back(path.substr(begin, end - begin));
    begin = end + 1;
  }
  return parts;
}

// Permission bits: a Unix mode as stored without set-user-id, set-group-id
// and sticky bits; for other hosts, from the read-only attribute.
uint32_t permissionsOf(const RARHeaderDataEx& h, bool folder) {
  if (h.HostOS == RAR_HOST_UNIX) return h.FileAttr & 0777;
  const uint32_t mode = folder ? 0755 : 0644;
  // Read-only clears the write bits for owner, group and others: 0644 becomes 0444, 0755 becomes
  // 0555.
  return (h.FileAttr & 0x01) ? (mode & ~0222u) : mode;
}

// A Unix link can be marked by its mode alone, with no redirection in the header, so addEntry
// tests this beside RedirType.
bool isUnixLinkMode(const RARHeaderDataEx& h) {
  return h.HostOS == RAR_HOST_UNIX && (h.FileAttr & S_IFMT) == S_IFLNK;
}

// Walks the headers and fills the index; state of one walk.
class Walk {
 public:
  Walk(ArchiveSet& set, ArchiveIndex& index, int64_t folderTime, IndexResult& result)
      : set_(set), index_(index), folderTime_(folderTime), result_(result) {}

  void run();

 private:
  void addEntry(const RARHeaderDataEx& h, const std::string& stored, bool readable);
  // Where the data of the header's part lies; for the first part, whether
  // the entry can be read there and with which cipher.
  void addFirstPart(const RARHeaderDataEx& h, EntryData& data);
  void addLaterPart(const RARHeaderDataEx& h);
  // Keeps the first kMaxNotes lines; the rest are counted, so a hostile
  // archive of a million refused names cannot fill memory with them.
  void note(std::string line);
  void addLink(const RARHeaderDataEx& h, const std::string& stored, const std::string& path, int64_t mtime);

  ArchiveSet& set_;
  ArchiveIndex& index_;
  int64_t folderTime_;
  IndexResult& result_;
  // Borrowed from the SetHandle local to run(), so it is valid only while run() is on the stack.
  RARHANDLE handle_ = nullptr;
  uint64_t ordinal_ = 0;         // entries the extract mode reports so far
  uint32_t currentNode_ = 0;     // the file being read across volumes, or 0
  std::string currentStored_;    // its stored name
  // True while the last header placed or continued a file that goes on in the next volume; the two
  // members above count only then.
  bool haveCurrent_ = false;
  std::vector<char16_t> linkTarget_ = std::vector<char16_t>(kLinkTargetCapacity);
};

void Walk::note(std::string line) {
  if (result_.notes.size() < kMaxNotes)
    result_.notes.push_back(std::move(line));
  else
    ++result_.notesLeftOut;
}

void Walk::run() {
  // This mode also reports the parts continued from an earlier volume; the plain list mode omits
  // them, and their data offsets would be lost.
  SetHandle handle(set_, RAR_OM_LIST_INCSPLIT);
  if (handle.get() == nullptr) {
    result_.status = IndexStatus::Failed;
    result_.error = "cannot open";
    result_.error += handle.openResult() == ERAR_UNKNOWN_FORMAT ? ": not a RAR archive, or a format it cannot read"
                     : handle.openResult() == ERAR_EOPEN       ? ": no such file, or it cannot be read"
                     : handle.openResult() == ERAR_BAD_DATA    ? ": the archive's main header is damaged"
                     : handle.openResult() == ERAR_NO_MEMORY   ? ": not enough memory"
                                                              : "";
    return;
  }
  handle_ = handle.get();
  result_.headersEncrypted = (handle.archiveFlags() & RAR_ARC_ENCHEADERS) != 0;
  result_.solid = (handle.archiveFlags() & RAR_ARC_SOLID) != 0;
  std::vector<char> longName(kLongNameCapacity);
  RARHeaderDataEx h{};
  bool first = true;
  for (;;) {
    // Clearing the header also wipes the buffer pointers and sizes, so they are set again before
    // each read.
    std::memset(&h, 0, sizeof h);
    h.FileNameLong = longName.data();
    h.FileNameLongSize = kLongNameCapacity;
    h.RedirName = linkTarget_.data();
    h.RedirNameSize = kLinkTargetCapacity;
    const int code = RARReadHeaderExFn(handle.get(), &h);
    if (code == ERAR_END_ARCHIVE) break;
    if (code != ERAR_SUCCESS) {
      if (handle.passwordMissing()) {
        result_.status = IndexStatus::NoPassword;
        return;
      }
      // Only the first header can tell a wrong password: once one encrypted header has been read,
      // the password fits, and the same code later means damage.
      if (first && result_.headersEncrypted && (code == ERAR_BAD_DATA || code == ERAR_BAD_PASSWORD)) {
        result_.status = IndexStatus::WrongPassword;
        return;
      }
      // A missing volume is no failure: what was indexed so far stays, and a file cut off by it
      // records the volume's name.
      if (code == ERAR_EOPEN && !handle.missingVolume().empty()) {
        if (haveCurrent_) {
          index_.node(currentNode_).data.missingVolume = index_.addVolumeName(handle.missingVolume());
          note("'" + currentStored_ + "' continues in the missing volume " + handle.missingVolume());
        }
        note("volume " + handle.missingVolume() +
                                " is missing: entries in it and after it are not shown");
      } else {
        note("the headers cannot be read past entry " + std::to_string(ordinal_) +
                                " (damaged data): the entries after it are not shown");
      }
      break;
    }
    first = false;
    const std::string stored = HeaderFileName(h);
    const bool before = (h.Flags & RAR_HDR_SPLIT_BEFORE) != 0;
    const bool after = (h.Flags & RAR_HDR_SPLIT_AFTER) != 0;
    if (before) {
      // A later part: of the entry being read, or of one whose start lies
      // in a volume before the first one at hand.
      if (haveCurrent_ && stored == currentStored_)
        addLaterPart(h);
      else
        addEntry(h, stored, false);
    } else {
      addEntry(h, stored, true);
      // Counted even when addEntry left the entry out, so the numbers stay in step with
      // extraction. Continued parts are not counted. The step comes after the call because
      // addEntry stores the current number.
      ++ordinal_;
    }
    if (!after) haveCurrent_ = false;
    if (index_.approximateBytes() > kMaxIndexBytes) {
      result_.status = IndexStatus::Failed;
      result_.error = "the archive holds more entries than the mount can index (over " +
                      std::to_string(kMaxIndexBytes >> 20) + " MiB of names)";
      return;
    }
    const int skip = RARProcessFileFn(handle.get(), RAR_SKIP, nullptr, nullptr);
    // A bad-archive result does not end the walk here: the next header read decides, with its own
    // handling of missing volumes and damage.
    if (skip != ERAR_SUCCESS && skip != ERAR_BAD_ARCHIVE) {
      note("the listing stops after '" + stored + "' (the library reported error " +
                              std::to_string(skip) + ")");
      break;
    }
  }
  // Also reached by the breaks above: a listing cut short still counts as built, with a note
  // saying where it stopped.
  result_.status = IndexStatus::Built;
}

void Walk::addEntry(const RARHeaderDataEx& h, const std::string& stored, bool readable) {
  // A new entry ends the file being followed. Done first, so that an early return below cannot
  // leave later parts attached to the previous file.
  haveCurrent_ = false;
  const std::string path = cleanedPath(stored);
  if (path.empty()) {
    note("'" + stored + "' is left out: it cannot be extracted under its name");
    return;
  }
  const int64_t mtime = int64_t(uint64_t(h.MtimeHigh) << 32 | h.MtimeLow);
  if (IsFolderEntry(h)) {
    uint32_t at = 0;
    if (!index_.makeFolders(path, folderTime_, at)) {
      note("'" + stored + "' is left out: a file or link of the archive stands in its path");
      return;
    }
    Node& node = index_.node(at);
    node.mode = permissionsOf(h, true);
    node.mtime = mtime;
    return;
  }
  if (h.RedirType != RAR_REDIR_NONE || isUnixLinkMode(h)) {
    addLink(h, stored, path, mtime);
    return;
  }
  uint32_t at = 0;
  if (!index_.place(path, folderTime_, at)) {
    note("'" + stored + "' is left out: a file or link of the archive stands in its path");
    return;
  }
  Node& node = index_.node(at);
  // The node may exist already. A folder with entries in it is kept; an empty folder or an earlier
  // file or link gives way, so its link target and data are reset below.
  if (node.kind == NodeKind::Folder && node.hasChildren()) {
    note("'" + stored + "' is left out: a folder of the same name holds entries");
    return;
  }
  node.kind = NodeKind::File;
  node.mode = permissionsOf(h, false);
  node.mtime = mtime;
  index_.setLinkTarget(at, {});
  node.data = EntryData{};
  node.data.ordinal = ordinal_;
  node.data.size = HeaderUnpSize(h);
  node.data.encrypted = (h.Flags & RAR_HDR_ENCRYPTED) != 0;
  // The version is ten times major plus minor: 50 means RAR 5.0, 29 means 2.9.
  node.data.newFamily = h.UnpVer >= 50;
  if (node.data.encrypted) result_.anyEncryptedFile = true;
  if (readable) addFirstPart(h, node.data);
  // Without its first part the entry gets no data location here, only the name of the volume to
  // blame, or a made-up label when that name is not known.
  if (!readable && !set_.missingBefore.empty()) {
    node.data.missingVolume = index_.addVolumeName(set_.missingBefore);
    note("'" + stored + "' starts in the missing volume " + set_.missingBefore);
  } else if (!readable) {
    node.data.missingVolume = index_.addVolumeName("before " + set_.firstVolume);
    note("'" + stored + "' starts in a missing volume before " + set_.firstVolume);
  }
  // Its later parts (in the next volumes) belong to this node.
  if (h.Flags & RAR_HDR_SPLIT_AFTER) {
    currentNode_ = at;
    currentStored_ = stored;
    haveCurrent_ = true;
  }
}

// Records where the data starts and decides whether it may be read in place: it must be stored
// uncompressed (method 0x30) and, if encrypted, have an AES cipher record. The decision is
// provisional, as addLaterPart and confirmInPlaceReads can still withdraw it.
void Walk::addFirstPart(const RARHeaderDataEx& h, EntryData& data) {
  data.firstPart = index_.addPart(DataPart{index_.addVolume(h.ArcName), HeaderDataOffset(h), HeaderPackSize(h)});
  data.partCount = 1;
  data.inPlace = h.Method == 0x30 && RARGetDllVersionFn() >= 13;
  if (data.inPlace && data.encrypted) {
    CipherRecord record{};
    // The call gets only the handle, so it must come while this header is current, before run()
    // skips to the next entry.
    data.inPlace = RARGetEntryCipherFn != nullptr && RARGetEntryCipherFn(handle_, &record) == ERAR_SUCCESS &&
                   (record.Cipher == RAR_CIPHER_AES128 || record.Cipher == RAR_CIPHER_AES256);
    if (data.inPlace) {
      data.cipher = index_.addCipher(record);
      // A keyed checksum depends on the key, so a plain CRC of the decrypted bytes would not match
      // it.
      data.checkCrc = record.KeyedChecksums == 0;
    }
  } else {
    data.checkCrc = true;
  }
  data.checkCrc = data.checkCrc && h.HashType == RAR_HASH_CRC32;
  data.crc = h.FileCRC;
}

void Walk::addLaterPart(const RARHeaderDataEx& h) {
  // Readers reach part p as firstPart + p, so a gap rules out reading in place: with firstPart 4
  // and partCount 2, the table must hold exactly 6 parts before this one is added.
  EntryData& data = index_.node(currentNode_).data;
  // The parts of one entry follow each other in the table.
  if (data.firstPart + data.partCount != index_.partCount()) data.inPlace = false;
  index_.addPart(DataPart{index_.addVolume(h.ArcName), HeaderDataOffset(h), HeaderPackSize(h)});
  ++data.partCount;
  // The last part's checksum is the whole entry's.
  data.checkCrc = data.checkCrc && h.HashType == RAR_HASH_CRC32;
  data.crc = h.FileCRC;
}

// Handles three kinds: a hard link or file copy becomes a file sharing the source's data, a
// junction is left out, and a symbolic link is kept only if its target stays inside the mount.
void Walk::addLink(const RARHeaderDataEx& h, const std::string& stored, const std::string& path, int64_t mtime) {
  std::string target;
  if (h.RedirName != nullptr) {
    // Bounded by the buffer's size, so a name without a terminator is not read past its end.
    size_t n = 0;
    while (n < h.RedirNameSize && h.RedirName[n] != u'\0') ++n;
    target = platform::utf16ToUtf8(std::u16string_view(h.RedirName, n));
  }
  const unsigned type = h.RedirType == RAR_REDIR_NONE ? RAR_REDIR_UNIXSYMLINK : h.RedirType;
  if (type == RAR_REDIR_HARDLINK || type == RAR_REDIR_FILECOPY) {
    // A copy of an entry met before: the same data under another name.
    const Node* source = target.empty() ? nullptr : index_.find(cleanedPath(target));
    if (source == nullptr || source->kind != NodeKind::File) {
      note("'" + stored + "' is left out: the entry it links to is not in the archive before it");
      return;
    }
    // Copied by value before place() changes the index, so nothing below depends on source. The
    // copy keeps the source's ordinal and parts, and reads of either name use the same data.
    const EntryData data = source->data;
    uint32_t at = 0;
    if (!index_.place(path, folderTime_, at) || (index_.node(at).kind == NodeKind::Folder && index_.node(at).hasChildren())) {
      note("'" + stored + "' is left out: another entry stands in its path");
      return;
    }
    Node& node = index_.node(at);
    node.kind = NodeKind::File;
    node.mode = permissionsOf(h, false);
    node.mtime = mtime;
    node.data = data;
    index_.setLinkTarget(at, {});
    return;
  }
  if (type == RAR_REDIR_JUNCTION) {
    note("'" + stored + "' is left out: a junction points outside the mount");
    return;
  }
  // Stays empty only when the header holds no target, since a target that leads outside returns
  // early; the test for a target stored as data relies on this.
  std::string inside;
  if (!target.empty()) {
    if (type == RAR_REDIR_WINSYMLINK)
      for (char& c : target)
        if (c == '\\') c = '/';
    inside = linkTargetInside(folderOf(path), target);
    if (inside.empty()) {
      note("'" + stored + "' is left out: its target '" + target + "' lies outside the mount");
      return;
    }
  }
  uint32_t at = 0;
  if (!index_.place(path, folderTime_, at) || (index_.node(at).kind == NodeKind::Folder && index_.node(at).hasChildren())) {
    note("'" + stored + "' is left out: another entry stands in its path");
    return;
  }
  Node& node = index_.node(at);
  node.kind = NodeKind::Link;
  node.mode = 0777;
  node.mtime = mtime;
  index_.setLinkTarget(at, inside);
  node.data = EntryData{};
  if (inside.empty()) {
    // The target is the entry's data (the older family): read after the walk.
    node.data.ordinal = ordinal_;
    node.data.size = HeaderUnpSize(h);
    node.data.encrypted = (h.Flags & RAR_HDR_ENCRYPTED) != 0;
    // Queued by node number so the target can be read later through the ordinal. The limit bounds
    // how many entries must be read for this.
    if (result_.linksToRead.size() < kMaxLinksToRead) {
      result_.linksToRead.push_back(at);
    } else {
      index_.setLinkTarget(at, {});  // never shown
      note("'" + stored + "' is left out: too many links store their target as data");
    }
  }
}

}  // namespace

// Resolves the target by text alone and rewrites it relative to the link's folder; an empty result
// means refused. Absolute targets are refused, and so is a ".." above the root, even if later
// parts would lead back. From folder "a/b", "../c/./d" resolves to a, c, d; one part is shared, so
// the result is "../c/d".
std::string linkTargetInside(const std::string& linkFolder, const std::string& target) {
  if (target.empty() || target.front() == '/') return {};
  std::vector<std::string> at;
  if (!linkFolder.empty()) at = splitPath(linkFolder);
  for (const std::string& part : splitPath(target)) {
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      if (at.empty()) return {};
      at.pop_back();
    } else {
      at.push_back(part);
    }
  }
  // The shared start with the link's folder, then ".." up to it and the rest.
  const std::vector<std::string> from = linkFolder.empty() ? std::vector<std::string>() : splitPath(linkFolder);
  size_t common = 0;
  while (common < from.size() && common < at.size() && from[common] == at[common]) ++common;
  std::string out;
  for (size_t i = common; i < from.size(); ++i) out += "../";
  for (size_t i = common; i < at.size(); ++i) {
    out += at[i];
    if (i + 1 < at.size()) out += '/';
  }
  // The target is the link's own folder.
  if (out.empty()) return ".";
  // A target that is a parent folder leaves a trailing slash: from "a/b", ".." builds "../" and
  // becomes "..".
  if (out.back() == '/') out.pop_back();
  return out;
}

// Checks the entries still marked for reading in place against the part table, and clears the mark
// where the parts are out of range or their lengths do not match the size. A file cut off by a
// missing volume falls out here, as its total is too short.
void confirmInPlaceReads(ArchiveIndex& index) {
  for (size_t i = 0; i < index.size(); ++i) {
    EntryData& data = index.node(uint32_t(i)).data;
    if (!data.inPlace) continue;
    uint64_t total = 0;
    bool sound = data.partCount > 0 && uint64_t(data.firstPart) + data.partCount <= index.partCount();
    for (uint32_t p = 0; sound && p < data.partCount; ++p) {
      const DataPart& part = index.part(data.firstPart + p);
      // An unsigned sum that wraps comes out smaller than its operand; both sums are tested before
      // total grows.
      sound = part.volume < index.volumes().size() && part.offset + part.length >= part.offset &&
              total + part.length >= total;
      total += part.length;
    }
    // Plain data is exactly its packed stream; encrypted data is padded to
    // whole cipher blocks.
    const uint64_t wanted = data.cipher != 0 ? (data.size + 15) / 16 * 16 : data.size;
    if (!sound || total != wanted || data.cipher > index.cipherCount() || data.size > UINT64_MAX - 16)
      data.inPlace = false;
  }
}

IndexResult buildIndex(ArchiveSet& set, ArchiveIndex& index, int64_t folderTime) {
  IndexResult result;
  Walk(set, index, folderTime, result).run();
  // Must follow the walk, since a split file's parts are complete only then.
  confirmInPlaceReads(index);
  return result;
}

}  // namespace mount
