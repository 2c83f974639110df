// The multimedia mode of algorithm versions 20 and 26: each channel's bytes
// are predicted by an adaptive linear filter over the previous deltas and
// the neighbouring channel, and the stream carries the prediction errors.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace unrar::rar3 {

class Rar2AudioPredictor {
 public:
  static constexpr unsigned kMaxChannels = 4;

  void reset() { *this = Rar2AudioPredictor(); }

  // Turns one coded error into the output byte of `channel`.
  uint8_t decode(unsigned channel, unsigned delta) {
    Channel& v = channels_[channel];
    ++v.byteCount;
    v.d4 = v.d3;
    v.d3 = v.d2;
    v.d2 = v.lastDelta - v.d1;
    v.d1 = v.lastDelta;
    int predicted = 8 * v.lastChar + v.k[0] * v.d1 + v.k[1] * v.d2 + v.k[2] * v.d3 + v.k[3] * v.d4 +
                    v.k[4] * channelDelta_;
    predicted = (predicted >> 3) & 0xff;
    const unsigned ch = unsigned(predicted) - delta;
    const int d = int(int8_t(uint8_t(delta))) * 8;
    const int neighbours[5] = {v.d1, v.d2, v.d3, v.d4, channelDelta_};
    v.dif[0] += unsigned(std::abs(d));
    for (unsigned i = 0; i < 5; ++i) {
      v.dif[1 + 2 * i] += unsigned(std::abs(d - neighbours[i]));
      v.dif[2 + 2 * i] += unsigned(std::abs(d + neighbours[i]));
    }
    channelDelta_ = v.lastDelta = int(int8_t(uint8_t(ch - unsigned(v.lastChar))));
    v.lastChar = int(ch & 0xff);
    if ((v.byteCount & 0x1f) == 0) adapt(v);
    return uint8_t(ch);
  }

 private:
  struct Channel {
    int k[5] = {};
    int d1 = 0, d2 = 0, d3 = 0, d4 = 0;
    int lastDelta = 0;
    unsigned dif[11] = {};
    unsigned byteCount = 0;
    int lastChar = 0;
  };

  // Every 32 bytes the coefficient whose change would have given the smallest
  // error so far moves one step.
  static void adapt(Channel& v) {
    unsigned minDif = v.dif[0], best = 0;
    v.dif[0] = 0;
    for (unsigned i = 1; i < 11; ++i) {
      if (v.dif[i] < minDif) {
        minDif = v.dif[i];
        best = i;
      }
      v.dif[i] = 0;
    }
    if (best == 0) return;
    int& k = v.k[(best - 1) / 2];
    if (best & 1) {
      if (k >= -16) --k;
    } else if (k < 16) {
      ++k;
    }
  }

  Channel channels_[kMaxChannels];
  int channelDelta_ = 0;
};

}  // namespace unrar::rar3
