#include "IndexCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "IndexBuilder.h"

namespace mount {
namespace {

constexpr char kMagic[8] = {'Q', 'F', 'M', 'N', 'T', 'I', 'D', 'X'};
// 2: nodes are stored by their parent's number and their name, and load
// straight into the tree without walking paths.
constexpr uint32_t kFormatVersion = 2;
// How much of the first volume its hash covers: the signature, the main
// header and the first file headers.
constexpr size_t kHeadBytes = 64 * 1024;
// A cache file larger than this is refused unread.
constexpr uint64_t kMaxFileBytes = uint64_t{2} << 30;
constexpr size_t kMaxPath = 65536;

constexpr uint64_t kFnvStart = 0xcbf29ce484222325ull;
uint64_t fnv(uint64_t hash, const char* data, size_t size) {
  for (size_t i = 0; i < size; ++i) {
    hash ^= uint8_t(data[i]);
    hash *= 0x100000001b3ull;
  }
  return hash;
}

std::string localeKey() {
  std::string key;
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    key += value != nullptr ? value : "";
    key += '\n';
  }
  return key;
}

// Fills buffer from the file's current position; the count read (less at
// its end or on an error).
size_t readUpTo(int fd, std::string& buffer) {
  size_t got = 0;
  while (got < buffer.size()) {
    const ssize_t n = read(fd, buffer.data() + got, buffer.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += size_t(n);
  }
  return got;
}

bool headHash(const std::string& path, uint64_t& hash) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::string head(kHeadBytes, '\0');
  const size_t got = readUpTo(fd, head);
  close(fd);
  hash = fnv(kFnvStart, head.data(), got);
  return true;
}

struct VolumeFacts {
  uint64_t size = 0;
  int64_t seconds = 0;
  int64_t nanos = 0;
};

bool volumeFacts(const std::string& path, VolumeFacts& facts) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  facts = {uint64_t(st.st_size), int64_t(st.st_mtim.tv_sec), int64_t(st.st_mtim.tv_nsec)};
  return true;
}

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// One component of a cleaned path: neither empty, "." nor "..", with no
// '/' and no zero byte.
bool nameIsClean(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

// Writes fields to a file, keeping the check value of all bytes written.
class Writer {
 public:
  explicit Writer(std::FILE* file) : file_(file) {}
  void bytes(const void* data, size_t size) {
    hash_ = fnv(hash_, static_cast<const char*>(data), size);
    if (std::fwrite(data, 1, size, file_) != size) ok_ = false;
  }
  void u8(uint8_t v) { bytes(&v, 1); }
  void u32(uint32_t v) {
    char b[4];
    for (int i = 0; i < 4; ++i) b[i] = char(v >> (8 * i));
    bytes(b, 4);
  }
  void u64(uint64_t v) {
    u32(uint32_t(v));
    u32(uint32_t(v >> 32));
  }
  void str(const std::string& s) {
    u32(uint32_t(s.size()));
    bytes(s.data(), s.size());
  }
  void seal() {
    const uint64_t sum = hash_;
    u64(sum);
  }
  bool ok() const { return ok_; }

 private:
  std::FILE* file_;
  uint64_t hash_ = kFnvStart;
  bool ok_ = true;
};

// Reads fields from the file a buffer at a time (a kept index of a large
// archive is not held whole beside the tree it fills), keeping the check
// value of every byte handed out. Any read past the file's end, or a file
// cut short while it is read, fails the reader for good, and every count is
// checked against the bytes left before anything is made for it.
class Reader {
 public:
  Reader(int fd, uint64_t size) : fd_(fd), size_(size), buffer_(kBufferBytes) {}
  bool ok() const { return ok_; }
  uint64_t left() const { return size_ - pos_; }
  uint64_t checksum() const { return hash_; }
  const char* take(size_t n) {
    if (!ok_ || n > left() || n > buffer_.size()) {
      ok_ = false;
      return nullptr;
    }
    if (end_ - at_ < n && !fill(n)) {
      ok_ = false;
      return nullptr;
    }
    const char* got = buffer_.data() + at_;
    at_ += n;
    pos_ += n;
    hash_ = fnv(hash_, got, n);
    return got;
  }
  uint8_t u8() {
    const char* b = take(1);
    return b != nullptr ? uint8_t(*b) : 0;
  }
  uint32_t u32() {
    const char* b = take(4);
    if (b == nullptr) return 0;
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | uint8_t(b[i]);
    return v;
  }
  uint64_t u64() {
    const uint64_t low = u32();
    return low | uint64_t(u32()) << 32;
  }
  std::string str(size_t limit = kMaxPath) {
    const uint32_t n = u32();
    if (n > limit) ok_ = false;
    const char* b = take(n);
    return b != nullptr ? std::string(b, n) : std::string();
  }
  // A count of records of at least minBytes each.
  uint32_t count(size_t minBytes) {
    const uint32_t n = u32();
    if (uint64_t(n) * minBytes > left()) ok_ = false;
    return ok_ ? n : 0;
  }

 private:
  // Room for the longest field (a name or a note), with the rest of the
  // buffer read ahead.
  static constexpr size_t kBufferBytes = size_t{1} << 20;
  static_assert(kBufferBytes > kMaxPath + 8);

  // Moves what is left to the front and reads on until n bytes are there.
  bool fill(size_t n) {
    std::memmove(buffer_.data(), buffer_.data() + at_, end_ - at_);
    end_ -= at_;
    at_ = 0;
    while (end_ < n) {
      const ssize_t got = read(fd_, buffer_.data() + end_, buffer_.size() - end_);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) return false;
      end_ += size_t(got);
    }
    return true;
  }

  int fd_;
  uint64_t size_;
  uint64_t pos_ = 0;
  std::vector<char> buffer_;
  size_t at_ = 0;
  size_t end_ = 0;
  uint64_t hash_ = kFnvStart;
  bool ok_ = true;
};

