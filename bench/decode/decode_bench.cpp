// Decode throughput per corpus archive set: our library (testing every entry,
// which decodes it and checks its checksum) against libarchive (reading every
// entry's data, which it checks too), in one process on the same files.
// Throughput is over wall time: our library may use a second thread, whose
// work the calling thread's CPU time would leave out.
//
// The sets come from the corpus manifest: every valid, unencrypted set with
// compressed entries that our library reads completely takes part, so sets of
// a format join as soon as its decoder exists. After the runs a table gives
// MB/s of output for both and their ratio. QUILLFEN_BENCH_SETS (a regular
// expression over the manifest paths) limits the sets, e.g. "rar5|Rar5".
// QUILLFEN_BENCH_ROUNDS runs all of them that many times, one round after
// another, and the table gives medians: of each reader's MB/s, and of the
// ratios within each round, where both readers ran close together in time
// (a shared machine's load changes between rounds, not between neighbours).
#include <archive.h>
#include <archive_entry.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "corpus_manifest.h"
#include "unrar.h"

namespace {

std::filesystem::path corpusDir() {
  if (const char* env = std::getenv("QUILLFEN_CORPUS_DIR"); env && *env) return env;
  return QUILLFEN_CORPUS_DIR;
}

// Tests every entry; returns the bytes unpacked, or -1 when anything fails.
int64_t runOurs(const std::string& first) {
  RAROpenArchiveDataEx open{};
  std::string name = first;
  open.ArcName = name.data();
  open.OpenMode = RAR_OM_EXTRACT;
  RARHANDLE h = RAROpenArchiveEx(&open);
  if (!h) return -1;
  int64_t total = 0;
  int rc;
  for (;;) {
    RARHeaderDataEx header{};
    if ((rc = RARReadHeaderEx(h, &header)) != ERAR_SUCCESS) break;
    total += static_cast<int64_t>((uint64_t{header.UnpSizeHigh} << 32) | header.UnpSize);
    if ((rc = RARProcessFile(h, RAR_TEST, nullptr, nullptr)) != ERAR_SUCCESS) break;
  }
  RARCloseArchive(h);
  return rc == ERAR_END_ARCHIVE ? total : -1;
}

// Reads every entry's data; returns the bytes read, or -1 on failure.
int64_t runLibarchive(const std::vector<std::string>& files) {
  archive* a = archive_read_new();
  archive_read_support_format_rar5(a);
  archive_read_support_format_rar(a);
  std::vector<const char*> names;
  for (const auto& f : files) names.push_back(f.c_str());
  names.push_back(nullptr);
  int64_t total = -1;
  if (archive_read_open_filenames(a, names.data(), 1 << 20) == ARCHIVE_OK) {
    total = 0;
    archive_entry* entry;
    int rc;
    while ((rc = archive_read_next_header(a, &entry)) == ARCHIVE_OK) {
      if (archive_entry_filetype(entry) != AE_IFREG) continue;  // folders and links hold no data
      const void* buf;
      size_t size;
      la_int64_t offset;
      int r;
      while ((r = archive_read_data_block(a, &buf, &size, &offset)) == ARCHIVE_OK)
        total += static_cast<int64_t>(size);
      if (r != ARCHIVE_EOF) {
        rc = r;
        break;
      }
    }
    if (rc != ARCHIVE_EOF) total = -1;
  }
  archive_read_free(a);
  return total;
}

// Runs one reader over a set again and again; `run` returns the bytes it
// unpacked, or -1 on failure.
template <class Run>
void benchReader(benchmark::State& state, Run run) {
  int64_t bytes = 0;
  for (auto _ : state) {
    bytes = run();
    if (bytes < 0) {
      state.SkipWithError("reading failed");
      return;
    }
  }
  state.SetBytesProcessed(state.iterations() * bytes);
}

// Keeps the console output and remembers each run's throughput, round by
// round.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
      auto it = r.counters.find("bytes_per_second");
      // Keyed by the registered name, without the "/real_time" suffix.
      if (it != r.counters.end()) mbps[r.run_name.function_name].push_back(it->second.value / 1e6);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, std::vector<double>> mbps;
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const auto dir = corpusDir();
  const auto rows = testsupport::readManifest(dir / "manifest.tsv");
  if (rows.empty()) {
    std::fprintf(stderr, "corpus manifest not found in %s (set QUILLFEN_CORPUS_DIR)\n", dir.c_str());
    return 1;
  }
  const char* only = std::getenv("QUILLFEN_BENCH_SETS");
  const std::regex wanted(only && *only ? only : ".*");
  std::vector<std::string> sets;
  for (const auto& row : rows) {
    if (!std::regex_search(row.path, wanted)) continue;
    // Byte-split sets need joining by hand first; stored sets decode nothing.
    if (row.expect != "ok" || row.encrypted() || row.has("byte-split") || row.has("stored")) continue;
    std::vector<std::string> files{(dir / row.path).string()};
    for (const auto& v : row.volumes) files.push_back((dir / v).string());
    if (runOurs(files.front()) < 0) {
      std::fprintf(stderr, "skipped (our library cannot read it yet): %s\n", row.path.c_str());
      continue;
    }
    sets.push_back(row.path);
    const std::string first = files.front();
    benchmark::RegisterBenchmark(("ours/" + row.path).c_str(), benchReader<std::function<int64_t()>>,
                                 [first] { return runOurs(first); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    if (runLibarchive(files) >= 0)
      benchmark::RegisterBenchmark(("libarchive/" + row.path).c_str(), benchReader<std::function<int64_t()>>,
                                   [files] { return runLibarchive(files); })
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    else
      std::fprintf(stderr, "libarchive cannot read %s: ours only\n", row.path.c_str());
  }
  const char* roundsText = std::getenv("QUILLFEN_BENCH_ROUNDS");
  const int rounds = std::clamp(roundsText ? std::atoi(roundsText) : 1, 1, 100);
  TableReporter reporter;
  for (int r = 0; r < rounds; ++r) benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  if (rounds > 1) std::printf("\n%d rounds: medians of MB/s and of each round's ratio\n", rounds);
  std::printf("\n%-64s %10s %12s %7s\n", "archive set", "ours MB/s", "libarchive", "ratio");
  for (const auto& set : sets) {
    auto ours = reporter.mbps.find("ours/" + set);
    auto peer = reporter.mbps.find("libarchive/" + set);
    if (ours == reporter.mbps.end()) continue;
    if (peer == reporter.mbps.end() || peer->second.size() != ours->second.size()) {
      std::printf("%-64s %10.2f %12s %7s\n", set.c_str(), median(ours->second), "-", "-");
      continue;
    }
    std::vector<double> ratios;
    for (size_t i = 0; i < ours->second.size(); ++i)
      if (peer->second[i] > 0) ratios.push_back(ours->second[i] / peer->second[i]);
    if (ratios.empty())
      std::printf("%-64s %10.2f %12s %7s\n", set.c_str(), median(ours->second), "-", "-");
    else
      std::printf("%-64s %10.2f %12.2f %7.2f\n", set.c_str(), median(ours->second), median(peer->second),
                  median(ratios));
  }
  return 0;
}
