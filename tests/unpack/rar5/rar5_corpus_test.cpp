// Every corpus set of the newer family, tested through the library's C API:
// `ok` sets must test clean entry by entry (checksums included), solid,
// multi-volume and encrypted ones too; `damaged` sets must end with an error code, never a
// crash or hang.
#include <gtest/gtest.h>

#include <random>

#include "common/corpus_api.h"

namespace {

TEST(Rar5Corpus, OkSetsTestCleanAndDamagedSetsFailCleanly) {
  QUILLFEN_REQUIRE_CORPUS();
  int seen = 0;
  for (const auto& row : testsupport::readManifests(testsupport::corpusDir())) {
    // Sets whose entries need different passwords are left to the reader's tests.
    if (row.format != "rar5" || row.passwords.find(',') != std::string::npos) continue;
    ++seen;
    testsupport::expectAsManifestSays(row, "quillfen-rar5-");
  }
  EXPECT_GT(seen, 40);
}

// Real streams with bits flipped in their packed data, sometimes cut short:
// filters, a solid set, a large dictionary. Each run must end with an error
// code or, when the flips hit nothing that matters, succeed.
TEST(Rar5Corpus, DamagedRealStreamsFailCleanly) {
  QUILLFEN_REQUIRE_CORPUS();
  const char* sets[] = {
      "libarchive/test_read_format_rar5_arm.rar",
      "sharpcompress/Rar5.solid.rar",
      "sharpcompress/Rar5.rar",
  };
  std::mt19937 rng(50);
  for (const char* set : sets) {
    SCOPED_TRACE(set);
    EXPECT_GT(testsupport::failuresWithFlippedBits(set, rng, 30), 20);
  }
}

}  // namespace
