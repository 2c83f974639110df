// The rows of the corpus manifests (manifest.tsv beside the corpus, and
// extra/manifest.tsv for the sets of the oldest generations): which archive
// sets exist, their format and what a correct reader must do with them.
// Shared by the decoder tests and the decode benchmark.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace testsupport {

struct ManifestRow {
  std::string path;                  // first file of the set, relative to the corpus
  std::vector<std::string> volumes;  // further files, in order
  std::string format;                // rar5, rar2.9, rar2.0, rar1.5, rar1.4, mixed/unknown
  std::string passwords;             // "-" when none
  std::string expect;                // ok, damaged, partial
  std::string entries;               // entries a correct reader lists, or "?"
  std::vector<std::string> features;

  bool has(const std::string& feature) const {
    for (const auto& f : features)
      if (f == feature) return true;
    return false;
  }
  bool encrypted() const { return passwords != "-" || has("encrypted-data") || has("encrypted-headers"); }
};

inline std::vector<std::string> splitList(const std::string& s, char sep) {
  std::vector<std::string> out;
  if (s.empty() || s == "-") return out;
  std::stringstream in(s);
  for (std::string item; std::getline(in, item, sep);) out.push_back(item);
  return out;
}

// Rows of one manifest file; empty when it cannot be read. Paths in it are
// relative to `prefix` within the corpus.
inline std::vector<ManifestRow> readManifest(const std::filesystem::path& file, const std::string& prefix = {}) {
  std::vector<ManifestRow> rows;
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);  // column names
  while (std::getline(in, line)) {
    std::vector<std::string> cols;
    std::stringstream fields(line);
    for (std::string col; std::getline(fields, col, '\t');) cols.push_back(col);
    if (cols.size() < 7) continue;
    ManifestRow row;
    row.path = prefix + cols[0];
    row.volumes = splitList(cols[1], ',');
    for (auto& v : row.volumes) v = prefix + v;
    row.format = cols[2];
    row.passwords = cols[3];
    row.expect = cols[4];
    row.entries = cols[5];
    row.features = splitList(cols[6], ',');
    rows.push_back(std::move(row));
  }
  return rows;
}

// Rows of both manifests of the corpus in `dir`, paths relative to it.
inline std::vector<ManifestRow> readManifests(const std::filesystem::path& dir) {
  std::vector<ManifestRow> rows = readManifest(dir / "manifest.tsv");
  for (auto& row : readManifest(dir / "extra" / "manifest.tsv", "extra/")) rows.push_back(std::move(row));
  return rows;
}

}  // namespace testsupport
