// Decoder of algorithm version 15: adaptive codes whose symbol ranks move as
// symbols are used, short and long matches chosen by a flag byte stream, and
// a literal-only mode. The entry's size ends the stream.
#pragma once

#include <cstdint>

#include "unpack/common/bit_reader.h"
#include "unpack/decoder.h"
#include "unpack/rar3/output_window.h"

namespace unrar::rar3 {

struct FixedCode;

class Rar15Decoder final : public Decoder {
 public:
  Rar15Decoder() {}  // not = default: make_unique would zero the whole object first
  DecodeResult decode(ByteSource& src, ByteSink& sink, const DecodeParams& params) override;

 private:
  static constexpr size_t kInputChunk = 1 << 14;

  void resetState();
  void initRanks();
  uint32_t decodeNumber(const FixedCode& code);
  bool shortMatch();
  bool longMatch();
  bool literalOrRun();
  void readFlags();
  bool copy(uint32_t distance, uint32_t length);
  void rememberMatch(uint32_t distance, uint32_t length);

  BitReader in_{kInputChunk};
  OutputWindow window_;
  // Symbols ordered by rank (high byte) with a use counter (low byte), and
  // for each counter value the next rank to hand out.
  uint16_t chSet_[256], chSetA_[256], chSetB_[256], chSetC_[256];
  uint8_t nToPl_[256], nToPlB_[256], nToPlC_[256];
  unsigned avrPlc_ = 0, avrPlcB_ = 0, avrLn1_ = 0, avrLn2_ = 0, avrLn3_ = 0;
  unsigned buf60_ = 0, numHuf_ = 0, maxDist3_ = 0, nhfb_ = 0, nlzb_ = 0;
  unsigned flagBuf_ = 0, lCount_ = 0;
  int flagsCnt_ = 0;
  bool stMode_ = false;
  uint32_t oldDist_[4] = {};
  unsigned oldDistPos_ = 0;
  uint32_t lastDist_ = 0, lastLength_ = 0;
};

}  // namespace unrar::rar3

namespace unrar {
// The version-15 decoder, named like the other families' factories; the
// version switch in makeDecoder() does not route version 15 to it yet.
std::unique_ptr<Decoder> makeRar15Decoder();
}  // namespace unrar
