// quillfen-cli on collections of archives: audit over a folder of generated
// and corpus sets (whole, damaged, a missing middle volume, encrypted
// headers, an archive inside, code-page names, a file that is no archive),
// and convert to CBZ and back (pages byte for byte and in order, the
// ComicInfo kept, nothing replaced, a damaged page leaves no file).
#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "archive_writer.h"
#include "cli_generated_archives.h"
#include "cli_test_support.h"
#include "corpus.h"

namespace {

namespace fs = std::filesystem;
using clitest::file;
using clitest::readFile;
using clitest::runProgram;
using clitest::TempDir;
using clitest::write;
using clitest::writeFile;
using testsupport::WriterEntry;

const std::string kCli = QUILLFEN_CLI_PATH;

// The JSON line audit wrote for the set read from Path.
std::string documentFor(const std::string& out, const std::string& path) {
  const std::string key = "{\"path\": \"" + path + "\"";
  const size_t at = out.find(key);
  if (at == std::string::npos) return {};
  return out.substr(at, out.find('\n', at) - at);
}

using CliCollections = clitest::GeneratedArchiveTest;

TEST_F(CliCollections, AuditReportsEachSetOnceWithWhatItFound) {
  const fs::path shelf = dir_.path() / "shelf";
  fs::create_directories(shelf);
  const std::string innerBytes = readFile(write(dir_.path() / "inner.rar", {file("deep.txt", "deep")}));
  WriterEntry badPage = file("p2.jpg", "page two");
  badPage.corruptCrc = true;
  const std::string comic = write(shelf / "comic.cbr", {file("p1.jpg", "page one"), file("p2.jpg", "page two"),
                                                        file("ComicInfo.xml", "<ComicInfo/>")});
  const std::string damaged = write(shelf / "damaged.rar", {file("p1.jpg", "page one"), badPage});
  const std::string nested = write(shelf / "nested.rar", {file("inner.rar", innerBytes), file("inner.dat", innerBytes),
                                                          file("readme.txt", "text")});
  // Three volumes, the middle one missing; audit meets the set at its last.
  for (unsigned v = 0; v < 3; ++v)
    write(shelf / ("set.part" + std::to_string(v + 1) + ".rar"), {file(std::string(1, char('a' + v)) + ".txt", "v")},
          0x3, v, v < 2);
  fs::remove(shelf / "set.part2.rar");
  const std::string notes = (shelf / "notes.txt").string();
  writeFile(notes, "not an archive");
  ASSERT_TRUE(testsupport::writeOldArchive((shelf / "cyrillic.rar").string(),
                                           {{.name = testsupport::inCodePage("Привет.txt", "CP866"), .data = "x"}}));

  struct Case {
    std::string path;
    std::vector<std::string> headersOnly;  // in the document without --test
    std::vector<std::string> tested;       // ... with --test
  };
  const std::string set = (shelf / "set.part1.rar").string();
  const std::vector<Case> cases = {
      {comic, {"\"result\": \"OK\"", "\"comic\": true", "\"images\": 2", "\"entries\": 3", "\"format\": \"RAR 5\""},
       {"\"result\": \"OK\"", "\"tested_ok\": 3"}},
      {damaged, {"\"result\": \"OK\"", "\"tested\": false"},
       {"\"result\": \"DAMAGED\"", "\"exit_code\": 2", "\"problem\": \"p2.jpg: checksum error", "\"tested_failed\": 1"}},
      {nested, {R"("nested_archives": [{"name": "inner.rar", "kind": "RAR 5"}])"},
       {R"("nested_archives": [{"name": "inner.rar", "kind": "RAR 5"}, {"name": "inner.dat", "kind": "RAR 5"}])"}},
      {set, {"\"result\": \"INCOMPLETE\"", "\"exit_code\": 4", "\"missing_volumes\": [\"" + (shelf / "set.part2.rar").string() + "\"]",
             "\"volumes\": [\"" + set + "\", \"" + (shelf / "set.part3.rar").string() + "\"]"},
       {"\"result\": \"INCOMPLETE\""}},
      {(shelf / "cyrillic.rar").string(), {"\"code_page_names\": 1", "\"code_pages\": [\"CP866\"]"}, {"\"result\": \"OK\""}},
      {notes, {"\"archive\": false"}, {"\"archive\": false"}},
  };
  for (const bool test : {false, true}) {
    SCOPED_TRACE(test ? "--test" : "headers only");
    std::vector<std::string> args{"audit", "--json", "-e", "CP866", shelf.string()};
    if (test) args.insert(args.begin() + 1, "--test");
    const auto r = runProgram(kCli, args);
    // A damaged set and a missing volume: two kinds of failure.
    EXPECT_EQ(r.exitCode, test ? 2 : 4) << r.err;
    for (const Case& c : cases) {
      const std::string document = documentFor(r.out, c.path);
      ASSERT_FALSE(document.empty()) << c.path << "\n" << r.out;
      for (const std::string& expected : test ? c.tested : c.headersOnly)
        EXPECT_NE(document.find(expected), std::string::npos) << expected << "\n" << document;
    }
    // One document per set: the volumes at hand are one set, and the
    // files are all reported once.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 6) << r.out;
    EXPECT_EQ(r.out.find("set.part3.rar\", \"archive"), std::string::npos) << r.out;
  }

  // The table on a terminal-less run, and the exit code of a whole set.
  const auto r = runProgram(kCli, {"audit", comic});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("OK         RAR 5     5.0    1        3"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("1 archive set: 1 OK, 0 with problems"), std::string::npos) << r.out;
}

TEST_F(CliCollections, AuditOfCorpusSetsTellsEncryptedHeadersAndMissingVolumes) {
  QUILLFEN_REQUIRE_CORPUS();
  const fs::path corpus = testsupport::corpusDir();
  const std::string hidden = (corpus / "libarchive/test_read_format_rar5_encrypted_filenames.rar").string();
  auto r = runProgram(kCli, {"audit", "--json", hidden});
  EXPECT_EQ(r.exitCode, 3) << r.err;
  EXPECT_NE(r.out.find("\"result\": \"PASSWORD\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"encrypted_headers\": true"), std::string::npos) << r.out;

  // Six volumes met through any of them: one set. Without the third, the
  // set is incomplete and the third is named.
  const fs::path copy = dir_.path() / "multi";
  fs::create_directories(copy);
  for (int v = 1; v <= 6; ++v)
    if (v != 3)
      fs::copy_file(corpus / ("sharpcompress/Rar.multi.part0" + std::to_string(v) + ".rar"),
                    copy / ("Rar.multi.part0" + std::to_string(v) + ".rar"));
  r = runProgram(kCli, {"audit", "--json", (copy / "Rar.multi.part05.rar").string()});
  EXPECT_EQ(r.exitCode, 4) << r.err;
  EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
  EXPECT_NE(r.out.find("\"missing_volumes\": [\"" + (copy / "Rar.multi.part03.rar").string() + "\"]"),
            std::string::npos)
      << r.out;
}

struct ZipEntry {
  std::string name;
  std::string data;
  bool stored = false;
};

std::vector<ZipEntry> readZip(const std::string& path) {
  std::vector<ZipEntry> entries;
  int error = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!zip) return entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
    zip_stat_t stat;
    zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat);
    ZipEntry entry{stat.name, std::string(stat.size, '\0'), stat.comp_method == ZIP_CM_STORE};
    zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
    if (file) {
      entry.data.resize(static_cast<size_t>(std::max<zip_int64_t>(zip_fread(file, entry.data.data(), stat.size), 0)));
      zip_fclose(file);
    }
    entries.push_back(entry);
  }
  zip_discard(zip);
  return entries;
}

