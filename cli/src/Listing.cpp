/*
 * Formats archive entries and facts as text for a terminal, and drives the listing in its plain
 * and JSON forms. ListingWriter passes each finished piece to its write function and keeps only
 * counts, sums and flags between entries. entry() writes the head on first use, and finish()
 * closes the output, so finish() comes after the last entry. Names and comments pass through
 * printable(), which replaces what could steer the terminal; JSON output takes its objects from
 * entryJson() and archiveFactsJson() instead.
 */
#include "Listing.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "Json.h"
#include "TextFormat.h"
#include "platform/text.h"

namespace cli {
namespace {

// Text beyond 255 characters is cut off, so this suits short fields; names and comments are
// appended to the strings directly.
std::string printf_(const char* format, auto... values) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

// The short listing writes a line per entry, a million lines for a large
// archive: its columns are put together by hand rather than with snprintf,
// which parsed the format again for every line.
void appendRight(std::string& out, std::string_view text, size_t width) {
  if (text.size() < width) out.append(width - text.size(), ' ');
  out += text;
}

void appendLeft(std::string& out, std::string_view text, size_t width) {
  out += text;
  if (text.size() < width) out.append(width - text.size(), ' ');
}

void appendNumber(std::string& out, uint64_t value, size_t width) {
  // The largest 64-bit value has 20 digits, so to_chars has room and its error code needs no
  // check.
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  appendRight(out, std::string_view(digits, static_cast<size_t>(end - digits)), width);
}

// value with at least `width` digits, zeros in front (as %0Nd).
void appendZeroPadded(std::string& out, int value, size_t width) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const std::string_view text(digits, static_cast<size_t>(end - digits));
  if (value >= 0 && text.size() < width) out.append(width - text.size(), '0');
  // For -5 in width 4 the text "-5" lacks two characters, so the sign, two zeros and the digit
  // give "-005".
  if (value < 0 && text.size() < width) {
    // Negative: the sign stays in front of the zeros, as printf puts it.
    out += '-';
    out.append(width - text.size(), '0');
    out += text.substr(1);
    return;
  }
  out += text;
}

// An unknown method gives an empty string, never null; technicalBlock() tests its first character
// to leave out the brackets.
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
  // The file type is one value within the mask, not a set of independent bits, so it is compared
  // as a whole. Other types, regular files among them, keep the leading '-'.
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
  // Bit 8 is the owner's read right and lands at position 1, bit 0 is the others' execute right at
  // position 9. Mode 0644 gives "-rw-r--r--".
  for (int i = 0; i < 9; ++i)
    if (mode & (1u << (8 - i))) text[static_cast<size_t>(i) + 1] = letters[i];
  // The special bits share the three execute positions and so must come after the loop. A small
  // letter means that the execute bit is set too: 04755 gives "-rwsr-xr-x", 04644 gives
  // "-rwSr--r--".
  if (mode & 04000) text[3] = (mode & 0100) ? 's' : 'S';
  if (mode & 02000) text[6] = (mode & 010) ? 's' : 'S';
  if (mode & 01000) text[9] = (mode & 01) ? 't' : 'T';
  return text;
}

std::string dosAttributeText(uint32_t attributes) {
  // Read-only, hidden, system, folder, archive.
  const struct { uint32_t bit; char letter; } bits[] = {{0x01, 'R'}, {0x02, 'H'}, {0x04, 'S'}, {0x10, 'D'}, {0x20, 'A'}};
  std::string text;
  // Every position is filled, so the letters stay in fixed places: 0x21 gives "R...A".
  for (const auto& b : bits) text += (attributes & b.bit) ? b.letter : '.';
  return text;
}

