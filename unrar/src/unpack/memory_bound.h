// How much memory a decoder may hold: one rule for the decoders, which keep
// to the caller's ceiling, and for the reader, which plans a second decoder
// beside the caller's and must keep the two together under that ceiling.
#pragma once

#include <cstdint>

namespace unrar {

// Most bytes a decoder holds while it decodes an entry of this algorithm
// version: the newer family's window (never more than the entry needs), or
// the older family's fixed window plus, where the version has PPMd blocks,
// the largest model a block may ask for.
uint64_t decoderMemoryBound(unsigned algorithmVersion, uint64_t dictionarySize, uint64_t unpackedSize);

namespace rar3 {
// Largest PPMd model in megabytes that fits beside the fixed window under
// the caller's ceiling (bytes; 0: none). 0 when nothing fits.
uint32_t ppmdModelCeilingMB(uint64_t memoryLimit);
}  // namespace rar3

}  // namespace unrar
