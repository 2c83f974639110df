// The LZ side of the decoder on streams built here, and its answers to
// malformed, truncated and random input.
#include <gtest/gtest.h>

#include <random>

#include "rar3/rar3_stream_writer.h"
#include "unpack/common/bit_reader.h"
#include "unpack/decoder.h"
#include "unpack/rar3/ppmd_model.h"

namespace {

using rar3test::BitWriter;
using rar3test::MemorySource;
using rar3test::StringSink;
using unrar::DecodeParams;
using unrar::DecodeResult;

// An LZ block header whose main code has 'a', 'b', end-of-block and the
// shortest distance slot, two bits each; the other codes are empty. The
// code-length code is: value 2 -> "0", 18 (short zero run) -> "10",
// 19 (long zero run) -> "11".
void writeTables(BitWriter& w) {
  w.put(0, 2);  // LZ block, fresh tables
  w.lengthCodeLengths({{2, 1}, {18, 2}, {19, 2}});
  auto zeros = [&](unsigned n) {
    while (n >= 11) {
      unsigned run = std::min(n, 138u);
      w.put(0b11, 2);
      w.put(run - 11, 7);
      n -= run;
    }
    if (n > 0) {  // a short run may spill past the table end, which is harmless
      w.put(0b10, 2);
      w.put(n >= 3 ? n - 3 : 0, 3);
    }
  };
  auto two = [&] { w.put(0, 1); };
  zeros(97);
  two();  // 'a' (97)
  two();  // 'b' (98)
  zeros(157);
  two();  // 256: end of block
  zeros(6);
  two();  // 263: distance slot 0 (two extra bits), length 2
  zeros(140);
}
// Main code words: 'a' 00, 'b' 01, end 10, short match 11.
void a(BitWriter& w) { w.put(0b00, 2); }
void b(BitWriter& w) { w.put(0b01, 2); }
void endOfEntry(BitWriter& w) { w.put(0b10, 2), w.put(0b00, 2); }
void shortMatch(BitWriter& w, unsigned distance) { w.put(0b11, 2), w.put(distance - 1, 2); }

DecodeParams sized(uint64_t size, bool solid = false) {
  DecodeParams p;
  p.unpackedSize = size;
  p.solid = solid;
  p.dictionarySize = 4 << 20;
  return p;
}

DecodeResult run(unrar::Decoder& dec, const std::vector<uint8_t>& data, const DecodeParams& p, StringSink& sink) {
  MemorySource src(data);
  return dec.decode(src, sink, p);
}

TEST(Rar3Lz, SolidEntryKeepsTablesAndWindow) {
  auto dec = unrar::makeRar3Decoder();
  ASSERT_TRUE(dec);
  BitWriter first;
  writeTables(first);
  a(first), b(first), b(first), a(first);
  endOfEntry(first);
  StringSink out1;
  ASSERT_EQ(run(*dec, first.bytes(), sized(4), out1), DecodeResult::Ok);
  EXPECT_EQ(out1.out, "abba");

  // No tables: the entry goes on with the previous ones and copies from the
  // previous entry's bytes.
  BitWriter second;
  shortMatch(second, 4);
  endOfEntry(second);
  StringSink out2;
  ASSERT_EQ(run(*dec, second.bytes(), sized(2, true), out2), DecodeResult::Ok);
  EXPECT_EQ(out2.out, "ab");

  // The same bytes as a non-solid entry have no tables to go on.
  StringSink out3;
  EXPECT_EQ(run(*dec, second.bytes(), sized(2), out3), DecodeResult::BadData);
}

// Literals decode two at a time where they can; an entry that ends after an
// odd number of them must stop on its last byte, so a solid successor copies
// from the right place. Literals coded past the entry's size are not output.
TEST(Rar3Lz, LiteralRunStopsAtEntrySize) {
  auto dec = unrar::makeRar3Decoder();
  BitWriter first;
  writeTables(first);
  a(first), b(first), b(first), a(first), b(first);
  endOfEntry(first);
  StringSink out1;
  ASSERT_EQ(run(*dec, first.bytes(), sized(3), out1), DecodeResult::Ok);
  EXPECT_EQ(out1.out, "abb");

  BitWriter second;
  shortMatch(second, 3);
  endOfEntry(second);
  StringSink out2;
  ASSERT_EQ(run(*dec, second.bytes(), sized(2, true), out2), DecodeResult::Ok);
  EXPECT_EQ(out2.out, "ab");
}

// Compressed entries of zero bytes may carry no packed data at all.
TEST(Rar3Lz, EmptyEntryNeedsNoData) {
  for (auto make : {unrar::makeRar3Decoder, unrar::makeRar2Decoder}) {
    auto dec = make();
    StringSink sink;
    EXPECT_EQ(run(*dec, {}, sized(0), sink), DecodeResult::Ok);
    EXPECT_TRUE(sink.out.empty());
  }
}

TEST(Rar3Lz, MalformedStreamsAreBadData) {
  struct Case {
    const char* name;
    std::vector<uint8_t> stream;
    uint64_t size;
  };
  std::vector<Case> cases;
  {
    BitWriter w;  // the first match reaches before the start of the data
    writeTables(w);
    a(w), shortMatch(w, 2);
    endOfEntry(w);
    cases.push_back({"distance before start", w.bytes(), 3});
  }
  {
    BitWriter w;  // ends after two of four bytes
    writeTables(w);
    a(w), b(w);
    cases.push_back({"truncated", w.bytes(), 4});
  }
  {
    BitWriter w;  // end marker before the expected size
    writeTables(w);
    a(w);
    endOfEntry(w);
    cases.push_back({"short entry", w.bytes(), 4});
  }
  {
    BitWriter w;  // code lengths that over-subscribe the code space
    w.put(0, 2);
    w.lengthCodeLengths({{1, 1}, {2, 1}, {3, 1}});
    cases.push_back({"over-subscribed code", w.bytes(), 4});
  }
  {
    BitWriter w;  // repeat of the previous length with nothing before it
    w.put(0, 2);
    w.lengthCodeLengths({{16, 1}, {18, 1}});
    w.put(0, 1), w.put(0, 3);
    cases.push_back({"repeat at table start", w.bytes(), 4});
  }
  {
    BitWriter w;  // a PPMd block asking for model order 1, which is invalid
    w.put(0x80 | 0x20 | 0x00, 8);
    w.put(0, 8);
    w.put(0, 32);
    cases.push_back({"ppmd order 1", w.bytes(), 4});
  }
  {
    BitWriter w;  // a PPMd block that continues a model that never existed
    w.put(0x80 | 0x05, 8);
    w.put(0, 32);
    cases.push_back({"ppmd without model", w.bytes(), 4});
  }
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto dec = unrar::makeRar3Decoder();
    StringSink sink;
    EXPECT_EQ(run(*dec, c.stream, sized(c.size), sink), DecodeResult::BadData);
    EXPECT_LE(sink.out.size(), c.size);
  }
}

