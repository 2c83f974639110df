#include "ArchiveIndex.h"


namespace mount {
namespace {

std::string_view trimSlashes(std::string_view path) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  return path;
}

// What one node costs beyond its name, roughly: the node, its map entry and
// its place in the parent's list.
constexpr uint64_t kNodeOverhead = sizeof(Node) + 64;

}  // namespace

ArchiveIndex::ArchiveIndex() {
  nodes_.emplace_back();
  approximateBytes_ = kNodeOverhead;
}

void ArchiveIndex::reserve(size_t nodes) {
  nodes_.reserve(nodes);
  byPath_.reserve(nodes);
}

const Node* ArchiveIndex::find(std::string_view path) const {
  path = trimSlashes(path);
  if (path.empty()) return &nodes_[kRoot];
  auto it = byPath_.find(std::string(path));
  return it == byPath_.end() ? nullptr : &nodes_[it->second];
}

uint32_t ArchiveIndex::child(uint32_t parent, std::string_view path, std::string_view name, int64_t mtime) {
  auto it = byPath_.find(std::string(path));
  if (it != byPath_.end()) return it->second;
  const auto index = static_cast<uint32_t>(nodes_.size());
  Node node;
  node.name = std::string(name);
  node.parent = parent;
  node.mtime = mtime;
  nodes_.push_back(std::move(node));
  nodes_[parent].children.push_back(index);
  approximateBytes_ += kNodeOverhead + name.size() + path.size();
  byPath_.emplace(std::string(path), index);
  return index;
}

bool ArchiveIndex::makeFolders(std::string_view path, int64_t mtime, uint32_t& index) {
  // Cleaned paths have no empty components, so every prefix that ends
  // before a '/' is the path of a folder on the way.
  path = trimSlashes(path);
  uint32_t at = kRoot;
  size_t begin = 0;
  while (begin < path.size()) {
    size_t end = path.find('/', begin);
    if (end == std::string_view::npos) end = path.size();
    if (end > begin) {
      at = child(at, path.substr(0, end), path.substr(begin, end - begin), mtime);
      if (nodes_[at].kind != NodeKind::Folder) return false;
    }
    begin = end + 1;
  }
  index = at;
  return true;
}

bool ArchiveIndex::place(std::string_view path, int64_t mtime, uint32_t& index) {
  path = trimSlashes(path);
  const size_t slash = path.rfind('/');
  uint32_t parent = kRoot;
  if (slash != std::string_view::npos && !makeFolders(path.substr(0, slash), mtime, parent)) return false;
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (name.empty()) return false;
  index = child(parent, path, name, mtime);
  return true;
}

std::string ArchiveIndex::pathOf(uint32_t index) const {
  std::vector<uint32_t> chain;
  for (uint32_t at = index; at != kRoot; at = nodes_[at].parent) chain.push_back(at);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += nodes_[*it].name;
  }
  return path;
}

uint32_t ArchiveIndex::addVolumeName(const std::string& name) {
  for (size_t i = 0; i < volumeNames_.size(); ++i)
    if (volumeNames_[i] == name) return uint32_t(i + 1);
  volumeNames_.push_back(name);
  return uint32_t(volumeNames_.size());
}

uint32_t ArchiveIndex::addVolume(const std::string& path) {
  // Headers come volume by volume: the last one is the likely match.
  for (size_t i = volumes_.size(); i-- > 0;)
    if (volumes_[i] == path) return uint32_t(i);
  volumes_.push_back(path);
  approximateBytes_ += path.size() + 32;
  return uint32_t(volumes_.size() - 1);
}

uint32_t ArchiveIndex::addPart(const DataPart& part) {
  parts_.push_back(part);
  approximateBytes_ += sizeof(DataPart);
  return uint32_t(parts_.size() - 1);
}

uint32_t ArchiveIndex::addCipher(const CipherRecord& record) {
  // Archivers give every entry of one run the same salt: one record then
  // serves them all, and its key is derived once.
  std::string key(reinterpret_cast<const char*>(&record), sizeof record);
  auto [it, added] = cipherNumbers_.emplace(std::move(key), uint32_t(ciphers_.size() + 1));
  if (added) {
    ciphers_.push_back(record);
    approximateBytes_ += 2 * sizeof record + 64;
  }
  return it->second;
}

}  // namespace mount
