/*
 * Builds a temporary table that decodes one run of code lengths, then cuts that run into the main,
 * dist, lowDist and length tables in stored order.
 */
#include "unpack/rar5/rar5_tables.h"

#include "unpack/common/code_lengths.h"

namespace unrar::rar5 {

bool readTables(BitReader& in, Tables& t, unsigned distSymbols) {
  constexpr unsigned kBitLengthSymbols = 20;
  uint8_t bitLengths[kBitLengthSymbols] = {};
  readEscapedLengths(in, bitLengths, kBitLengthSymbols);
  HuffmanTable bitLengthTable;
  if (!bitLengthTable.build(bitLengths, kBitLengthSymbols)) return false;

  const unsigned total = kMainSymbols + distSymbols + kLowDistSymbols + kLengthSymbols;
  // Sized for the larger distance alphabet, so distSymbols must not exceed kDistSymbolsLarge; with
  // 64 only 430 of the 446 entries are used.
  uint8_t lengths[kMainSymbols + kDistSymbolsLarge + kLowDistSymbols + kLengthSymbols];
  if (!readCodeLengths(in, bitLengthTable, kFourLengthRuns, nullptr, lengths, total)) return false;
  const uint8_t* p = lengths;
  // A failure from here on leaves `t` partly replaced.
  if (!t.main.build(p, kMainSymbols)) return false;
  p += kMainSymbols;
  if (!t.dist.build(p, distSymbols)) return false;
  p += distSymbols;
  if (!t.lowDist.build(p, kLowDistSymbols)) return false;
  p += kLowDistSymbols;
  return t.length.build(p, kLengthSymbols);
}

}  // namespace unrar::rar5
