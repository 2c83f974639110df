// Writes an archive of one stored entry of SIZE zero bytes, kept as a hole
// in the archive file, for timing large extractions without a large file.
//   make_large_entry OUTPUT_ARCHIVE SIZE_BYTES
#include <cstdio>
#include <cstdlib>

#include "archive_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUTPUT_ARCHIVE SIZE_BYTES\n", argv[0]);
    return 64;
  }
  const unsigned long long size = std::strtoull(argv[2], nullptr, 10);
  if (size == 0) {
    std::fprintf(stderr, "SIZE_BYTES must be a positive number\n");
    return 64;
  }
  testsupport::ArchiveWriter writer(argv[1]);
  testsupport::WriterEntry e;
  e.name = "large.bin";
  e.sparseSize = size;
  writer.add(e);
  if (!writer.finish()) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
