// quillfen-cli and names: names stored in a code page read through -e or the
// locale, and entries that share a name or a path are each a result of
// their own, never merged, dropped or replaced without a word. The built
// program with the real library on archives the test writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "archive_writer.h"
#include "cli_test_support.h"

namespace {

namespace fs = std::filesystem;
using clitest::readFile;
using clitest::runProgram;
using clitest::TempDir;
using testsupport::OldWriterEntry;

const std::string kCli = QUILLFEN_CLI_PATH;

std::string encode(const std::string& utf8, const char* codePage) { return testsupport::inCodePage(utf8, codePage); }

// Sets an environment variable for the scope (the program inherits it).
class EnvScope {
 public:
  // The old value is copied into a string before setenv runs, because the pointer getenv returns
  // may no longer be valid once the variable changes. The name is kept as a bare pointer, so it
  // has to outlive the scope; the callers pass string literals.
  EnvScope(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    setenv(name, value, 1);
  }
  // A variable that was absent before is removed again rather than left empty. Nested scopes on
  // one variable unwind in reverse order, each putting back what it found.
  ~EnvScope() {
    if (saved_) setenv(name_, saved_->c_str(), 1);
    else unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

// The search resumes one character after each hit, so overlapping matches count too: "aa" occurs
// twice in "aaa".
size_t occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class CliNames : public ::testing::Test {
 protected:
  // The probe stays in the temporary folder, which is why the tests extract into subfolders from
  // out() and list only those.
  void SetUp() override {
    const std::string probe = write("probe.rar", {{.name = "p", .data = "p"}});
    if (runProgram(kCli, {"l", probe}).err.find("cannot be loaded") != std::string::npos)
      GTEST_SKIP() << "libunrar.so is not built beside quillfen-cli";
  }
  // A failed write is recorded but does not stop the test, and the path is returned either way; a
  // fatal ASSERT cannot be used in a function that returns a value.
  std::string write(const std::string& name, const std::vector<OldWriterEntry>& entries) {
    const fs::path path = dir_.path() / name;
    EXPECT_TRUE(testsupport::writeOldArchive(path.string(), entries));
    return path.string();
  }
  fs::path out(const std::string& name) {
    const fs::path path = dir_.path() / name;
    fs::create_directories(path);
    return path;
  }
  // Folders are listed as well as files, so a name wrongly split at a separator would show up as
  // an additional entry. The sort is needed because directory iteration has no fixed order.
  static std::vector<std::string> filesBelow(const fs::path& root) {
    std::vector<std::string> names;
    for (const auto& item : fs::recursive_directory_iterator(root))
      names.push_back(fs::relative(item.path(), root).string());
    std::sort(names.begin(), names.end());
    return names;
  }
  TempDir dir_;
};

TEST_F(CliNames, TheEncodingOptionReadsAShiftJisNameWholeAndTheLocaleReadsCp866) {
  EnvScope locale("LC_ALL", "C.UTF-8");
  // A single short name tells detection too little: -e decides.
  const std::string sjis = write("sjis.rar", {{.name = encode("ソフト表.txt", "CP932"), .data = "sjis"}});
  auto r = runProgram(kCli, {"l", "-e", "cp932", sjis});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find(" ソフト表.txt\n"), std::string::npos) << r.out;
  const fs::path into = out("sjis");
  r = runProgram(kCli, {"x", "--encoding=CP932", "-o", into.string(), sjis});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(filesBelow(into), std::vector<std::string>{"ソフト表.txt"});
  EXPECT_EQ(readFile(into / "ソフト表.txt"), "sjis");

  // The second name is stored with a backslash, while the listing is expected to show it with a
  // forward slash.
  const std::string russian = write("ru.rar", {{.name = encode("тест.txt", "CP866"), .data = "1"},
                                               {.name = encode("Документы\\отчёт.txt", "CP866"), .data = "2"}});
  // No -e is passed in the loop below, so the code page has to come from this locale.
  EnvScope russianLocale("LC_ALL", "ru_RU.UTF-8");
  for (const char* command : {"l", "t"}) {
    r = runProgram(kCli, {command, russian});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("тест.txt"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Документы/отчёт.txt"), std::string::npos) << r.out;
  }

  r = runProgram(kCli, {"l", "-e", "no-such-page", russian});
  EXPECT_EQ(r.exitCode, 64);
  EXPECT_NE(r.err.find("unknown encoding 'no-such-page'"), std::string::npos) << r.err;
}

// CP437 names that Windows-1252 could not tell apart are two files.
TEST_F(CliNames, DistinctCodePageNamesExtractAsDistinctFiles) {
  EnvScope locale("LC_ALL", "en_US.UTF-8");
  // CP437 stores Å as 0x8F and É as 0x90, and Windows-1252 assigns a character to neither byte.
  const std::string pair = write("pair.rar", {{.name = encode("Åre.txt", "CP437"), .data = "A"},
                                              {.name = encode("Ére.txt", "CP437"), .data = "E"}});
  const fs::path into = out("pair");
  const auto r = runProgram(kCli, {"x", "-o", into.string(), pair});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(filesBelow(into), (std::vector<std::string>{"Åre.txt", "Ére.txt"}));
  EXPECT_EQ(readFile(into / "Ére.txt"), "E");
}

// a.txt, a.txt, b.txt: three results, and the second a.txt is never lost
// without a word, whatever --overwrite says.
TEST_F(CliNames, EntriesOfOneNameAreEachAResultAndASharedPathIsNamed) {
  const std::string twice = write("twice.rar", {{.name = "a.txt", .data = "first"},
                                                {.name = "a.txt", .data = "second"},
                                                {.name = "b.txt", .data = "b"}});
  auto r = runProgram(kCli, {"t", twice});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(occurrences(r.out, "OK      a.txt\n"), 2u) << r.out;
  EXPECT_NE(r.out.find("All OK: 3 entries tested"), std::string::npos) << r.out;

  struct Case {
    std::vector<std::string> options;
    const char* secondLine;  // what the second a.txt reports
    const char* summary;
    const char* kept;        // the data left in a.txt
  };
  // All three runs report two entries OK and one kept or replaced, which accounts for the three
  // entries; only the surviving data differs.
  const std::vector<Case> cases = {
      {{}, "kept    a.txt (", "Extract: 2 OK, 0 failed, 1 kept; same path as an earlier entry: a.txt (kept)", "first"},
      {{"--overwrite=skip"}, "kept    a.txt (", "1 kept; same path as an earlier entry: a.txt (kept)", "first"},
      {{"--overwrite=always"}, "replaced a.txt (",
       "Extract: 2 OK, 0 failed, 1 replaced; same path as an earlier entry: a.txt (replaced)", "second"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // Each case gets a fresh folder, x1 to x3, so the clash on a.txt comes from the archive itself
    // and not from an earlier run.
    const fs::path into = out("x" + std::to_string(++n));
    std::vector<std::string> args{"x", "-o", into.string()};
    args.insert(args.end(), c.options.begin(), c.options.end());
    args.push_back(twice);
    r = runProgram(kCli, args);
    SCOPED_TRACE(r.out + r.err);
    // This holds for --overwrite=always too: there the second a.txt survives and the data of the
    // first is lost.
    EXPECT_EQ(r.exitCode, 5) << "an entry's data did not reach the disk";
    EXPECT_EQ(occurrences(r.out, "OK      a.txt\n"), 1u);
    EXPECT_NE(r.out.find(c.secondLine), std::string::npos);
    EXPECT_NE(r.out.find("OK      b.txt\n"), std::string::npos);
    EXPECT_NE(r.out.find(c.summary), std::string::npos);
    EXPECT_EQ(readFile(into / "a.txt"), c.kept);
  }
}

}  // namespace
