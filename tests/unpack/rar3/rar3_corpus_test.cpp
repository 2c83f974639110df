// Every corpus set of the older family, tested through the library's C API:
// `ok` sets must test clean entry by entry (checksums included), `damaged`
// sets must fail with an error code, never crash or hang.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "common/corpus_manifest.h"
#include "corpus.h"
#include "unrar.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  int openResult = 0;
  int entries = 0;
  int firstError = 0;  // 0 when every entry tested clean
  std::string failedEntry;
};

Outcome testArchive(const fs::path& file) {
  Outcome out;
  std::string name = file.string();
  RAROpenArchiveDataEx open{};
  open.ArcName = name.data();
  open.OpenMode = RAR_OM_EXTRACT;
  RARHANDLE h = RAROpenArchiveEx(&open);
  out.openResult = int(open.OpenResult);
  if (!h) return out;
  for (;;) {
    RARHeaderDataEx header{};
    int r = RARReadHeaderEx(h, &header);
    if (r == ERAR_END_ARCHIVE) break;
    if (r != ERAR_SUCCESS) {
      out.firstError = r;
      break;
    }
    ++out.entries;
    r = RARProcessFile(h, RAR_TEST, nullptr, nullptr);
    if (r != ERAR_SUCCESS) {
      out.firstError = r;
      out.failedEntry = header.FileName;
      break;
    }
  }
  RARCloseArchive(h);
  return out;
}

// Byte-split sets are one archive cut by a plain splitter: join the parts.
fs::path joinParts(const testsupport::ManifestRow& row) {
  fs::path joined = fs::temp_directory_path() / ("quillfen-rar3-" + fs::path(row.path).filename().string() + ".rar");
  std::ofstream out(joined, std::ios::binary | std::ios::trunc);
  std::vector<std::string> parts{row.path};
  parts.insert(parts.end(), row.volumes.begin(), row.volumes.end());
  for (const auto& p : parts) {
    std::ifstream in(testsupport::corpusFile(p), std::ios::binary);
    out << in.rdbuf();
  }
  return joined;
}

std::vector<testsupport::ManifestRow> olderFamilyRows() {
  std::vector<testsupport::ManifestRow> rows;
  for (auto& row : testsupport::readManifest(testsupport::corpusDir() / "manifest.tsv"))
    if ((row.format == "rar2.9" || row.format == "rar2.0" || row.format == "rar1.5") && !row.encrypted())
      rows.push_back(row);
  return rows;
}

TEST(Rar3Corpus, OkSetsTestCleanAndDamagedSetsFailCleanly) {
  QUILLFEN_REQUIRE_CORPUS();
  auto rows = olderFamilyRows();
  ASSERT_FALSE(rows.empty());
  for (const auto& row : rows) {
    if (row.format == "rar1.5") continue;  // version 15 has no decoder
    SCOPED_TRACE(row.path);
    fs::path file = row.has("byte-split") ? joinParts(row) : testsupport::corpusFile(row.path);
    Outcome got = testArchive(file);
    if (row.has("byte-split")) fs::remove(file);
    if (row.expect == "ok") {
      EXPECT_EQ(got.openResult, 0);
      EXPECT_EQ(got.firstError, 0) << "entry " << got.failedEntry;
      EXPECT_GT(got.entries, 0);
    } else if (row.expect == "damaged") {
      EXPECT_TRUE(got.openResult != 0 || got.firstError != 0);
    }
  }
}

// Real streams with bits flipped in their packed data (and sometimes cut
// short): LZ with filters, PPMd, the audio filter, a solid set and version 20.
// Each must end with an error code or, when the flips hit nothing that
// matters, succeed; never crash or hang.
TEST(Rar3Corpus, DamagedRealStreamsFailCleanly) {
  QUILLFEN_REQUIRE_CORPUS();
  const char* sets[] = {
      "libarchive/test_read_format_rar_filter.rar",     "libarchive/test_read_format_rar_compress_best.rar",
      "sharpcompress/Rar.Audio_program.rar",            "sharpcompress/Rar.solid.rar",
      "sharpcompress/Rar2.rar",
  };
  std::mt19937 rng(36);
  const fs::path scratch = fs::temp_directory_path() / "quillfen-rar3-damaged.rar";
  for (const char* set : sets) {
    SCOPED_TRACE(set);
    std::ifstream in(testsupport::corpusFile(set), std::ios::binary);
    const std::vector<char> original((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(original.size(), 1000u);
    int failures = 0;
    for (int round = 0; round < 30; ++round) {
      std::vector<char> data = original;
      const size_t dataStart = data.size() / 4;  // past the headers of the first entries
      for (int flips = 1 + int(rng() % 6); flips > 0; --flips)
        data[dataStart + rng() % (data.size() - dataStart)] ^= char(1 << (rng() % 8));
      if (round % 4 == 3) data.resize(data.size() / 2 + rng() % (data.size() / 2));
      std::ofstream(scratch, std::ios::binary | std::ios::trunc).write(data.data(), std::streamsize(data.size()));
      const Outcome got = testArchive(scratch);
      if (got.openResult != 0 || got.firstError != 0) ++failures;
    }
    EXPECT_GT(failures, 20);  // flips in packed data are caught almost always
  }
  fs::remove(scratch);
}

}  // namespace
