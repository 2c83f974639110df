// LZ decoder of the newer format family (algorithm versions 50 and 70).
//
// The packed data is a run of blocks. Each starts byte-aligned with a flags
// byte (size-field width, valid bits in the last byte, table-present and
// last-block bits), a check byte and the block size; a block may bring new
// Huffman tables, then holds tokens: literals, new matches, matches reusing
// one of the four last distances, a repeat of the last match, and filter
// records. Window, tables and distance cache carry over to the next entry of
// a solid archive.
#pragma once

#include <deque>
#include <vector>

#include "unpack/common/bit_reader.h"
#include "unpack/common/entry_output.h"
#include "unpack/common/lz_window.h"
#include "unpack/decoder.h"
#include "unpack/rar5/rar5_filters.h"
#include "unpack/rar5/rar5_tables.h"

namespace unrar::rar5 {

class Rar5Decoder final : public Decoder {
 public:
  // `windowLimit` caps the window allocation; entries needing more fail with
  // DecodeResult::NoMemory.
  explicit Rar5Decoder(uint64_t windowLimit = defaultWindowLimit());

  DecodeResult decode(ByteSource& src, ByteSink& sink, const DecodeParams& params) override;

  // Four GiB (the base version's largest dictionary), or half the machine's
  // memory when that is more, for the successor's larger dictionaries.
  static uint64_t defaultWindowLimit();

 private:
  struct Block {
    uint64_t endBit = 0;  // entry bit position just past the block's data
    bool last = false;
  };

  DecodeResult run();
  DecodeResult readBlockHeader();
  // Decodes tokens until the window reaches `stopAt`, the input reaches
  // `blockEnd` (an entry bit position) or the loaded input runs low.
  DecodeResult decodeTokens(uint64_t stopAt, uint64_t blockEnd);
  bool readFilter(BitCursor& in, uint64_t pos);
  DecodeResult flushUpTo(uint64_t upTo);

  const uint64_t windowLimit_;
  BitReader in_;
  LzWindow window_;
  Tables tables_;
  bool tablesRead_ = false;
  bool started_ = false;  // a previous entry left state a solid entry may use
  uint64_t rep_[4] = {};
  uint32_t lastLength_ = 0;
  unsigned distSymbols_ = kDistSymbolsBase;

  // Per entry.
  EntryOutput output_;
  Block block_;
  uint64_t entryStart_ = 0;
  uint64_t entryEnd_ = 0;
  bool sizeKnown_ = true;
  uint64_t nextFlush_ = 0;  // window position at which to flush next
  std::deque<Filter> filters_;
  std::vector<uint8_t> filterIn_;
  std::vector<uint8_t> filterOut_;
};

}  // namespace unrar::rar5
