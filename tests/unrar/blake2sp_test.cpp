// BLAKE2sp must give the published digests, and every kernel must agree
// with a one-shot reference built leaf by leaf whatever the length,
// alignment, key or the way the input is split across calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "hash/blake2sp.h"

namespace {

using unrar::Blake2Digest;
using unrar::Blake2sp;
using unrar::Blake2spKernel;
namespace detail = unrar::blake2sp_detail;

std::vector<uint8_t> randomBytes(size_t n, uint32_t seed) {
  std::mt19937 gen(seed);
  std::vector<uint8_t> out(n);
  for (uint8_t& b : out) b = static_cast<uint8_t>(gen());
  return out;
}

std::vector<Blake2spKernel> availableKernels() {
  std::vector<Blake2spKernel> out;
  for (const auto k : {Blake2spKernel::Plain, Blake2spKernel::Sse41, Blake2spKernel::Avx2})
    if (unrar::blake2spKernelAvailable(k)) out.push_back(k);
  return out;
}

std::string name(Blake2spKernel k) {
  switch (k) {
    case Blake2spKernel::Plain: return "plain";
    case Blake2spKernel::Sse41: return "sse4.1";
    case Blake2spKernel::Avx2: return "avx2";
  }
  return "?";
}

std::string hex(const Blake2Digest& d) {
  static const char digits[] = "0123456789abcdef";
  std::string s;
  for (const uint8_t b : d) {
    s += digits[b >> 4];
    s += digits[b & 15];
  }
  return s;
}

Blake2Digest hashWith(Blake2spKernel kernel, const uint8_t* data, size_t n, std::span<const uint8_t> key = {}) {
  Blake2sp h(key, kernel);
  h.update(data, n);
  return h.finish();
}

// One BLAKE2s chain over a whole message with the tree parameters of a
// BLAKE2sp node, the last block padded with zeros.
Blake2Digest blake2sNode(const std::vector<uint8_t>& message, size_t keyBytes, uint32_t offset, uint32_t depth,
                         bool lastNode) {
  uint32_t h[8];
  const uint32_t params[8] = {32u | (uint32_t(keyBytes) << 8) | (8u << 16) | (2u << 24), 0, offset,
                              (depth << 16) | (32u << 24), 0, 0, 0, 0};
  for (size_t w = 0; w < 8; ++w) h[w] = detail::kIv[w] ^ params[w];
  const size_t blocks = std::max<size_t>(1, (message.size() + 63) / 64);
  for (size_t b = 0; b < blocks; ++b) {
    uint8_t block[64] = {};
    const size_t start = b * 64;
    if (start < message.size()) std::memcpy(block, message.data() + start, std::min<size_t>(64, message.size() - start));
    const bool last = b + 1 == blocks;
    detail::compressOne(h, block, std::min(message.size(), start + 64), last, last && lastNode);
  }
  Blake2Digest out;
  std::memcpy(out.data(), h, out.size());  // x86-64 is little-endian, as the digest is
  return out;
}

// BLAKE2sp straight from its definition: leaf i hashes the key block (if
// any) and then blocks i, i + 8, i + 16, ...; the root hashes the digests.
Blake2Digest reference(const uint8_t* data, size_t n, std::span<const uint8_t> key = {}) {
  std::vector<uint8_t> rootMessage;
  for (uint32_t leaf = 0; leaf < 8; ++leaf) {
    std::vector<uint8_t> message;
    if (!key.empty()) {
      message.assign(key.begin(), key.end());
      message.resize(64, 0);
    }
    for (size_t start = leaf * 64; start < n; start += 512)
      message.insert(message.end(), data + start, data + std::min(n, start + 64));
    const Blake2Digest d = blake2sNode(message, key.size(), leaf, 0, leaf == 7);
    rootMessage.insert(rootMessage.end(), d.begin(), d.end());
  }
  return blake2sNode(rootMessage, key.size(), 0, 1, true);
}

TEST(Blake2sp, GivesThePublishedDigests) {
  // Keyed digests from the published test set (key 00..1f, message
  // 00 01 02 ... of the given length), and unkeyed ones.
  struct Case {
    size_t length;
    bool keyed;
    const char* digest;
  };
  const Case cases[] = {
      {0, true, "715cb13895aeb678f6124160bff21465b30f4f6874193fc851b4621043f09cc6"},
      {1, true, "40578ffa52bf51ae1866f4284d3a157fc1bcd36ac13cbdcb0377e4d0cd0b6603"},
      {2, true, "67e3097545bad7e852d74d4eb548eca7c219c202a7d088db0efeac0eac304249"},
      {63, true, "e85594700e3922a1e8e41eb8b064e7ac6d949d13b5a34523e5a6beac03c8ab29"},
      {64, true, "1d3701a5661bd31ab20562bd07b74dd19ac8f3524b73ce7bc996b788afd2f317"},
      {65, true, "874e1938033d7d383597a2a65f58b554e41106f6d1d50e9ba0eb685f6b6da071"},
      {255, true, "0c8a36597d7461c63a94732821c941856c668376606c86a52de0ee4104c615db"},
      {0, false, "dd0e891776933f43c7d032b08a917e25741f8aa9a12c12e1cac8801500f2ca4f"},
  };
  uint8_t key[32], message[256];
  for (size_t i = 0; i < sizeof key; ++i) key[i] = static_cast<uint8_t>(i);
  for (size_t i = 0; i < sizeof message; ++i) message[i] = static_cast<uint8_t>(i);
  for (const Blake2spKernel kernel : availableKernels()) {
    for (const Case& c : cases) {
      const std::span<const uint8_t> k = c.keyed ? std::span<const uint8_t>(key) : std::span<const uint8_t>();
      EXPECT_EQ(hex(hashWith(kernel, message, c.length, k)), c.digest)
          << name(kernel) << " length " << c.length << (c.keyed ? " keyed" : "");
    }
    const uint8_t abc[] = {'a', 'b', 'c'};
    EXPECT_EQ(hex(hashWith(kernel, abc, 3)), "70f75b58f1fecab821db43c88ad84edde5a52600616cd22517b7bb14d440a7d5")
        << name(kernel);
  }
  EXPECT_EQ(hex(reference(message, 255, key)), cases[6].digest);
}

TEST(Blake2sp, EveryKernelMatchesTheReferenceForEveryLengthAndAlignment) {
  // Lengths up to a little past three stripes cover every way the leaves
  // can end: some empty, some one block short, across the held stripes.
  const std::vector<uint8_t> data = randomBytes(1700 + 32, 1);
  const std::vector<uint8_t> key = randomBytes(17, 2);
  for (size_t n = 0; n <= 1700; ++n) {
    const Blake2Digest plain = reference(data.data(), n);
    const Blake2Digest keyed = reference(data.data(), n, key);
    for (const Blake2spKernel kernel : availableKernels()) {
      for (const size_t align : {size_t{0}, size_t{1}, size_t{4}, size_t{31}}) {
        // The same bytes at another address.
        std::vector<uint8_t> moved(n + align);
        std::copy_n(data.begin(), n, moved.begin() + align);
        ASSERT_EQ(hashWith(kernel, moved.data() + align, n), plain) << name(kernel) << " length " << n << " offset "
                                                                    << align;
      }
      ASSERT_EQ(hashWith(kernel, data.data(), n, key), keyed) << name(kernel) << " keyed length " << n;
    }
  }
}

TEST(Blake2sp, EveryKernelMatchesTheReferenceOnLargeBuffers) {
  const std::vector<uint8_t> data = randomBytes((4u << 20) + 77, 3);
  for (const size_t n : {size_t{65536}, size_t{65536 + 13}, size_t{1} << 20, data.size()}) {
    const Blake2Digest expected = reference(data.data(), n);
    for (const Blake2spKernel kernel : availableKernels())
      EXPECT_EQ(hashWith(kernel, data.data(), n), expected) << name(kernel) << " length " << n;
  }
}

TEST(Blake2sp, SplitUpdatesEqualOneUpdate) {
  const std::vector<uint8_t> data = randomBytes(300000, 4);
  const Blake2Digest whole = reference(data.data(), data.size());
  // Piece sizes that land on and beside the stripe and held-back limits,
  // then random ones (empty pieces included).
  const std::vector<std::vector<size_t>> patterns = {{1}, {511, 1, 512}, {512}, {1024}, {1025}, {513, 7}, {64, 0}};
  for (const Blake2spKernel kernel : availableKernels()) {
    for (const auto& pattern : patterns) {
      Blake2sp h({}, kernel);
      size_t done = 0;
      for (size_t i = 0; done < data.size(); ++i) {
        const size_t piece = std::min(pattern[i % pattern.size()], data.size() - done);
        h.update(data.data() + done, piece);
        done += piece;
      }
      EXPECT_EQ(h.finish(), whole) << name(kernel) << " first piece " << pattern[0];
    }
    std::mt19937 gen(5);
    for (int round = 0; round < 20; ++round) {
      Blake2sp h({}, kernel);
      for (size_t done = 0; done < data.size();) {
        const size_t piece = std::min<size_t>(gen() % 3000, data.size() - done);
        h.update(data.data() + done, piece);
        done += piece;
      }
      ASSERT_EQ(h.finish(), whole) << name(kernel) << " random round " << round;
    }
  }
}

TEST(Blake2sp, KernelsCarryTheBlockCounterPastFourGigabytesPerLeaf) {
  // A leaf passes 2^32 bytes only in entries over 32 GiB, too long to hash
  // here; so the kernels are driven directly from just below that point and
  // checked leaf by leaf against single-chain compressions.
  const std::vector<uint8_t> data = randomBytes(3 * detail::kStripeBytes, 6);
  const uint64_t fedBefore = (uint64_t{1} << 32) - 2 * detail::kBlockBytes;
  detail::LeafStates start;
  const std::vector<uint8_t> chains = randomBytes(sizeof start.words, 7);
  std::memcpy(start.words, chains.data(), sizeof start.words);

  // Expected: each leaf on its own, three non-final blocks, then a final
  // one reusing the first stripe with per-leaf counters in both halves.
  detail::LaneCounters last{};
  uint32_t expected[detail::kLeaves][8];
  for (size_t leaf = 0; leaf < detail::kLeaves; ++leaf) {
    uint32_t* h = expected[leaf];
    for (size_t w = 0; w < 8; ++w) h[w] = start.words[w * detail::kLeaves + leaf];
    for (size_t s = 0; s < 3; ++s)
      detail::compressOne(h, data.data() + s * detail::kStripeBytes + leaf * detail::kBlockBytes,
                          fedBefore + (s + 1) * detail::kBlockBytes, false, false);
    const uint64_t count = (uint64_t{leaf} << 33) + 0xFFFFFFF0u + leaf;
    last.countLow[leaf] = static_cast<uint32_t>(count);
    last.countHigh[leaf] = static_cast<uint32_t>(count >> 32);
    last.lastBlock[leaf] = leaf % 2 ? ~0u : 0u;
    last.lastNode[leaf] = leaf == 7 ? ~0u : 0u;
    detail::compressOne(h, data.data() + leaf * detail::kBlockBytes, count, leaf % 2, leaf == 7);
  }

  for (const Blake2spKernel kernel : availableKernels()) {
    const detail::Kernel* k = kernel == Blake2spKernel::Avx2    ? detail::kAvx2Kernel
                              : kernel == Blake2spKernel::Sse41 ? detail::kSse41Kernel
                                                                : &detail::kPlainKernel;
    detail::LeafStates states = start;
    k->stripes(states, data.data(), 3, fedBefore);
    k->lanes(states, data.data(), last);
    for (size_t leaf = 0; leaf < detail::kLeaves; ++leaf)
      for (size_t w = 0; w < 8; ++w)
        ASSERT_EQ(states.words[w * detail::kLeaves + leaf], expected[leaf][w])
            << name(kernel) << " leaf " << leaf << " word " << w;
  }
}

}  // namespace
