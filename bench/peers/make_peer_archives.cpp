// Writes the larger archives of the peer benchmark with the test support's
// archive writer: one big stored entry, and many small stored files.
//   make_peer_archives OUTPUT_FOLDER SIZE_MIB
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "archive_writer.h"

namespace {

// Incompressible bytes, the same on every run.
std::string noise(size_t size, uint64_t& state) {
  std::string data(size, '\0');
  for (size_t i = 0; i < size; ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    data[i] = static_cast<char>(state >> 24);
  }
  return data;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUTPUT_FOLDER SIZE_MIB\n", argv[0]);
    return 64;
  }
  const std::string folder = argv[1];
  const long mib = std::strtol(argv[2], nullptr, 10);
  if (mib <= 0 || mib > 4096) {
    std::fprintf(stderr, "SIZE_MIB must be 1..4096\n");
    return 64;
  }
  uint64_t state = 0x9E3779B97F4A7C15ull;

  testsupport::ArchiveWriter large(folder + "/generated-stored-large.rar");
  testsupport::WriterEntry big;
  big.name = "large.bin";
  big.data = noise(static_cast<size_t>(mib) << 20, state);
  large.add(big);
  if (!large.finish()) return 1;

  // The same amount of data in 16 KiB files, in 64 folders.
  testsupport::ArchiveWriter many(folder + "/generated-stored-many.rar");
  const long files = mib * 64;
  for (long i = 0; i < files; ++i) {
    testsupport::WriterEntry small;
    small.name = "d" + std::to_string(i % 64) + "/f" + std::to_string(i) + ".bin";
    small.data = noise(16384, state);
    many.add(small);
  }
  return many.finish() ? 0 : 1;
}