// Appends the non-ASCII run `bytes` of an 8-bit text: bytes that are no
// UTF-8 are read as Latin-1 (as a UTF-8 locale shows such names), C1
// controls (U+0080-U+009F; U+009B starts a terminal command) become '?',
// the characters above their code.
void appendNonAscii(std::string& out, std::string_view bytes) {
  const std::u16string wide = platform::nameToUtf16(bytes);
  for (size_t k = 0; k < wide.size(); ++k) {
    const char16_t unit = wide[k];
    // A surrogate pair must be converted in one call, since neither half is a character by itself.
    // The second half is then skipped at the end of the loop.
    const bool pair = unit >= 0xD800 && unit <= 0xDBFF && k + 1 < wide.size() && wide[k + 1] >= 0xDC00 &&
                      wide[k + 1] <= 0xDFFF;
    if (unit >= 0x80 && unit <= 0x9F) {
      out += '?';
    } else if (isInvisibleFormatCharacter(unit)) {
      out += printf_("<U+%04X>", static_cast<unsigned>(unit));
    } else {
      out += platform::utf16ToUtf8(std::u16string_view(wide).substr(k, pair ? 2 : 1));
    }
    if (pair) ++k;
  }
}

}  // namespace

// All these code points lie below U+10000, so callers may test single UTF-16 units without joining
// surrogate pairs first.
bool isInvisibleFormatCharacter(char32_t cp) {
  return cp == 0x061C || (cp >= 0x200B && cp <= 0x200F) || cp == 0x2028 || cp == 0x2029 ||
         (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2060 && cp <= 0x2069) || cp == 0xFEFF;
}

std::string printable(std::string_view text, bool keepLineBreaks) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Printable ASCII, most of any name, is copied a run at a time.
    size_t run = i;
    while (run < text.size() && static_cast<unsigned char>(text[run]) - 0x20u < 0x5Fu) ++run;
    if (run > i) {
      out.append(text.data() + i, run - i);
      // The loop's own increment then moves to the first byte after the run.
      i = run - 1;
      continue;
    }
    const char c = text[i];
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x80) {
      while (run < text.size() && static_cast<unsigned char>(text[run]) >= 0x80) ++run;
      // The run is handed over whole, because a multi-byte character cut in two would no longer be
      // valid UTF-8.
      appendNonAscii(out, text.substr(i, run - i));
      i = run - 1;
      continue;
    }
    const bool lineBreak = c == '\n' || c == '\t';
    // Even with keepLineBreaks only line feeds and tabs survive; a carriage return still becomes
    // '?', since it could overwrite the start of the line.
    out += (byte < 0x20 && !(keepLineBreaks && lineBreak)) || byte == 0x7F ? '?' : c;
  }
  return out;
}

// The meaning of the bits depends on the system that packed the entry. For an unknown system they
// are shown as a plain number instead of being read by the wrong scheme.
std::string attributeText(uint32_t attributes, const std::u16string& hostOS) {
  if (hostOS == u"Unix") return unixModeText(attributes);
  if (hostOS == u"unknown") return printf_("0x%08X", attributes);
  return dosAttributeText(attributes);
}

std::string dateTimeText(const TDateTime& t) {
  std::string out;
  out.reserve(19);
  appendZeroPadded(out, t.year, 4);
  out += '-';
  appendZeroPadded(out, t.month, 2);
  out += '-';
  appendZeroPadded(out, t.day, 2);
  out += ' ';
  appendZeroPadded(out, t.hour, 2);
  out += ':';
  appendZeroPadded(out, t.minute, 2);
  out += ':';
  appendZeroPadded(out, t.second, 2);
  return out;
}

std::string ratioText(uint64_t packed, uint64_t unpacked) {
  // Also keeps the divisions below from dividing by zero.
  if (unpacked == 0) return "-";
  // Sizes near 2^64 would wrap when multiplied by 100: those are divided in
  // floating point, where a rounding of the last digit does not matter.
  if (packed > (UINT64_MAX - unpacked / 2) / 100)
    return std::to_string(static_cast<uint64_t>(static_cast<long double>(packed) * 100 / unpacked + 0.5L)) + "%";
  // Adding half the divisor rounds to the nearest percent: 2 of 3 bytes gives (200 + 1) / 3 = 67.
  return std::to_string((packed * 100 + unpacked / 2) / unpacked) + "%";
}

