// The Huffman tables of the newer format and how a block header stores
// them: 20 bit-length code lengths (4 bits each, 15 followed by a zero-run
// count), then the lengths of all four alphabets coded with that table,
// using repeat-previous and zero-run codes.
#pragma once

#include <cstdint>

#include "unpack/common/bit_reader.h"
#include "unpack/common/huffman.h"

namespace unrar::rar5 {

constexpr unsigned kMainSymbols = 306;       // 256 literals, filter, repeats, 44 lengths
constexpr unsigned kDistSymbolsBase = 64;    // distance slots up to 4 GiB
constexpr unsigned kDistSymbolsLarge = 80;   // the successor version's larger windows
constexpr unsigned kLowDistSymbols = 16;
constexpr unsigned kLengthSymbols = 44;

struct Tables {
  HuffmanTable main;
  HuffmanTable dist;
  HuffmanTable lowDist;
  HuffmanTable length;
};

// Reads all four tables. Returns false for malformed or over-subscribed
// lengths, or when the input runs out (in.overrun()).
bool readTables(BitReader& in, Tables& t, unsigned distSymbols);

}  // namespace unrar::rar5