enum : uint8_t { kEncrypted = 1, kNewFamily = 2, kInPlace = 4, kCheckCrc = 8 };

void writeIndex(Writer& w, const ArchiveSet& set, const ArchiveIndex& index, const CachedFacts& facts,
                uint64_t head, const std::vector<VolumeFacts>& volumes) {
  w.bytes(kMagic, sizeof kMagic);
  w.u32(kFormatVersion);
  w.str(set.firstVolume);
  w.str(set.missingBefore);
  w.str(localeKey());
  w.u64(head);
  w.u8(facts.anyEncryptedFile ? 1 : 0);
  w.u8(facts.solid ? 1 : 0);
  w.u32(uint32_t(volumes.size()));
  for (size_t i = 0; i < volumes.size(); ++i) {
    w.str(index.volumes()[i]);
    w.u64(volumes[i].size);
    w.u64(uint64_t(volumes[i].seconds));
    w.u64(uint64_t(volumes[i].nanos));
  }
  w.u32(uint32_t(index.missingVolumeNames().size()));
  for (const std::string& name : index.missingVolumeNames()) w.str(name);
  w.u32(index.cipherCount());
  for (uint32_t i = 1; i <= index.cipherCount(); ++i) w.bytes(&index.cipher(i), sizeof(CipherRecord));
  w.u32(index.partCount());
  for (uint32_t i = 0; i < index.partCount(); ++i) {
    w.u32(index.part(i).volume);
    w.u64(index.part(i).offset);
    w.u64(index.part(i).length);
  }
  const Node& root = index.node(ArchiveIndex::kRoot);
  w.u32(root.mode);
  w.u64(uint64_t(root.mtime));
  // Nodes in the order they were made, so that a parent always comes
  // before its children; links never shown are left out (they have no
  // children), and the numbers are those of the nodes written.
  std::vector<uint32_t> written(index.size(), 0);
  uint32_t shown = 0;
  for (size_t i = 1; i < index.size(); ++i) {
    const Node& node = index.node(uint32_t(i));
    if (node.kind != NodeKind::Link || !index.linkTarget(node).empty()) written[i] = ++shown;
  }
  w.u32(shown);
  for (size_t i = 1; i < index.size(); ++i) {
    const Node& node = index.node(uint32_t(i));
    if (written[i] == 0) continue;  // never shown
    w.u32(written[node.parent]);
    const std::string_view name = index.name(node);
    w.u32(uint32_t(name.size()));
    w.bytes(name.data(), name.size());
    w.u8(uint8_t(node.kind));
    w.u32(node.mode);
    w.u64(uint64_t(node.mtime));
    if (node.kind == NodeKind::Link) w.str(index.linkTarget(node));
    if (node.kind != NodeKind::File) continue;
    const EntryData& d = node.data;
    w.u64(d.ordinal);
    w.u64(d.size);
    w.u8(uint8_t((d.encrypted ? kEncrypted : 0) | (d.newFamily ? kNewFamily : 0) | (d.inPlace ? kInPlace : 0) |
                 (d.checkCrc ? kCheckCrc : 0)));
    w.u32(d.missingVolume);
    w.u32(d.firstPart);
    w.u32(d.partCount);
    w.u32(d.cipher);
    w.u32(d.crc);
  }
  w.u32(uint32_t(facts.notes.size()));
  for (const std::string& note : facts.notes) w.str(note);
  w.u64(facts.notesLeftOut);
  w.seal();
}