std::string displayName(const TRARFileItem& e) {
  // Made printable before the marks are added, so the marks themselves pass through unchanged.
  std::string name = printable(platform::utf16ToUtf8(e.FileNameW));
  if (e.Encrypted) name.insert(name.begin(), '*');
  // A stored name that already ends in a slash does not get a second one.
  if (e.Directory && (name.empty() || name.back() != '/')) name += '/';
  if (!e.LinkTarget.empty()) name += " -> " + printable(platform::utf16ToUtf8(e.LinkTarget));
  return name;
}

// The version counts in tenths, as technicalBlock() prints it: 29 is 2.9 and falls in the middle
// group, 50 is 5.0.
std::string formatName(uint32_t archiverVersion) {
  if (archiverVersion >= 50) return "RAR 5";
  if (archiverVersion >= 15) return "RAR 1.5-4";
  return "RAR 1.4";
}

// With json set, the JSON form is written whatever the kind; kind_ only chooses between the plain
// layouts.
ListingWriter::ListingWriter(Kind kind, bool json, std::string archiveName,
                             std::function<void(const std::string&)> write)
    : kind_(kind), json_(json), archiveName_(std::move(archiveName)), write_(std::move(write)) {}

void ListingWriter::head(const TRARFileItem* first) {
  // Both entry() and finish() call this, and only the first call writes.
  if (headWritten_) return;
  headWritten_ = true;
  if (json_) {
    write_("{\"entries\": [");
    return;
  }
  if (kind_ == Kind::Information) return;
  std::string line = "Archive: " + printable(archiveName_);
  // Without a first entry the format is unknown and is left out.
  if (first) line += " (" + formatName(first->ArchiverVersion) + " format)";
  write_(line + "\n");
  // The ruler shows the column widths 12, 12, 5, 19, 10 and 8 that entry() pads to; a change to
  // one needs the same change in the other and in the totals line.
  if (kind_ == Kind::Short)
    write_("        Size       Packed Ratio Date                Attr       CRC32    Name\n"
           "------------ ------------ ----- ------------------- ---------- -------- ----\n");
}

namespace {

// a + b, or the largest value instead of wrapping.
uint64_t addSaturating(uint64_t a, uint64_t b, bool& saturated) {
  // Compares against the room left above a, as a + b itself could wrap before being tested. The
  // flag is only ever set here, so it outlasts later additions.
  if (b > UINT64_MAX - a) {
    saturated = true;
    return UINT64_MAX;
  }
  return a + b;
}

std::string technicalBlock(const TRARFileItem& e) {
  std::string out = "\n";
  out += "FileName:          " + printable(e.FileName) + "\n";
  out += "FileNameW:         " + printable(platform::utf16ToUtf8(e.FileNameW)) + "\n";
  out += "Directory:         " + BoolToText(e.Directory) + "\n";
  if (!e.LinkTarget.empty()) out += "LinkTarget:        " + printable(platform::utf16ToUtf8(e.LinkTarget)) + "\n";
  out += "CompressedSize:    " + std::to_string(e.CompressedSize) + "\n";
  out += "UnCompressedSize:  " + std::to_string(e.UnCompressedSize) + "\n";
  out += "HostOS:            " + platform::utf16ToUtf8(e.HostOS) + "\n";
  out += "CRC32:             " + platform::utf16ToUtf8(e.CRC32) + "\n";
  out += "Attributes:        " + printf_("0x%08X (%s)", e.Attributes, attributeText(e.Attributes, e.HostOS).c_str()) + "\n";
  out += "Comment:           " + printable(e.Comment) + "\n";
  out += "Time:              " + dateTimeText(e.Time) + " (local, 2-second steps)\n";
  out += "ModificationTime:  " + isoUtcTime(e.UnixTime) + "\n";
  const char* method = methodName(e.CompressionMethod);
  // Method 0x33 shows as "0x33 (normal)", one without a name as the number alone.
  out += "CompressionMethod: " + printf_("0x%02X", e.CompressionMethod) + (*method ? std::string(" (") + method + ")" : "") + "\n";
  // A size of zero shows as "-"; 4194304 bytes show as "4096 KiB".
  out += "DictionarySize:    " + (e.DictionarySize ? std::to_string(e.DictionarySize / 1024) + " KiB" : std::string("-")) + "\n";
  out += "ArchiverVersion:   " + printf_("%u.%u", e.ArchiverVersion / 10, e.ArchiverVersion % 10) + "\n";
  out += "Encrypted:         " + BoolToText(e.Encrypted) + "\n";
  out += "Volume:            " + printable(e.VolumeName) + "\n";
  if (e.StartsInMissingVolume) out += "StartsInMissingVolume: True\n";
  return out;
}

}  // namespace

