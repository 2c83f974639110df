// Writes a comic archive of PAGES stored pages of PAGE_KIB KiB each (bytes
// that do not compress, like JPEG data) and a ComicInfo.xml.
//   make_comic OUTPUT_ARCHIVE PAGES PAGE_KIB
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "archive_writer.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s OUTPUT_ARCHIVE PAGES PAGE_KIB\n", argv[0]);
    return 64;
  }
  const long pages = std::strtol(argv[2], nullptr, 10);
  const long kib = std::strtol(argv[3], nullptr, 10);
  if (pages <= 0 || pages > 100000 || kib <= 0 || kib > 65536) {
    std::fprintf(stderr, "PAGES must be 1..100000 and PAGE_KIB 1..65536\n");
    return 64;
  }
  std::mt19937_64 random(42);
  testsupport::ArchiveWriter writer(argv[1]);
  for (long i = 0; i < pages; ++i) {
    testsupport::WriterEntry e;
    char name[32];
    std::snprintf(name, sizeof name, "page-%03ld.jpg", i + 1);
    e.name = name;
    e.data.resize(static_cast<size_t>(kib) * 1024);
    for (size_t at = 0; at + 8 <= e.data.size(); at += 8) {
      const uint64_t word = random();
      e.data.replace(at, 8, reinterpret_cast<const char*>(&word), 8);
    }
    writer.add(e);
  }
  testsupport::WriterEntry info;
  info.name = "ComicInfo.xml";
  info.data = "<?xml version=\"1.0\"?>\n<ComicInfo><Title>Bench</Title><PageCount>" + std::to_string(pages) +
              "</PageCount></ComicInfo>\n";
  writer.add(info);
  if (!writer.finish()) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
