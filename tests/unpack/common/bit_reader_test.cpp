/*
 * Checks the bit reader against a source held in memory: bit order, refills from tiny chunks, and
 * what is reported at the end of input. The ChunkSource's chunk size and failure flag decide what
 * the reader meets after start.
 */
#include "unpack/common/bit_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Hands out its bytes in chunks of a fixed size, to exercise refills.
class ChunkSource : public unrar::ByteSource {
 public:
  ChunkSource(std::vector<uint8_t> data, size_t chunk, bool failAtEnd = false)
      : data_(std::move(data)), chunk_(chunk), failAtEnd_(failAtEnd) {}
  size_t read(uint8_t* buf, size_t n) override {
    size_t give = std::min({n, chunk_, data_.size() - at_});
    std::copy_n(data_.data() + at_, give, buf);
    at_ += give;
    return give;
  }
  // Failure shows only once every byte has been handed out.
  bool failed() const override { return failAtEnd_ && at_ == data_.size(); }

 private:
  std::vector<uint8_t> data_;
  size_t chunk_;
  size_t at_ = 0;
  bool failAtEnd_;
};

TEST(BitReader, ReadsMostSignificantBitFirst) {
  ChunkSource src({0xA5, 0x3C, 0xFF, 0x01}, 64);
  unrar::BitReader in;
  in.start(src);
  ASSERT_TRUE(in.ensure(4));
  EXPECT_EQ(in.bits(1), 1u);
  EXPECT_EQ(in.bits(3), 0x2u);
  EXPECT_EQ(in.bits(8), 0x53u);
  // The peek consumes nothing, so the 20-bit read below begins with the same 0xC.
  EXPECT_EQ(in.peek(4), 0xCu);
  EXPECT_EQ(in.bits(20), 0xCFF01u);
  EXPECT_EQ(in.position(), 32u);
  EXPECT_FALSE(in.overrun());
  EXPECT_EQ(in.bits(8), 0u);  // zero padding past the data
  EXPECT_TRUE(in.overrun());
}

TEST(BitReader, RefillsAcrossSmallChunksKeepingPositions) {
  std::vector<uint8_t> data(5000);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7 + 3);
  ChunkSource src(data, 3);
  unrar::BitReader in(64);
  in.start(src);
  in.skip(4);
  for (size_t i = 0; i + 1 < data.size(); ++i) {
    ASSERT_TRUE(in.ensure(8));
    // Starting four bits in, each value joins the low half of one byte to the high half of the
    // next: 0x03 and 0x0A give 0x30.
    uint32_t want = ((data[i] & 0x0F) << 4) | (data[i + 1] >> 4);
    ASSERT_EQ(in.bits(8), want) << "byte " << i;
  }
  EXPECT_EQ(in.position(), (data.size() - 1) * 8 + 4);
  in.alignToByte();
  EXPECT_TRUE(in.exhausted() || in.position() == data.size() * 8);
}

TEST(BitReader, ReportsSourceFailure) {
  ChunkSource src({1, 2, 3}, 2, /*failAtEnd=*/true);
  unrar::BitReader in(64);
  in.start(src);
  // Three bytes cannot cover eight and the source has failed; in the test above, ensure stays true
  // near the plain end of the data.
  EXPECT_FALSE(in.ensure(8));
  EXPECT_TRUE(in.sourceFailed());
}

}  // namespace