bool readIndex(Reader& r, const ArchiveSet& set, ArchiveIndex& index, CachedFacts& facts, std::string& why) {
  const char* magic = r.take(sizeof kMagic);
  if (magic == nullptr || std::memcmp(magic, kMagic, sizeof kMagic) != 0) return why = "not an index file", false;
  if (r.u32() != kFormatVersion) return why = "another format version", false;
  if (r.str() != set.firstVolume || r.str() != set.missingBefore) return why = "another set", false;
  if (r.str() != localeKey()) return why = "another locale", false;
  const uint64_t head = r.u64();
  facts.anyEncryptedFile = r.u8() != 0;
  facts.solid = r.u8() != 0;
  if (!r.ok()) return why = "cut short", false;

  const uint32_t volumes = r.count(28);
  std::vector<uint64_t> sizes;
  const std::string folder = folderOf(set.firstVolume);
  for (uint32_t i = 0; i < volumes && r.ok(); ++i) {
    const std::string path = r.str();
    VolumeFacts kept;
    kept.size = r.u64();
    kept.seconds = int64_t(r.u64());
    kept.nanos = int64_t(r.u64());
    if (!r.ok()) break;
    // Only the set's own volumes, beside its first one, are ever read.
    if ((i == 0 && path != set.firstVolume) || folderOf(path) != folder || index.addVolume(path) != i)
      return why = "a volume outside the set", false;
    VolumeFacts now;
    if (!volumeFacts(path, now)) return why = "the volume " + path + " is gone", false;
    if (now.size != kept.size || now.seconds != kept.seconds || now.nanos != kept.nanos)
      return why = "the volume " + path + " has changed", false;
    sizes.push_back(kept.size);
  }
  if (!r.ok() || volumes == 0) return why = "cut short", false;
  uint64_t headNow = 0;
  if (!headHash(set.firstVolume, headNow) || headNow != head) return why = "the first volume has changed", false;

  const uint32_t missing = r.count(4);
  for (uint32_t i = 0; i < missing && r.ok(); ++i) {
    const std::string name = r.str();
    struct stat st {};
    if (!name.empty() && name.front() == '/' && stat(name.c_str(), &st) == 0)
      return why = "the missing volume " + name + " is there now", false;
    if (index.addVolumeName(name) != i + 1) return why = "damaged", false;
  }
  const uint32_t ciphers = r.count(sizeof(CipherRecord));
  for (uint32_t i = 0; i < ciphers && r.ok(); ++i) {
    CipherRecord record{};
    const char* stored = r.take(sizeof record);
    if (stored == nullptr) break;
    std::memcpy(&record, stored, sizeof record);
    const bool sound = (record.Cipher == RAR_CIPHER_AES128 || record.Cipher == RAR_CIPHER_AES256) &&
                       record.SaltSize <= sizeof record.Salt && (record.CheckSize == 0 || record.CheckSize == 12);
    if (!sound || index.addCipher(record) != i + 1) return why = "damaged", false;
  }
  const uint32_t parts = r.count(20);
  index.reserveParts(std::min<size_t>(parts, kMaxIndexBytes / sizeof(DataPart)));  // the count may be hostile
  for (uint32_t i = 0; i < parts && r.ok(); ++i) {
    DataPart part;
    part.volume = r.u32();
    part.offset = r.u64();
    part.length = r.u64();
    if (part.volume >= sizes.size() || part.offset > sizes[part.volume] ||
        part.length > sizes[part.volume] - part.offset)
      return why = "data outside its volume", false;
    index.addPart(part);
  }
  Node& root = index.node(ArchiveIndex::kRoot);
  root.mode = r.u32() & 0777;
  root.mtime = int64_t(r.u64());

  const uint32_t nodes = r.count(21);
  // Room made at once, but never more than an index may take: the count
  // may be a hostile file's.
  index.reserve(std::min<size_t>(size_t(nodes) + 1, kMaxIndexBytes / 256));
  for (uint32_t i = 0; i < nodes && r.ok(); ++i) {
    const uint32_t parent = r.u32();
    const std::string name = r.str();
    const uint8_t kind = r.u8();
    const uint32_t mode = r.u32() & 0777;
    const int64_t mtime = int64_t(r.u64());
    if (!r.ok()) break;
    if (!nameIsClean(name) || kind > uint8_t(NodeKind::Link)) return why = "damaged", false;
    if (index.approximateBytes() > kMaxIndexBytes) return why = "more entries than the mount indexes", false;
    // The parent is a folder met before, and holds no other node of this
    // name: the tree is a tree whatever the file says.
    uint32_t at = 0;
    if (!index.addChild(parent, name, mtime, at)) return why = "damaged", false;
    Node& node = index.node(at);
    node.kind = NodeKind(kind);
    node.mode = kind == uint8_t(NodeKind::Link) ? 0777 : mode;
    if (node.kind == NodeKind::Folder) continue;
    if (node.kind == NodeKind::Link) {
      const std::string target = r.str();
      // A link must stay inside the mount, as the index builder keeps them.
      const std::string inside = linkTargetInside(folderOf(index.pathOf(at)), target);
      if (target.empty() || inside != target) return why = "a link that leaves the mount", false;
      index.setLinkTarget(at, target);
      continue;
    }
    EntryData& d = node.data;
    d.ordinal = r.u64();
    d.size = r.u64();
    const uint8_t flags = r.u8();
    d.encrypted = flags & kEncrypted;
    d.newFamily = flags & kNewFamily;
    d.inPlace = flags & kInPlace;
    d.checkCrc = flags & kCheckCrc;
    d.missingVolume = r.u32();
    d.firstPart = r.u32();
    d.partCount = r.u32();
    d.cipher = r.u32();
    d.crc = r.u32();
    if (d.missingVolume > missing || d.cipher > ciphers || uint64_t(d.firstPart) + d.partCount > parts)
      return why = "damaged", false;
  }
  const uint32_t notes = r.count(4);
  if (notes > kMaxNotes) return why = "damaged", false;
  for (uint32_t i = 0; i < notes && r.ok(); ++i) facts.notes.push_back(r.str());
  facts.notesLeftOut = r.u64();
  if (!r.ok()) return why = "cut short", false;
  if (r.left() != 8) return why = "damaged", false;
  confirmInPlaceReads(index);
  return true;
}

}  // namespace

