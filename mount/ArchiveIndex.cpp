/*
 * Builds and searches a tree of paths held in flat vectors and linked by node number. place and
 * makeFolders go through child, which hashes parent and name, finds the slot with slotOf and calls
 * make only when that slot is free; find and lookup probe the same way without making anything.
 * Node numbers stay valid as the tree grows, whereas references to nodes and views of names may
 * not survive an addition. Volumes, data parts and cipher records sit in lists beside the tree and
 * are referred to by number.
 */
#include "ArchiveIndex.h"

#include <stdexcept>

namespace mount {
namespace {

std::string_view trimSlashes(std::string_view path) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  while (!path.empty() && path.back() == '/') path.remove_suffix(1);
  return path;
}

// What one node costs beyond its name, roughly: the node and its share of
// the lookup table.
constexpr uint64_t kNodeOverhead = sizeof(Node) + 16;
constexpr size_t kFirstSlots = 16;
// A free slot of the lookup table (no node is the root's child).
constexpr uint64_t kFreeSlot = 0;

// FNV-1a over the name, with the parent's number mixed into the start value so that equal names in
// different folders spread out. The last fold brings upper bits into the lower ones, which choose
// the slot.
uint64_t hashOf(uint32_t parent, std::string_view name) {
  uint64_t hash = 0xcbf29ce484222325ull ^ (uint64_t(parent) * 0x9e3779b97f4a7c15ull);
  for (char c : name) {
    hash ^= uint8_t(c);
    hash *= 0x100000001b3ull;
  }
  return hash ^ (hash >> 29);
}

}  // namespace

// The root takes number 0, which is why 0 can mean both no node and a free slot: make never hands
// it out.
ArchiveIndex::ArchiveIndex() {
  nodes_.emplace_back();
  names_.push_back('\0');  // the root's name
  slots_.assign(kFirstSlots, kFreeSlot);
  approximateBytes_ = kNodeOverhead;
}

// Doubles the table until it has two slots per node: 100 nodes need 200 slots, so 16 grows to 256.
void ArchiveIndex::reserve(size_t nodes) {
  nodes_.reserve(nodes);
  names_.reserve(nodes * 16);  // a typical name and its end
  while (slots_.size() < 2 * nodes) growSlots();
}

// Linear probing from the hash's low bits; the mask relies on the size being a power of two.
// Returns the slot holding the child, or the free one where it belongs. The loop ends on a miss
// only because some slot is free, so inserting callers grow the table first.
size_t ArchiveIndex::slotOf(uint32_t parent, std::string_view name, uint64_t hash) const {
  const uint64_t tag = hash & ~uint64_t(UINT32_MAX);
  const size_t mask = slots_.size() - 1;
  for (size_t at = size_t(hash) & mask;; at = (at + 1) & mask) {
    const uint64_t slot = slots_[at];
    if (slot == kFreeSlot) return at;
    // The hash's upper half beside the number: most slots that are not the
    // one are passed without reading their node.
    if ((slot & ~uint64_t(UINT32_MAX)) != tag) continue;
    const Node& node = nodes_[uint32_t(slot)];
    if (node.parent == parent && this->name(node) == name) return at;
  }
}

void ArchiveIndex::growSlots() {
  std::vector<uint64_t> old(slots_.size() * 2, kFreeSlot);
  // slots_ is now the larger, empty table, so slotOf probes the new size. Entries move over
  // unchanged, as the tag does not depend on that size.
  old.swap(slots_);
  for (uint64_t slot : old)
    if (slot != kFreeSlot) {
      const Node& node = nodes_[uint32_t(slot)];
      slots_[slotOf(node.parent, name(node), hashOf(node.parent, name(node)))] = slot;
    }
}

uint32_t ArchiveIndex::lookup(uint32_t parent, std::string_view name) const {
  if (parent >= nodes_.size()) return kNoNode;
  // A free slot is 0, so its lower half already reads as kNoNode.
  return uint32_t(slots_[slotOf(parent, name, hashOf(parent, name))]);
}

const std::string& ArchiveIndex::linkTarget(const Node& node) const {
  static const std::string none;
  if (node.kind != NodeKind::Link) return none;
  const auto it = linkTargets_.find(numberOf(node));
  return it == linkTargets_.end() ? none : it->second;
}

void ArchiveIndex::setLinkTarget(uint32_t index, std::string target) {
  if (target.empty()) {
    linkTargets_.erase(index);
  } else {
    approximateBytes_ += target.size() + 64;
    linkTargets_[index] = std::move(target);
  }
}

std::vector<uint32_t> ArchiveIndex::children(const Node& folder) const {
  std::vector<uint32_t> list;
  for (uint32_t at = folder.firstChild; at != kNoNode; at = nodes_[at].nextSibling) list.push_back(at);
  return list;
}

