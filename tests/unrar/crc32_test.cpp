// CRC-32 must give exactly zlib's results whatever the length, alignment or
// the way a buffer is split across calls.
#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <vector>

#include "hash/crc32.h"

namespace {

using unrar::crc32Update;

std::vector<uint8_t> randomBytes(size_t n, uint32_t seed) {
  std::mt19937 gen(seed);
  std::vector<uint8_t> out(n);
  for (uint8_t& b : out) b = static_cast<uint8_t>(gen());
  return out;
}

uint32_t zlibCrc(uint32_t crc, const uint8_t* data, size_t n) {
  return static_cast<uint32_t>(::crc32(crc, data, static_cast<uInt>(n)));
}

TEST(Crc32, EmptyBufferLeavesTheCrcAsItIs) {
  for (const uint32_t crc : {0u, 0xCBF43926u, 0xFFFFFFFFu}) {
    EXPECT_EQ(crc32Update(crc, nullptr, 0), crc);
    EXPECT_EQ(crc32Update(crc, reinterpret_cast<const uint8_t*>("x"), 0), crc);
  }
  const char check[] = "123456789";
  EXPECT_EQ(crc32Update(0, reinterpret_cast<const uint8_t*>(check), 9), 0xCBF43926u);
}

TEST(Crc32, MatchesZlibForEveryLengthAndAlignment) {
  const std::vector<uint8_t> data = randomBytes(2048 + 16, 1);
  for (size_t align = 0; align < 16; ++align) {
    for (size_t n = 0; n <= 2048; ++n) {
      const uint8_t* p = data.data() + align;
      ASSERT_EQ(crc32Update(0, p, n), zlibCrc(0, p, n)) << "length " << n << " offset " << align;
      // A running CRC carried in from earlier data must be continued too.
      ASSERT_EQ(crc32Update(0x9E3779B9u, p, n), zlibCrc(0x9E3779B9u, p, n)) << "length " << n << " offset " << align;
    }
  }
}

TEST(Crc32, MatchesZlibOnLargeBuffers) {
  const std::vector<uint8_t> data = randomBytes((16u << 20) + 77, 2);
  for (const size_t n : {size_t{65536}, size_t{65536 + 13}, size_t{1} << 20, (size_t{1} << 20) + 61, data.size()})
    EXPECT_EQ(crc32Update(0, data.data(), n), zlibCrc(0, data.data(), n)) << "length " << n;
  // Uniform contents: long runs of zeros and of ones.
  for (const uint8_t fill : {uint8_t{0x00}, uint8_t{0xFF}}) {
    const std::vector<uint8_t> same(1u << 20, fill);
    EXPECT_EQ(crc32Update(0, same.data(), same.size()), zlibCrc(0, same.data(), same.size())) << int{fill};
  }
}

TEST(Crc32, SplitUpdatesEqualOneUpdate) {
  const std::vector<uint8_t> data = randomBytes(300000, 3);
  const uint32_t whole = zlibCrc(0, data.data(), data.size());
  std::mt19937 gen(4);
  for (int round = 0; round < 200; ++round) {
    // Pieces from a byte up to tens of kilobytes, so both short and folded
    // pieces meet at every kind of boundary.
    std::uniform_int_distribution<size_t> piece(0, round % 2 ? 100 : 40000);
    uint32_t crc = 0;
    for (size_t at = 0; at < data.size();) {
      const size_t n = std::min(piece(gen), data.size() - at);
      crc = crc32Update(crc, data.data() + at, n);
      at += n;
    }
    ASSERT_EQ(crc, whole) << "round " << round;
  }
}

}  // namespace
