// Decoder of algorithm versions 29 and 36: LZ blocks with four prefix codes,
// PPMd blocks, and the standard filters, all sharing one window that solid
// entries continue.
#pragma once

#include <cstdint>

#include "unpack/decoder.h"
#include "unpack/common/bit_reader.h"
#include "unpack/common/huffman.h"
#include "unpack/rar3/filter_queue.h"
#include "unpack/rar3/lz_tables.h"
#include "unpack/rar3/output_window.h"
#include "unpack/rar3/ppmd_model.h"

namespace unrar::rar3 {

class Rar3Decoder final : public Decoder {
 public:
  Rar3Decoder() {}  // not = default: make_unique would zero the whole object first
  DecodeResult decode(ByteSource& src, ByteSink& sink, const DecodeParams& params) override;

 private:
  enum class Step { Continue, EndOfEntry, BadData, NoMemory };
  // Packed bytes read ahead at a time.
  static constexpr size_t kInputChunk = 1 << 14;

  void resetState();
  Step readTables();
  // Decodes LZ symbols until a block end, a filter, an error, the end of the
  // loaded input or enough output for a write-out.
  Step readLzRun();
  Step readPpmSymbol();
  Step readEndOfBlock();
  void readEndMark();
  Step readFilterFromBits();
  Step readFilterFromPpm();
  Step addFilter(uint8_t flags, const std::vector<uint8_t>& record);
  Step copyMatch(uint32_t length, uint32_t distance) {
    return window_.copy(length, distance) ? Step::Continue : Step::BadData;
  }

  BitReader in_{kInputChunk};
  OutputWindow window_;
  FilterQueue filters_;
  PpmdModel ppm_;
  HuffmanTable mainCode_, distanceCode_, lowDistanceCode_, repeatCode_;
  uint8_t lastLengths_[kTableSize] = {};
  uint32_t oldDist_[4] = {};
  uint32_t lastDist_ = 0, lastLength_ = 0;
  uint32_t prevLowDist_ = 0;
  unsigned lowDistRepeats_ = 0;
  int ppmEscape_ = 2;
  // Largest PPMd model a block may ask for in this entry: what the caller's
  // memory ceiling leaves beside the window.
  uint32_t modelCeilingMB_ = PpmdModel::kMaxMemoryMB;
  bool tablesRead_ = false;
  bool ppmBlock_ = false;
  uint64_t limit_ = 0;  // bytes the current entry must produce
};

}  // namespace unrar::rar3
