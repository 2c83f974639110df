#include "reader/comment_text.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "unpack/common/memory_source.h"
#include "unpack/decoder.h"
#include "unrar.h"

namespace unrar {
namespace {

class BoundedStringSink : public ByteSink {
 public:
  explicit BoundedStringSink(std::string& out) : out_(out) {}
  bool write(const uint8_t* data, size_t n) override {
    if (out_.size() + n > kMaxCommentSize) return false;
    out_.append(reinterpret_cast<const char*>(data), n);
    return true;
  }

 private:
  std::string& out_;
};

}  // namespace

int unpackComment(const std::vector<uint8_t>& packed, unsigned method, unsigned unpVer,
                  uint64_t unpSize, std::string& out) {
  out.clear();
  if (method == 0x30) {
    out.assign(packed.begin(), packed.begin() + static_cast<long>(std::min<uint64_t>(packed.size(), kMaxCommentSize)));
    return ERAR_SUCCESS;
  }
  if (unpSize > kMaxCommentSize) return ERAR_BAD_DATA;
  try {
    std::unique_ptr<Decoder> decoder = makeDecoder(unpVer);
    if (!decoder) return ERAR_UNKNOWN_FORMAT;
    MemorySource src(packed.data(), packed.size());
    BoundedStringSink sink(out);
    DecodeParams params;
    params.unpackedSize = unpSize;
    params.dictionarySize = 64 * 1024;
    switch (decoder->decode(src, sink, params)) {
      case DecodeResult::Ok: return ERAR_SUCCESS;
      case DecodeResult::NoMemory: return ERAR_NO_MEMORY;
      default: return ERAR_BAD_DATA;
    }
  } catch (const std::bad_alloc&) {
    return ERAR_NO_MEMORY;
  }
}

}  // namespace unrar
