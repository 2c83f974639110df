/*
 * Maps a locale name to a pair of code page names by searching a fixed table from the top, where
 * the first row that fits decides. A row names a language and may add a territory and a modifier;
 * parts it leaves out are not compared. The environment lookup is separate and yields a name in
 * the form the search takes.
 */
#include "common/locale_code_page.h"

#include <cstdlib>

namespace unrar {
namespace {

struct LanguagePages {
  const char* language;  // "ru", or "zh_TW" where the territory decides
  const char* oem;
  const char* ansi;
};

// The territory-specific rows come before their language's general row.
constexpr LanguagePages kLanguages[] = {
    {"en_US", "CP437", "CP1252"},  {"en_CA", "CP437", "CP1252"},
    {"en", "CP850", "CP1252"},     {"de", "CP850", "CP1252"},     {"fr", "CP850", "CP1252"},
    {"es", "CP850", "CP1252"},     {"it", "CP850", "CP1252"},     {"pt", "CP850", "CP1252"},
    {"nl", "CP850", "CP1252"},     {"da", "CP850", "CP1252"},     {"sv", "CP850", "CP1252"},
    {"fi", "CP850", "CP1252"},     {"nb", "CP850", "CP1252"},     {"nn", "CP850", "CP1252"},
    {"no", "CP850", "CP1252"},     {"is", "CP850", "CP1252"},     {"ca", "CP850", "CP1252"},
    {"eu", "CP850", "CP1252"},     {"gl", "CP850", "CP1252"},     {"ga", "CP850", "CP1252"},
    {"af", "CP850", "CP1252"},     {"id", "CP437", "CP1252"},     {"ms", "CP437", "CP1252"},
    {"sw", "CP437", "CP1252"},
    {"cs", "CP852", "CP1250"},     {"pl", "CP852", "CP1250"},     {"hu", "CP852", "CP1250"},
    {"sk", "CP852", "CP1250"},     {"sl", "CP852", "CP1250"},     {"hr", "CP852", "CP1250"},
    {"ro", "CP852", "CP1250"},     {"sq", "CP852", "CP1250"},     {"bs", "CP852", "CP1250"},
    {"sr_RS@latin", "CP852", "CP1250"}, {"sr_ME", "CP852", "CP1250"},
    {"sr", "CP855", "CP1251"},
    {"ru", "CP866", "CP1251"},     {"uk", "CP866", "CP1251"},     {"be", "CP866", "CP1251"},
    {"bg", "CP866", "CP1251"},     {"mk", "CP866", "CP1251"},     {"kk", "CP866", "CP1251"},
    {"ky", "CP866", "CP1251"},     {"tt", "CP866", "CP1251"},     {"mn", "CP866", "CP1251"},
    {"el", "CP737", "CP1253"},     {"tr", "CP857", "CP1254"},     {"az", "CP857", "CP1254"},
    {"he", "CP862", "CP1255"},     {"ar", "CP864", "CP1256"},     {"fa", "CP864", "CP1256"},
    {"lt", "CP775", "CP1257"},     {"lv", "CP775", "CP1257"},     {"et", "CP775", "CP1257"},
    {"vi", "CP1258", "CP1258"},    {"th", "CP874", "CP874"},
    {"ja", "CP932", "CP932"},      {"ko", "CP949", "CP949"},
    {"zh_TW", "CP950", "CP950"},   {"zh_HK", "CP950", "CP950"},   {"zh_MO", "CP950", "CP950"},
    {"zh", "CP936", "CP936"},
};

// "ru_RU.UTF-8@mod" -> language "ru", territory "RU", modifier "latin".
bool matches(std::string_view locale, std::string_view row) {
  const size_t underscore = row.find('_');
  const size_t at = row.find('@');
  std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
  // npos is the largest size_t, so the minimum is the first separator present; for a bare "ru" it
  // stays npos and the whole row is the language.
  if (language != row.substr(0, std::min(underscore, at))) return false;
  if (underscore != std::string_view::npos) {
    const std::string_view territory = row.substr(underscore + 1, at == std::string_view::npos ? std::string_view::npos : at - underscore - 1);
    const size_t start = locale.find('_');
    if (start == std::string_view::npos) return false;
    // In "sr_RS.UTF-8@latin" start is 2 and the next separator is at 5, which leaves two
    // characters, "RS". With no separator after the territory the count is huge and substr stops
    // at the end of the name.
    const std::string_view own = locale.substr(start + 1, locale.find_first_of(".@", start) - start - 1);
    if (own != territory) return false;
  }
  if (at != std::string_view::npos) {
    const size_t own = locale.find('@');
    // Both sides keep their '@'. Plain "sr_RS" fails here and falls through to the "sr" row, so it
    // gets CP855 and CP1251.
    if (own == std::string_view::npos || locale.substr(own) != row.substr(at)) return false;
  }
  return true;
}

}  // namespace

LocaleCodePages codePagesForLocale(std::string_view localeName) {
  // "en_GB" passes over "en_US" and "en_CA" and stops at "en", giving CP850; a general row placed
  // earlier would hide them.
  for (const LanguagePages& row : kLanguages)
    if (matches(localeName, row.language)) return {row.oem, row.ansi};
  return {"CP437", "CP1252"};
}

std::string environmentLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    // A variable set to an empty string counts as unset, so the next one is tried.
    if (value && *value) return value;
  }
  return "C";
}

}  // namespace unrar
