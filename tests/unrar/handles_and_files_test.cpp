// Callers that get things wrong: handles used after they were closed or
// never given out, and archive names that are no regular file.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "archive_writer.h"
#include "rar_session.h"

namespace unrartest {
namespace {

fs::path smallArchive(const ScratchDir& dir) {
  const fs::path path = dir / "small.rar";
  testsupport::ArchiveWriter w(path.string());
  w.add({.name = "a.txt", .data = "alpha"});
  EXPECT_TRUE(w.finish());
  return path;
}

RARHANDLE openArchive(const fs::path& path) {
  std::string name = path.string();
  RAROpenArchiveDataEx d{};
  d.ArcName = name.data();
  d.OpenMode = RAR_OM_EXTRACT;
  return RAROpenArchiveEx(&d);
}

TEST(StaleHandles, AreRefusedWithoutTouchingAnything) {
  ScratchDir dir;
  const fs::path path = smallArchive(dir);
  RARHANDLE first = openArchive(path);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(RARCloseArchive(first), ERAR_SUCCESS);

  // A second archive opened now may well get the first one's memory; the
  // stale handle must not reach it.
  RARHANDLE second = openArchive(path);
  ASSERT_NE(second, nullptr);
  RARHeaderDataEx hd{};
  EXPECT_EQ(RARCloseArchive(first), ERAR_ECLOSE);
  EXPECT_EQ(RARReadHeaderEx(first, &hd), ERAR_UNKNOWN);
  EXPECT_EQ(RARProcessFile(first, RAR_TEST, nullptr, nullptr), ERAR_UNKNOWN);
  RARSetCallback(first, nullptr, 0);
  RARSetPassword(first, const_cast<char*>("pw"));

  // Handles never given out: null, and the address of some other memory.
  long foreign[64] = {};
  for (RARHANDLE bad : {static_cast<RARHANDLE>(nullptr), static_cast<RARHANDLE>(foreign)}) {
    EXPECT_EQ(RARCloseArchive(bad), ERAR_ECLOSE);
    EXPECT_EQ(RARReadHeaderEx(bad, &hd), ERAR_UNKNOWN);
    EXPECT_EQ(RARProcessFile(bad, RAR_TEST, nullptr, nullptr), ERAR_UNKNOWN);
  }

  // The live handle is untouched by all of that.
  ASSERT_EQ(RARReadHeaderEx(second, &hd), ERAR_SUCCESS);
  EXPECT_STREQ(hd.FileName, "a.txt");
  EXPECT_EQ(RARProcessFile(second, RAR_TEST, nullptr, nullptr), ERAR_SUCCESS);
  EXPECT_EQ(RARCloseArchive(second), ERAR_SUCCESS);
  EXPECT_EQ(RARCloseArchive(second), ERAR_ECLOSE);
}

// Opening a FIFO for reading would wait for a writer forever. Should the
// library block, a writer is attached after a while so the test ends and
// reports it instead of hanging.
TEST(ArchiveNames, ThatAreNoRegularFileGiveTheOpenError) {
  ScratchDir dir;
  const fs::path fifo = dir / "pipe.rar";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directories(dir / "folder.rar");
  for (const fs::path& path : {fifo, dir / "folder.rar", fs::path("/dev/null")}) {
    SCOPED_TRACE(path.string());
    std::atomic<bool> returned{false}, blocked{false};
    std::thread watchdog([&] {
      for (int i = 0; i < 50 && !returned; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (returned || path != fifo) return;
      blocked = true;
      const int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    });
    std::string name = path.string();
    RAROpenArchiveDataEx d{};
    d.ArcName = name.data();
    d.OpenMode = RAR_OM_LIST;
    RARHANDLE h = RAROpenArchiveEx(&d);
    returned = true;
    watchdog.join();
    EXPECT_FALSE(blocked) << "the open waited for a writer";
    EXPECT_EQ(h, nullptr);
    EXPECT_EQ(d.OpenResult, static_cast<unsigned>(ERAR_EOPEN));
    if (h) RARCloseArchive(h);
  }
}

}  // namespace
}  // namespace unrartest