// A filter whose program is not one of the standard ones is refused before
// anything runs.
TEST(Rar3Lz, UnknownFilterProgramIsRefused) {
  // Filter record: slot number 0 (forget all filters), block at the current
  // position, then a 3-byte program whose check byte holds but which is none
  // of the standard ones. Padded to the 7 bytes the flags announce.
  BitWriter record;
  record.put(0, 6), record.put(0, 6), record.put(3, 6);
  record.put(0x03, 8), record.put(0x01, 8), record.put(0x02, 8);
  std::vector<uint8_t> recordBytes = record.bytes();
  recordBytes.resize(7, 0);

  // Main code: end-of-block "0" and filter "1"; code-length code:
  // "0" -> value 1, "1" -> long zero run.
  auto stream = [&](bool withFilter) {
    BitWriter w;
    w.put(0, 2);
    w.lengthCodeLengths({{1, 1}, {19, 1}});
    w.put(1, 1), w.put(138 - 11, 7);  // entries 0..137 unused
    w.put(1, 1), w.put(118 - 11, 7);  // ... up to 255
    w.put(0, 1), w.put(0, 1);         // 256 and 257: one bit each
    w.put(1, 1), w.put(138 - 11, 7);
    w.put(1, 1), w.put(0, 7);         // the rest (spills past the end)
    if (withFilter) {
      w.put(1, 1);                    // 257: filter record follows
      w.put(0x80 | 0x06, 8);          // slot number present; 7 record bytes
      for (uint8_t byte : recordBytes) w.put(byte, 8);
    }
    w.put(0, 1), w.put(0, 2);         // end of entry
    return w.bytes();
  };
  // Size unknown: the decoder reads up to the end-of-entry mark.
  DecodeParams params = sized(0);
  params.unpackedSizeKnown = false;
  auto dec = unrar::makeRar3Decoder();
  StringSink sink;
  EXPECT_EQ(run(*dec, stream(false), params, sink), DecodeResult::Ok);  // the frame itself is sound
  EXPECT_EQ(run(*dec, stream(true), params, sink), DecodeResult::BadData);
}

