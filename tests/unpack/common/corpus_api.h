// Testing corpus archives through the library's C API, entry by entry, as a
// user's Test command does. Shared by the decoder families' corpus tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/corpus_manifest.h"
#include "corpus.h"
#include "unrar.h"

namespace testsupport {

struct ApiOutcome {
  int openResult = 0;
  int entries = 0;
  int firstError = 0;  // 0 when every entry tested clean
  std::string failedEntry;

  bool failed() const { return openResult != 0 || firstError != 0; }
};

// Opens `file` for extraction and tests every entry until the end or the
// first error.
inline ApiOutcome testArchive(const std::filesystem::path& file, const char* password = nullptr) {
  ApiOutcome out;
  std::string name = file.string();
  RAROpenArchiveDataEx open{};
  open.ArcName = name.data();
  open.OpenMode = RAR_OM_EXTRACT;
  RARHANDLE h = RAROpenArchiveEx(&open);
  out.openResult = static_cast<int>(open.OpenResult);
  if (!h) return out;
  if (password) {
    std::string pw = password;
    RARSetPassword(h, pw.data());
  }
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

// Byte-split sets are one archive cut by a plain splitter: joins the parts
// into a temporary file (the caller removes it).
inline std::filesystem::path joinParts(const ManifestRow& row, const std::string& prefix) {
  namespace fs = std::filesystem;
  fs::path joined = fs::temp_directory_path() / (prefix + fs::path(row.path).filename().string() + ".rar");
  std::ofstream out(joined, std::ios::binary | std::ios::trunc);
  std::vector<std::string> parts{row.path};
  parts.insert(parts.end(), row.volumes.begin(), row.volumes.end());
  for (const auto& p : parts) {
    std::ifstream in(corpusFile(p), std::ios::binary);
    out << in.rdbuf();
  }
  return joined;
}

// Tests `rounds` copies of a corpus archive with a few bits flipped past its
// first quarter (where the packed data lies), every fourth copy also cut
// short. Returns how many of them failed with an error code; the rest must
// simply have ended (flips that hit nothing checked).
template <class Rng>
int failuresWithFlippedBits(const std::string& set, Rng& rng, int rounds) {
  namespace fs = std::filesystem;
  std::ifstream in(corpusFile(set), std::ios::binary);
  const std::vector<char> original((std::istreambuf_iterator<char>(in)), {});
  if (original.size() < 1000) return -1;
  const fs::path scratch = fs::temp_directory_path() / ("quillfen-flipped-" + fs::path(set).filename().string());
  int failures = 0;
  for (int round = 0; round < rounds; ++round) {
    std::vector<char> data = original;
    const size_t dataStart = data.size() / 4;
    for (int flips = 1 + static_cast<int>(rng() % 6); flips > 0; --flips)
      data[dataStart + rng() % (data.size() - dataStart)] ^= static_cast<char>(1 << (rng() % 8));
    if (round % 4 == 3) data.resize(data.size() / 2 + rng() % (data.size() / 2));
    std::ofstream(scratch, std::ios::binary | std::ios::trunc)
        .write(data.data(), static_cast<std::streamsize>(data.size()));
    if (testArchive(scratch).failed()) ++failures;
  }
  fs::remove(scratch);
  return failures;
}

// Tests one manifest row through the C API (joining byte-split parts into a
// temporary file named with prefix): an "ok" set must test clean, a
// "damaged" one must fail with a code.
inline void expectAsManifestSays(const ManifestRow& row, const std::string& prefix) {
  SCOPED_TRACE(row.path);
  const bool split = row.has("byte-split");
  const std::filesystem::path file = split ? joinParts(row, prefix) : corpusFile(row.path);
  const ApiOutcome got = testArchive(file, row.passwords == "-" ? nullptr : row.passwords.c_str());
  if (split) std::filesystem::remove(file);
  if (row.expect == "ok") {
    EXPECT_EQ(got.openResult, 0);
    EXPECT_EQ(got.firstError, 0) << "entry " << got.failedEntry;
    EXPECT_GT(got.entries, 0);
  } else if (row.expect == "damaged") {
    EXPECT_TRUE(got.failed());
  }
}

}  // namespace testsupport
