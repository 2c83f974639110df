/*
 * Builds Huffman tables from lists of code lengths and checks which symbols they decode and which
 * lists they refuse. A symbol is an index in the list, and length 0 gives it no code. The codes
 * worked out by hand go through pack and VectorSource into a BitReader, from which the table
 * decodes.
 */
#include "unpack/common/huffman.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class VectorSource : public unrar::ByteSource {
 public:
  explicit VectorSource(std::vector<uint8_t> d) : data_(std::move(d)) {}
  size_t read(uint8_t* buf, size_t n) override {
    size_t give = std::min(n, data_.size() - at_);
    std::copy_n(data_.data() + at_, give, buf);
    at_ += give;
    return give;
  }

 private:
  std::vector<uint8_t> data_;
  size_t at_ = 0;
};

// Packs (code, length) pairs most significant bit first.
std::vector<uint8_t> pack(const std::vector<std::pair<uint32_t, unsigned>>& codes) {
  std::vector<uint8_t> out;
  uint64_t acc = 0;
  unsigned n = 0;
  for (auto [code, len] : codes) {
    // Bits already written stay in the upper part of acc until the cast to a byte drops them; at
    // most 7 bits are pending between codes.
    acc = (acc << len) | code;
    n += len;
    while (n >= 8) {
      out.push_back(static_cast<uint8_t>(acc >> (n - 8)));
      n -= 8;
    }
  }
  if (n) out.push_back(static_cast<uint8_t>(acc << (8 - n)));
  return out;
}

TEST(HuffmanTable, DecodesCanonicalCodesShortAndLong) {
  // Lengths: A=2 B=1 C=3 D=3 ... plus symbols needing the slow path (13 bits).
  // Canonical: B=0, A=10, C=110, D=1110 (len 4)... built below from lengths.
  std::vector<uint8_t> lengths(300, 0);
  lengths[65] = 2;   // 10
  lengths[66] = 1;   // 0
  lengths[67] = 3;   // 110
  lengths[299] = 4;  // 1110
  // After 1110 the next free prefix is 1111; extended to 13 bits it gives 0x1E00, and symbol 7
  // takes the following code.
  lengths[5] = 13;   // 1111000000000
  lengths[7] = 13;   // 1111000000001
  unrar::HuffmanTable t;
  ASSERT_TRUE(t.build(lengths.data(), lengths.size()));
  VectorSource src(pack({{0, 1}, {2, 2}, {6, 3}, {14, 4}, {0x1E00, 13}, {0x1E01, 13}, {0x1FFF, 13}}));
  unrar::BitReader in;
  in.start(src);
  in.ensure(16);
  for (uint32_t want : {66u, 65u, 67u, 299u, 5u, 7u}) EXPECT_EQ(t.decode(in), want);
  // A code that no symbol owns (the set is incomplete).
  EXPECT_EQ(t.decode(in), unrar::HuffmanTable::kInvalid);
}

TEST(HuffmanTable, RejectsOverSubscribedAndTooLongLengths) {
  const uint8_t over[] = {1, 1, 1};
  const uint8_t tooLong[] = {16, 1};
  unrar::HuffmanTable t;
  // Three 1-bit codes claim 3/2 of the code space. The second list does not overfill it, so the
  // length 16 alone is refused.
  EXPECT_FALSE(t.build(over, 3));
  EXPECT_FALSE(t.build(tooLong, 2));
  const uint8_t complete[] = {1, 2, 2};
  EXPECT_TRUE(t.build(complete, 3));
}

TEST(HuffmanTable, EmptyTableDecodesNothing) {
  const uint8_t none[4] = {};
  unrar::HuffmanTable t;
  ASSERT_TRUE(t.build(none, 4));
  VectorSource src({0x00, 0x00, 0x00});
  unrar::BitReader in;
  in.start(src);
  in.ensure(3);
  EXPECT_EQ(t.decode(in), unrar::HuffmanTable::kInvalid);
}

}  // namespace
