// The mounted tree: one node per folder, file and link, found by its parent
// and its name. Names lie in one shared arena, a folder's children form a
// chain through their nodes, and one open-addressed table of node numbers
// finds a child by (parent, name): no string per path, no map node per
// entry. Built once before mounting and read-only afterwards, so the
// file-system threads share it without locks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "unrar.h"

namespace mount {

enum class NodeKind : uint8_t { Folder, File, Link };

// Where a file's data comes from: the entry the library reports at this
// position when the set is read in extract mode (0 = the first entry).
struct EntryData {
  uint64_t ordinal = 0;
  uint64_t size = 0;
  uint32_t missingVolume = 0;  // nonzero: reading needs the volume named volumeName(missingVolume)
  // Stored data read where it lies: the packed stream is the parts
  // [firstPart, firstPart + partCount) in order, decrypted with cipher
  // (1-based; 0: plain). inPlace false: the library decodes the entry.
  uint32_t firstPart = 0;
  uint32_t partCount = 0;
  uint32_t cipher = 0;
  uint32_t crc = 0;
  bool inPlace = false;
  bool checkCrc = false;       // crc is the plain data's CRC-32, checked on a read through
  bool encrypted = false;
  bool newFamily = false;      // the format family whose entries carry a password check value
};

// One volume's share of an entry's packed stream.
struct DataPart {
  uint32_t volume = 0;         // index into the set's volumes
  uint64_t offset = 0;         // where it begins in that volume
  uint64_t length = 0;
};

// What decrypting an entry needs besides the password, as the archive
// stores it in the clear (the library's cipher record).
using CipherRecord = RAREntryCipherData;

// No node: the end of a chain of children (the root is never a child).
constexpr uint32_t kNoNode = 0;

struct Node {
  uint32_t nameAt = 0;         // the last path component, in the index's name arena ("" for the root)
  uint32_t nameSize = 0;
  uint32_t parent = 0;
  uint32_t firstChild = kNoNode;  // Folder only: the chain of children, in the order they were made
  uint32_t lastChild = kNoNode;
  uint32_t nextSibling = kNoNode;
  NodeKind kind = NodeKind::Folder;
  uint32_t mode = 0755;        // permission bits only
  int64_t mtime = 0;           // Unix seconds
  EntryData data;              // File only (a link's target is kept by the index: see linkTarget)

  bool hasChildren() const { return firstChild != kNoNode; }
};

class ArchiveIndex {
 public:
  static constexpr uint32_t kRoot = 0;

  ArchiveIndex();

  // The node at a path ('/'-separated, with or without a leading '/'; ""
  // and "/" are the root), or nullptr.
  const Node* find(std::string_view path) const;
  const Node& node(uint32_t index) const { return nodes_[index]; }
  Node& node(uint32_t index) { return nodes_[index]; }
  size_t size() const { return nodes_.size(); }
  uint32_t numberOf(const Node& node) const { return uint32_t(&node - nodes_.data()); }

  // The child of a folder with this name, or kNoNode.
  uint32_t lookup(uint32_t parent, std::string_view name) const;
  // A node's name; the arena ends each with a zero byte, so data() is a C string.
  std::string_view name(const Node& node) const { return {names_.data() + node.nameAt, node.nameSize}; }
  const char* nameText(const Node& node) const { return names_.data() + node.nameAt; }
  // A link's target, relative and inside the mount ("": never learned, or
  // outside; such a link is not shown). Kept beside the nodes, as links are few.
  const std::string& linkTarget(const Node& node) const;
  void setLinkTarget(uint32_t index, std::string target);
  // A folder's children, in the order they were made.
  std::vector<uint32_t> children(const Node& folder) const;

  // Room for this many nodes, made at once (a kept index knows its size).
  void reserve(size_t nodes);

  // The folder at a cleaned path, made with its missing parents. Fails
  // (returns false) where a component is a file or a link.
  bool makeFolders(std::string_view path, int64_t mtime, uint32_t& index);
  // The node for a cleaned path (a new one, or the existing one to be
  // replaced by a later entry); its parents are made as folders. False
  // where a parent component is a file or a link.
  bool place(std::string_view path, int64_t mtime, uint32_t& index);
  // A new folder named name (one clean component) in the folder parent;
  // false where parent is no folder or already holds that name.
  bool addChild(uint32_t parent, std::string_view name, int64_t mtime, uint32_t& index);

  // The cleaned path of a node, without a leading '/'.
  std::string pathOf(uint32_t index) const;

  // Names of the volumes entries need but that are missing (1-based).
  uint32_t addVolumeName(const std::string& name);
  const std::string& volumeName(uint32_t number) const { return volumeNames_[number - 1]; }

  // The set's volumes, in the order the headers met them (absolute paths).
  uint32_t addVolume(const std::string& path);
  const std::vector<std::string>& volumes() const { return volumes_; }
  // The names of missing volumes (see addVolumeName), all of them.
  const std::vector<std::string>& missingVolumeNames() const { return volumeNames_; }

  // Packed data parts, in the order they were added.
  uint32_t addPart(const DataPart& part);
  void reserveParts(size_t parts) { parts_.reserve(parts); }
  const DataPart& part(uint32_t at) const { return parts_[at]; }
  uint32_t partCount() const { return uint32_t(parts_.size()); }

  // Cipher records, each kept once (1-based numbers).
  uint32_t addCipher(const CipherRecord& record);
  const CipherRecord& cipher(uint32_t number) const { return ciphers_[number - 1]; }
  uint32_t cipherCount() const { return uint32_t(ciphers_.size()); }

  // A rough count of the bytes the index takes, for its memory bound.
  uint64_t approximateBytes() const { return approximateBytes_; }

 private:
  // The node named name below parent, made as a folder when there is none.
  uint32_t child(uint32_t parent, std::string_view name, int64_t mtime);
  // A new node in a free slot of the lookup table (found by slotOf).
  uint32_t make(uint32_t parent, std::string_view name, int64_t mtime, size_t slot, uint64_t hash);
  size_t slotOf(uint32_t parent, std::string_view name, uint64_t hash) const;
  void growSlots();

  std::vector<Node> nodes_;
  std::string names_;
  std::unordered_map<uint32_t, std::string> linkTargets_;
  // Open-addressed: a node's number in the lower half, its hash's upper
  // half in the upper one (0: a free slot); a power of two in size, never
  // more than half full.
  std::vector<uint64_t> slots_;
  std::vector<std::string> volumeNames_;
  std::vector<std::string> volumes_;
  std::vector<DataPart> parts_;
  std::vector<CipherRecord> ciphers_;
  std::unordered_map<std::string, uint32_t> cipherNumbers_;
  uint64_t approximateBytes_ = 0;
};

}  // namespace mount
