#include "unpack/memory_bound.h"

#include <algorithm>

#include "unpack/rar3/output_window.h"
#include "unpack/rar3/ppmd_model.h"

namespace unrar {

uint64_t decoderMemoryBound(unsigned algorithmVersion, uint64_t dictionarySize, uint64_t unpackedSize) {
  switch (algorithmVersion) {
    case 29:
    case 36:
      return rar3::OutputWindow::kSize + (uint64_t{rar3::PpmdModel::kMaxMemoryMB} << 20);
    case 15:
    case 20:
    case 26:
      return rar3::OutputWindow::kSize;
    default:
      return std::min(dictionarySize, unpackedSize);
  }
}

namespace rar3 {

uint32_t ppmdModelCeilingMB(uint64_t memoryLimit) {
  if (memoryLimit == 0) return PpmdModel::kMaxMemoryMB;
  if (memoryLimit <= OutputWindow::kSize) return 0;
  return uint32_t(std::min<uint64_t>((memoryLimit - OutputWindow::kSize) >> 20, PpmdModel::kMaxMemoryMB));
}

}  // namespace rar3
}  // namespace unrar
