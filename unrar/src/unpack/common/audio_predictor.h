// Adaptive linear prediction of 8-bit sound samples, one predictor per
// channel. The stream carries each sample's prediction error; the prediction
// weighs the last deltas of the channel (and, where the format says so, the
// neighbouring channel's last delta). Every 32 samples the weight whose
// change would have given the smallest error so far moves one step.
//
// The older family's audio filter weighs three deltas; the multimedia blocks
// of versions 20 and 26 weigh four and the neighbour's.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace unrar {

class AudioPredictor {
 public:
  static constexpr unsigned kMaxTerms = 5;

  // `terms`: how many of the deltas d1..d4 and the neighbour's delta are
  // weighed (3 or 5). `adaptAfterFirst`: the weights also move right after
  // the very first sample (the filter counts samples from 0, the multimedia
  // blocks from 1).
  explicit AudioPredictor(unsigned terms = kMaxTerms, bool adaptAfterFirst = false)
      : terms_(terms), count_(adaptAfterFirst ? ~0u : 0u) {}

  // Turns the coded error `delta` (a byte) into the channel's next sample.
  // `neighbour` is the neighbouring channel's last delta (unused with fewer
  // than five terms).
  uint8_t decode(unsigned delta, int neighbour) {
    ++count_;
    d_[3] = d_[2];
    d_[2] = d_[1];
    d_[1] = lastDelta_ - d_[0];
    d_[0] = lastDelta_;
    d_[4] = neighbour;
    int predicted = 8 * lastSample_;
    for (unsigned i = 0; i < terms_; ++i) predicted += k_[i] * d_[i];
    predicted = (predicted >> 3) & 0xff;
    const unsigned sample = unsigned(predicted) - delta;
    const int d = int(int8_t(uint8_t(delta))) * 8;
    dif_[0] += unsigned(std::abs(d));
    for (unsigned i = 0; i < terms_; ++i) {
      dif_[1 + 2 * i] += unsigned(std::abs(d - d_[i]));
      dif_[2 + 2 * i] += unsigned(std::abs(d + d_[i]));
    }
    lastDelta_ = int(int8_t(uint8_t(sample - unsigned(lastSample_))));
    lastSample_ = int(sample & 0xff);
    if ((count_ & 0x1f) == 0) adapt();
    return uint8_t(sample);
  }

  // The delta between the last two samples (the next channel's neighbour).
  int lastDelta() const { return lastDelta_; }

 private:
  void adapt() {
    unsigned minDif = dif_[0], best = 0;
    dif_[0] = 0;
    for (unsigned i = 1; i <= 2 * terms_; ++i) {
      if (dif_[i] < minDif) {
        minDif = dif_[i];
        best = i;
      }
      dif_[i] = 0;
    }
    if (best == 0) return;
    int& k = k_[(best - 1) / 2];
    if (best & 1) {
      if (k >= -16) --k;
    } else if (k < 16) {
      ++k;
    }
  }

  unsigned terms_;              // weights in use: 3 or 5
  unsigned count_;              // samples decoded; the weights adapt at multiples of 32
  int k_[kMaxTerms] = {};       // the weights, each within -17..16
  int d_[kMaxTerms] = {};       // d1..d4 (the channel's last deltas) and the neighbour's
  int lastDelta_ = 0;           // difference of the last two samples
  int lastSample_ = 0;          // the last sample, the prediction's base
  unsigned dif_[2 * kMaxTerms + 1] = {};  // error sums of each weight moved up or down
};

}  // namespace unrar
