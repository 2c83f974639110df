// Compressed entries of the newer family for archives that tests write: one
// byte repeated by long matches, so megabytes of output take a few
// kilobytes of stream and no time to make, while the decoder still needs a
// real window for them.
#pragma once

#include <algorithm>
#include <string>

#include "archive_writer.h"
#include "rar5_stream_writer.h"

namespace rar5test {

// The next entry of `stream` (with `solid`, continuing the window of the
// one before it): `size` bytes of one byte value, declaring a dictionary of
// 128 KiB << dictionaryCode.
inline testsupport::WriterEntry repeatedByteEntry(StreamWriter& stream, const std::string& name, size_t size,
                                                  unsigned dictionaryCode, bool solid = false) {
  constexpr uint32_t kMatch = 4000;
  size_t left = size;
  if (left > 0) {
    stream.literal('q');
    --left;
  }
  for (; left >= kMatch; left -= kMatch) stream.match(kMatch, 1);
  for (; left > 0; --left) stream.literal('q');
  stream.endBlock(true);
  const std::string unpacked = stream.expected();
  const std::vector<uint8_t> packed = stream.takeBytes();
  constexpr unsigned kMethod = 3;
  return {.name = name,
          .data = std::string(packed.begin(), packed.end()),
          .unpackedSize = unpacked.size(),
          .crc = testsupport::crc32Of(unpacked),
          .method = kMethod,
          .solid = solid,
          .compressionInfo = (solid ? 0x40u : 0u) | kMethod << 7 | uint64_t{dictionaryCode} << 10};
}

}  // namespace rar5test
