#include "format/old_unicode_name.h"

#include <cstdint>

#include "common/utf.h"

namespace unrar {
namespace {

// The encoded part after the zero byte: a high byte shared by most
// characters, then groups of four 2-bit opcodes, each followed by its
// operands. Every read is bounded by the encoded length, and the output by
// the length of the 8-bit name (the encoder never produces more).
std::u16string decodeCompact(std::string_view plain, std::string_view enc) {
  std::u16string out;
  const size_t maxLen = plain.size() + 1024;
  size_t pos = 0;
  auto byteAt = [&](size_t i) { return static_cast<uint8_t>(enc[i]); };
  if (enc.empty()) return out;
  const uint8_t high = byteAt(pos++);
  unsigned flags = 0;
  int flagBits = 0;
  while (pos < enc.size() && out.size() < maxLen) {
    if (flagBits == 0) {
      flags = byteAt(pos++);
      flagBits = 8;
      if (pos >= enc.size()) break;
    }
    const unsigned op = (flags >> 6) & 3;
    flags <<= 2;
    flagBits -= 2;
    switch (op) {
      case 0:
        out += static_cast<char16_t>(byteAt(pos++));
        break;
      case 1:
        out += static_cast<char16_t>(byteAt(pos++) | (high << 8));
        break;
      case 2:
        if (pos + 1 >= enc.size()) return out;
        out += static_cast<char16_t>(byteAt(pos) | (byteAt(pos + 1) << 8));
        pos += 2;
        break;
      default: {
        const uint8_t len = byteAt(pos++);
        if (len & 0x80) {
          if (pos >= enc.size()) return out;
          const uint8_t correction = byteAt(pos++);
          for (unsigned n = (len & 0x7F) + 2; n > 0 && out.size() < plain.size(); --n) {
            const auto c = static_cast<uint8_t>(static_cast<uint8_t>(plain[out.size()]) + correction);
            out += static_cast<char16_t>(c | (high << 8));
          }
        } else {
          for (unsigned n = len + 2u; n > 0 && out.size() < plain.size(); --n)
            out += static_cast<char16_t>(static_cast<uint8_t>(plain[out.size()]));
        }
        break;
      }
    }
  }
  return out;
}

}  // namespace

std::u16string decodeOldName(std::string_view stored, bool hasUnicode, std::string* eightBitOnly) {
  // Zero bytes at the end are padding; one inside the name is kept, for the
  // caller to refuse (the name would reach the system cut short).
  auto withoutPadding = [](auto text) {
    using Char = typename decltype(text)::value_type;
    return text.substr(0, text.find_last_not_of(Char{0}) + 1);
  };
  if (hasUnicode) {
    const size_t zero = stored.find('\0');
    if (zero == std::string_view::npos) return utf8ToUtf16(stored);
    const std::u16string name = withoutPadding(decodeCompact(stored.substr(0, zero), stored.substr(zero + 1)));
    if (!name.empty()) return name;
    stored = stored.substr(0, zero);
  }
  const std::string_view plain = withoutPadding(stored);
  if (eightBitOnly) eightBitOnly->assign(plain);
  return utf8ToUtf16(legacyToUtf8(plain));
}

}  // namespace unrar
