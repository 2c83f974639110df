// Testing corpus archives through the library's C API, entry by entry, as a
// user's Test command does. Shared by the decoder families' corpus tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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

}  // namespace testsupport
