// The seam between the archive reader and the decompression algorithms.
//
// The reader hands a decoder the packed bytes of one entry (already decrypted,
// already joined across volumes) through a ByteSource, and receives the
// unpacked bytes through a ByteSink, which checksums them, reports progress
// and writes them out. One Decoder object lives for the whole archive, so a
// solid entry continues from the window and tables the previous entry left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "unpack/common/byte_stream.h"

namespace unrar {

enum class DecodeResult {
  Ok,         // exactly the expected number of bytes went to the sink
  BadData,    // the stream is malformed or ends early
  NoMemory,   // the dictionary or model asked for is too large to allocate
  Stopped,    // the sink refused a write
  ReadError,  // the source failed
};

struct DecodeParams {
  uint64_t unpackedSize = 0;     // bytes the entry must produce
  bool unpackedSizeKnown = true; // false: decode until the stream's last block
  bool solid = false;            // continue from the previous entry's state
  uint64_t dictionarySize = 0;   // window size in bytes, from the header
  unsigned algorithmVersion = 0; // the entry's unpack version (e.g. 50 or 70);
                                 // 0: the decoder's base version
  uint64_t memoryLimit = 0;      // most bytes the window may take, as the caller
                                 // set it; 0: the decoder's own default
};

class Decoder {
 public:
  virtual ~Decoder() = default;
  // Decodes one entry. Output goes to the sink in large blocks. With
  // params.solid false the decoder starts from a clean state.
  virtual DecodeResult decode(ByteSource& src, ByteSink& sink, const DecodeParams& params) = 0;
};

// Decoders by algorithm version (the entry's unpack version: 15, 20, 26, 29,
// 36 for the older family; 50 and 70 for the newer). Each returns null when no
// decoder for that version exists yet.
std::unique_ptr<Decoder> makeRar5Decoder();   // versions 50, 70
std::unique_ptr<Decoder> makeRar3Decoder();   // versions 29, 36
std::unique_ptr<Decoder> makeRar2Decoder();   // versions 20, 26
std::unique_ptr<Decoder> makeRar15Decoder();  // version 15

// Picks the decoder for an unpack version; null when none is built in.
std::unique_ptr<Decoder> makeDecoder(unsigned unpackVersion);

}  // namespace unrar
