// Choosing the code page of an archive's 8-bit names from the names
// themselves: a character-set detector reads all of them together, its
// answer is narrowed to the code pages DOS and Windows hosts write, and
// where it is unsure (names too short to tell, a single-byte page it cannot
// tell from its OEM sibling) the page under which the names read as words
// wins, the locale's own pages first.
#pragma once

#include <string>
#include <vector>

#include "common/locale_code_page.h"

namespace unrar {

// names: the raw 8-bit names (only those with a byte above 0x7F matter).
// Returns an iconv code page name ("CP866", "UTF-8" ...); the locale's OEM
// page when no name has a byte above 0x7F.
std::string detectNameCodePage(const std::vector<std::string>& names, const LocaleCodePages& locale);

}  // namespace unrar
