// Turns a comment's packed bytes into text: stored bytes as they are,
// compressed ones through the decoder of their algorithm version. The
// result is bounded, whatever sizes a damaged header declares.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace unrar {

constexpr uint64_t kMaxCommentSize = 1024 * 1024;

// ERAR_SUCCESS, or ERAR_UNKNOWN_FORMAT / ERAR_BAD_DATA / ERAR_NO_MEMORY.
int unpackComment(const std::vector<uint8_t>& packed, unsigned method, unsigned unpVer,
                  uint64_t unpSize, std::string& out);

}  // namespace unrar
