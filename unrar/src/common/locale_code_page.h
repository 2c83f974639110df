// The code pages that DOS and Windows use for the user's language: the OEM
// one (what DOS programs and console archivers wrote names in) and the ANSI
// one (what Windows programs wrote). The locale name is read from the
// environment as the C library would (LC_ALL, then LC_CTYPE, then LANG),
// without changing the process's locale.
#pragma once

#include <string>
#include <string_view>

namespace unrar {

struct LocaleCodePages {
  std::string oem;   // iconv name, e.g. "CP866"
  std::string ansi;  // e.g. "CP1251"
};

// For a locale name such as "ru_RU.UTF-8", "ja_JP", "sr_RS@latin" or "C".
// Unknown languages and the C locale get the Western pages CP437 / CP1252.
LocaleCodePages codePagesForLocale(std::string_view localeName);

// The locale name of the environment ("C" when none is set).
std::string environmentLocaleName();

}  // namespace unrar
