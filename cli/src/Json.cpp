/*
 * Builds JSON text by hand: string literals, date strings, and the objects for one entry and for
 * the archive's facts. Each text value passes through quoted(), which escapes it, and member()
 * then joins finished values into an object. Nothing is kept between calls, and the caller places
 * the returned pieces in its own document.
 */
#include "Json.h"

#include <chrono>
#include <cstdio>

#include "Listing.h"
#include "platform/text.h"

namespace cli {
namespace {

// Null means that JSON has no short form for the character; quoted() then decides whether it needs
// a numeric escape or can stay as it is.
const char* shortEscape(char16_t c) {
  switch (c) {
    case u'"': return "\\\"";
    case u'\\': return "\\\\";
    case u'\b': return "\\b";
    case u'\f': return "\\f";
    case u'\n': return "\\n";
    case u'\r': return "\\r";
    case u'\t': return "\\t";
    default: return nullptr;
  }
}

bool isSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDFFF; }
bool isLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Runs of plain characters are converted to UTF-8 whole; quotes, control
// characters (C1 included), invisible format characters and lone surrogates
// are written as escapes.
std::string quoted(std::u16string_view text) {
  std::string out = "\"";
  // Start of the text not yet written. For a"b the quote at index 1 writes the run "a", then the
  // escape, and sets this to 2; "b" follows after the loop.
  size_t runStart = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // Both halves stay in the current run, since they form one character only when converted
    // together. A high half at the end of the text, or without a low half after it, falls through
    // and is escaped.
    if (isSurrogate(c) && !isLowSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
      ++i;  // a pair: one character
      continue;
    }
    const char* escape = shortEscape(c);
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    if (!escape && !control && !isInvisibleFormatCharacter(c) && !isSurrogate(c)) continue;
    // The pending run goes out before the escape, which keeps the characters in order; it is empty
    // when two escapes are adjacent.
    out += platform::utf16ToUtf8(text.substr(runStart, i - runStart));
    if (escape) {
      out += escape;
    } else {
      // An escape takes six characters and the terminator, as c has at most four hex digits.
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04X", static_cast<unsigned>(c));
      out += buffer;
    }
    runStart = i + 1;
  }
  out += platform::utf16ToUtf8(text.substr(runStart));
  out += '"';
  return out;
}

// value must already be JSON text, because it is copied unescaped. The caller sets last on the
// final member, as JSON allows no comma before the closing brace.
void member(std::string& out, const char* key, const std::string& value, bool last = false) {
  out += "\"";
  out += key;
  out += "\": ";
  out += value;
  if (!last) out += ", ";
}

std::string boolText(bool value) { return value ? "true" : "false"; }

}  // namespace

std::string jsonString(std::u16string_view utf16) { return quoted(utf16); }

// An 8-bit text (a name on disk) may hold bytes that are no UTF-8: they are
// read as Latin-1, as the listing shows them.
std::string jsonString(std::string_view utf8) { return quoted(platform::nameToUtf16(utf8)); }

// Writes the fields as they are stored, without a zone letter, because the value does not say
// which zone it belongs to.
std::string isoDateTime(const TDateTime& time) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", time.year, time.month, time.day, time.hour,
                time.minute, time.second);
  return buffer;
}

std::string isoUtcTime(int64_t unixSeconds) {
  const std::chrono::sys_seconds point{std::chrono::seconds(unixSeconds)};
  // Rounds down rather than towards zero, so that times before 1970 keep a clock time from 0 to 23
  // hours: -1 gives day -1 and 86399 seconds, written as 1969-12-31T23:59:59Z.
  const auto day = std::chrono::floor<std::chrono::days>(point);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss clock{point - day};
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return buffer;
}

// The type of each text field picks the jsonString() overload: FileName is 8-bit, FileNameW is
// UTF-16. Numbers and booleans go in bare, while CRC32 is text and is therefore quoted.
std::string entryJson(const TRARFileItem& e) {
  std::string out = "{";
  member(out, "FileName", jsonString(e.FileName));
  member(out, "FileNameW", jsonString(e.FileNameW));
  member(out, "CompressedSize", std::to_string(e.CompressedSize));
  member(out, "UnCompressedSize", std::to_string(e.UnCompressedSize));
  member(out, "HostOS", jsonString(e.HostOS));
  member(out, "CRC32", jsonString(e.CRC32));
  member(out, "Attributes", std::to_string(e.Attributes));
  member(out, "Comment", jsonString(e.Comment));
  member(out, "Time", jsonString(isoDateTime(e.Time)));
  member(out, "CompressionMethod", std::to_string(e.CompressionMethod));
  member(out, "ArchiverVersion", std::to_string(e.ArchiverVersion));
  member(out, "Encrypted", boolText(e.Encrypted));
  member(out, "Directory", boolText(e.Directory));
  member(out, "LinkTarget", jsonString(e.LinkTarget));
  member(out, "DictionarySize", std::to_string(e.DictionarySize));
  member(out, "ModificationTime", jsonString(isoUtcTime(e.UnixTime)));
  member(out, "VolumeName", jsonString(e.VolumeName));
  member(out, "StartsInMissingVolume", boolText(e.StartsInMissingVolume), true);
  return out + "}";
}

// The volume count comes from the caller, as ListingWriter::finish() raises it to at least 1; the
// other members are read from info. A member added at the end must take over the final true
// argument from SFX.
std::string archiveFactsJson(const TRARArchiveInformation& info, size_t volumes) {
  std::string out = "{";
  member(out, "Opened", boolText(info.Opened()));
  member(out, "FileName", jsonString(info.FileName()));
  member(out, "ArchiverMajorVersion", std::to_string(info.ArchiverMajorVersion()));
  member(out, "ArchiverMinorVersion", std::to_string(info.ArchiverMinorVersion()));
  member(out, "DictionarySize", std::to_string(info.DictionarySize()));
  member(out, "Encryption", boolText(info.Encryption()));
  member(out, "Solid", boolText(info.Solid()));
  member(out, "HostOS", jsonString(info.HostOS()));
  member(out, "TotalFiles", std::to_string(info.TotalFiles()));
  member(out, "CompressedSize", std::to_string(info.CompressedSize()));
  member(out, "UnCompressedSize", std::to_string(info.UnCompressedSize()));
  member(out, "HeaderEncrypted", boolText(info.HeaderEncrypted()));
  member(out, "MultiVolume", boolText(info.MultiVolume()));
  member(out, "Volumes", std::to_string(volumes));
  member(out, "ArchiveComment", boolText(info.ArchiveComment()));
  member(out, "FileComment", boolText(info.FileComment()));
  member(out, "Comment", jsonString(info.Comment()));
  member(out, "CommentCut", boolText(info.CommentCut()));
  member(out, "CommentDamaged", boolText(info.CommentDamaged()));
  member(out, "Signed", boolText(info.Signed()));
  member(out, "Locked", boolText(info.Locked()));
  member(out, "Recovery", boolText(info.Recovery()));
  member(out, "SFX", boolText(info.SFX()), true);
  return out + "}";
}

}  // namespace cli
