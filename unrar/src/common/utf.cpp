#include "common/utf.h"

#include <cstdint>

namespace unrar {
namespace {

// Windows-1252 characters 0x80..0x9F; the rest of the upper half is Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

}  // namespace

// The converters replace every malformed sequence, so text survives a
// round trip unchanged exactly when it was valid.
bool isValidUtf8(std::string_view text) {
  // Most names are plain ASCII, valid as they stand: no conversion needed.
  bool ascii = true;
  for (char c : text) ascii &= static_cast<unsigned char>(c) < 0x80;
  return ascii || utf16ToUtf8(utf8ToUtf16(text)) == text;
}

std::string legacyToUtf8(std::string_view text) {
  if (isValidUtf8(text)) return std::string(text);
  std::u16string wide;
  wide.reserve(text.size());
  for (char c : text) {
    const auto b = static_cast<uint8_t>(c);
    wide += b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : static_cast<char16_t>(b);
  }
  return utf16ToUtf8(wide);
}

bool unmapHighBytes(std::string& name) {
  const std::u16string wide = utf8ToUtf16(name);
  const size_t mark = wide.find(u'\uFFFE');
  if (mark == std::u16string::npos) return false;
  std::string out = utf16ToUtf8(std::u16string_view(wide).substr(0, mark));
  size_t run = mark + 1;  // characters after the mark that are not mapped bytes
  for (size_t i = mark + 1; i <= wide.size(); ++i) {
    if (i < wide.size() && (wide[i] < 0xE080 || wide[i] > 0xE0FF)) continue;
    out += utf16ToUtf8(std::u16string_view(wide).substr(run, i - run));
    if (i < wide.size()) out += static_cast<char>(wide[i] - 0xE000);
    run = i + 1;
  }
  name = std::move(out);
  return true;
}

}  // namespace unrar
