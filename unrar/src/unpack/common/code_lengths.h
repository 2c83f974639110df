// Reading the code lengths of a block's Huffman tables, as the LZ decoders
// of both families store them: first the lengths of a small code-length
// code, then the lengths of all alphabets coded with it. Symbols 0..15 give a
// length (or, for formats that code changes against the previous tables, an
// amount added to the previous length modulo 16); the symbols after them
// either repeat the previous length or write zeros, a base count plus some
// extra bits.
#pragma once

#include <cstdint>

#include "unpack/common/bit_reader.h"
#include "unpack/common/huffman.h"

namespace unrar {

// What one run symbol (16, 17, ...) of the code-length code does.
struct LengthRun {
  bool repeatPrevious;  // true: repeat the previous length; false: zeros
  uint8_t extraBits;    // bits of the count that follow the symbol
  uint8_t base;         // count before the extra bits are added
};

// The run symbols of a code-length code, in symbol order from 16.
struct LengthRuns {
  const LengthRun* runs;
  unsigned count;
};

// Two repeat and two zero runs (3..10 or 11..138 each): the newer family and
// versions 29 and 36.
extern const LengthRuns kFourLengthRuns;
// One short repeat run (3..6) and two zero runs: versions 20 and 26.
extern const LengthRuns kThreeLengthRuns;

// The 4-bit lengths of a code-length code in their escaped form: 15 followed
// by a 4-bit n stands for 15 when n is 0, else for n + 2 zero lengths.
void readEscapedLengths(BitReader& in, uint8_t* lengths, unsigned count);

// Reads `count` code lengths decoded with `lengthCode`. With `previous`
// (count entries) each plain symbol is added to the previous length modulo
// 16; without, it is the length itself. False when a symbol is out of range,
// a repeat comes first, or the input runs out.
bool readCodeLengths(BitReader& in, const HuffmanTable& lengthCode, const LengthRuns& runs,
                     const uint8_t* previous, uint8_t* lengths, unsigned count);

}  // namespace unrar
