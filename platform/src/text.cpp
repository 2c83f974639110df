#include "platform/text.h"

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes one code point at text[i] and advances i. A malformed or cut
// sequence yields U+FFFD and consumes only the bytes that belonged to it, so
// decoding resumes at the next possible lead byte.
char32_t decodeOne(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t cp = 0;
  char32_t min = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    extra = 1, cp = lead & 0x1F, min = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    extra = 2, cp = lead & 0x0F, min = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    extra = 3, cp = lead & 0x07, min = 0x10000;
  } else {
    return kReplacement;
  }
  for (int k = 0; k < extra; ++k) {
    if (i >= text.size() || !isContinuation(static_cast<unsigned char>(text[i]))) return kReplacement;
    cp = (cp << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kReplacement;
  return cp;
}

// The same; with latin1Fallback a malformed sequence yields its lead byte's
// Latin-1 character instead and consumes only that byte.
char32_t decodeOne(std::string_view text, std::size_t& i, bool latin1Fallback) {
  const std::size_t start = i;
  const char32_t cp = decodeOne(text, i);
  if (!latin1Fallback || cp != kReplacement || text.substr(start, i - start) == "\xEF\xBF\xBD") return cp;
  i = start + 1;
  return static_cast<unsigned char>(text[start]);
}

// Writes cp as UTF-8 at o; returns the position after it.
char* putUtf8(char* o, char32_t cp) {
  if (cp < 0x80) {
    *o++ = static_cast<char>(cp);
  } else if (cp < 0x800) {
    *o++ = static_cast<char>(0xC0 | (cp >> 6));
    *o++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    *o++ = static_cast<char>(0xE0 | (cp >> 12));
    *o++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *o++ = static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    *o++ = static_cast<char>(0xF0 | (cp >> 18));
    *o++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    *o++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    *o++ = static_cast<char>(0x80 | (cp & 0x3F));
  }
  return o;
}

std::u16string decode(std::string_view text, bool latin1Fallback) {
  // Never more code units than bytes (a four-byte sequence gives two, a
  // malformed byte one), so the result is written in place and cut to size.
  std::u16string out(text.size(), u'\0');
  char16_t* o = out.data();
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      *o++ = byte;
      ++i;
      continue;
    }
    const char32_t cp = decodeOne(text, i, latin1Fallback);
    if (cp >= 0x10000) {
      const char32_t v = cp - 0x10000;
      *o++ = static_cast<char16_t>(0xD800 + (v >> 10));
      *o++ = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    } else {
      *o++ = static_cast<char16_t>(cp);
    }
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
  return out;
}

}  // namespace

std::u16string utf8ToUtf16(std::string_view text) { return decode(text, false); }

std::u16string nameToUtf16(std::string_view text) { return decode(text, true); }

std::string utf16ToUtf8(std::u16string_view text) {
  // At most three bytes per code unit (a surrogate pair gives four for
  // two), so the result is written in place and cut to size.
  std::string out(text.size() * 3, '\0');
  char* o = out.data();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t u = text[i];
    if (u < 0x80) {
      *o++ = static_cast<char>(u);
      continue;
    }
    char32_t cp = u;
    if (u >= 0xD800 && u <= 0xDBFF) {
      if (i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
        cp = 0x10000 + ((static_cast<char32_t>(u - 0xD800) << 10) | (text[i + 1] - 0xDC00));
        ++i;
      } else {
        cp = kReplacement;
      }
    } else if (u >= 0xDC00 && u <= 0xDFFF) {
      cp = kReplacement;
    }
    o = putUtf8(o, cp);
  }
  out.resize(static_cast<std::size_t>(o - out.data()));
  return out;
}

}  // namespace platform
