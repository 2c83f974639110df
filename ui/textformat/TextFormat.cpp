#include "TextFormat.h"

#include <cmath>

#include "RAR.h"
#include "platform/text.h"

namespace textformat {

namespace {

// Size / Unit to two decimals: the scaled value is rounded in extended
// precision with the current (nearest-even) rounding mode, then written from
// its integer hundredths so no binary fraction leaks into the text.
std::string InUnits(int64_t Size, int64_t Unit, std::string_view DecimalSeparator) {
  const long double scaled = static_cast<long double>(Size) / static_cast<long double>(Unit) * 100.0L;
  const auto hundredths = static_cast<int64_t>(std::nearbyintl(scaled));
  std::string text = std::to_string(hundredths / 100);
  int64_t fraction = hundredths % 100;
  if (fraction != 0) {
    text += DecimalSeparator;
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return text;
}

}  // namespace

std::string FormatSize(int64_t Size, std::string_view DecimalSeparator) {
  constexpr int64_t KB = 1024;
  constexpr int64_t MB = KB * 1024;
  constexpr int64_t GB = MB * 1024;
  if (Size < 0) return "error";
  if (Size < KB) return std::to_string(Size) + " Byte";
  if (Size < MB) return InUnits(Size, KB, DecimalSeparator) + " KB";
  if (Size < GB) return InUnits(Size, MB, DecimalSeparator) + " MB";
  return InUnits(Size, GB, DecimalSeparator) + " GB";
}

std::string BoolToText(bool Value) { return Value ? "True" : "False"; }

std::string ArchiveInformationReport(const TRARArchiveInformation& Info, std::string_view DecimalSeparator) {
  const std::string lines[] = {
      "Archive: ",
      Info.FileName(),
      "",
      "Files and Folders: \t" + std::to_string(Info.TotalFiles()),
      "Compressed: \t" + FormatSize(Info.CompressedSize(), DecimalSeparator),
      "Uncompressed: \t" + FormatSize(Info.UnCompressedSize(), DecimalSeparator),
      "OS: \t\t" + platform::utf16ToUtf8(Info.HostOS()),
      "Version: \t\t" + std::to_string(Info.ArchiverMajorVersion()) + "." + std::to_string(Info.ArchiverMinorVersion()),
      "Dictionary Size: \t" + FormatSize(Info.DictionarySize(), DecimalSeparator),
      "Locked: \t\t" + BoolToText(Info.Locked()),
      "Signed: \t\t" + BoolToText(Info.Signed()),
      "Recovery: \t" + BoolToText(Info.Recovery()),
      "Solid: \t\t" + BoolToText(Info.Solid()),
      "Multivolume: \t" + BoolToText(Info.MultiVolume()),
      "Encrypted: \t" + BoolToText(Info.Encryption()),
      "Header Encrypted: \t" + BoolToText(Info.HeaderEncrypted()),
      "SFX: \t\t" + BoolToText(Info.SFX()),
      "File Comment: \t" + BoolToText(Info.FileComment()),
      "Archive Comment: \t" + BoolToText(Info.ArchiveComment()),
      "Comment: \t" + Info.Comment() +
          (Info.CommentCut() ? "\r\n(The comment is longer than 64 KiB; only its first 64 KiB are shown.)" : "") +
          (Info.CommentDamaged() ? "(The comment is damaged or cannot be read; the entries are not affected.)" : ""),
  };
  std::string report;
  for (const std::string& line : lines) {
    if (&line != &lines[0]) report += "\r\n";
    report += line;
  }
  return report;
}

}  // namespace textformat
