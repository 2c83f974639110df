// Version 15 on the corpus's one archive of that version, fed straight to the
// decoder (the reader does not route version 15 to it yet): each entry's
// packed data is cut out of the archive and its output checked against the
// CRC-32 its header stores.
#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "corpus.h"
#include "rar3/rar3_stream_writer.h"
#include "unpack/rar3/rar15_decoder.h"

namespace {

struct PackedEntry {
  std::vector<uint8_t> data;
  uint32_t size, crc;
};

uint32_t le(const std::vector<uint8_t>& d, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | d[at + size_t(i)];
  return v;
}

// Compressed entries (with packed data) of an archive in the 1.5-4.x block
// layout.
std::vector<PackedEntry> compressedEntries(const std::vector<uint8_t>& d) {
  std::vector<PackedEntry> out;
  size_t pos = 7;  // past the signature
  while (pos + 7 <= d.size()) {
    const unsigned type = d[pos + 2], flags = le(d, pos + 3, 2), headSize = le(d, pos + 5, 2);
    if (headSize < 7) break;
    const uint32_t added = (type == 0x74 || (flags & 0x8000)) ? le(d, pos + 7, 4) : 0;
    if (type == 0x74 && d[pos + 25] != 0x30 && added > 0 && pos + headSize + added <= d.size())
      out.push_back({{d.begin() + std::ptrdiff_t(pos + headSize), d.begin() + std::ptrdiff_t(pos + headSize + added)},
                     le(d, pos + 11, 4), le(d, pos + 16, 4)});
    pos += headSize + added;
  }
  return out;
}

TEST(Rar15Decoder, CorpusEntriesMatchTheirChecksums) {
  QUILLFEN_REQUIRE_CORPUS();
  std::ifstream in(testsupport::corpusFile("sharpcompress/Rar15.rar"), std::ios::binary);
  const std::vector<uint8_t> archive((std::istreambuf_iterator<char>(in)), {});
  const auto entries = compressedEntries(archive);
  ASSERT_EQ(entries.size(), 3u);
  auto dec = unrar::makeRar15Decoder();
  for (const auto& e : entries) {
    rar3test::MemorySource src(e.data);
    rar3test::StringSink sink;
    unrar::DecodeParams p;
    p.unpackedSize = e.size;
    ASSERT_EQ(dec->decode(src, sink, p), unrar::DecodeResult::Ok);
    ASSERT_EQ(sink.out.size(), e.size);
    EXPECT_EQ(crc32(0, reinterpret_cast<const Bytef*>(sink.out.data()), uInt(sink.out.size())), e.crc);

    // The same data cut short is bad data, never a crash.
    rar3test::MemorySource cut({e.data.begin(), e.data.begin() + std::ptrdiff_t(e.data.size() / 2)});
    rar3test::StringSink partial;
    EXPECT_EQ(dec->decode(cut, partial, p), unrar::DecodeResult::BadData);
  }
}

}  // namespace
