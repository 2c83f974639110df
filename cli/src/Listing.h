// Plain-text output of l (one line per entry), lt (every field of every
// entry) and i (the archive facts).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "RAR.h"

namespace cli {

// The text with control characters (escape sequences, line breaks in names,
// the C1 controls U+0080-U+009F) shown as '?' and invisible characters that
// change how it reads (text-direction controls such as U+202E, which could
// make "gpj.exe" read "exe.jpg", zero-width characters, line separators)
// shown as "<U+202E>", so that archive contents cannot steer the terminal
// or disguise a name. Bytes that are no UTF-8 are shown as Latin-1.
// keepLineBreaks keeps line feeds and tabs, for multi-line texts.
std::string printable(std::string_view text, bool keepLineBreaks = false);

// The invisible characters that change how a line reads, which printable()
// shows by their code and JSON strings escape: direction marks, embeddings,
// overrides and isolates, the Arabic letter mark, zero-width spaces and
// joiners, line and paragraph separators, the word joiner and invisible
// operators, and the zero-width no-break space.
bool isInvisibleFormatCharacter(char32_t cp);

// Attributes as a person reads them: a mode string such as "-rw-r--r--" for
// entries packed on Unix, attribute letters ("RHSDA", '.' for a clear bit)
// for the others.
std::string attributeText(uint32_t attributes, const std::u16string& hostOS);

// "YYYY-MM-DD HH:MM:SS".
std::string dateTimeText(const TDateTime& time);

// Packed size as a percentage of the unpacked size, "-" for an empty entry.
std::string ratioText(uint64_t packed, uint64_t unpacked);

// The name column of l: '*' before an encrypted entry, '/' after a folder,
// " -> target" after a link.
std::string displayName(const TRARFileItem& entry);

// The archive format named from an entry's version: "RAR 5", "RAR 1.5-4".
std::string formatName(uint32_t archiverVersion);

// The output of l, lt and i, written as the entries are read so that a
// listing of any length holds one entry in memory: the head before the first
// entry, a line (l) or a block (lt) or a JSON object (--json) per entry, and
// the totals or the archive's facts at the end.
class ListingWriter {
 public:
  enum class Kind { Short, Technical, Information };
  ListingWriter(Kind kind, bool json, std::string archiveName, std::function<void(const std::string&)> write);

  void entry(const TRARFileItem& entry);
  // Ends the output. `complete`: the listing read to the end of the archive.
  void finish(const TRARArchiveInformation& info, bool complete);
  size_t entries() const { return entries_; }

 private:
  // The lines before the first entry; the archive's format comes from it.
  void head(const TRARFileItem* first);
  Kind kind_;
  bool json_;
  std::string archiveName_;
  std::function<void(const std::string&)> write_;
  bool headWritten_ = false;
  size_t entries_ = 0;
  uint64_t packed_ = 0;      // sums of what was listed, stopping at the largest value
  uint64_t unpacked_ = 0;
  bool sumsSaturated_ = false;
};

// The twenty lines of the archive information report, one per line.
std::string informationText(const TRARArchiveInformation& info);

}  // namespace cli
