#include "api/live_handles.h"

#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace unrar {
namespace {

// Handles are counted up from a value far from small integers and aligned
// addresses, so a zeroed or made-up pointer is unlikely to name a live one.
constexpr uintptr_t kFirstHandle = 0x5146'0001;

struct Table {
  std::mutex lock;
  // Only the handles' number is given out; the table owns the objects.
  std::unordered_map<uintptr_t, std::unique_ptr<ArchiveHandle>> live;
  uintptr_t next = kFirstHandle;
};

// Never destroyed: a caller may close handles from static destructors.
Table& table() {
  static Table* t = new Table;
  return *t;
}

}  // namespace

RARHANDLE registerHandle(std::unique_ptr<ArchiveHandle> handle) {
  Table& t = table();
  std::lock_guard<std::mutex> guard(t.lock);
  const uintptr_t id = t.next++;
  t.live.emplace(id, std::move(handle));
  return reinterpret_cast<RARHANDLE>(id);
}

ArchiveHandle* handleFrom(RARHANDLE h) {
  Table& t = table();
  std::lock_guard<std::mutex> guard(t.lock);
  const auto it = t.live.find(reinterpret_cast<uintptr_t>(h));
  return it == t.live.end() ? nullptr : it->second.get();
}

std::unique_ptr<ArchiveHandle> releaseHandle(RARHANDLE h) {
  Table& t = table();
  std::lock_guard<std::mutex> guard(t.lock);
  const auto it = t.live.find(reinterpret_cast<uintptr_t>(h));
  if (it == t.live.end()) return nullptr;
  std::unique_ptr<ArchiveHandle> handle = std::move(it->second);
  t.live.erase(it);
  return handle;
}

}  // namespace unrar
