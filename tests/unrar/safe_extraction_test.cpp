// Extraction never writes outside the destination or through a link, and
// a failed entry leaves neither a partial file nor a damaged old one.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

#include "archive_writer.h"
#include "rar_session.h"

namespace unrartest {
namespace {

using testsupport::ArchiveWriter;
using testsupport::WriterEntry;

class SafeExtraction : public testing::Test {
 protected:
  fs::path dest() const { return root / "dest"; }
  // Writes the entries into an archive and extracts all of it into dest().
  Walk extract(const std::vector<WriterEntry>& entries) {
    {
      ArchiveWriter w((root / "a.rar").string());
      for (const WriterEntry& e : entries) w.add(e);
      EXPECT_TRUE(w.finish());
    }
    fs::create_directories(dest());
    return Archive(root / "a.rar", RAR_OM_EXTRACT).walk(RAR_EXTRACT, dest());
  }
  // Everything under root apart from the archive and the destination.
  std::vector<std::string> outside() const {
    std::vector<std::string> out;
    for (const std::string& p : listTree(root.path()))
      if (p != "a.rar" && p.rfind("dest", 0) != 0) out.push_back(p);
    return out;
  }
  ScratchDir root;
};

TEST_F(SafeExtraction, HostileStoredPathsLandInsideTheDestination) {
  const char* names[] = {"../escape1", "/abs/escape2", "C:\\win\\escape3", "a/../../escape4",
                         "..\\..\\escape5", "./././escape6"};
  std::vector<WriterEntry> entries;
  for (const char* n : names) entries.push_back({.name = n, .data = "x"});
  Walk w = extract(entries);
  for (const Entry& e : w.entries) EXPECT_EQ(e.processResult, ERAR_SUCCESS) << e.name;
  EXPECT_TRUE(outside().empty());
  for (const char* p : {"escape1", "abs/escape2", "win/escape3", "a/escape4", "escape5", "escape6"})
    EXPECT_TRUE(fs::exists(dest() / p)) << p;
}

TEST_F(SafeExtraction, LinksLeavingTheDestinationAreRefused) {
  Walk w = extract({
      {.name = "up", .attributes = 0120777, .linkType = 1, .linkTarget = "../outside"},
      {.name = "abs", .attributes = 0120777, .linkType = 1, .linkTarget = "/etc/passwd"},
      {.name = "sub/deep", .attributes = 0120777, .linkType = 1, .linkTarget = "../../x"},
      {.name = "win", .unixHost = false, .attributes = 0x20, .linkType = 2, .linkTarget = "..\\..\\x"},
      {.name = "junction", .unixHost = false, .attributes = 0x10, .linkType = 3, .linkTarget = "\\??\\C:\\x"},
      {.name = "hard", .linkType = 4, .linkTarget = "../../etc/passwd"},
      {.name = "fine", .attributes = 0120777, .linkType = 1, .linkTarget = "sub/target.txt"},
      {.name = "sub/target.txt", .data = "t"},
  });
  ASSERT_EQ(w.entries.size(), 8u);
  for (size_t i = 0; i < 6; ++i) EXPECT_EQ(w.entries[i].processResult, ERAR_ECREATE) << w.entries[i].name;
  EXPECT_EQ(w.entries[6].processResult, ERAR_SUCCESS);
  EXPECT_EQ(fs::read_symlink(dest() / "fine"), "sub/target.txt");
  EXPECT_FALSE(fs::exists(fs::symlink_status(dest() / "up")));
  EXPECT_TRUE(outside().empty());
}

TEST_F(SafeExtraction, NothingIsWrittenThroughALink) {
  fs::create_directories(root / "victim");
  Walk w = extract({
      {.name = "inner", .directory = true, .attributes = 040755},
      {.name = "link", .attributes = 0120777, .linkType = 1, .linkTarget = "inner"},
      {.name = "link/file.txt", .data = "through the link"},
  });
  ASSERT_EQ(w.entries.size(), 3u);
  EXPECT_EQ(w.entries[1].processResult, ERAR_SUCCESS);
  EXPECT_EQ(w.entries[2].processResult, ERAR_ECREATE);
  EXPECT_FALSE(fs::exists(dest() / "inner" / "file.txt"));

  // A link planted in the destination beforehand is not followed either.
  fs::remove_all(dest());
  fs::create_directories(dest());
  fs::create_directory_symlink(root / "victim", dest() / "planted");
  Walk again = Archive(root / "a.rar", RAR_OM_EXTRACT).walk(RAR_SKIP);
  ArchiveWriter w2((root / "b.rar").string());
  w2.add({.name = "planted/evil.txt", .data = "x"});
  ASSERT_TRUE(w2.finish());
  Walk planted = Archive(root / "b.rar", RAR_OM_EXTRACT).walk(RAR_EXTRACT, dest());
  EXPECT_EQ(planted.entries.at(0).processResult, ERAR_ECREATE);
  EXPECT_TRUE(fs::is_empty(root / "victim"));
}

TEST_F(SafeExtraction, HardLinksAndCopiesPointAtExtractedEntries) {
  Walk w = extract({
      {.name = "file.txt", .data = "shared"},
      {.name = "hard.txt", .linkType = 4, .linkTarget = "file.txt"},
      {.name = "copy.txt", .linkType = 5, .linkTarget = "file.txt"},
  });
  for (const Entry& e : w.entries) EXPECT_EQ(e.processResult, ERAR_SUCCESS) << e.name;
  EXPECT_EQ(fs::hard_link_count(dest() / "file.txt"), 2u);
  EXPECT_EQ(readFile(dest() / "copy.txt"), "shared");
}

// A link or copy entry may only take a file this run wrote as its source:
// what was in the destination before (a private key, say) is neither given
// a second name nor copied, and a FIFO or device there is never opened in a
// way that waits.
TEST_F(SafeExtraction, LinksAndCopiesOfFilesThatWereThereBeforeAreRefused) {
  fs::create_directories(dest() / "private");
  writeFile(dest() / "private/key", "secret");
  fs::permissions(dest() / "private/key", fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(::mkfifo((dest() / "pipe").c_str(), 0600), 0);
  Walk w = extract({
      {.name = "leak.txt", .linkType = 5, .linkTarget = "private/key"},
      {.name = "second-name", .linkType = 4, .linkTarget = "private/key"},
      {.name = "copy-of-pipe", .linkType = 5, .linkTarget = "pipe"},
      {.name = "link-to-pipe", .linkType = 4, .linkTarget = "pipe"},
      // Once the run has written that name, the file there is its own.
      {.name = "private/key", .data = "from the archive"},
      {.name = "copy.txt", .linkType = 5, .linkTarget = "private/key"},
  });
  ASSERT_EQ(w.entries.size(), 6u);
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(w.entries[i].processResult, ERAR_ECREATE) << w.entries[i].name;
  EXPECT_EQ(w.entries[4].processResult, ERAR_SUCCESS);
  EXPECT_EQ(w.entries[5].processResult, ERAR_SUCCESS);
  EXPECT_EQ(readFile(dest() / "copy.txt"), "from the archive");
  EXPECT_EQ(listTree(dest()), (std::vector<std::string>{"copy.txt", "pipe", "private", "private/key"}));

  // Another handle is another run: the files of the first one are "there
  // before" for it.
  {
    ArchiveWriter again((root / "b.rar").string());
    again.add({.name = "late-copy", .linkType = 5, .linkTarget = "copy.txt"});
    ASSERT_TRUE(again.finish());
  }
  Walk second = Archive(root / "b.rar", RAR_OM_EXTRACT).walk(RAR_EXTRACT, dest());
  EXPECT_EQ(second.entries.at(0).processResult, ERAR_ECREATE);
  EXPECT_FALSE(fs::exists(dest() / "late-copy"));
}

TEST_F(SafeExtraction, ChecksumFailureKeepsTheOldFileAndLeavesNoPart) {
  fs::create_directories(dest());
  writeFile(dest() / "keep.txt", "original");
  Walk w = extract({{.name = "keep.txt", .data = "replacement", .corruptCrc = true},
                    {.name = "new.txt", .data = "n", .corruptCrc = true}});
  EXPECT_EQ(w.entries.at(0).processResult, ERAR_BAD_DATA);
  EXPECT_EQ(w.entries.at(1).processResult, ERAR_BAD_DATA);
  EXPECT_EQ(readFile(dest() / "keep.txt"), "original");
  EXPECT_EQ(listTree(dest()), std::vector<std::string>{"keep.txt"});
}

// Stopped part way, after its first block reached the disk: a new file is
// removed whole, and a file that was there keeps its old content.
TEST_F(SafeExtraction, StoppedEntryLeavesNoPartAndKeepsTheOldFile) {
  {
    ArchiveWriter w((root / "a.rar").string());
    w.add({.name = "big.bin", .data = std::string(3 * 1024 * 1024, 'b')});
    ASSERT_TRUE(w.finish());
  }
  for (const bool existed : {false, true}) {
    SCOPED_TRACE(existed ? "replacing a file" : "new file");
    fs::remove_all(dest());
    fs::create_directories(dest());
    if (existed) writeFile(dest() / "big.bin", "old");
    CallbackLog log;
    log.stopProcessingAfter = 1;
    Walk w = Archive(root / "a.rar", RAR_OM_EXTRACT, &log).walk(RAR_EXTRACT, dest());
    ASSERT_EQ(w.entries.size(), 1u);
    EXPECT_EQ(w.entries[0].processResult, ERAR_UNKNOWN);
    EXPECT_GE(log.processed, 1u) << "stopped after data was written, not before";
    EXPECT_EQ(listTree(dest()), existed ? std::vector<std::string>{"big.bin"} : std::vector<std::string>{});
    if (existed) {
      EXPECT_EQ(readFile(dest() / "big.bin"), "old");
    }
  }
}

// The library keeps the folders it extracts into open from one entry to the
// next. Whatever happens to such a folder between two entries, the later
// entries go into that same folder (wherever it was moved) or where a fresh
// walk from the destination puts them, and never through a link.
TEST_F(SafeExtraction, FoldersKeptBetweenEntriesAreNeverReachedThroughALink) {
  {
    ArchiveWriter w((root / "a.rar").string());
    w.add({.name = "sub/first.txt", .data = "1"});
    w.add({.name = "sub/second.txt", .data = "2"});
    w.add({.name = "sub/inner/third.txt", .data = "3"});
    ASSERT_TRUE(w.finish());
  }
  struct Case {
    const char* name;
    std::function<void(const fs::path& dest, const fs::path& victim)> between;
    int laterResult;  // for second.txt and sub/inner/third.txt
    std::vector<std::string> destAfter;
  };
  const std::vector<Case> cases = {
      {"folder replaced by a link",
       [](const fs::path& d, const fs::path& v) {
         fs::remove_all(d / "sub");
         fs::create_directory_symlink(v, d / "sub");
       },
       ERAR_ECREATE, {"sub"}},
      {"folder moved aside and a link put in its place",
       [](const fs::path& d, const fs::path& v) {
         fs::rename(d / "sub", d / "moved");
         fs::create_directory_symlink(v, d / "sub");
       },
       ERAR_SUCCESS, {"moved/first.txt", "moved/inner/third.txt", "moved/second.txt", "sub"}},
      {"folder removed", [](const fs::path& d, const fs::path&) { fs::remove_all(d / "sub"); }, ERAR_SUCCESS,
       {"sub/inner/third.txt", "sub/second.txt"}},
      {"destination removed", [](const fs::path& d, const fs::path&) { fs::remove_all(d); }, ERAR_SUCCESS,
       {"sub/inner/third.txt", "sub/second.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dest());
    fs::remove_all(root / "victim");
    fs::create_directories(dest());
    fs::create_directories(root / "victim");
    Archive a(root / "a.rar", RAR_OM_EXTRACT);
    std::string destStr = dest().string();
    RARHeaderDataEx hd{};
    ASSERT_EQ(RARReadHeaderEx(a.handle(), &hd), ERAR_SUCCESS);
    ASSERT_EQ(RARProcessFile(a.handle(), RAR_EXTRACT, destStr.data(), nullptr), ERAR_SUCCESS);
    c.between(dest(), root / "victim");
    ASSERT_EQ(RARReadHeaderEx(a.handle(), &hd), ERAR_SUCCESS);
    EXPECT_EQ(RARProcessFile(a.handle(), RAR_EXTRACT, destStr.data(), nullptr), c.laterResult);
    ASSERT_EQ(RARReadHeaderEx(a.handle(), &hd), ERAR_SUCCESS);
    EXPECT_EQ(RARProcessFile(a.handle(), RAR_EXTRACT, destStr.data(), nullptr), c.laterResult);
    EXPECT_TRUE(fs::is_empty(root / "victim"));
    std::vector<std::string> found;
    for (const auto& item : fs::recursive_directory_iterator(dest()))
      if (!item.is_directory() || item.is_symlink()) found.push_back(item.path().lexically_relative(dest()).string());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, c.destAfter);
  }
}

// A name or link target holding a zero byte would reach the system only up
// to that byte ("..\0a" as ".."), after every check had looked at all of it.
// The entry is refused as damaged, whatever it is, in both families, and
// the entries after it are read and extracted as usual.
TEST_F(SafeExtraction, NamesAndTargetsHoldingAZeroByteAreRefused) {
  using namespace std::string_literals;
  std::string climbToRoot;
  for (int i = 0; i < 40; ++i) climbToRoot += "..\0x/"s;
  const WriterEntry after{.name = "after.txt", .data = "after"};
  struct Case {
    const char* what;
    std::vector<WriterEntry> newer;  // written with the newer family when not empty
    std::vector<testsupport::OldWriterEntry> older;
  };
  const std::vector<Case> cases = {
      {"name", {{.name = "..\0a/..\0b/PWNED"s, .data = "pwned"}, after}, {}},
      {"hard link", {{.name = "hard", .linkType = 4, .linkTarget = "..\0/..\0/victim.txt"s}, after}, {}},
      {"file copy", {{.name = "copy", .linkType = 5, .linkTarget = climbToRoot + "etc/passwd"}, after}, {}},
      {"Unix symlink", {{.name = "up", .attributes = 0120777, .linkType = 1, .linkTarget = "..\0x"s}, after}, {}},
      {"Windows symlink",
       {{.name = "up", .unixHost = false, .attributes = 0x20, .linkType = 2, .linkTarget = "..\0x"s}, after},
       {}},
      {"junction",
       {{.name = "up", .unixHost = false, .attributes = 0x10, .linkType = 3, .linkTarget = "\\??\\..\0x"s}, after},
       {}},
      {"older family, 8-bit name", {}, {{.name = "..\0a/..\0b/PWNED"s, .data = "pwned"}, {.name = "after.txt", .data = "after"}}},
      {"older family, Unicode name",
       {},
       {{.name = testsupport::oldUnicodeName("PWNED", u"..\0a/..\0b/PWNED"s), .unicodeName = true, .data = "pwned"},
        {.name = "after.txt", .data = "after"}}},
      {"older family, symlink",
       {},
       {{.name = "up", .data = "..\0x"s, .unixHost = true, .attributes = 0120777},
        {.name = "after.txt", .data = "after"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(root.path());
    fs::create_directories(dest() / "inner");
    writeFile(root / "victim.txt", "victim");
    const fs::path archive = root / "a.rar";
    if (!c.newer.empty()) {
      ArchiveWriter w(archive.string());
      for (const WriterEntry& e : c.newer) w.add(e);
      ASSERT_TRUE(w.finish());
    } else {
      ASSERT_TRUE(testsupport::writeOldArchive(archive.string(), c.older));
    }
    // Every step's answer: a header that cannot be read, or the request on one that can.
    std::vector<int> codes;
    std::vector<std::string> names;
    Archive a(archive, RAR_OM_EXTRACT);
    std::string into = (dest() / "inner").string();
    RARHeaderDataEx hd{};
    for (int step = 0; step < 4; ++step) {
      const int rc = RARReadHeaderEx(a.handle(), &hd);
      if (rc == ERAR_END_ARCHIVE) break;
      codes.push_back(rc);
      if (rc != ERAR_SUCCESS) continue;
      names.emplace_back(hd.FileName);
      codes.back() = RARProcessFile(a.handle(), RAR_EXTRACT, into.data(), nullptr);
    }
    EXPECT_EQ(codes, (std::vector<int>{ERAR_BAD_DATA, ERAR_SUCCESS}));
    EXPECT_EQ(names.back(), "after.txt");
    EXPECT_EQ(readFile(dest() / "inner" / "after.txt"), "after");
    EXPECT_EQ(listTree(root.path()), (std::vector<std::string>{"a.rar", "dest", "dest/inner", "dest/inner/after.txt",
                                                              "victim.txt"}));
    EXPECT_EQ(fs::hard_link_count(root / "victim.txt"), 1u);
  }
}

// A name packed on Unix from bytes that are not UTF-8 ("caf\xE9.txt", the
// Latin-1 bytes) is stored as the mark U+FFFE and each such byte b as
// U+E000 + b: the file gets the original bytes, and the wide name shows
// them as Latin-1. A link target is stored the same way.
TEST_F(SafeExtraction, NamesOfBytesThatAreNoUtf8GetThoseBytesBack) {
  const std::string mark = "\xEF\xBF\xBE", e9 = "\xEE\x83\xA9";  // U+FFFE, U+E0E9
  Walk w = extract({{.name = mark + "sub/caf" + e9 + ".txt", .data = "latin"},
                    {.name = "link", .attributes = 0120777, .linkType = 1, .linkTarget = mark + "caf" + e9 + ".txt"}});
  ASSERT_EQ(w.entries.size(), 2u);
  EXPECT_EQ(w.entries[0].processResult, ERAR_SUCCESS);
  EXPECT_EQ(w.entries[0].name, "sub/caf\xE9.txt");
  EXPECT_EQ(w.entries[0].nameW, u"sub/caf\u00E9.txt");
  EXPECT_EQ(readFile(dest() / "sub" / "caf\xE9.txt"), "latin");
  EXPECT_EQ(w.entries[1].processResult, ERAR_SUCCESS);
  EXPECT_EQ(w.entries[1].redirName, u"caf\u00E9.txt");
  EXPECT_EQ(fs::read_symlink(dest() / "link"), "caf\xE9.txt");
  EXPECT_EQ(listTree(dest()), (std::vector<std::string>{"link", "sub", "sub/caf\xE9.txt"}));
}

TEST_F(SafeExtraction, BlakeDigestIsVerified) {
  Walk good = extract({{.name = "g.txt", .data = "blake", .withBlake2 = true}});
  EXPECT_EQ(good.entries.at(0).hashType, unsigned{RAR_HASH_BLAKE2});
  EXPECT_EQ(good.entries.at(0).processResult, ERAR_SUCCESS);
  // Flip one data byte behind the header: the digest no longer holds.
  std::string bytes = readFile(root / "a.rar");
  const size_t at = bytes.find("blake");
  ASSERT_NE(at, std::string::npos);
  bytes[at] = 'B';
  writeFile(root / "a.rar", bytes);
  Walk bad = Archive(root / "a.rar", RAR_OM_EXTRACT).walk(RAR_TEST);
  EXPECT_EQ(bad.entries.at(0).processResult, ERAR_BAD_DATA);
}

TEST_F(SafeExtraction, PermissionsAndTimesAreAppliedWithoutSetIdBits) {
  Walk w = extract({{.name = "tool", .data = "#!", .attributes = 0106755, .mtime = 1500000000},
                    {.name = "ro.txt", .data = "r", .unixHost = false, .attributes = 0x01},
                    {.name = "folder", .directory = true, .attributes = 040500}});
  for (const Entry& e : w.entries) EXPECT_EQ(e.processResult, ERAR_SUCCESS) << e.name;
  struct stat st {};
  ASSERT_EQ(::stat((dest() / "tool").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0755u);
  EXPECT_EQ(st.st_mtime, 1500000000);
  ASSERT_EQ(::stat((dest() / "ro.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0222, 0u);
  ASSERT_EQ(::stat((dest() / "folder").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0700, 0700u);
}

TEST_F(SafeExtraction, StoredModesAreNarrowedByTheUsersUmask) {
  const mode_t mask = ::umask(027);
  Walk w = extract({{.name = "shared.txt", .data = "w", .attributes = 0100666},
                    {.name = "open", .directory = true, .attributes = 040777}});
  ::umask(mask);
  for (const Entry& e : w.entries) EXPECT_EQ(e.processResult, ERAR_SUCCESS) << e.name;
  // The library reads the umask once per process; whatever it was then, no
  // bit it withholds may appear.
  struct stat st {};
  ASSERT_EQ(::stat((dest() / "shared.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777 & mask, 0u);
  EXPECT_EQ(st.st_mode & 0600, 0600u);
  ASSERT_EQ(::stat((dest() / "open").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777 & mask, 0u);
}

// A default permission list on the destination takes the umask's place for
// new files (here: nobody but the owner), so a file created with its stored
// mode would come out narrower; the stored mode still wins, as it does
// everywhere else, in the destination and in a folder made below it.
TEST_F(SafeExtraction, StoredModeHoldsUnderADefaultPermissionList) {
  fs::create_directories(dest());
  // u::rw-, g::---, o::--- in the kernel's xattr form: a version word, then
  // (tag, permissions, id) per entry.
  struct __attribute__((packed)) AclEntry {
    uint16_t tag, perm;
    uint32_t id;
  };
  struct __attribute__((packed)) {
    uint32_t version = 2;
    AclEntry entries[3] = {{0x01, 6, ~0u}, {0x04, 0, ~0u}, {0x20, 0, ~0u}};
  } acl;
  if (::setxattr(dest().c_str(), "system.posix_acl_default", &acl, sizeof acl, 0) != 0)
    GTEST_SKIP() << "no default permission lists here: " << std::strerror(errno);
  Walk w = extract({{.name = "top.txt", .data = "t", .attributes = 0100640},
                    {.name = "sub/inner.txt", .data = "i", .attributes = 0100640}});
  for (const Entry& e : w.entries) EXPECT_EQ(e.processResult, ERAR_SUCCESS) << e.name;
  for (const char* name : {"top.txt", "sub/inner.txt"}) {
    struct stat st {};
    ASSERT_EQ(::stat((dest() / name).c_str(), &st), 0) << name;
    EXPECT_EQ(st.st_mode & 0777, 0640u) << name;
  }
}

TEST_F(SafeExtraction, ExactDestinationNameWins) {
  {
    ArchiveWriter w((root / "a.rar").string());
    w.add({.name = "../../deep/name.txt", .data = "exact"});
    ASSERT_TRUE(w.finish());
  }
  Archive a(root / "a.rar", RAR_OM_EXTRACT);
  RARHeaderDataEx hd{};
  ASSERT_EQ(RARReadHeaderEx(a.handle(), &hd), ERAR_SUCCESS);
  std::string target = (root / "chosen.txt").string();
  ASSERT_EQ(RARProcessFile(a.handle(), RAR_EXTRACT, nullptr, target.data()), ERAR_SUCCESS);
  EXPECT_EQ(readFile(target), "exact");
}

}  // namespace
}  // namespace unrartest
