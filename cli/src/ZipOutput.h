// Writing and checking a ZIP file through libzip: the entries convert takes
// from an archive's extracted files, images stored as they are, other
// files deflated, each with its name and time; then, on request, the ZIP
// read back and every entry compared with its source file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cli {

struct ZipItem {
  std::string name;    // the name in the ZIP, UTF-8, '/' separated, no root or ".."
  std::string source;  // the file with its data; empty for a folder
  int64_t unixTime = 0;
  bool store = false;  // true: stored without compression (images)
};

// Writes Items, in order, into a new ZIP at Path (an existing file there is
// replaced: it is the caller's own temporary file). ShouldStop is polled
// while the data is written. False with Problem set when it fails; the file
// is then left in no particular state.
bool writeZip(const std::string& path, const std::vector<ZipItem>& items, bool (*shouldStop)(), std::string& problem);

// Reads the ZIP at Path back and compares its entries, in order, with
// Items: the same names, and each file's bytes those of its source.
bool verifyZip(const std::string& path, const std::vector<ZipItem>& items, std::string& problem);

}  // namespace cli
