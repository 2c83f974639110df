#include "unpack/rar5/rar5_tables.h"

namespace unrar::rar5 {

bool readTables(BitReader& in, Tables& t, unsigned distSymbols) {
  constexpr unsigned kBitLengthSymbols = 20;
  uint8_t bitLengths[kBitLengthSymbols] = {};
  for (unsigned i = 0; i < kBitLengthSymbols;) {
    uint8_t len = static_cast<uint8_t>(in.bits(4));
    if (len == 15) {
      unsigned zeros = in.bits(4);
      if (zeros != 0) {
        for (zeros += 2; zeros > 0 && i < kBitLengthSymbols; --zeros) bitLengths[i++] = 0;
        continue;
      }
    }
    bitLengths[i++] = len;
  }
  HuffmanTable bitLengthTable;
  if (!bitLengthTable.build(bitLengths, kBitLengthSymbols)) return false;

  const unsigned total = kMainSymbols + distSymbols + kLowDistSymbols + kLengthSymbols;
  uint8_t lengths[kMainSymbols + kDistSymbolsLarge + kLowDistSymbols + kLengthSymbols];
  for (unsigned i = 0; i < total;) {
    if (in.overrun()) return false;
    uint32_t sym = bitLengthTable.decode(in);
    if (sym < 16) {
      lengths[i++] = static_cast<uint8_t>(sym);
    } else if (sym == 16 || sym == 17) {
      if (i == 0) return false;  // nothing to repeat
      unsigned n = sym == 16 ? 3 + in.bits(3) : 11 + in.bits(7);
      uint8_t prev = lengths[i - 1];
      for (; n > 0 && i < total; --n) lengths[i++] = prev;
    } else if (sym == 18 || sym == 19) {
      unsigned n = sym == 18 ? 3 + in.bits(3) : 11 + in.bits(7);
      for (; n > 0 && i < total; --n) lengths[i++] = 0;
    } else {
      return false;
    }
  }
  if (in.overrun()) return false;
  const uint8_t* p = lengths;
  if (!t.main.build(p, kMainSymbols)) return false;
  p += kMainSymbols;
  if (!t.dist.build(p, distSymbols)) return false;
  p += distSymbols;
  if (!t.lowDist.build(p, kLowDistSymbols)) return false;
  p += kLowDistSymbols;
  return t.length.build(p, kLengthSymbols);
}

}  // namespace unrar::rar5
