// The standard transforms that the older format family applies to blocks of
// unpacked data (machine code, multimedia). The stream carries each filter as
// a small program; only the six well-known programs are accepted, recognised
// by their length and checksum, and run natively here. Anything else is
// refused as bad data and never executed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace unrar::rar3 {

enum class FilterType { E8, E8E9, Itanium, Delta, Rgb, Audio };

// Largest block a filter works on (the program's working memory).
constexpr uint32_t kFilterMemory = 0x40000;

// Identifies a filter program from its bytes; nullopt when it is not one of
// the standard ones.
std::optional<FilterType> recognizeFilter(const uint8_t* code, size_t size);

struct FilterRun {
  FilterType type;
  uint32_t regs[7];     // parameters the stream set (channels, width, ...)
  uint32_t fileOffset;  // position of the block within the entry
};

// Filters data[0, length) in place or into data[length, 2 * length); mem must
// hold kFilterMemory + 4 bytes. Returns the offset of the filtered block, or
// nullopt when the parameters are invalid for this block.
std::optional<uint32_t> runFilter(const FilterRun& run, uint8_t* mem, uint32_t length);

}  // namespace unrar::rar3
