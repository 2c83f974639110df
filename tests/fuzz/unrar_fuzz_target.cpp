// Fuzz target over the library's C interface: opens the input as an
// archive in every mode, lists it and tests every entry, so header parsing,
// volumes, checksums and the decoders behind the seam all see hostile bytes.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "MemoryCeiling.h"
#include "api/write_pipeline.h"
#include "fuzz_input_file.h"
#include "unrar.h"

namespace {

// Bounds on the work per input, not on what is valid: a small stream may
// legitimately unpack to gigabytes, which proves nothing more than the
// first megabytes do.
constexpr int kMaxEntries = 256;
constexpr intptr_t kMaxOutputPerOpen = 16 * 1024 * 1024;

// Refuses volumes and passwords; stops unpacking once enough was seen.
int callback(unsigned msg, intptr_t user, intptr_t, intptr_t p2) {
  if (msg != UCM_PROCESSDATA) return -1;
  auto* produced = reinterpret_cast<intptr_t*>(user);
  *produced += p2;
  return *produced > kMaxOutputPerOpen ? -1 : 0;
}

void runMode(const std::string& path, unsigned mode) {
  std::string name = path;
  char comment[512];
  RAROpenArchiveDataEx open{};
  open.ArcName = name.data();
  open.OpenMode = mode;
  open.CmtBuf = comment;
  open.CmtBufSize = sizeof comment;
  intptr_t produced = 0;
  open.Callback = callback;
  open.UserData = reinterpret_cast<intptr_t>(&produced);
  // The ceiling the front ends set: a header that asks for a larger window
  // is refused, as it would be there.
  open.MaxMemoryMiB = kDefaultMaxMemoryMiB;
  RARHANDLE h = RAROpenArchiveEx(&open);
  if (!h) return;
  auto header = std::make_unique<RARHeaderDataEx>();
  for (int i = 0; i < kMaxEntries && RARReadHeaderEx(h, header.get()) == ERAR_SUCCESS; ++i)
    RARProcessFile(h, mode == RAR_OM_LIST ? RAR_SKIP : RAR_TEST, nullptr, nullptr);
  RARCloseArchive(h);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Everything on this thread: a finding replays the same way every time.
  unrar::setWorkerThreadAllowed(false);
  const std::string& path = fuzzing::inputPath(data, size);
  runMode(path, RAR_OM_LIST);
  runMode(path, RAR_OM_EXTRACT);
  runMode(path, RAR_OM_LIST_INCSPLIT);
  return 0;
}
