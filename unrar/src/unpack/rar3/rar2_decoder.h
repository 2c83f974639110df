// Decoder of algorithm versions 20 and 26: LZ blocks with three prefix codes
// and a four-entry distance cache, or multimedia blocks of up to four audio
// channels. The stream has no end marker; the entry's size ends it.
#pragma once

#include <cstdint>

#include "unpack/common/audio_predictor.h"
#include "unpack/common/bit_reader.h"
#include "unpack/common/huffman.h"
#include "unpack/decoder.h"
#include "unpack/rar3/output_window.h"

namespace unrar::rar3 {

class Rar2Decoder final : public Decoder {
 public:
  Rar2Decoder() {}  // not = default: make_unique would zero the whole object first
  DecodeResult decode(ByteSource& src, ByteSink& sink, const DecodeParams& params) override;

  static constexpr unsigned kMainSymbols = 298;
  static constexpr unsigned kDistanceSymbols = 48;
  static constexpr unsigned kRepeatSymbols = 28;
  static constexpr unsigned kAudioSymbols = 257;

 private:
  enum class Step { Continue, BadData };
  static constexpr size_t kInputChunk = 1 << 14;

  void resetState();
  Step readTables();
  Step readLzSymbol();
  Step readAudioSymbol();
  Step copyMatch(uint32_t length, uint32_t distance);
  void readTrailingTables(uint64_t bytesLeft);

  BitReader in_{kInputChunk};
  OutputWindow window_;
  HuffmanTable mainCode_, distanceCode_, repeatCode_;
  static constexpr unsigned kMaxAudioChannels = 4;
  HuffmanTable audioCode_[kMaxAudioChannels];
  AudioPredictor audio_[kMaxAudioChannels];
  int audioNeighbour_ = 0;  // the last delta of the channel decoded before
  uint8_t lastLengths_[kAudioSymbols * kMaxAudioChannels] = {};
  uint32_t oldDist_[4] = {};
  unsigned oldDistPos_ = 0;
  uint32_t lastDist_ = 0, lastLength_ = 0;
  unsigned channels_ = 1, channel_ = 0;
  bool audioBlock_ = false;
  bool tablesRead_ = false;
};

}  // namespace unrar::rar3
