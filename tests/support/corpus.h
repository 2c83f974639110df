// Where the tests find the RAR corpus (beside the checkout, never in it).
// Tests that need it call QUILLFEN_REQUIRE_CORPUS() first and are skipped
// with a clear message when it is absent.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testsupport {

inline std::filesystem::path corpusDir() {
  if (const char* env = std::getenv("QUILLFEN_CORPUS_DIR"); env && *env) return env;
  return QUILLFEN_CORPUS_DIR;
}

inline bool corpusPresent() { return std::filesystem::exists(corpusDir() / "manifest.tsv"); }

inline std::filesystem::path corpusFile(const std::string& relative) { return corpusDir() / relative; }

}  // namespace testsupport

#define QUILLFEN_REQUIRE_CORPUS()                                                                  \
  do {                                                                                             \
    if (!::testsupport::corpusPresent())                                                           \
      GTEST_SKIP() << "RAR corpus not found at " << ::testsupport::corpusDir()                     \
                   << " (set QUILLFEN_CORPUS_DIR)";                                                \
  } while (0)
