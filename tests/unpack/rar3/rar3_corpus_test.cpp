// Every corpus set of the older family and the 1.4 format, tested through the library's C API:
// `ok` sets must test clean entry by entry (checksums included), `damaged`
// sets must fail with an error code, never crash or hang.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "common/corpus_api.h"

namespace {

std::vector<testsupport::ManifestRow> olderFamilyRows() {
  std::vector<testsupport::ManifestRow> rows;
  for (auto& row : testsupport::readManifests(testsupport::corpusDir()))
    // Sets whose entries need different passwords are left to the reader's
    // tests, and so are sets encrypted by versions 2.0 and 2.6, whose cipher
    // is not built in.
    if (!(row.format == "rar2.0" && row.encrypted()) &&(row.format == "rar2.9" || row.format == "rar2.0" || row.format == "rar1.5" || row.format == "rar1.4") &&
        row.passwords.find(',') == std::string::npos)
      rows.push_back(row);
  return rows;
}

TEST(Rar3Corpus, OkSetsTestCleanAndDamagedSetsFailCleanly) {
  QUILLFEN_REQUIRE_CORPUS();
  auto rows = olderFamilyRows();
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) testsupport::expectAsManifestSays(row, "quillfen-rar3-");
}

// An 8 MB entry with a 4 MB dictionary whose stream announces its filter
// blocks up to half a window ahead of the decode position, before the first
// byte is decoded. Block starts wrap at the window size; they are not refused
// for being far ahead.
TEST(Rar3Corpus, FilterBlocksFarAheadOfTheDecodePositionAreKept) {
  QUILLFEN_REQUIRE_CORPUS();
  const auto got = testsupport::testArchive(testsupport::corpusFile("extra/rar-stream/alpine_m3.rar"));
  EXPECT_EQ(got.openResult, 0);
  EXPECT_EQ(got.entries, 1);
  EXPECT_EQ(got.firstError, 0);
}

// Real streams with bits flipped in their packed data (and sometimes cut
// short): LZ with filters, PPMd, the audio filter, a solid set and version 20.
// Each must end with an error code or, when the flips hit nothing that
// matters, succeed; never crash or hang.
TEST(Rar3Corpus, DamagedRealStreamsFailCleanly) {
  QUILLFEN_REQUIRE_CORPUS();
  std::mt19937 rng(36);
  for (const char* set : {"libarchive/test_read_format_rar_filter.rar", "libarchive/test_read_format_rar_compress_best.rar",
                          "sharpcompress/Rar.Audio_program.rar", "sharpcompress/Rar.solid.rar", "sharpcompress/Rar2.rar"}) {
    SCOPED_TRACE(set);
    EXPECT_GT(testsupport::failuresWithFlippedBits(set, rng, 30), 20);  // flips in packed data are caught almost always
  }
}

}  // namespace
