#include "unpack/decoder.h"

namespace unrar {

// Placeholder until the newer family's decoder lands.
std::unique_ptr<Decoder> makeRar5Decoder() { return nullptr; }

}  // namespace unrar