TEST_F(CliCollections, ConvertWritesPagesInOrderAndNeverReplacesOrLeavesAHalfFile) {
  std::vector<WriterEntry> pages;
  for (const char* name : {"p01.jpg", "p02.png", "p10.jpg"}) pages.push_back(file(name, std::string(3000, name[2]) + name));
  pages.push_back(file("ComicInfo.xml", std::string(200, ' ') + "<ComicInfo><Title>T</Title></ComicInfo>"));
  pages.push_back(file("../escape.jpg", "cleaned"));
  const std::string comic = write(dir_.path() / "book.cbr", pages);
  const fs::path out = dir_.path() / "out";

  auto r = runProgram(kCli, {"convert", "--to", "cbz", "--verify", "-o", out.string(), comic});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::vector<ZipEntry> zip = readZip((out / "book.cbz").string());
  ASSERT_EQ(zip.size(), 5u);
  const char* names[] = {"p01.jpg", "p02.png", "p10.jpg", "ComicInfo.xml", "escape.jpg"};
  for (size_t i = 0; i < zip.size(); ++i) {
    EXPECT_EQ(zip[i].name, names[i]);
    EXPECT_EQ(zip[i].data, i < 4 ? pages[i].data : "cleaned") << names[i];
    EXPECT_EQ(zip[i].stored, i != 3) << names[i] << ": images stored, other files deflated";
  }

  // Never over an existing file.
  writeFile(out / "book.zip", "mine");
  r = runProgram(kCli, {"convert", "--to", "zip", "-o", out.string(), comic});
  EXPECT_EQ(r.exitCode, 5);
  EXPECT_NE(r.err.find("exists; it is not replaced"), std::string::npos) << r.err;
  EXPECT_EQ(readFile(out / "book.zip"), "mine");

  // A damaged page stops that archive's conversion and leaves nothing; the
  // next archive is converted all the same.
  pages[1].corruptCrc = true;
  const std::string damaged = write(dir_.path() / "damaged.cbr", pages);
  const fs::path second = dir_.path() / "second";
  r = runProgram(kCli, {"convert", "--to", "cbz", "-o", second.string(), damaged, comic});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("p02.png"), std::string::npos) << r.err;
  std::vector<std::string> left;
  for (const auto& entry : fs::directory_iterator(second)) left.push_back(entry.path().filename().string());
  EXPECT_EQ(left, std::vector<std::string>{"book.cbz"}) << "no half-written ZIP and no private folder stay";
}

}  // namespace