TEST(Rar3Lz, StopsWhenTheSinkRefusesAndReportsReadFailures) {
  BitWriter w;
  writeTables(w);
  a(w), b(w);
  endOfEntry(w);
  {
    auto dec = unrar::makeRar3Decoder();
    StringSink sink;
    sink.refuse = true;
    EXPECT_EQ(run(*dec, w.bytes(), sized(2), sink), DecodeResult::Stopped);
  }
  {
    auto dec = unrar::makeRar3Decoder();
    StringSink sink;
    MemorySource failing(std::vector<uint8_t>(w.bytes().begin(), w.bytes().begin() + 4), true);
    EXPECT_EQ(dec->decode(failing, sink, sized(2)), DecodeResult::ReadError);
  }
}

// Random bytes, plain and dressed as PPMd or LZ block starts, solid or not:
// the decoder answers (almost always BadData) without crashing, hanging or
// writing more than the entry's size.
TEST(Rar3Lz, RandomInputNeverCrashesOrOverflows) {
  std::mt19937 rng(29);
  auto dec = unrar::makeRar3Decoder();
  for (int round = 0; round < 600; ++round) {
    std::vector<uint8_t> data(1 + rng() % 3000);
    for (auto& byte : data) byte = uint8_t(rng());
    switch (round % 3) {
      case 0: data[0] = uint8_t(0x80 | 0x20 | (data[0] & 0x5f)); if (data.size() > 1) data[1] = 0; break;  // PPMd, 1 MB
      case 1: data[0] &= 0x3f; break;                                           // LZ
      default: break;
    }
    DecodeParams p = sized(rng() % 5000, round % 4 == 0);
    StringSink sink;
    DecodeResult r = run(*dec, data, p, sink);
    EXPECT_TRUE(r == DecodeResult::Ok || r == DecodeResult::BadData) << round;
    EXPECT_LE(sink.out.size(), p.unpackedSize);
  }
}

// The model takes the memory its block header asks for, up to a ceiling.
TEST(Rar3Ppmd, MemoryAboveTheCeilingIsRefused) {
  using Model = unrar::rar3::PpmdModel;
  // PPMd block, reset, order 6, memory byte 1 (2 MB), then the coder's bytes.
  const std::vector<uint8_t> header = {0x80 | 0x20 | 0x05, 0x01, 0, 0, 0, 0};
  struct Case {
    uint32_t ceilingMB;
    Model::InitResult expected;
  };
  for (auto [ceiling, expected] : {Case{1, Model::InitResult::NoMemory}, Case{2, Model::InitResult::Ok}}) {
    SCOPED_TRACE(ceiling);
    MemorySource src(header);
    unrar::BitReader in;
    in.start(src);
    in.ensure(header.size());
    Model model;
    int escape = 2;
    EXPECT_EQ(model.initBlock(in, escape, ceiling), expected);
  }
}

// The caller's memory ceiling covers the older family's fixed window and
// the PPMd model beside it: a block asking for a 256 MB model under a
// 16 MiB ceiling is refused before anything is allocated for it.
TEST(Rar3Ppmd, ModelAndWindowCountAgainstTheCallersCeiling) {
  // PPMd block, reset, order 6, memory byte 255 (256 MB), then the coder's bytes.
  const std::vector<uint8_t> bigModel = {0x80 | 0x20 | 0x05, 0xff, 0, 0, 0, 0, 0, 0};
  struct Case {
    const char* name;
    std::unique_ptr<unrar::Decoder> (*make)();
    uint64_t limitMiB;
    bool refused;
  };
  const Case cases[] = {
      {"rar3, model over the ceiling", unrar::makeRar3Decoder, 16, true},
      {"rar3, model fits", unrar::makeRar3Decoder, 300, false},
      {"rar3, no ceiling", unrar::makeRar3Decoder, 0, false},
      {"rar3, window over the ceiling", unrar::makeRar3Decoder, 3, true},
      {"rar2, window over the ceiling", unrar::makeRar2Decoder, 3, true},
      {"rar15, window over the ceiling", unrar::makeRar15Decoder, 3, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto dec = c.make();
    MemorySource src(bigModel);
    StringSink sink;
    DecodeParams p = sized(16);
    p.memoryLimit = c.limitMiB << 20;
    const DecodeResult r = dec->decode(src, sink, p);
    EXPECT_EQ(r == DecodeResult::NoMemory, c.refused);
  }
}

}  // namespace
