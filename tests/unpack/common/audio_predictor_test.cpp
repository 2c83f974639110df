// The audio predictor on long runs of sample errors, in the layout of the
// multimedia blocks (five weights, each channel's neighbour is the channel
// decoded before it). The checksums were taken from the decoder before the
// predictor was shared, so a change in rounding, in the adaptation steps or
// in their timing shows here; the corpus covers the filter's three-weight form.
#include "unpack/common/audio_predictor.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <vector>

namespace {

uint32_t decodeChecksum(unsigned channels) {
  std::mt19937 rng(20);
  std::vector<uint8_t> out;
  unrar::AudioPredictor predictors[4];
  int neighbour = 0;
  for (unsigned i = 0; i < 4096; ++i) {
    const auto delta = static_cast<uint8_t>(static_cast<int>(rng() % 33) - 16);
    unrar::AudioPredictor& p = predictors[i % channels];
    out.push_back(p.decode(delta, neighbour));
    neighbour = p.lastDelta();
  }
  return static_cast<uint32_t>(crc32(0, out.data(), static_cast<uInt>(out.size())));
}

TEST(AudioPredictor, MultimediaLayoutDecodesAsBefore) {
  EXPECT_EQ(decodeChecksum(1), 0xd397a63du);
  EXPECT_EQ(decodeChecksum(4), 0x3b8dfef9u);
}

TEST(AudioPredictor, WeightsAdaptAfterTheFirstSampleOnlyWhenAsked) {
  // A run of equal errors: the weights move after 32 samples (or after the
  // first one too), which changes the samples that follow.
  auto run = [](bool adaptAfterFirst) {
    unrar::AudioPredictor p(3, adaptAfterFirst);
    std::vector<uint8_t> out;
    for (int i = 0; i < 40; ++i) out.push_back(p.decode(i < 2 ? 0xF0 : 0x02, 0));
    return out;
  };
  const auto late = run(false), early = run(true);
  EXPECT_EQ(std::vector<uint8_t>(late.begin(), late.begin() + 2), std::vector<uint8_t>(early.begin(), early.begin() + 2));
  EXPECT_NE(late, early);
}

}  // namespace
