// How much memory a decoder may hold: one rule for the decoders, which keep
// to the caller's ceiling, and for the reader, which plans a second decoder
// beside the caller's and must keep the two together under that ceiling.
#pragma once

#include <cstdint>

namespace unrar {

// Most bytes a decoder holds while it decodes an entry of this algorithm
// version, and the amount a decoder refuses to go past its caller's ceiling
// for (the one rule for what an entry needs, told to callers too).
//
// The newer family (50, 70; 0 as its base version): a window of the
// dictionary's reach, at least 128 KiB and, for filters, 8 MiB, but never
// more than the entry can use: the solid history before it (bytes the same
// run decoded before, 0 for an entry that starts afresh) plus its own size
// plus a little slack for the last token, when that size is known. The
// window is a power of two, so the result is rounded up to one.
// The older family: its fixed window plus, where the version has PPMd
// blocks, the largest model a block may ask for.
uint64_t decoderMemoryBound(unsigned algorithmVersion, uint64_t dictionarySize, uint64_t unpackedSize,
                            bool unpackedSizeKnown = true, uint64_t solidHistory = 0);

namespace rar3 {
// Largest PPMd model in megabytes that fits beside the fixed window under
// the caller's ceiling (bytes; 0: none). 0 when nothing fits.
uint32_t ppmdModelCeilingMB(uint64_t memoryLimit);
}  // namespace rar3

}  // namespace unrar
