// The transforms both format families apply to blocks of decoded output in
// the same way: x86 call/jump addresses made absolute by the compressor, and
// bytes stored per channel as differences.
#pragma once

#include <cstddef>
#include <cstdint>

namespace unrar {

// How the position of an address within the entry enters the x86 transform:
// the older family adds it whole, the newer one modulo the 16 MiB address
// space. The two differ once an entry passes 16 MiB.
enum class X86Offset { Whole, Wrapped };

// Turns the absolute call (E8) targets, and with `alsoE9` the jump targets,
// of data[0, n) back into relative ones. `fileOffset` is data[0]'s position
// within the entry. Works in place; an opcode in the last four bytes has no
// full address after it and is left alone.
void undoX86Addresses(uint8_t* data, size_t n, uint32_t fileOffset, bool alsoE9, X86Offset mode);

// The compressor grouped the bytes of each of `channels` interleaved
// channels and stored them as differences: writes the n original bytes of
// in[0, n) to out (which must not overlap in). channels >= 1.
void undoDelta(const uint8_t* in, size_t n, unsigned channels, uint8_t* out);

}  // namespace unrar
