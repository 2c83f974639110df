/*
 * Builds packed streams with StreamWriter, runs them through Rar5Decoder, and compares the result
 * code and the output with what the writer says a correct decoder must produce. Input comes from a
 * vector and output goes to a string, so a test can also make reading fail or writing stop at a
 * chosen point. The writer's state matters: its expected output has to be read before the packed
 * bytes are taken, because taking them starts a new entry. Most tests make a fresh decoder; the
 * solid one keeps the same decoder, since window, tables and distance cache must carry over.
 */
#include "unpack/rar5/rar5_decoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "rar5_stream_writer.h"

namespace {

using unrar::DecodeParams;
using unrar::DecodeResult;
using unrar::rar5::Rar5Decoder;

// Hands out the vector piece by piece and returns 0 once it is used up. `fail` does not shorten
// the data: it only sets what failed() answers, which is how a short read can be told from a plain
// end of input.
class BytesSource : public unrar::ByteSource {
 public:
  explicit BytesSource(std::vector<uint8_t> d, bool fail = false) : data_(std::move(d)), fail_(fail) {}
  size_t read(uint8_t* buf, size_t n) override {
    size_t give = std::min(n, data_.size() - at_);
    // An empty vector may have a null data(), which memcpy must not get even for zero bytes.
    if (give) std::memcpy(buf, data_.data() + at_, give);
    at_ += give;
    return give;
  }
  bool failed() const override { return fail_; }

 private:
  std::vector<uint8_t> data_;
  size_t at_ = 0;
  bool fail_;
};

// Collects output and counts the accepted writes. A write that would pass `refuseAfter` is refused
// whole, so `out` never holds part of a block.
class StringSink : public unrar::ByteSink {
 public:
  explicit StringSink(size_t refuseAfter = SIZE_MAX) : refuseAfter_(refuseAfter) {}
  bool write(const uint8_t* p, size_t n) override {
    if (out.size() + n > refuseAfter_) return false;
    out.append(reinterpret_cast<const char*>(p), n);
    ++writes;
    return true;
  }
  std::string out;
  int writes = 0;

