#include "MountOperations.h"

#include <sys/stat.h>
#include <zlib.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "MountLog.h"

namespace mount {
namespace {

MountContext& context() { return *static_cast<MountContext*>(fuse_get_context()->private_data); }

// A link whose target was never learned (or lies outside) is not there.
bool shown(const Node& node) { return node.kind != NodeKind::Link || !context().index.linkTarget(node).empty(); }

const Node* shownNode(const char* path) {
  const Node* node = context().index.find(path);
  return node != nullptr && shown(*node) ? node : nullptr;
}

void fillStat(const Node& node, struct stat& st) {
  const MountContext& ctx = context();
  std::memset(&st, 0, sizeof st);
  st.st_uid = ctx.owner;
  st.st_gid = ctx.group;
  st.st_mtim.tv_sec = node.mtime;
  st.st_ctim.tv_sec = node.mtime;
  st.st_atim.tv_sec = node.mtime;
  switch (node.kind) {
    case NodeKind::Folder:
      st.st_mode = S_IFDIR | (node.mode & 0777);
      st.st_nlink = 2;
      break;
    case NodeKind::File:
      st.st_mode = S_IFREG | (node.mode & 0777);
      st.st_nlink = 1;
      st.st_size = off_t(std::min<uint64_t>(node.data.size, uint64_t(INT64_MAX)));
      break;
    case NodeKind::Link:
      st.st_mode = S_IFLNK | 0777;
      st.st_nlink = 1;
      st.st_size = off_t(ctx.index.linkTarget(node).size());
      break;
  }
  st.st_blksize = 65536;
  st.st_blocks = (st.st_size + 511) / 512;
}

void* initMount(fuse_conn_info*, fuse_config* config) {
  // Nothing changes under the mount: what the kernel caches stays true.
  config->kernel_cache = 1;
  config->entry_timeout = 3600;
  config->attr_timeout = 3600;
  config->negative_timeout = 3600;
  return fuse_get_context()->private_data;
}

int getAttributes(const char* path, struct stat* st, fuse_file_info*) {
  const Node* node = shownNode(path);
  if (node == nullptr) return -ENOENT;
  fillStat(*node, *st);
  return 0;
}

int readLink(const char* path, char* buffer, size_t size) {
  const Node* node = shownNode(path);
  if (node == nullptr) return -ENOENT;
  if (node->kind != NodeKind::Link) return -EINVAL;
  if (size == 0) return -EINVAL;
  const std::string& target = context().index.linkTarget(*node);
  const size_t n = std::min(size - 1, target.size());
  std::memcpy(buffer, target.data(), n);
  buffer[n] = '\0';
  return 0;
}

// Offsets of the folder's listing: 1 and 2 resume after "." and "..", and
// a child's number plus kFirstChildOffset resumes after that child, so a
// folder of any size is listed in one pass however many calls it takes.
constexpr off_t kFirstChildOffset = 3;

int readFolder(const char* path, void* buffer, fuse_fill_dir_t fill, off_t offset, fuse_file_info*,
               fuse_readdir_flags) {
  const Node* node = shownNode(path);
  if (node == nullptr) return -ENOENT;
  if (node->kind != NodeKind::Folder) return -ENOTDIR;
  const ArchiveIndex& index = context().index;
  // Only the type: the listing then tells a reader what each name is
  // without asking for its attributes.
  struct stat st {};
  st.st_mode = S_IFDIR;
  if (offset < 1 && fill(buffer, ".", &st, 1, fuse_fill_dir_flags(0)) != 0) return 0;
  if (offset < 2 && fill(buffer, "..", &st, 2, fuse_fill_dir_flags(0)) != 0) return 0;
  uint32_t next = node->firstChild;
  if (offset >= kFirstChildOffset) {
    const uint64_t after = uint64_t(offset - kFirstChildOffset);
    // An offset that names no child of this folder ends the listing.
    if (after == 0 || after >= index.size() || index.node(uint32_t(after)).parent != index.numberOf(*node)) return 0;
    next = index.node(uint32_t(after)).nextSibling;
  }
  for (; next != kNoNode; next = index.node(next).nextSibling) {
    const Node& entry = index.node(next);
    if (!shown(entry)) continue;
    st.st_mode = entry.kind == NodeKind::Folder ? S_IFDIR : entry.kind == NodeKind::File ? S_IFREG : S_IFLNK;
    if (fill(buffer, index.nameText(entry), &st, off_t(next) + kFirstChildOffset, fuse_fill_dir_flags(0)) != 0) break;
  }
  return 0;
}

int openFile(const char* path, fuse_file_info* info) {
  const Node* node = shownNode(path);
  if (node == nullptr) return -ENOENT;
  if (node->kind == NodeKind::Folder) return -EISDIR;
  if ((info->flags & O_ACCMODE) != O_RDONLY) return -EROFS;
  auto* file = new (std::nothrow) OpenFile(*node, std::string(path).substr(1));
  if (file == nullptr) return -ENOMEM;
  info->fh = reinterpret_cast<uint64_t>(file);
  info->keep_cache = 1;
  return 0;
}

// A stored entry read from the volumes. Reads that go on from the start in
// order feed its CRC-32; the read that completes a wrong one fails, and so
// does every later read of this open file.
int readInPlace(OpenFile& file, char* buffer, size_t size, uint64_t offset) {
  const EntryData& data = file.node.data;
  // Once the checksum failed, the file gives no more bytes (the kernel
  // would otherwise fetch the failed range again page by page).
  if (file.checksumFailed) return -EIO;
  std::string error;
  const long n = context().inPlace.read(data, buffer, size, offset, error);
  if (n < 0) {
    if (!file.loggedFailure) logLine("'" + file.path + "' cannot be read: " + error);
    file.loggedFailure = true;
    return int(n);
  }
  if (data.checkCrc && offset <= file.crcUpTo && offset + uint64_t(n) > file.crcUpTo) {
    const size_t skip = size_t(file.crcUpTo - offset);
    file.crcSoFar = uint32_t(crc32(file.crcSoFar, reinterpret_cast<const Bytef*>(buffer + skip), uInt(size_t(n) - skip)));
    file.crcUpTo = offset + uint64_t(n);
    if (file.crcUpTo == data.size && file.crcSoFar != data.crc) {
      if (!file.loggedFailure)
        logLine("'" + file.path + "' cannot be read: " + libraryErrorText(ERAR_BAD_DATA));
      file.loggedFailure = true;
      file.checksumFailed = true;
      return -EIO;
    }
  }
  return int(n);
}

int readFile(const char*, char* buffer, size_t size, off_t offset, fuse_file_info* info) {
  auto* file = reinterpret_cast<OpenFile*>(info->fh);
  if (file == nullptr || offset < 0) return -EINVAL;
  const EntryData& data = file->node.data;
  if (uint64_t(offset) >= data.size) return 0;
  std::lock_guard<std::mutex> lock(file->readMutex);
  if (data.missingVolume != 0) {
    if (!file->loggedMissingVolume)
      logLine("'" + file->path + "' cannot be read: it needs the missing volume " +
              context().index.volumeName(data.missingVolume));
    file->loggedMissingVolume = true;
    return -EIO;
  }
  if (data.inPlace) return readInPlace(*file, buffer, size, uint64_t(offset));
  DecoderPool& pool = context().pool;
  EntryDecoder& decoder = pool.acquire(*file);
  const long n = decoder.read(buffer, size, uint64_t(offset));
  pool.release(*file);
  return int(n);
}

int releaseFile(const char*, fuse_file_info* info) {
  auto* file = reinterpret_cast<OpenFile*>(info->fh);
  if (file == nullptr) return 0;
  context().pool.drop(*file);
  delete file;
  return 0;
}

int fileSystemFacts(const char*, struct statvfs* facts) {
  std::memset(facts, 0, sizeof *facts);
  facts->f_bsize = 65536;
  facts->f_frsize = 65536;
  facts->f_files = context().index.size();
  facts->f_namemax = 255;
  return 0;
}

}  // namespace

fuse_operations mountOperations() {
  fuse_operations ops{};
  ops.init = initMount;
  ops.getattr = getAttributes;
  ops.readlink = readLink;
  ops.readdir = readFolder;
  ops.open = openFile;
  ops.read = readFile;
  ops.release = releaseFile;
  ops.statfs = fileSystemFacts;
  return ops;
}

}  // namespace mount
