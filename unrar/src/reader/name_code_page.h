// The one place that turns names stored only in an 8-bit code page (by DOS,
// OS/2 and Windows hosts of the older family, with no Unicode form beside)
// into text. The code page is the caller's choice, or, left automatic,
// decided once per archive from all the 8-bit names the reader can find
// (see common/name_detection.h), starting from the locale's OEM page. The
// whole name is decoded first and only then split at '\', so a trail byte
// 0x5C of a double-byte character never splits a name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/code_page.h"
#include "format/entry.h"

namespace unrar {

class NameCodePage {
 public:
  // An iconv code page name, or empty for automatic. False (and the choice
  // unchanged) for a name iconv does not know.
  bool choose(const std::string& codePage);
  // Whether a code page is fixed for this archive yet.
  bool decided() const { return decoder_ != nullptr; }
  // Automatic mode: fixes the code page from the archive's raw 8-bit names
  // and the locale's pages (read from the environment).
  void decideFrom(const std::vector<std::string>& names);
  // The code page in use ("" until decided).
  const std::string& codePage() const { return codePage_; }
  // Sets e.name and e.nameW from e.codePageName; needs decided().
  void apply(EntryHeader& e);

 private:
  std::string chosen_;  // the caller's choice; empty: automatic
  std::string codePage_;
  std::unique_ptr<CodePageDecoder> decoder_;
};

}  // namespace unrar
