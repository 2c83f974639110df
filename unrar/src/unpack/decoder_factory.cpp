/*
 * Maps an unpack version to its decoder's maker function, paired versions sharing one; any
 * unlisted number, 0 included, yields null.
 */
#include "unpack/decoder.h"

namespace unrar {

std::unique_ptr<Decoder> makeDecoder(unsigned unpackVersion) {
  switch (unpackVersion) {
    case 50:
    case 70:
      return makeRar5Decoder();
    case 29:
    case 36:
      return makeRar3Decoder();
    case 20:
    case 26:
      return makeRar2Decoder();
    case 15:
      return makeRar15Decoder();
    default:
      return nullptr;
  }
}

}  // namespace unrar