void ListingWriter::entry(const TRARFileItem& e) {
  head(&e);
  // Counted before writing, because the JSON branch recognises the first entry by a count of 1 and
  // puts a comma before the later ones.
  ++entries_;
  // Sums are kept for each kind of output, though only the short listing prints them.
  packed_ = addSaturating(packed_, e.CompressedSize, sumsSaturated_);
  unpacked_ = addSaturating(unpacked_, e.UnCompressedSize, sumsSaturated_);
  if (json_) {
    write_((entries_ == 1 ? "\n" : ",\n") + entryJson(e));
  } else if (kind_ == Kind::Short) {
    std::string line;
    line.reserve(128);
    appendNumber(line, e.UnCompressedSize, 12);
    line += ' ';
    appendNumber(line, e.CompressedSize, 12);
    line += ' ';
    appendRight(line, ratioText(e.CompressedSize, e.UnCompressedSize), 5);
    line += ' ';
    line += dateTimeText(e.Time);
    line += ' ';
    appendLeft(line, attributeText(e.Attributes, e.HostOS), 10);
    line += ' ';
    appendRight(line, platform::utf16ToUtf8(e.CRC32), 8);
    line += ' ';
    line += displayName(e);
    line += '\n';
    write_(line);
  } else if (kind_ == Kind::Technical) {
    write_(technicalBlock(e));
  }
}

void ListingWriter::finish(const TRARArchiveInformation& info, bool complete) {
  // Nothing listed and the listing failed: the archive gets only its error.
  if (!headWritten_ && !complete) return;
  // Raised to at least 1 before the cast, which would turn a negative count into a huge one.
  const size_t volumes = static_cast<size_t>(std::max(info.Volumes(), 1));
  // Does nothing after an entry; for an empty archive it writes the opening that the lines below
  // complete.
  head(nullptr);
  if (json_) {
    // Closes the array and the object that head() opened, also when the listing stopped after some
    // entries, so the brackets still match.
    write_(std::string(entries_ == 0 ? "]" : "\n]") + ",\n\"archive\": " + archiveFactsJson(info, volumes) + "}\n");
    return;
  }
  if (kind_ == Kind::Information) {
    write_(informationText(info));
    return;
  }
  if (kind_ != Kind::Short) return;
  // A plus sign says that a sum stopped at the largest value and the true total is higher.
  const char* more = sumsSaturated_ ? "+" : "";
  write_("------------ ------------ ----- ------------------- ---------- -------- ----\n");
  // The casts match %llu on platforms where uint64_t is another type, such as unsigned long.
  write_(printf_("%12llu%s %12llu%s %5s %zu entries", static_cast<unsigned long long>(unpacked_), more,
                 static_cast<unsigned long long>(packed_), more, ratioText(packed_, unpacked_).c_str(), entries_) +
         (volumes > 1 ? ", " + std::to_string(volumes) + " volumes" : std::string()) +
         (complete ? "" : " (the listing broke off)") + "\n");
}

std::string informationText(const TRARArchiveInformation& info) {
  std::string report = textformat::ArchiveInformationReport(info, ".");
  std::string out;
  out.reserve(report.size() + 1);
  for (size_t i = 0; i < report.size(); ++i) {
    // Drops the carriage return of each CR LF pair, which printable() would otherwise show as '?'
    // at the end of every such line. One that stands alone is left for printable() to replace.
    if (report[i] == '\r' && i + 1 < report.size() && report[i + 1] == '\n') continue;
    out += report[i];
  }
  return printable(out, true) + "\n";
}

}  // namespace cli
