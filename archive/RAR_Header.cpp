/*
 * Converts the library's raw header record into C++ values for listing and extraction. The
 * functions keep no state and leave the record unchanged. Names are read within their buffers'
 * bounds, while the code page and memory need depend on the DllVersion the caller passes.
 */
#include "RAR_Header.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/text.h"

namespace {

constexpr unsigned int kFolderAttribute = 0x10;
constexpr uint64_t kSmallestDictionary = 65536;
constexpr unsigned int kLargestDictionaryCode = 6;
// The first interface version whose header record tells an entry's memory need.
constexpr int kFirstDllVersionWithMemoryNeed = 12;
constexpr int kFirstDllVersionWithNameCodePage = 13;

}  // namespace

namespace {

// A supplied buffer is not enough: zero length means it holds no name, and callers use the
// record's fixed fields.
bool HasLongName(const RARHeaderDataEx& Header) {
  return Header.FileNameLong != nullptr && Header.FileNameLongSize > 0 && Header.FileNameLongLength > 0;
}

}  // namespace

std::string HeaderFileName(const RARHeaderDataEx& Header) {
  if (HasLongName(Header))
    return std::string(Header.FileNameLong, strnlen(Header.FileNameLong, Header.FileNameLongSize));
  return std::string(Header.FileName, strnlen(Header.FileName, sizeof Header.FileName));
}

// A name that reaches the wide field's capacity less one may have been cut there, so shorter ones
// alone come straight from it.
std::u16string HeaderFileNameW(const RARHeaderDataEx& Header) {
  // The library's UTF-16 name is its UTF-8 name converted; the whole one is
  // converted here.
  if (HasLongName(Header) && Header.FileNameLongLength >= RAR_NAME_CAPACITY - 1)
    return platform::nameToUtf16(HeaderFileName(Header));
  std::size_t n = 0;
  while (n < RAR_NAME_CAPACITY && Header.FileNameW[n] != u'\0') ++n;
  return std::u16string(Header.FileNameW, n);
}

uint64_t HeaderPackSize(const RARHeaderDataEx& Header) {
  // Widened before the shift, which would be undefined on a 32-bit value.
  return static_cast<uint64_t>(Header.PackSizeHigh) << 32 | Header.PackSize;
}

uint64_t HeaderDataOffset(const RARHeaderDataEx& Header) {
  return static_cast<uint64_t>(Header.DataOffsetHigh) << 32 | Header.DataOffsetLow;
}

uint64_t HeaderUnpSize(const RARHeaderDataEx& Header) {
  return static_cast<uint64_t>(Header.UnpSizeHigh) << 32 | Header.UnpSize;
}

uint64_t HeaderDictionarySize(const RARHeaderDataEx& Header) {
  const unsigned int code = (Header.Flags & RAR_HDR_DICT_MASK) >> 5;
  // Code 0 gives 64 KiB and 6 gives 4 MiB. With code 6, a DictSize of 32768 yields 32 MiB, while
  // 1024 leaves 4 MiB.
  const uint64_t fromCode = kSmallestDictionary << code;
  const uint64_t stated = static_cast<uint64_t>(Header.DictSize) * 1024;
  return code == kLargestDictionaryCode && stated > fromCode ? stated : fromCode;
}

std::string HeaderNameCodePage(const RARHeaderDataEx& Header, int DllVersion) {
  if (DllVersion < kFirstDllVersionWithNameCodePage) return {};
  return std::string(Header.NameCodePage, strnlen(Header.NameCodePage, sizeof Header.NameCodePage));
}

uint32_t HeaderMemoryNeedMiB(const RARHeaderDataEx& Header, int DllVersion) {
  if (DllVersion >= kFirstDllVersionWithMemoryNeed) return Header.MemoryNeedMiB;
  if (IsFolderEntry(Header)) return 0;
  // Rounds up, so 64 KiB counts as 1 and exactly 4 MiB stays 4.
  const uint64_t mib = (HeaderDictionarySize(Header) + (uint64_t{1} << 20) - 1) >> 20;
  return static_cast<uint32_t>(std::min<uint64_t>(mib, UINT32_MAX));
}

bool IsFolderEntry(const RARHeaderDataEx& Header) {
  // Equality matters: a file's dictionary code can share bits with the directory code, and
  // attribute 0x30 alone makes no folder.
  return (Header.Flags & RAR_HDR_DIRECTORY) == RAR_HDR_DIRECTORY || Header.FileAttr == kFolderAttribute;
}

std::u16string HostOSText(unsigned int HostOS) {
  switch (HostOS) {
    case RAR_HOST_DOS: return u"DOS";
    case RAR_HOST_OS2: return u"IBM OS/2";
    case RAR_HOST_WINDOWS: return u"Windows";
    case RAR_HOST_UNIX: return u"Unix";
    default: return u"unknown";
  }
}

std::u16string CRC32Text(uint32_t CRC) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  std::u16string text;
  do {
    // The lowest digit comes out first, so each goes in front: 0x1AF grows as F, AF, 1AF.
    text.insert(text.begin(), kDigits[CRC & 0xF]);
    CRC >>= 4;
  } while (CRC != 0);
  return text;
}

std::string LastNameComponent(const std::string& Name) {
  // A name ending in '/' gives an empty component, which flat extraction refuses for a file.
  const auto slash = Name.find_last_of('/');
  return slash == std::string::npos ? Name : Name.substr(slash + 1);
}
