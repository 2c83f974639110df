// Decoding 8-bit text written in a code page (names that DOS and Windows
// hosts stored without a Unicode form beside them) through the system's
// iconv. Never throws for bad input: a byte that cannot be decoded becomes
// the visible escape "%XX" (its value in hex), so distinct names stay
// distinct and the user sees which byte it was.
#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

namespace unrar {

class CodePageDecoder {
 public:
  // codePage: any name iconv knows ("CP866", "cp932", "UTF-8" ...).
  explicit CodePageDecoder(const std::string& codePage);
  ~CodePageDecoder();
  CodePageDecoder(const CodePageDecoder&) = delete;
  CodePageDecoder& operator=(const CodePageDecoder&) = delete;

  // False when iconv does not know the code page.
  bool valid() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  // The text in UTF-8; undecodable bytes escaped (all of them when !valid()).
  // undecodable, when given, counts the escaped bytes.
  std::string decode(std::string_view bytes, size_t* undecodable = nullptr);

 private:
  iconv_t cd_;
};

// Whether iconv knows the code page by that name.
bool codePageKnown(const std::string& codePage);

}  // namespace unrar