 private:
  size_t refuseAfter_;
};

DecodeParams paramsFor(size_t size, bool solid = false) {
  DecodeParams p;
  p.unpackedSize = size;
  p.dictionarySize = 1 << 20;
  p.solid = solid;
  return p;
}

struct Outcome {
  DecodeResult result;
  std::string out;
};

// The decoder is passed by reference so that a caller can run several entries through the same
// one, as a solid set needs.
Outcome decodeOnce(Rar5Decoder& d, std::vector<uint8_t> packed, const DecodeParams& p) {
  BytesSource src(std::move(packed));
  StringSink sink;
  DecodeResult r = d.decode(src, sink, p);
  return {r, sink.out};
}

// A linear congruential generator: the same seed gives the same bytes on every run, and unsigned
// overflow simply wraps. The shift drops the low bits, which repeat after short periods.
std::string pseudoRandom(size_t n, uint32_t seed) {
  std::string s(n, '\0');
  for (char& c : s) {
    seed = seed * 1103515245u + 12345u;
    c = static_cast<char>(seed >> 23);
  }
  return s;
}

TEST(Rar5Decoder, DecodesEveryTokenKindAcrossBlocks) {
  rar5test::StreamWriter w;
  w.literals("abcdefgh");
  // Copies "fgh" and then its own first two bytes, giving "fghfg", so the copy has to go byte by
  // byte in effect.
  w.match(5, 3);            // overlapping short distance
  w.match(20, 1);           // run
  // 0x50000 bytes of history let the distance 0x45678 below stay inside the written data.
  w.literals(pseudoRandom(0x50000, 7));
  w.match(300, 0x120);      // distance with a length bonus of one
  w.match(40, 0x3456);      // two, and low-distance bits
  // The bonus of three leaves 4097 to encode, and 4097 - 2 = 4095 is the largest value the length
  // code holds.
  w.match(4100, 0x45678);   // three, longest length slot
  // The cache holds 0x45678, 0x3456, 0x120, 1 here. Index 2 picks 0x120 and moves it to the front;
  // index 3 then picks 1, which repeatLast uses again with length 100.
  w.repeatDistance(2, 9);   // cache entry moves to the front
  w.repeatDistance(3, 100);
  w.repeatLast();
  w.endBlock(false);
  w.literals("tail");
  w.repeatDistance(1, 17);
  w.endBlock(true, /*tables=*/false);  // keeps the previous block's tables
  std::string want = w.expected();
  Rar5Decoder d;
  Outcome o = decodeOnce(d, w.takeBytes(), paramsFor(want.size()));
  ASSERT_EQ(o.result, DecodeResult::Ok);
  EXPECT_TRUE(o.out == want) << "output differs";
}

TEST(Rar5Decoder, UnknownSizeDecodesToTheLastBlock) {
  rar5test::StreamWriter w;
  w.literals("no size in the header");
  w.endBlock(false);
  w.match(30, 7);
  w.endBlock(true, /*tables=*/false);
  std::string want = w.expected();
  DecodeParams p = paramsFor(0);
  // With no size to stop at, only the last-block flag ends the output, after 21 literals and 30
  // copied bytes.
  p.unpackedSizeKnown = false;
  Rar5Decoder d;
  Outcome o = decodeOnce(d, w.takeBytes(), p);
  ASSERT_EQ(o.result, DecodeResult::Ok);
  EXPECT_EQ(o.out, want);
}

TEST(Rar5Decoder, SolidEntryContinuesWindowTablesAndCache) {
  rar5test::StreamWriter w;
  w.literals(pseudoRandom(5000, 3));
  w.match(30, 4000);
  w.endBlock(true);
  std::vector<uint8_t> first = w.takeBytes();
  // takeBytes has already moved the entry start, so expected() would be empty here; history()
  // still holds the first entry's 5030 bytes.
  std::string firstWant = w.history();
  w.match(200, 4900);  // reaches into the first entry
  w.repeatDistance(1, 12);
  w.endBlock(true, /*tables=*/false);
  std::string secondWant = w.expected();
  std::vector<uint8_t> second = w.takeBytes();

  Rar5Decoder d;
  Outcome a = decodeOnce(d, first, paramsFor(firstWant.size()));
  ASSERT_EQ(a.result, DecodeResult::Ok);
  EXPECT_TRUE(a.out == firstWant);
  Outcome b = decodeOnce(d, second, paramsFor(secondWant.size(), /*solid=*/true));
  ASSERT_EQ(b.result, DecodeResult::Ok);
  EXPECT_TRUE(b.out == secondWant);
  // Without the solid flag the same entry has no history and no tables.
  EXPECT_EQ(decodeOnce(d, second, paramsFor(secondWant.size())).result, DecodeResult::BadData);
}

// What the decoder must output for a stretch the encoder transformed.
std::string undoE8(std::string s, uint32_t fileOffset) {
  // An opcode counts only if four address bytes follow it, so the last four bytes are never taken
  // as one.
  for (size_t i = 0; i + 4 < s.size();) {
    uint8_t op = static_cast<uint8_t>(s[i++]);
    if (op != 0xE8) continue;
    uint32_t addr;
    std::memcpy(&addr, &s[i], 4);
    // The position is that of the address field, one past the opcode, taken modulo 16 MiB.
    uint32_t offset = (static_cast<uint32_t>(i) + fileOffset) % 0x1000000;
    if (addr & 0x80000000u) {
      if (((addr + offset) & 0x80000000u) == 0) addr += 0x1000000;
    } else if ((addr - 0x1000000) & 0x80000000u) {
      addr -= offset;
    }
    std::memcpy(&s[i], &addr, 4);
    i += 4;
  }
  return s;
}

TEST(Rar5Decoder, FilterTransformsOutputButNotTheWindowEvenAcrossTheWrap) {
  // 9 MiB of output in an 8 MiB window: the filtered stretch straddles the
  // point where the window wraps.
  const uint32_t wrapAt = 8u << 20;
  rar5test::StreamWriter w;
  std::string code;
  // The explicit length is needed because the record contains zero bytes.
  for (int i = 0; i < 64; ++i) code += std::string("\xE8\x10\x00\x00\x00\x90", 6);
  w.literals(pseudoRandom(1000, 5));
  while (w.size() + 4000 < wrapAt - 200) w.match(4000, 997);
  // Brings the size to 198 bytes before the wrap, so of the 384 filtered bytes 198 lie before it
  // and 186 after.
  w.match(static_cast<uint32_t>(wrapAt - 200 - w.size()) + 2, 1000);
  const uint32_t filterStart = static_cast<uint32_t>(w.size());
  w.filter(0, static_cast<uint32_t>(code.size()), /*E8*/ 1);
  w.literals(code);
  w.match(static_cast<uint32_t>(code.size()), static_cast<uint32_t>(code.size()));  // copies raw bytes
  while (w.size() < (9u << 20)) w.match(4000, 5000);
  w.endBlock(true);
  std::string want = w.expected();
  // The writer knows nothing of filters, so only the filtered stretch is replaced. The copy right
  // after it stays raw, which fails if the decoder filters inside its window.
  want.replace(filterStart, code.size(), undoE8(code, filterStart));
  // Guards against a filter that changes nothing, which would make the comparison meaningless.
  ASSERT_NE(undoE8(code, filterStart), code);

  Rar5Decoder d;
  DecodeParams p = paramsFor(want.size());
  p.dictionarySize = 4 << 20;
  BytesSource src(w.takeBytes());
  StringSink sink;
  ASSERT_EQ(d.decode(src, sink, p), DecodeResult::Ok);
  EXPECT_TRUE(sink.out == want);
  EXPECT_LE(sink.writes, 16) << "output should leave in large blocks";
}

TEST(Rar5Decoder, RejectsHostileStreams) {
  struct Case {
    const char* what;
    std::vector<uint8_t> (*make)(size_t& size);
  };
  const Case cases[] = {
      {"distance beyond written data",
       [](size_t& size) {
         rar5test::StreamWriter w;
         w.literals("abc");
         w.match(5, 4);
         w.endBlock(true);
         size = 8;
         return w.takeBytes();
       }},
      {"cache used before any match",
       [](size_t& size) {
         rar5test::StreamWriter w;
         w.literals("abc");
         // Written raw: symbol 258 names cache entry 0 and length slot 0 means two bytes, hence a
         // size of 3 + 2.
         w.put(258, 9);
         w.put(0, 6);
         w.endBlock(true);
         size = 5;
         return w.takeBytes();
       }},
      {"filter longer than allowed",
       [](size_t& size) {
         rar5test::StreamWriter w;
         w.filter(0, 0x400001, 1);
         w.literals("abc");
         w.endBlock(true);
         size = 3;
         return w.takeBytes();
       }},
      {"unknown filter type",
       [](size_t& size) {
         rar5test::StreamWriter w;
         // The length fits the four bytes of data, so the type is the only thing wrong.
         w.filter(0, 4, 5);
         w.literals("abcd");
         w.endBlock(true);
         size = 4;
         return w.takeBytes();
       }},
      {"filter reaching past the data",
       [](size_t& size) {
         rar5test::StreamWriter w;
         w.literals("ab");
         w.filter(0, 100, 1);
         w.literals("abcd");
         w.endBlock(true);
         size = 6;
         return w.takeBytes();
       }},
      {"last block ends before the size",
       [](size_t& size) {
         rar5test::StreamWriter w;
         w.literals("abc");
         w.endBlock(true);
         size = 4;
         return w.takeBytes();
       }},
      {"block header check byte",
       [](size_t& size) {
         rar5test::StreamWriter w;
         w.literals("abc");
         w.endBlock(true);
         size = 3;
         auto b = w.takeBytes();
         b[1] ^= 1;
         return b;
       }},
      {"block larger than the data",
       [](size_t& size) {
         rar5test::StreamWriter w;
         w.literals(pseudoRandom(300, 1));
         w.endBlock(true);
         size = 300;
         auto b = w.takeBytes();
         // The header still announces all 617 bytes of the block.
         b.erase(b.end() - 100, b.end());
         return b;
       }},
      {"first block without tables",
       [](size_t& size) {
         rar5test::StreamWriter w;
         w.literals("abc");
         w.endBlock(true, false);
         size = 3;
         return w.takeBytes();
       }},
      {"empty input", [](size_t& size) { size = 10; return std::vector<uint8_t>{}; }},
      {"over-subscribed bit-length table",
       [](size_t& size) {
         std::vector<uint8_t> b = {0xC0, 0, 30};
         b[1] = static_cast<uint8_t>(0x5A ^ b[0] ^ b[2]);
         // Each 0x11 byte holds two lengths of 1, but a prefix code has room for only two 1-bit
         // codes.
         b.resize(b.size() + 30, 0x11);  // twenty 1-bit codes
         size = 10;
         return b;
       }},
  };
  for (const Case& c : cases) {
    size_t size = 0;
    std::vector<uint8_t> packed = c.make(size);
    Rar5Decoder d;
    EXPECT_EQ(decodeOnce(d, packed, paramsFor(size)).result, DecodeResult::BadData) << c.what;
  }
}

TEST(Rar5Decoder, GarbageNeverCrashesOrHangs) {
  for (uint32_t seed = 1; seed < 200; ++seed) {
    rar5test::StreamWriter w;
    w.literals("seed");
    // A valid first block that is not the last leads the decoder on into the noise.
    w.endBlock(false);
    std::vector<uint8_t> b = w.takeBytes();
    std::string noise = pseudoRandom(2000, seed);
    b.insert(b.end(), noise.begin(), noise.end());
    for (size_t i = 0; i < 8; ++i) b[(seed * 131 + i * 977) % b.size()] ^= static_cast<uint8_t>(seed);
    Rar5Decoder d;
    Outcome o = decodeOnce(d, b, paramsFor(1 << 20));
    EXPECT_NE(o.result, DecodeResult::NoMemory);
    EXPECT_LE(o.out.size(), size_t{1} << 20);
  }
}

TEST(Rar5Decoder, ReportsMemoryStopAndReadFailures) {
  rar5test::StreamWriter w;
  w.literals(pseudoRandom(100000, 9));
  w.endBlock(true);
  std::vector<uint8_t> packed = w.takeBytes();

  Rar5Decoder small(1 << 16);
  DecodeParams huge = paramsFor(100000);
  // The entry's 100000 bytes also exceed the 64 KiB limit, so a smaller window cannot serve it.
  huge.dictionarySize = uint64_t{1} << 40;
  EXPECT_EQ(decodeOnce(small, packed, huge).result, DecodeResult::NoMemory);

  Rar5Decoder d;
  BytesSource src(packed);
  StringSink refusing(10);
  EXPECT_EQ(d.decode(src, refusing, paramsFor(100000)), DecodeResult::Stopped);

  std::vector<uint8_t> cut(packed.begin(), packed.begin() + 500);
  // Cut input with a failing source must give ReadError; without the failure, cut input is
  // BadData.
  BytesSource failing(cut, /*fail=*/true);
  StringSink sink;
  EXPECT_EQ(d.decode(failing, sink, paramsFor(100000)), DecodeResult::ReadError);
}

TEST(Rar5Decoder, SuccessorVersionUsesLargerDistancesAndDictionaries) {
  rar5test::StreamWriter w(/*largeDistances=*/true);
  w.literals(pseudoRandom(0x30000, 4));
  w.match(50, 0x23456);
  w.endBlock(false);
  std::string want = w.expected();
  // Needs distance slot 73, which the 64-slot table lacks. It lies after the declared size, so the
  // first decode never has to carry it out.
  w.match(10, uint64_t{1} << 37);  // far beyond anything written
  w.endBlock(true);
  // A dictionary far larger than the window limit: a small entry still
  // needs only a small window.
  Rar5Decoder d(uint64_t{64} << 20);
  DecodeParams p = paramsFor(want.size());
  p.dictionarySize = uint64_t{1} << 36;
  p.algorithmVersion = 70;
  std::vector<uint8_t> packed = w.takeBytes();
  Outcome o = decodeOnce(d, packed, p);
  ASSERT_EQ(o.result, DecodeResult::Ok);
  EXPECT_TRUE(o.out == want);
  // Ten more bytes make the far match part of the output, and the same stream must now fail.
  p.unpackedSize += 10;
  EXPECT_EQ(decodeOnce(d, packed, p).result, DecodeResult::BadData);
}

}  // namespace
