// quillfen-cli convert --to cbz|zip: writes each archive's entries into a
// new ZIP beside it (or in -o DIR). The entries are extracted by a session
// of x into a private folder next to the ZIP, so every checksum, password
// and volume is handled as x handles it; the ZIP is written under a
// temporary name and renamed at the end, never over an existing file.
#pragma once

#include <string>

#include "CommandLine.h"
#include "Session.h"

namespace cli {

class Convert {
 public:
  Convert(Options options, Environment env) : options_(std::move(options)), env_(std::move(env)) {}
  // Converts every archive; the exit code is t's for the failures (0 when
  // all were converted; the code of the one kind, else 2).
  int run();

 private:
  int convertOne(const std::string& archive);

  Options options_;
  Environment env_;
};

}  // namespace cli
