// Versions 20 and 26: the multimedia block on a stream built here (the corpus
// only has LZ blocks of these versions).
#include <gtest/gtest.h>

#include "rar3/rar3_stream_writer.h"
#include "unpack/decoder.h"

namespace {

using rar3test::BitWriter;
using rar3test::MemorySource;
using rar3test::StringSink;

// One-channel audio block whose code has error 0 -> "0", error 5 -> "10" and
// the table switch -> "11". Code-length code: 1 -> "00", 2 -> "01",
// 17 (short zero run) -> "10", 18 (long zero run) -> "11".
std::vector<uint8_t> audioStream(const std::vector<unsigned>& codes) {
  BitWriter w;
  w.put(0b10, 2);  // audio block, fresh tables
  w.put(0, 2);     // one channel
  unsigned lengths[19] = {};
  lengths[1] = lengths[2] = lengths[17] = lengths[18] = 2;
  for (unsigned len : lengths) w.put(len, 4);
  w.put(0b00, 2);                        // error 0: length 1
  w.put(0b10, 2), w.put(4 - 3, 3);       // errors 1..4 unused
  w.put(0b01, 2);                        // error 5: length 2
  w.put(0b11, 2), w.put(138 - 11, 7);    // 6..143 unused
  w.put(0b11, 2), w.put(112 - 11, 7);    // 144..255 unused
  w.put(0b01, 2);                        // 256: length 2
  for (unsigned c : codes) c == 0 ? w.put(0, 1) : w.put(0b10, 2);
  return w.bytes();
}

TEST(Rar2Decoder, AudioBlockPredictsFromThePreviousSample) {
  auto dec = unrar::makeRar2Decoder();
  ASSERT_TRUE(dec);
  // Nothing is known yet, so the first sample is 0 - 5; after it the
  // prediction is the previous sample (the filter weights start at zero).
  MemorySource src(audioStream({5, 0, 0}));
  StringSink sink;
  unrar::DecodeParams p;
  p.unpackedSize = 3;
  ASSERT_EQ(dec->decode(src, sink, p), unrar::DecodeResult::Ok);
  EXPECT_EQ(sink.out, std::string(3, char(251)));
}

TEST(Rar2Decoder, ShortStreamIsBadData) {
  auto dec = unrar::makeRar2Decoder();
  MemorySource src(audioStream({5}));
  StringSink sink;
  unrar::DecodeParams p;
  p.unpackedSize = 64;
  EXPECT_EQ(dec->decode(src, sink, p), unrar::DecodeResult::BadData);
}

}  // namespace
