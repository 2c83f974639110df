/*
 * Builds display text from plain values, with the decimal separator and the words supplied by the
 * caller instead of being read from a locale here. The report collects its lines in order, sends
 * byte counts through FormatSize and flags through BoolToText, and joins them at the end.
 * FormatSize picks the unit and leaves the digits to InUnits.
 */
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
  // Ties go to the even hundredth: 1152 bytes in KB scale to 112.5 and give "1.12", while 1408
  // scale to 137.5 and give "1.38".
  const auto hundredths = static_cast<int64_t>(std::nearbyintl(scaled));
  std::string text = std::to_string(hundredths / 100);
  int64_t fraction = hundredths % 100;
  if (fraction != 0) {
    text += DecimalSeparator;
    // The tenths digit is written even when it is 0, or 105 hundredths would read "1.5" instead of
    // "1.05". Only a zero in the last place is dropped, so 150 gives "1.5".
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return text;
}

}  // namespace

std::string FormatSize(int64_t Size, std::string_view DecimalSeparator, Words W) {
  constexpr int64_t KB = 1024;
  constexpr int64_t MB = KB * 1024;
  constexpr int64_t GB = MB * 1024;
  // Negative counts must stop here: InUnits would get a negative remainder and build characters
  // below '0' from it.
  if (Size < 0) return W(QT_TRANSLATE_NOOP("textformat", "error"));
  if (Size < KB) return Fill(W(QT_TRANSLATE_NOOP("textformat", "%1 Byte")), std::to_string(Size));
  // The unit follows from the byte count before rounding, so 1048575 bytes, one short of a
  // megabyte, read "1024 KB".
  if (Size < MB) return Fill(W(QT_TRANSLATE_NOOP("textformat", "%1 KB")), InUnits(Size, KB, DecimalSeparator));
  if (Size < GB) return Fill(W(QT_TRANSLATE_NOOP("textformat", "%1 MB")), InUnits(Size, MB, DecimalSeparator));
  // GB is the largest unit; 2 TB read "2048 GB".
  return Fill(W(QT_TRANSLATE_NOOP("textformat", "%1 GB")), InUnits(Size, GB, DecimalSeparator));
}

std::string BoolToText(bool Value, Words W) {
  return Value ? W(QT_TRANSLATE_NOOP("textformat", "True")) : W(QT_TRANSLATE_NOOP("textformat", "False"));
}

std::string ArchiveInformationReport(const TRARArchiveInformation& Info, std::string_view DecimalSeparator, Words W) {
  const auto size = [&](int64_t Size) { return FormatSize(Size, DecimalSeparator, W); };
  const auto flag = [&](bool Value) { return BoolToText(Value, W); };
  // The window finds parts of this report again by their text: VisibleReport expects the
  // "Archive:" label, a space, CR LF and the path at the very start, and WithFileAndFolderCounts
  // expects "Files and Folders:", a space, a tab and the plain number. Change those lines here and
  // there together.
  const std::string lines[] = {
      W(QT_TRANSLATE_NOOP("textformat", "Archive:")) + " ",
      Info.FileName(),
      "",
      W(QT_TRANSLATE_NOOP("textformat", "Files and Folders:")) + " \t" + std::to_string(Info.TotalFiles()),
      W(QT_TRANSLATE_NOOP("textformat", "Compressed:")) + " \t" + size(Info.CompressedSize()),
      W(QT_TRANSLATE_NOOP("textformat", "Uncompressed:")) + " \t" + size(Info.UnCompressedSize()),
      W(QT_TRANSLATE_NOOP("textformat", "OS:")) + " \t\t" + platform::utf16ToUtf8(Info.HostOS()),
      W(QT_TRANSLATE_NOOP("textformat", "Version:")) + " \t\t" + std::to_string(Info.ArchiverMajorVersion()) + "." + std::to_string(Info.ArchiverMinorVersion()),
      W(QT_TRANSLATE_NOOP("textformat", "Dictionary Size:")) + " \t" + size(Info.DictionarySize()),
      W(QT_TRANSLATE_NOOP("textformat", "Locked:")) + " \t\t" + flag(Info.Locked()),
      W(QT_TRANSLATE_NOOP("textformat", "Signed:")) + " \t\t" + flag(Info.Signed()),
      W(QT_TRANSLATE_NOOP("textformat", "Recovery:")) + " \t" + flag(Info.Recovery()),
      W(QT_TRANSLATE_NOOP("textformat", "Solid:")) + " \t\t" + flag(Info.Solid()),
      W(QT_TRANSLATE_NOOP("textformat", "Multivolume:")) + " \t" + flag(Info.MultiVolume()),
      W(QT_TRANSLATE_NOOP("textformat", "Encrypted:")) + " \t" + flag(Info.Encryption()),
      W(QT_TRANSLATE_NOOP("textformat", "Header Encrypted:")) + " \t" + flag(Info.HeaderEncrypted()),
      W(QT_TRANSLATE_NOOP("textformat", "SFX:")) + " \t\t" + flag(Info.SFX()),
      W(QT_TRANSLATE_NOOP("textformat", "File Comment:")) + " \t" + flag(Info.FileComment()),
      W(QT_TRANSLATE_NOOP("textformat", "Archive Comment:")) + " \t" + flag(Info.ArchiveComment()),
      W(QT_TRANSLATE_NOOP("textformat", "Comment:")) + " \t" + Info.Comment() +
          (Info.CommentCut() ? "\r\n" + W(QT_TRANSLATE_NOOP("textformat", "(The comment is longer than 64 KiB; only its first 64 KiB are shown.)")) : "") +
          (Info.CommentDamaged() ? W(QT_TRANSLATE_NOOP("textformat", "(The comment is damaged or cannot be read; the entries are not affected.)")) : ""),
  };
  std::string report;
  for (const std::string& line : lines) {
    // Comparing addresses singles out the first element whatever its text, so the break goes
    // between lines and none follows the last.
    if (&line != &lines[0]) report += "\r\n";
    report += line;
  }
  return report;
}

}  // namespace textformat