uint64_t indexCacheChecksum(std::string_view bytes) { return fnv(kFnvStart, bytes.data(), bytes.size()); }

std::string indexCachePath(const std::string& firstVolume) {
  std::string base;
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg != nullptr && xdg[0] == '/')
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/')
    base = std::string(home) + "/.cache";
  else
    return {};
  char name[32];
  std::snprintf(name, sizeof name, "%016llx.idx",
                static_cast<unsigned long long>(fnv(kFnvStart, firstVolume.data(), firstVolume.size())));
  return base + "/quillfen/index/" + name;
}

bool saveIndex(const std::string& path, const ArchiveSet& set, const ArchiveIndex& index, const CachedFacts& facts,
               std::string& why) {
  std::vector<VolumeFacts> volumes(index.volumes().size());
  for (size_t i = 0; i < volumes.size(); ++i)
    if (!volumeFacts(index.volumes()[i], volumes[i])) return why = "a volume cannot be examined", false;
  uint64_t head = 0;
  if (volumes.empty() || index.volumes()[0] != set.firstVolume || !headHash(set.firstVolume, head))
    return why = "the first volume cannot be read", false;
  // The folders, private to the user, made as needed.
  const std::string folder = folderOf(path);
  for (size_t at = 1; at != std::string::npos && at <= folder.size(); at = folder.find('/', at + 1)) {
    const std::string prefix = folder.substr(0, at == std::string::npos ? folder.size() : at);
    if (mkdir(prefix.c_str(), 0700) != 0 && errno != EEXIST) return why = "cannot make " + prefix, false;
  }
  mkdir(folder.c_str(), 0700);
  const std::string temporary = path + ".new." + std::to_string(getpid());
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  std::FILE* file = fd >= 0 ? fdopen(fd, "wb") : nullptr;
  if (file == nullptr) {
    if (fd >= 0) close(fd);
    return why = "cannot write " + temporary, false;
  }
  Writer w(file);
  writeIndex(w, set, index, facts, head, volumes);
  const bool written = std::fclose(file) == 0 && w.ok();
  if (!written || rename(temporary.c_str(), path.c_str()) != 0) {
    unlink(temporary.c_str());
    return why = "cannot write " + path, false;
  }
  return true;
}

bool loadIndex(const std::string& path, const ArchiveSet& set, ArchiveIndex& index, CachedFacts& facts,
               std::string& why) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return why = "none kept", false;
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 16 || uint64_t(st.st_size) > kMaxFileBytes) {
    close(fd);
    return why = "not an index file", false;
  }
  // Read, not mapped: a file cut short while it is read must give an
  // error, not a fault. The check value is known only at the end: a
  // damaged file's index is thrown away with the false answer.
  Reader r(fd, uint64_t(st.st_size));
  bool loaded = readIndex(r, set, index, facts, why);
  if (loaded) {
    const uint64_t sum = r.checksum();
    if (r.u64() != sum || !r.ok()) loaded = false, why = "damaged";
  }
  close(fd);
  return loaded;
}

}  // namespace mount
