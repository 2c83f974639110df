// The rules behind safe extraction and volume naming, case by case.
#include <gtest/gtest.h>

#include <optional>

#include "extract/safe_path.h"
#include "unrar.h"
#include "format/volume_names.h"

namespace {

using unrar::cleanStoredPathText;
using unrar::linkTargetStaysInside;
using unrar::nextVolumeName;
using unrar::previousVolumeNames;
using unrar::volumeNumberFromName;

TEST(CleanStoredPath, KeepsEveryNameBelowTheDestination) {
  // A ".." component is dropped, not resolved: "a/../../x" keeps its "a" and becomes "a/x". Only
  // whole components count, so "..b" and "c.." stay. A drive prefix goes with or without a
  // separator after it, and a path with nothing left becomes empty.
  const std::pair<const char*, const char*> cases[] = {
      {"a/b/c.txt", "a/b/c.txt"},   {"a\\b\\c.txt", "a/b/c.txt"}, {"/etc/passwd", "etc/passwd"},
      {"../../x", "x"},             {"a/../../x", "a/x"},         {"..\\..\\x", "x"},
      {"C:\\Windows\\x", "Windows/x"}, {"c:x", "x"},              {"./a//b/.", "a/b"},
      {"..", ""},                   {"", ""},                     {"a/..b/c..", "a/..b/c.."},
  };
  for (const auto& [stored, clean] : cases) EXPECT_EQ(cleanStoredPathText(stored), clean) << stored;
}

// The C interface hands the same path out, cut to the caller's buffer at a
// character boundary, always telling the whole length.
TEST(CleanStoredPath, ExtractPathThroughTheInterface) {
  char buf[8];
  // The clean path "sub/x.txt" has 9 bytes. The buffer of 8 takes 7 of them and the terminator.
  EXPECT_EQ(RARGetExtractPath("..\\sub/../x.txt", buf, sizeof buf), 9u);
  EXPECT_STREQ(buf, "sub/x.t");
  EXPECT_EQ(RARGetExtractPath("C:\\d\xC3\xA9j\xC3\xA0", buf, 7), 6u);  // two of its characters take two bytes
  EXPECT_STREQ(buf, "d\xC3\xA9j\xC3\xA0");
  // Five bytes are free beside the terminator, but the fifth would be half of the last character,
  // so the copy ends after four.
  EXPECT_EQ(RARGetExtractPath("C:\\d\xC3\xA9j\xC3\xA0", buf, 6), 6u);
  EXPECT_STREQ(buf, "d\xC3\xA9j");
  EXPECT_EQ(RARGetExtractPath("..", buf, sizeof buf), 0u);
  EXPECT_STREQ(buf, "");
  // With no buffer the call only measures; the result leaves out the terminator.
  EXPECT_EQ(RARGetExtractPath("a/b", nullptr, 0), 3u);
  EXPECT_EQ(RARGetExtractPath(nullptr, buf, sizeof buf), 0u);
}

TEST(LinkTargets, OnlyTargetsThatStayInsideAreAccepted) {
  struct Case {
    std::vector<std::string> dir;
    const char* target;
    bool inside;
  };
  // The first field is the folder that holds the link, and the target is read from there. From
  // "a/b", two steps up reach the destination itself and are accepted, while a third leaves it.
  const Case cases[] = {
      {{}, "file.txt", true},        {{"a"}, "../file.txt", true},  {{}, "../file.txt", false},
      {{"a", "b"}, "../../x", true}, {{"a", "b"}, "../../../x", false}, {{}, "/etc/passwd", false},
      {{}, "C:/x", false},           {{}, "a/../../x", false},     {{}, "\\x", false},
      {{"a"}, "..\\..\\x", false},   {{}, "", false},               {{}, "./a/./b", true},
      // After a name (perhaps a link to ".."), ".." could climb past the destination.
      {{}, "d1/d2/up/../..", false}, {{"a"}, "../b/../c", false},
  };
  for (const Case& c : cases) EXPECT_EQ(linkTargetStaysInside(c.dir, c.target), c.inside) << c.target;
}

TEST(VolumeNames, BothSchemesCountOn) {
  // Numbers keep their width until they overflow it: part09 gives part10, part99 gives part100. In
  // the older scheme .r99 carries into the letter as .s00, and letter case is kept. A name without
  // a part number follows the older scheme even when the newer one is asked for.
  const std::tuple<const char*, bool, const char*> cases[] = {
      {"set.part1.rar", true, "set.part2.rar"},     {"set.part09.rar", true, "set.part10.rar"},
      {"set.part99.rar", true, "set.part100.rar"},  {"dir.v2/set.part1.rar", true, "dir.v2/set.part2.rar"},
      {"set.part1.exe", true, "set.part2.rar"},     {"set.rar", false, "set.r00"},
      {"set.r00", false, "set.r01"},                {"set.r09", false, "set.r10"},
      {"set.r99", false, "set.s00"},                {"SET.RAR", false, "SET.R00"},
      {"set.rar", true, "set.r00"},                 {"set.exe", false, "set.r00"},
  };
  for (const auto& [name, newNaming, next] : cases) EXPECT_EQ(nextVolumeName(name, newNaming), next) << name;
}

// Counting back: every name's number, and the names its predecessor may
// have (a first volume may be self-extracting).
TEST(VolumeNames, BothSchemesCountBack) {
  struct Case {
    const char* name;
    bool newNaming;
    // Counted from 0 for the first volume. In the older scheme .rar is 0 and .r00 is 1, so .s00 is
    // 1 + 100 = 101.
    std::optional<uint64_t> number;
    // Order matters in the comparison: .rar comes before .exe. The .exe candidate appears only
    // where the predecessor is the first volume.
    std::vector<std::string> previous;
  };
  // Counting back keeps the digit count, so part100 leads to part099 and not to part99. A first
  // volume and a name without a valid number both have no predecessors; only the number, 0 or
  // none, tells them apart.
  const Case cases[] = {
      {"set.part1.rar", true, 0, {}},
      {"set.part2.rar", true, 1, {"set.part1.rar", "set.part1.exe"}},
      {"set.part10.rar", true, 9, {"set.part09.rar"}},
      {"set.part100.rar", true, 99, {"set.part099.rar"}},
      {"set.rar", false, 0, {}},
      {"set.r00", false, 1, {"set.rar", "set.exe"}},
      {"SET.R00", false, 1, {"SET.RAR", "SET.EXE"}},
      {"set.r10", false, 11, {"set.r09"}},
      {"set.s00", false, 101, {"set.r99"}},
      {"set.part0.rar", true, std::nullopt, {}},
      {"set", false, std::nullopt, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(volumeNumberFromName(c.name, c.newNaming), c.number) << c.name;
    EXPECT_EQ(previousVolumeNames(c.name, c.newNaming), c.previous) << c.name;
  }
}

}  // namespace
