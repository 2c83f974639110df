// Every archive set of the corpus, as its manifest describes it: the right
// number of entries, every checksum holding for valid sets (stored sets also
// extracted), and damaged sets failing with a code, never a crash.
#include <gtest/gtest.h>

#include <sstream>

#include "common/corpus_manifest.h"
#include "corpus.h"
#include "rar_session.h"
#include "unpack/decoder.h"

namespace unrartest {
namespace {

using testsupport::ManifestRow;

std::string testName(const testing::TestParamInfo<ManifestRow>& info) {
  std::string name = info.param.path;
  for (char& c : name)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// The set's first file; byte-split sets are joined into one file first.
fs::path archiveFor(const ManifestRow& row, const ScratchDir& scratch) {
  if (!row.has("byte-split")) return testsupport::corpusFile(row.path);
  const fs::path joined = scratch / "joined.rar";
  std::ofstream out(joined, std::ios::binary);
  out << readFile(testsupport::corpusFile(row.path));
  for (const std::string& part : row.volumes) out << readFile(testsupport::corpusFile(part));
  return joined;
}

// What testing an entry of a valid set must answer while some decoders and
// the ciphers are still missing: success, or the code naming what is missing.
int expectedTestResult(const Entry& e) {
  if (e.flags & RAR_HDR_ENCRYPTED) return ERAR_UNKNOWN;  // no password given
  if (!e.isDir() && e.method != 0x30 && e.redirType == RAR_REDIR_NONE && e.unpVer > 2 && !unrar::makeDecoder(e.unpVer))
    return ERAR_UNKNOWN_FORMAT;
  return ERAR_SUCCESS;
}

class CorpusSet : public testing::TestWithParam<ManifestRow> {};

TEST_P(CorpusSet, BehavesAsTheManifestSays) {
  QUILLFEN_REQUIRE_CORPUS();
  const ManifestRow& row = GetParam();
  ScratchDir scratch;
  const fs::path path = archiveFor(row, scratch);

  if (row.expect == "damaged") {
    Walk w = Archive(path, RAR_OM_EXTRACT).walk(RAR_TEST);
    bool failed = w.openResult != ERAR_SUCCESS || (w.endCode != ERAR_END_ARCHIVE);
    for (const Entry& e : w.entries) failed = failed || e.processResult != ERAR_SUCCESS;
    EXPECT_TRUE(failed) << "a damaged archive passed every check";
    return;
  }

  Walk listing = Archive(path, RAR_OM_LIST).walk();
  ASSERT_EQ(listing.openResult, ERAR_SUCCESS);
  if (row.has("encrypted-headers")) {
    EXPECT_TRUE(listing.arcFlags & RAR_ARC_ENCHEADERS);
    EXPECT_EQ(listing.endCode, ERAR_UNKNOWN) << "headers need a password that was not given";
    return;
  }
  EXPECT_EQ(listing.endCode, ERAR_END_ARCHIVE);
  if (row.entries != "?") {
    EXPECT_EQ(listing.entries.size(), std::stoul(row.entries));
  }
  for (const Entry& e : listing.entries) {
    EXPECT_FALSE(e.name.empty());
    EXPECT_EQ(e.flags & RAR_HDR_SPLIT_BEFORE, 0u) << e.name;
  }

  Walk tested = Archive(path, RAR_OM_EXTRACT).walk(RAR_TEST);
  ASSERT_EQ(tested.entries.size(), listing.entries.size());
  for (const Entry& e : tested.entries) EXPECT_EQ(e.processResult, expectedTestResult(e)) << e.name;

  if (row.has("stored")) {
    const fs::path dest = scratch / "out";
    Walk extracted = Archive(path, RAR_OM_EXTRACT).walk(RAR_EXTRACT, dest);
    for (const Entry& e : extracted.entries) {
      EXPECT_EQ(e.processResult, expectedTestResult(e)) << e.name;
      if (e.processResult != ERAR_SUCCESS || e.isDir() || e.redirType != RAR_REDIR_NONE) continue;
      if (e.hostOS == RAR_HOST_UNIX && (e.attr & 0xF000) == 0xA000) continue;  // older-family link
      EXPECT_EQ(fs::file_size(dest / e.name), e.unpSize) << e.name;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Manifest, CorpusSet, testing::ValuesIn(testsupport::readManifests(testsupport::corpusDir())), testName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CorpusSet);

}  // namespace
}  // namespace unrartest
