#include "Listing.h"

#include <cstdio>

#include "TextFormat.h"
#include "platform/text.h"

namespace cli {
namespace {

std::string printf_(const char* format, auto... values) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

const char* methodName(uint32_t method) {
  switch (method) {
    case 0x30: return "stored";
    case 0x31: return "fastest";
    case 0x32: return "fast";
    case 0x33: return "normal";
    case 0x34: return "good";
    case 0x35: return "best";
    default: return "";
  }
}

std::string unixModeText(uint32_t mode) {
  std::string text = "----------";
  switch (mode & 0170000) {
    case 0040000: text[0] = 'd'; break;
    case 0120000: text[0] = 'l'; break;
    case 0010000: text[0] = 'p'; break;
    case 0020000: text[0] = 'c'; break;
    case 0060000: text[0] = 'b'; break;
    case 0140000: text[0] = 's'; break;
    default: break;
  }
  const char* letters = "rwxrwxrwx";
  for (int i = 0; i < 9; ++i)
    if (mode & (1u << (8 - i))) text[static_cast<size_t>(i) + 1] = letters[i];
  if (mode & 04000) text[3] = (mode & 0100) ? 's' : 'S';
  if (mode & 02000) text[6] = (mode & 010) ? 's' : 'S';
  if (mode & 01000) text[9] = (mode & 01) ? 't' : 'T';
  return text;
}

std::string dosAttributeText(uint32_t attributes) {
  // Read-only, hidden, system, folder, archive.
  const struct { uint32_t bit; char letter; } bits[] = {{0x01, 'R'}, {0x02, 'H'}, {0x04, 'S'}, {0x10, 'D'}, {0x20, 'A'}};
  std::string text;
  for (const auto& b : bits) text += (attributes & b.bit) ? b.letter : '.';
  return text;
}

}  // namespace

std::string printable(std::string_view text, bool keepLineBreaks) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool lineBreak = c == '\n' || c == '\t';
    if ((byte < 0x20 && !(keepLineBreaks && lineBreak)) || byte == 0x7F)
      out += '?';
    else
      out += c;
  }
  return out;
}

std::string attributeText(uint32_t attributes, const std::u16string& hostOS) {
  if (hostOS == u"Unix") return unixModeText(attributes);
  if (hostOS == u"unknown") return printf_("0x%08X", attributes);
  return dosAttributeText(attributes);
}

std::string dateTimeText(const TDateTime& t) {
  return printf_("%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
}

std::string ratioText(uint64_t packed, uint64_t unpacked) {
  if (unpacked == 0) return "-";
  return std::to_string((packed * 100 + unpacked / 2) / unpacked) + "%";
}

std::string shortListing(const TRARArchiveInformation& info, const std::vector<TRARFileItem>& entries) {
  std::string out = "Archive: " + printable(info.FileName()) + "\n";
  out += "        Size       Packed Ratio Date                Attr       CRC32    Name\n";
  const std::string rule = "------------ ------------ ----- ------------------- ---------- -------- ----\n";
  out += rule;
  uint64_t packed = 0, unpacked = 0;
  for (const TRARFileItem& e : entries) {
    out += printf_("%12llu %12llu %5s %s %-10s %8s ", static_cast<unsigned long long>(e.UnCompressedSize),
                   static_cast<unsigned long long>(e.CompressedSize),
                   ratioText(e.CompressedSize, e.UnCompressedSize).c_str(), dateTimeText(e.Time).c_str(),
                   attributeText(e.Attributes, e.HostOS).c_str(), platform::utf16ToUtf8(e.CRC32).c_str());
    out += printable(platform::utf16ToUtf8(e.FileNameW)) + "\n";
    packed += e.CompressedSize;
    unpacked += e.UnCompressedSize;
  }
  out += rule;
  out += printf_("%12llu %12llu %5s %zu entries\n", static_cast<unsigned long long>(unpacked),
                 static_cast<unsigned long long>(packed), ratioText(packed, unpacked).c_str(), entries.size());
  return out;
}

std::string technicalListing(const TRARArchiveInformation& info, const std::vector<TRARFileItem>& entries) {
  std::string out = "Archive: " + printable(info.FileName()) + "\n";
  for (const TRARFileItem& e : entries) {
    out += "\n";
    out += "FileName:          " + printable(e.FileName) + "\n";
    out += "FileNameW:         " + printable(platform::utf16ToUtf8(e.FileNameW)) + "\n";
    out += "CompressedSize:    " + std::to_string(e.CompressedSize) + "\n";
    out += "UnCompressedSize:  " + std::to_string(e.UnCompressedSize) + "\n";
    out += "HostOS:            " + platform::utf16ToUtf8(e.HostOS) + "\n";
    out += "CRC32:             " + platform::utf16ToUtf8(e.CRC32) + "\n";
    out += "Attributes:        " + printf_("0x%08X (%s)", e.Attributes, attributeText(e.Attributes, e.HostOS).c_str()) + "\n";
    out += "Comment:           " + printable(e.Comment) + "\n";
    out += "Time:              " + dateTimeText(e.Time) + "\n";
    const char* method = methodName(e.CompressionMethod);
    out += "CompressionMethod: " + printf_("0x%02X", e.CompressionMethod) + (*method ? std::string(" (") + method + ")" : "") + "\n";
    out += "ArchiverVersion:   " + printf_("%u.%u", e.ArchiverVersion / 10, e.ArchiverVersion % 10) + "\n";
    out += "Encrypted:         " + BoolToText(e.Encrypted) + "\n";
  }
  return out;
}

std::string informationText(const TRARArchiveInformation& info) {
  std::string report = textformat::ArchiveInformationReport(info, ".");
  std::string out;
  out.reserve(report.size() + 1);
  for (size_t i = 0; i < report.size(); ++i) {
    if (report[i] == '\r' && i + 1 < report.size() && report[i + 1] == '\n') continue;
    out += report[i];
  }
  return printable(out, true) + "\n";
}

}  // namespace cli
