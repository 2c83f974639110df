#include "common/code_page.h"

#include <cerrno>

namespace unrar {
namespace {

void appendEscape(std::string& out, unsigned char byte) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += '%';
  out += kHex[byte >> 4];
  out += kHex[byte & 15];
}

}  // namespace

CodePageDecoder::CodePageDecoder(const std::string& codePage) : cd_(iconv_open("UTF-8", codePage.c_str())) {}

CodePageDecoder::~CodePageDecoder() {
  if (valid()) iconv_close(cd_);
}

std::string CodePageDecoder::decode(std::string_view bytes, size_t* undecodable) {
  std::string out;
  size_t escaped = 0;
  if (!valid()) {
    for (char c : bytes) {
      const auto b = static_cast<unsigned char>(c);
      if (b < 0x80) {
        out += c;
      } else {
        appendEscape(out, b);
        ++escaped;
      }
    }
    if (undecodable) *undecodable = escaped;
    return out;
  }
  iconv(cd_, nullptr, nullptr, nullptr, nullptr);  // a fresh shift state per text
  char* in = const_cast<char*>(bytes.data());  // iconv's signature; the input is only read
  size_t inLeft = bytes.size();
  char buffer[256];
  while (inLeft > 0) {
    char* to = buffer;
    size_t toLeft = sizeof buffer;
    const size_t rc = iconv(cd_, &in, &inLeft, &to, &toLeft);
    out.append(buffer, static_cast<size_t>(to - buffer));
    if (rc != static_cast<size_t>(-1) || errno == E2BIG) continue;
    // EILSEQ or EINVAL (a sequence cut by the end): escape one byte and go
    // on after it, from a fresh state.
    appendEscape(out, static_cast<unsigned char>(*in));
    ++escaped;
    ++in;
    --inLeft;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
  }
  // Flush whatever a stateful code page still holds.
  char* to = buffer;
  size_t toLeft = sizeof buffer;
  iconv(cd_, nullptr, nullptr, &to, &toLeft);
  out.append(buffer, static_cast<size_t>(to - buffer));
  if (undecodable) *undecodable = escaped;
  return out;
}

bool codePageKnown(const std::string& codePage) {
  if (codePage.empty()) return false;
  return CodePageDecoder(codePage).valid();
}

}  // namespace unrar
