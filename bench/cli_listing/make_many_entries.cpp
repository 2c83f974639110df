// Writes an archive of many small stored entries, for measuring how the
// terminal listing's memory and time grow with the number of entries.
//   make_many_entries OUTPUT_ARCHIVE COUNT
#include <cstdio>
#include <cstdlib>
#include <string>

#include "archive_writer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUTPUT_ARCHIVE COUNT\n", argv[0]);
    return 64;
  }
  const long count = std::strtol(argv[2], nullptr, 10);
  if (count <= 0 || count > 100000000) {
    std::fprintf(stderr, "COUNT must be 1..100000000\n");
    return 64;
  }
  testsupport::ArchiveWriter writer(argv[1]);
  for (long i = 0; i < count; ++i) {
    testsupport::WriterEntry e;
    // A thousand entries per folder, names of the length real trees have.
    e.name = "folder-" + std::to_string(i / 1000) + "/entry-number-" + std::to_string(i) + ".txt";
    e.data = std::to_string(i);
    writer.add(e);
  }
  if (!writer.finish()) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
