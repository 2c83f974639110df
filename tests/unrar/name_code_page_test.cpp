// Names that the older family stored only in a code page: read through the
// caller's code page, the locale's OEM page, or the one detected over all
// the archive's names; decoded whole before they are split into folders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "archive_writer.h"
#include "common/locale_code_page.h"
#include "platform/text.h"
#include "rar_session.h"

namespace {

using namespace unrartest;
using testsupport::OldWriterEntry;

// UTF-8 text in a code page, for writing fixtures.
std::string encode(const std::string& utf8, const char* codePage) {
  std::string out = testsupport::inCodePage(utf8, codePage);
  EXPECT_FALSE(out.empty()) << utf8 << " in " << codePage;
  return out;
}

// Sets LC_ALL for the scope: the library reads the locale name from the
// environment when it meets the first such name.
class LocaleScope {
 public:
  explicit LocaleScope(const char* name) {
    if (const char* old = std::getenv("LC_ALL")) saved_ = old;
    setenv("LC_ALL", name, 1);
  }
  ~LocaleScope() {
    if (saved_) setenv("LC_ALL", saved_->c_str(), 1);
    else unsetenv("LC_ALL");
  }

 private:
  std::optional<std::string> saved_;
};

class NameCodePage : public ::testing::Test {
 protected:
  // An archive of the older family whose entries carry `names` (UTF-8,
  // '\' separated) in `codePage`, from a Windows host.
  fs::path write(const std::vector<std::string>& names, const char* codePage) {
    std::vector<OldWriterEntry> entries;
    for (const std::string& name : names) entries.push_back({.name = encode(name, codePage), .data = name});
    const fs::path archive = root / "names.rar";
    EXPECT_TRUE(testsupport::writeOldArchive(archive.string(), entries));
    return archive;
  }
  static std::vector<std::string> namesOf(const Walk& w) {
    std::vector<std::string> names;
    for (const Entry& e : w.entries) {
      names.push_back(e.name);
      EXPECT_EQ(e.nameW, platform::utf8ToUtf16(e.name)) << e.name;
    }
    return names;
  }
  static std::vector<std::string> slashed(std::vector<std::string> names) {
    for (std::string& name : names)
      for (char& c : name)
        if (c == '\\') c = '/';
    return names;
  }
  ScratchDir root;
};

struct CodePageCase {
  const char* codePage;
  const char* locale;  // a locale whose OEM page leads to it
  std::vector<std::string> names;
};

const std::vector<CodePageCase> kCases = {
    {"CP437", "en_US.UTF-8", {"Größe.txt", "Åre.txt", "Ére.txt"}},
    {"CP866", "ru_RU.UTF-8", {"Документы\\отчёт.txt", "тест.txt"}},
    {"CP932", "ja_JP.UTF-8", {"日本語.txt", "ソフト表.txt", "資料\\表示.txt"}},  // 0x5C trail bytes
    {"CP936", "zh_CN.UTF-8", {"中文文件.txt", "说明书.txt"}},
    {"CP1250", "pl_PL.UTF-8", {"Zażółć gęślą jaźń.txt", "Łódź.txt"}},
};

TEST_F(NameCodePage, EachCodePageReadsRightByOptionLocaleAndDetection) {
  for (const CodePageCase& c : kCases) {
    SCOPED_TRACE(c.codePage);
    const fs::path archive = write(c.names, c.codePage);
    const std::vector<std::string> expected = slashed(c.names);
    {
      SCOPED_TRACE("chosen by the caller, under the C locale");
      LocaleScope locale("C");
      EXPECT_EQ(namesOf(Archive(archive, RAR_OM_LIST, nullptr, 0, c.codePage).walk()), expected);
    }
    {
      SCOPED_TRACE(std::string("automatic under ") + c.locale);
      LocaleScope locale(c.locale);
      EXPECT_EQ(namesOf(Archive(archive, RAR_OM_LIST).walk()), expected);
    }
    {
      SCOPED_TRACE("detected, under the C locale");
      LocaleScope locale("C");
      EXPECT_EQ(namesOf(Archive(archive, RAR_OM_LIST).walk()), expected);
    }
  }
}

// A single short name is too little for the detector: the locale's OEM page
// decides, and the caller's choice wins over both.
TEST_F(NameCodePage, TheLocaleDecidesWhereDetectionIsUnsureAndTheOptionWins) {
  const fs::path archive = write({"ソフト表.txt"}, "CP932");
  {
    LocaleScope locale("ja_JP.UTF-8");
    EXPECT_EQ(namesOf(Archive(archive, RAR_OM_LIST).walk()), std::vector<std::string>{"ソフト表.txt"});
  }
  LocaleScope locale("ru_RU.UTF-8");
  EXPECT_EQ(namesOf(Archive(archive, RAR_OM_LIST, nullptr, 0, "cp932").walk()),
            std::vector<std::string>{"ソフト表.txt"});
}

TEST_F(NameCodePage, NamesAreDecodedBeforeTheyAreSplitAndDistinctNamesStayDistinct) {
  LocaleScope locale("C");
  struct Case {
    const char* codePage;
    std::vector<std::string> names;
    std::vector<std::string> files;  // what extraction writes
  };
  const std::vector<Case> cases = {
      {"CP932", {"ソフト表.txt"}, {"ソフト表.txt"}},
      {"CP437", {"Åre.txt", "Ére.txt"}, {"Åre.txt", "Ére.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.codePage);
    const fs::path archive = write(c.names, c.codePage);
    const fs::path dest = root / "out";
    fs::remove_all(dest);
    fs::create_directories(dest);
    const Walk w = Archive(archive, RAR_OM_EXTRACT, nullptr, 0, c.codePage).walk(RAR_EXTRACT, dest);
    for (const Entry& e : w.entries) EXPECT_EQ(e.processResult, ERAR_SUCCESS) << e.name;
    EXPECT_EQ(listTree(dest), c.files);
    for (size_t i = 0; i < c.names.size(); ++i) EXPECT_EQ(readFile(dest / c.files[i]), c.names[i]);
  }
}

TEST_F(NameCodePage, UnicodeBesideWinsAndUndecodableBytesAreEscaped) {
  LocaleScope locale("C");
  using namespace std::string_literals;
  const std::vector<OldWriterEntry> entries = {
      // The 8-bit part reads differently in every page: the Unicode form counts.
      {.name = testsupport::oldUnicodeName("\xE2\xA5\xE1\xE2.txt", u"тест.txt"), .unicodeName = true, .data = "1"},
      {.name = "a\x81.txt"s, .data = "2"},  // 0x81 has no character in Windows-1252
      {.name = "plain.txt", .data = "3"},
  };
  const fs::path archive = root / "mixed.rar";
  ASSERT_TRUE(testsupport::writeOldArchive(archive.string(), entries));
  const Walk walk = Archive(archive, RAR_OM_LIST, nullptr, 0, "CP1252").walk();
  EXPECT_EQ(namesOf(walk), (std::vector<std::string>{"тест.txt", "a%81.txt", "plain.txt"}));
  // The record names the code page only for the name that was read in it.
  ASSERT_EQ(walk.entries.size(), 3u);
  EXPECT_EQ(walk.entries[0].nameCodePage, "");
  EXPECT_EQ(walk.entries[1].nameCodePage, "CP1252");
  EXPECT_EQ(walk.entries[2].nameCodePage, "");
  EXPECT_EQ(Archive(archive, RAR_OM_LIST, nullptr, 0, "no-such-code-page").openResult, ERAR_UNKNOWN);
}

TEST(LocaleCodePages, TheOemPageFollowsTheLanguageAndTerritory) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"ru_RU.UTF-8", "CP866"}, {"uk_UA.UTF-8", "CP866"}, {"ja_JP.UTF-8", "CP932"}, {"zh_CN.GB18030", "CP936"},
      {"zh_TW.UTF-8", "CP950"}, {"zh_HK", "CP950"},       {"ko_KR.EUC-KR", "CP949"}, {"cs_CZ.UTF-8", "CP852"},
      {"pl_PL", "CP852"},       {"hu_HU.UTF-8", "CP852"}, {"sr_RS@latin", "CP852"},  {"sr_RS", "CP855"},
      {"en_US.UTF-8", "CP437"}, {"en_GB.UTF-8", "CP850"}, {"de_DE@euro", "CP850"},   {"el_GR", "CP737"},
      {"C", "CP437"},           {"POSIX", "CP437"},       {"C.UTF-8", "CP437"},
  };
  for (const auto& [locale, oem] : cases) EXPECT_EQ(unrar::codePagesForLocale(locale).oem, oem) << locale;
}

}  // namespace