const Node* ArchiveIndex::find(std::string_view path) const {
  path = trimSlashes(path);
  if (path.empty()) return &nodes_[kRoot];
  uint32_t at = kRoot;
  for (size_t begin = 0;;) {
    size_t end = path.find('/', begin);
    if (end == std::string_view::npos) end = path.size();
    if (end == begin) return nullptr;  // an empty component: no cleaned path has one
    at = lookup(at, path.substr(begin, end - begin));
    if (at == kNoNode) return nullptr;
    if (end == path.size()) return &nodes_[at];
    begin = end + 1;
  }
}

uint32_t ArchiveIndex::make(uint32_t parent, std::string_view name, int64_t mtime, size_t slot, uint64_t hash) {
  // Node numbers and name offsets are 32 bits wide; checking them first leaves the tree as it was
  // when this throws.
  if (nodes_.size() >= UINT32_MAX - 1 || names_.size() + name.size() + 1 > UINT32_MAX)
    throw std::length_error("the index is full");
  const auto index = static_cast<uint32_t>(nodes_.size());
  Node node;
  node.nameAt = uint32_t(names_.size());
  node.nameSize = uint32_t(name.size());
  node.parent = parent;
  node.mtime = mtime;
  names_.append(name);
  names_.push_back('\0');
  nodes_.push_back(std::move(node));
  // Taken only after push_back, which may move every node.
  Node& folder = nodes_[parent];
  if (folder.lastChild == kNoNode)
    folder.firstChild = index;
  else
    nodes_[folder.lastChild].nextSibling = index;
  folder.lastChild = index;
  slots_[slot] = (hash & ~uint64_t(UINT32_MAX)) | index;
  approximateBytes_ += kNodeOverhead + name.size() + 1;
  return index;
}

uint32_t ArchiveIndex::child(uint32_t parent, std::string_view name, int64_t mtime) {
  // Growth comes before slotOf because it moves the slots. With 16 slots and 8 nodes, 2 * 9
  // exceeds 16, so the table doubles to 32.
  if (2 * (nodes_.size() + 1) > slots_.size()) growSlots();
  const uint64_t hash = hashOf(parent, name);
  const size_t slot = slotOf(parent, name, hash);
  return slots_[slot] != kFreeSlot ? uint32_t(slots_[slot]) : make(parent, name, mtime, slot, hash);
}

// Unlike child, refuses a name already taken; index is written only on success.
bool ArchiveIndex::addChild(uint32_t parent, std::string_view name, int64_t mtime, uint32_t& index) {
  if (parent >= nodes_.size() || nodes_[parent].kind != NodeKind::Folder) return false;
  if (2 * (nodes_.size() + 1) > slots_.size()) growSlots();
  const uint64_t hash = hashOf(parent, name);
  const size_t slot = slotOf(parent, name, hash);
  if (slots_[slot] != kFreeSlot) return false;
  index = make(parent, name, mtime, slot, hash);
  return true;
}

// Empty components are skipped, so "a//b" equals "a/b", and an empty path gives the root. A
// failure has made nothing: the file or link in the way existed already, and so did its parents.
bool ArchiveIndex::makeFolders(std::string_view path, int64_t mtime, uint32_t& index) {
  path = trimSlashes(path);
  uint32_t at = kRoot;
  size_t begin = 0;
  while (begin < path.size()) {
    size_t end = path.find('/', begin);
    if (end == std::string_view::npos) end = path.size();
    if (end > begin) {
      at = child(at, path.substr(begin, end - begin), mtime);
      if (nodes_[at].kind != NodeKind::Folder) return false;
    }
    begin = end + 1;
  }
  index = at;
  return true;
}

// "a/b/c.txt" finds or makes "a/b", then "c.txt" in it. A new node starts as a Folder, so a caller
// placing a file or link has to set its kind.
bool ArchiveIndex::place(std::string_view path, int64_t mtime, uint32_t& index) {
  path = trimSlashes(path);
  const size_t slash = path.rfind('/');
  uint32_t parent = kRoot;
  if (slash != std::string_view::npos && !makeFolders(path.substr(0, slash), mtime, parent)) return false;
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (name.empty()) return false;
  index = child(parent, name, mtime);
  return true;
}

std::string ArchiveIndex::pathOf(uint32_t index) const {
  std::vector<uint32_t> chain;
  // Climbs to the root, so the names come last first and are joined in reverse; the root itself
  // gives an empty path.
  for (uint32_t at = index; at != kRoot; at = nodes_[at].parent) chain.push_back(at);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += name(nodes_[*it]);
  }
  return path;
}
uint32_t ArchiveIndex::addVolumeName(const std::string& name) {
  for (size_t i = 0; i < volumeNames_.size(); ++i)
    if (volumeNames_[i] == name) return uint32_t(i + 1);
  // The number is the size after adding, hence 1-based: 0 in missingVolume means none.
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
  // Keyed by the record's raw bytes. emplace leaves a known key alone: two different records get 1
  // and 2, and a repeat of the first gets 1 again.
  auto [it, added] = cipherNumbers_.emplace(std::move(key), uint32_t(ciphers_.size() + 1));
  if (added) {
    ciphers_.push_back(record);
    approximateBytes_ += 2 * sizeof record + 64;
  }
  return it->second;
}

}  // namespace mount
