#include "unpack/decoder.h"

namespace unrar {

// Placeholder until the older family's decoder lands.
std::unique_ptr<Decoder> makeRar3Decoder() { return nullptr; }
std::unique_ptr<Decoder> makeRar2Decoder() { return nullptr; }

}  // namespace unrar
