// Archives the quillfen-cli program tests write themselves: an entry from a
// name and its data, an archive (or one volume) from entries, and a fixture
// with a fresh folder that skips when the library is not built beside the
// program.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "archive_writer.h"
#include "cli_test_support.h"

namespace clitest {

inline testsupport::WriterEntry file(const std::string& name, const std::string& data) {
  testsupport::WriterEntry e;
  e.name = name;
  e.data = data;
  return e;
}

// flags, volume and more: see ArchiveWriter and ArchiveWriter::finish.
inline std::string write(const std::filesystem::path& path, const std::vector<testsupport::WriterEntry>& entries,
                         uint64_t flags = 0, uint64_t volume = 0, bool more = false) {
  testsupport::ArchiveWriter writer(path.string(), flags, volume);
  for (const auto& e : entries) writer.add(e);
  EXPECT_TRUE(writer.finish(more));
  return path.string();
}

class GeneratedArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto probe = runProgram(QUILLFEN_CLI_PATH, {"l", write(dir_.path() / "probe.rar", {file("p", "p")})});
    if (probe.err.find("cannot be loaded") != std::string::npos)
      GTEST_SKIP() << "libunrar.so is not built beside quillfen-cli";
    std::filesystem::remove(dir_.path() / "probe.rar");
  }
  TempDir dir_;
};

}  // namespace clitest
