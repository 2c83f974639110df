// Finding the archive signature behind a prefix: at every offset around the
// read blocks' edges, past stems that are not signatures, and never beyond
// the scan bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "format/signature.h"

namespace {

namespace fs = std::filesystem;
using unrar::Family;

const std::vector<uint8_t> kNewMark = {0x52, 0x61, 0x72, 0x21, 0x1A, 0x07, 0x01, 0x00};
const std::vector<uint8_t> kOldMark = {0x52, 0x61, 0x72, 0x21, 0x1A, 0x07, 0x00};

// A prefix like an executable's: random bytes with many first bytes of the
// mark and stems followed by a byte that makes no signature.
std::vector<uint8_t> stubBytes(size_t n, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<uint8_t> b(n);
  for (auto& x : b) x = uint8_t(rng() % 4 == 0 ? 0x52 : rng());
  for (size_t at = 100; at + 8 < n; at += 977) {
    std::copy(kNewMark.begin(), kNewMark.begin() + 6, b.begin() + long(at));
    b[at + 6] = 0x05;
  }
  return b;
}

struct TempFile {
  fs::path path = fs::temp_directory_path() / ("quillfen-signature-" + std::to_string(std::random_device{}()));
  explicit TempFile(const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
  }
  ~TempFile() { fs::remove(path); }
};

std::optional<unrar::SignatureHit> find(const std::vector<uint8_t>& bytes) {
  TempFile f(bytes);
  unrar::VolumeFile file;
  EXPECT_TRUE(file.open(f.path.string()));
  return unrar::findSignature(file);
}

TEST(SignatureSearch, FindsTheFirstMarkBehindAPrefixAtAnyOffset) {
  constexpr size_t kRead = unrar::VolumeFile::kReadAhead;
  std::vector<size_t> offsets = {1, 7, 4096, 3 * kRead, 200000};
  for (size_t edge : {kRead - 1, 2 * kRead - 9})  // where the read blocks end
    for (size_t d = 0; d < 20; ++d) offsets.push_back(edge - 10 + d);
  for (size_t offset : offsets)
    for (bool newFamily : {true, false}) {
      SCOPED_TRACE(offset);
      auto bytes = stubBytes(offset, unsigned(offset));
      const auto& mark = newFamily ? kNewMark : kOldMark;
      bytes.insert(bytes.end(), mark.begin(), mark.end());
      bytes.resize(bytes.size() + 64, 0);  // a main header would follow
      const auto hit = find(bytes);
      ASSERT_TRUE(hit);
      EXPECT_EQ(hit->offset, offset);
      EXPECT_EQ(hit->family, newFamily ? Family::New : Family::Old);
      EXPECT_EQ(hit->headersStart, offset + mark.size());
    }
}

TEST(SignatureSearch, ReportsNoneWithoutAWholeMarkOrBeyondTheBound) {
  EXPECT_FALSE(find(stubBytes(300000, 1)));
  // A stem cut by the end of the file.
  auto cut = stubBytes(70000, 2);
  cut.insert(cut.end(), kNewMark.begin(), kNewMark.begin() + 7);
  EXPECT_FALSE(find(cut));
  // A mark that starts past the scan bound is not looked for.
  auto far = stubBytes(unrar::kMaxPrefixScan, 3);
  far.insert(far.end(), kNewMark.begin(), kNewMark.end());
  far.resize(far.size() + 64, 0);
  EXPECT_FALSE(find(far));
}

}  // namespace
