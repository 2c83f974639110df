/*
 * Tells the kind of an executable from its first bytes and, for an MZ file, from the bytes at the
 * offset its DOS header holds. Both public functions only gather these two pieces, one from memory
 * and one by two short reads from disk, and classify decides. An MZ file whose newer header is
 * absent, cut short or unknown counts as plain Dos.
 */
#include "platform/executable_type.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>

namespace platform {
namespace {

constexpr std::size_t kDosHeaderSize = 64;
constexpr std::size_t kNewHeaderOffsetField = 0x3C;
constexpr std::size_t kNewHeaderProbe = 64;  // enough for the NE target byte and the PE optional magic
constexpr std::size_t kNeTargetOs = 0x36;
constexpr std::size_t kPeOptionalMagic = 24;

constexpr uint16_t kPe32Magic = 0x10B;
constexpr uint16_t kPe32PlusMagic = 0x20B;
constexpr unsigned char kNeTargetOs2 = 1;

uint16_t readLe16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t readLe32(const unsigned char* p) {
  // Each byte is widened before its shift; a top byte of 0x80 or more would not fit a signed int.
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

bool startsWith(std::span<const unsigned char> bytes, const char* magic, std::size_t n) {
  // The size test comes first, so a short or empty span simply does not match.
  return bytes.size() >= n && std::memcmp(bytes.data(), magic, n) == 0;
}

// start: the file's first bytes; newHeader: the bytes at the offset the DOS
// header points at (empty when that offset lies outside the file).
std::optional<ExecutableType> classify(std::span<const unsigned char> start, std::span<const unsigned char> newHeader) {
  // The literal is split because "\x7FE" would read the E as another hex digit.
  if (startsWith(start, "\x7F" "ELF", 4)) return ExecutableType::Elf;
  if (!startsWith(start, "MZ", 2)) return std::nullopt;
  if (startsWith(newHeader, "PE\0\0", 4)) {
    // The magic takes bytes 24 and 25, so at least 26 are needed.
    if (newHeader.size() < kPeOptionalMagic + 2) return ExecutableType::Dos;
    switch (readLe16(newHeader.data() + kPeOptionalMagic)) {
      case kPe32Magic: return ExecutableType::Windows32;
      case kPe32PlusMagic: return ExecutableType::Windows64;
      default: return ExecutableType::Dos;
    }
  }
  if (startsWith(newHeader, "NE", 2) && newHeader.size() > kNeTargetOs) {
    // Any target other than OS/2 counts as Windows.
    return newHeader[kNeTargetOs] == kNeTargetOs2 ? ExecutableType::Os2_16 : ExecutableType::Windows16;
  }
  return ExecutableType::Dos;
}

// Where the DOS header says the new header lies, if it has that field.
std::optional<uint32_t> newHeaderOffset(std::span<const unsigned char> start) {
  if (start.size() < kDosHeaderSize) return std::nullopt;
  const uint32_t offset = readLe32(start.data() + kNewHeaderOffsetField);
  if (offset < kDosHeaderSize) return std::nullopt;  // would overlap the DOS header itself
  return offset;
}

}  // namespace

std::optional<ExecutableType> classifyExecutable(std::span<const unsigned char> image) {
  std::span<const unsigned char> newHeader;
  if (startsWith(image, "MZ", 2)) {
    if (const auto offset = newHeaderOffset(image); offset && *offset < image.size()) {
      // Clipped to the image's end: offset 80 in a 100-byte image leaves 20 bytes, enough to match
      // "PE" but not to reach the magic, so the answer is Dos.
      newHeader = image.subspan(*offset, std::min<std::size_t>(kNewHeaderProbe, image.size() - *offset));
    }
  }
  return classify(image, newHeader);
}

std::optional<ExecutableType> executableTypeOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::array<unsigned char, kDosHeaderSize> start{};
  in.read(reinterpret_cast<char*>(start.data()), start.size());
  const auto startSize = static_cast<std::size_t>(in.gcount());
  // Covers only the bytes really read, so a file shorter than a DOS header yields no offset.
  const std::span<const unsigned char> head(start.data(), startSize);
  std::array<unsigned char, kNewHeaderProbe> probe{};
  std::size_t probeSize = 0;
  if (startsWith(head, "MZ", 2)) {
    if (const auto offset = newHeaderOffset(head)) {
      in.clear();
      in.seekg(*offset);
      if (in) {
        in.read(reinterpret_cast<char*>(probe.data()), probe.size());
        // An offset past the end of the file reads nothing, which leaves an empty probe and the
        // answer Dos, as for an image in memory.
        probeSize = static_cast<std::size_t>(in.gcount());
      }
    }
  }
  return classify(head, std::span<const unsigned char>(probe.data(), probeSize));
}

}  // namespace platform
