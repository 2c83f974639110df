/*
 * Fills an array of code lengths from the bit stream, front to back, cutting a run that would pass
 * its end. One reader takes plain 4-bit fields; the other decodes symbols through a table that
 * must already be built.
 */
#include "unpack/common/code_lengths.h"

namespace unrar {

namespace {
constexpr LengthRun kFour[] = {{true, 3, 3}, {true, 7, 11}, {false, 3, 3}, {false, 7, 11}};
constexpr LengthRun kThree[] = {{true, 2, 3}, {false, 3, 3}, {false, 7, 11}};
// Input kept loaded for one code-length symbol with its extra bits (15 + 7
// bits from any bit of a byte need four bytes), with room to spare.
constexpr size_t kMaxSymbolInput = 8;
}  // namespace

const LengthRuns kFourLengthRuns{kFour, 4};
const LengthRuns kThreeLengthRuns{kThree, 3};

void readEscapedLengths(BitReader& in, uint8_t* lengths, unsigned count) {
  for (unsigned i = 0; i < count;) {
    const uint8_t len = static_cast<uint8_t>(in.bits(4));
    if (len == 15) {
      unsigned zeros = in.bits(4);
      if (zeros != 0) {
        // A field of 3 gives 5 zeros.
        for (zeros += 2; zeros > 0 && i < count; --zeros) lengths[i++] = 0;
        continue;
      }
    }
    lengths[i++] = len;
  }
}

bool readCodeLengths(BitReader& in, const HuffmanTable& lengthCode, const LengthRuns& runs,
                     const uint8_t* previous, uint8_t* lengths, unsigned count) {
  for (unsigned i = 0; i < count;) {
    in.ensure(kMaxSymbolInput);
    if (in.overrun()) return false;
    const uint32_t sym = lengthCode.decode(in);
    if (sym < 16) {
      // The wrap lets an addition lower a length: previous 5 and symbol 14 give 3.
      lengths[i] = previous ? static_cast<uint8_t>((sym + previous[i]) & 0xf) : static_cast<uint8_t>(sym);
      ++i;
      continue;
    }
    // kInvalid fails here too, since it stays huge after the subtraction.
    if (sym - 16 >= runs.count) return false;
    const LengthRun& run = runs.runs[sym - 16];
    // In kFour, symbol 17 with extra bits of 5 means 11 + 5 = 16 repeats.
    unsigned n = run.base + in.bits(run.extraBits);
    if (run.repeatPrevious) {
      if (i == 0) return false;  // nothing to repeat
      const uint8_t prev = lengths[i - 1];
      for (; n > 0 && i < count; --n) lengths[i++] = prev;
    } else {
      for (; n > 0 && i < count; --n) lengths[i++] = 0;
    }
  }
  return !in.overrun();
}

}  // namespace unrar
