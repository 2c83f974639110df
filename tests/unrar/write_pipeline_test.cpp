// Large entries are checksummed and written on a second thread. Every case
// runs with that thread and without it, and must give the same results: a
// damaged entry or a stop in the middle of a run fails that entry alone,
// leaves no file behind, and the entries after it extract as usual.
#include <gtest/gtest.h>

#include <cstring>

#include "archive_writer.h"
#include "corpus.h"
#include "threaded_run.h"

namespace unrartest {
namespace {

// Larger than the ring of slots, and not a multiple of a slot, so blocks
// wrap around it and the last one is partly filled.
constexpr size_t kBig = 5 * 1024 * 1024 + 123;

std::string patterned(size_t n, unsigned seed) {
  std::string s(n, '\0');
  uint32_t x = seed * 2654435761u + 1;
  for (char& c : s) {
    x = x * 1103515245u + 12345u;
    c = static_cast<char>(x >> 24);
  }
  return s;
}

class WritePipelineTest : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    testsupport::ArchiveWriter w(archive().string());
    for (const Item& it : items_) {
      w.add({.name = it.name, .data = it.data, .withBlake2 = it.blake2, .corruptCrc = it.corrupt});
    }
    ASSERT_TRUE(w.finish());
  }
  fs::path archive() const { return dir_ / "set.rar"; }
  fs::path dest() const { return dir_ / "out"; }

  struct Item {
    std::string name;
    std::string data;
    bool corrupt = false;
    bool blake2 = false;
  };
  ScratchDir dir_;
  const std::vector<Item> items_{
      {"first.bin", patterned(kBig, 1)},
      {"damaged.bin", patterned(kBig, 2), true},
      {"third.bin", patterned(kBig, 3)},
      {"tiny.txt", "tiny"},
      {"blake.bin", patterned(kBig + 7, 5), false, true},
  };
};

TEST_P(WritePipelineTest, DamagedEntryFailsAloneAndLeavesNoFile) {
  fs::create_directories(dest());
  for (int op : {RAR_TEST, RAR_EXTRACT}) {
    SCOPED_TRACE(op == RAR_TEST ? "test" : "extract");
    const Outcome o = run(archive(), GetParam(), op, op == RAR_EXTRACT ? dest() : fs::path{});
    ASSERT_EQ(o.results.size(), items_.size());
    EXPECT_FALSE(o.offThread);
    for (size_t i = 0; i < items_.size(); ++i) {
      SCOPED_TRACE(items_[i].name);
      EXPECT_EQ(o.results[i], items_[i].corrupt ? ERAR_BAD_DATA : ERAR_SUCCESS);
      // Progress covers every byte, reported while its own entry runs.
      EXPECT_EQ(o.reported[i], items_[i].data.size());
    }
  }
  EXPECT_EQ(listTree(dest()), (std::vector<std::string>{"blake.bin", "first.bin", "third.bin", "tiny.txt"}));
  for (const Item& it : items_) {
    if (!it.corrupt) {
      EXPECT_TRUE(readFile(dest() / it.name) == it.data) << it.name;
    }
  }
}

TEST_P(WritePipelineTest, StopInTheMiddleOfAnEntryDropsItAndTheRunGoesOn) {
  // Stopped at the first report, in the middle, and at the last one.
  for (int call : {1, 3, 6}) {
    SCOPED_TRACE("stop at progress call " + std::to_string(call));
    fs::remove_all(dest());
    fs::create_directories(dest());
    const Outcome o = run(archive(), GetParam(), RAR_EXTRACT, dest(), 2, call);
    ASSERT_EQ(o.results.size(), items_.size());
    EXPECT_EQ(o.results, (std::vector<int>{ERAR_SUCCESS, ERAR_BAD_DATA, ERAR_UNKNOWN, ERAR_SUCCESS, ERAR_SUCCESS}));
    EXPECT_EQ(listTree(dest()), (std::vector<std::string>{"blake.bin", "first.bin", "tiny.txt"}));
    EXPECT_TRUE(readFile(dest() / "blake.bin") == items_[4].data);
  }
}

// The first file header's CRC-32 of the data is replaced (and the header's
// own checksum redone), so the compressed entry decodes in full and fails
// only at the digest check.
void damageDataCrc(const fs::path& path, uint32_t crc) {
  std::string bytes = readFile(path);
  auto vint = [&](size_t& at) {
    uint64_t v = 0;
    for (int shift = 0; at < bytes.size(); shift += 7) {
      const auto b = static_cast<uint8_t>(bytes[at++]);
      v |= uint64_t{b & 0x7fu} << shift;
      if (!(b & 0x80)) break;
    }
    return v;
  };
  uint8_t want[4];
  for (int i = 0; i < 4; ++i) want[i] = static_cast<uint8_t>(crc >> (8 * i));
  size_t at = 8;  // after the signature
  while (at + 4 < bytes.size()) {
    const size_t start = at;
    size_t p = at + 4;
    const uint64_t size = vint(p);
    const size_t bodyStart = p, end = p + size;
    const uint64_t type = vint(p), flags = vint(p);
    if (flags & 1) vint(p);
    const uint64_t dataSize = (flags & 2) ? vint(p) : 0;
    if (type == 2) {
      const size_t hit = bytes.find(std::string(reinterpret_cast<char*>(want), 4), bodyStart);
      ASSERT_LT(hit, end) << "the header holds the data CRC";
      bytes[hit] = static_cast<char>(bytes[hit] ^ 0x5a);
      const uint32_t headerCrc = testsupport::crc32Of(bytes.substr(start + 4, end - start - 4));
      for (int i = 0; i < 4; ++i) bytes[start + i] = static_cast<char>(headerCrc >> (8 * i));
      writeFile(path, bytes);
      return;
    }
    at = end + dataSize;
  }
  FAIL() << "no file header";
}

TEST_P(WritePipelineTest, CompressedEntryDamagedOrStoppedLeavesNoFile) {
  QUILLFEN_REQUIRE_CORPUS();
  const fs::path good = dir_ / "Large.rar";
  const fs::path bad = dir_ / "Damaged.rar";
  fs::copy_file(testsupport::corpusFile("sharpcompress/Large.rar"), good);
  fs::copy_file(good, bad);
  fs::permissions(bad, fs::perms::owner_write, fs::perm_options::add);
  damageDataCrc(bad, 0xF9081EB0u);

  const struct {
    const char* what;
    fs::path archive;
    int stopAtCall;
    int want;
  } cases[] = {
      {"whole", good, 0, ERAR_SUCCESS},
      {"damaged", bad, 0, ERAR_BAD_DATA},
      {"stopped", good, 4, ERAR_UNKNOWN},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dest());
    fs::create_directories(dest());
    const Outcome o = run(c.archive, GetParam(), RAR_EXTRACT, dest(), c.stopAtCall ? 0 : -1, c.stopAtCall);
    ASSERT_EQ(o.results.size(), 1u);
    EXPECT_EQ(o.results[0], c.want);
    EXPECT_FALSE(o.offThread);
    if (c.want != ERAR_SUCCESS) {
      EXPECT_TRUE(listTree(dest()).empty());
      continue;
    }
    const std::string data = readFile(dest() / "large.bin");
    EXPECT_EQ(data.size(), 67108864u);
    EXPECT_EQ(testsupport::crc32Of(data), 0xF9081EB0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Threading, WritePipelineTest, ::testing::Values(false, true),
                         [](const auto& p) { return p.param ? "Pipelined" : "SingleThread"; });

}  // namespace
}  // namespace unrartest
