// A process killed while it extracts leaves no partial file under an
// entry's name and no damaged older file, and what a killed process left
// under a temporary name is cleared by a later extraction into the folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "archive_writer.h"
#include "rar_session.h"

namespace unrartest {
namespace {

using testsupport::ArchiveWriter;

// Kills its own process at the progress report it counts down to.
int killingCallback(unsigned msg, intptr_t user, intptr_t, intptr_t p2) {
  auto* left = reinterpret_cast<int*>(user);
  if (msg == UCM_PROCESSDATA && p2 > 0 && --*left == 0) ::kill(::getpid(), SIGKILL);
  return 0;
}

// Extracts the archive into dest in a child process that kills itself at
// the given progress report of its first entry; true when it was killed.
bool extractKilledAt(const fs::path& archive, const fs::path& dest, int report) {
  const pid_t child = ::fork();
  if (child == 0) {
    int left = report;
    RAROpenArchiveDataEx d{};
    std::string name = archive.string(), destStr = dest.string();
    d.ArcName = name.data();
    d.OpenMode = RAR_OM_EXTRACT;
    d.Callback = killingCallback;
    d.UserData = reinterpret_cast<intptr_t>(&left);
    RARHANDLE h = RAROpenArchiveEx(&d);
    RARHeaderDataEx hd{};
    while (h && RARReadHeaderEx(h, &hd) == ERAR_SUCCESS) RARProcessFile(h, RAR_EXTRACT, destStr.data(), nullptr);
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::vector<std::string> temporaries(const fs::path& dir) {
  std::vector<std::string> out;
  for (const auto& item : fs::directory_iterator(dir)) {
    const std::string name = item.path().filename().string();
    if (name.rfind(".qf-", 0) == 0) out.push_back(name);
  }
  return out;
}

// A process id that surely no longer runs: a child that has been reaped.
pid_t goneProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(InterruptedExtraction, KillInTheMiddleOfAFileLeavesNeitherPartNorTemporary) {
  ScratchDir root;
  const std::string data(24 << 20, 'n');  // many progress reports
  {
    ArchiveWriter w((root.path() / "a.rar").string());
    w.add({.name = "file.bin", .data = data});
    ASSERT_TRUE(w.finish());
  }
  const struct {
    const char* name;
    const char* older;  // the file there before, or null
  } cases[] = {{"new file", nullptr}, {"file replacing an older one", "older data"}};
  for (const auto& c : cases) {
    for (const int report : {2, 6}) {
      SCOPED_TRACE(std::string(c.name) + ", killed at report " + std::to_string(report));
      const fs::path dest = root.path() / "dest";
      fs::remove_all(dest);
      fs::create_directories(dest);
      if (c.older) writeFile(dest / "file.bin", c.older);
      ASSERT_TRUE(extractKilledAt(root.path() / "a.rar", dest, report));
      if (c.older) {
        EXPECT_EQ(readFile(dest / "file.bin"), c.older);
      } else {
        EXPECT_FALSE(fs::exists(dest / "file.bin"));
      }
      EXPECT_EQ(temporaries(dest), std::vector<std::string>{});
      // Not killed, the same run gives the whole file.
      Archive a(root.path() / "a.rar", RAR_OM_EXTRACT);
      ASSERT_EQ(a.walk(RAR_EXTRACT, dest).entries.at(0).processResult, ERAR_SUCCESS);
      EXPECT_TRUE(readFile(dest / "file.bin") == data);
    }
  }
}

// Temporaries of processes that no longer run go with the next extraction
// into their folder, in any folder the archive writes files to; those of a
// running process, and anything not made like one, stay.
TEST(InterruptedExtraction, LaterExtractionRemovesTemporariesOfProcessesGone) {
  ScratchDir root;
  {
    ArchiveWriter w((root.path() / "a.rar").string());
    w.add({.name = "top.txt", .data = "top"});
    w.add({.name = "sub/inner.txt", .data = "inner"});
    ASSERT_TRUE(w.finish());
  }
  const fs::path dest = root.path() / "dest";
  fs::create_directories(dest / "sub");
  const std::string gonePid = std::to_string(goneProcess());
  const std::string gone = ".qf-" + gonePid + "-3.tmp";
  const std::string running = ".qf-" + std::to_string(::getppid()) + "-0.tmp";
  const std::vector<std::string> kept = {running, ".qf-notanumber-1.tmp", gone + ".keep"};
  for (const fs::path& dir : {dest, dest / "sub"}) {
    writeFile(dir / gone, "left by a killed run");
    for (const std::string& name : kept) writeFile(dir / name, "not ours to remove");
  }
  const std::string folder = ".qf-" + gonePid + "-9.tmp";  // a folder of that name: not a file left behind
  fs::create_directory(dest / "sub" / folder);
  Archive a(root.path() / "a.rar", RAR_OM_EXTRACT);
  for (const Entry& e : a.walk(RAR_EXTRACT, dest).entries) EXPECT_EQ(e.processResult, ERAR_SUCCESS) << e.name;
  for (const fs::path& dir : {dest, dest / "sub"}) {
    SCOPED_TRACE(dir.string());
    EXPECT_FALSE(fs::exists(dir / gone));
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
  }
  EXPECT_TRUE(fs::is_directory(dest / "sub" / folder));
  EXPECT_EQ(readFile(dest / "sub" / "inner.txt"), "inner");
}

}  // namespace
}  // namespace unrartest
