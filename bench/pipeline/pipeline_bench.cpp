// Testing or extracting whole archives with the second thread and without
// it, in one process, the two modes interleaved round after round.
//
//   pipeline_bench [--rounds N] [--test] [--dest FOLDER] [--copies N:K] ARCHIVE...
//
// With --copies, each archive (of the newer format family) stands for a
// non-solid set made of N copies of its K-th file entry (0-based), so
// independent entries of one size and kind are decoded one after another.
//
// For each archive and mode it prints the median wall time, the CPU time of
// the calling thread and of the whole process, and the ratio of the modes.
// On a shared machine the wall time depends on what else runs; the CPU times
// do not. The larger of the calling thread's and the rest of the process's
// ("critical") is what a run takes with a core for each thread, so
// critical with two threads over process CPU with one estimates the gain on
// an idle two-core machine ("cpu 2/1").
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "api/lookahead_worker.h"
#include "api/write_pipeline.h"
#include "rar5_blocks.h"
#include "unrar.h"

namespace {

namespace fs = std::filesystem;

double cpuSeconds(clockid_t clock) {
  timespec ts{};
  clock_gettime(clock, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct Sample {
  double wall = 0, caller = 0, process = 0;
};

// Tests or extracts every entry; false when anything fails.
bool runOnce(const std::string& archive, bool extract, const std::string& dest, Sample& s) {
  const auto start = std::chrono::steady_clock::now();
  const double callerStart = cpuSeconds(CLOCK_THREAD_CPUTIME_ID);
  const double processStart = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
  RAROpenArchiveDataEx open{};
  std::string name = archive;
  open.ArcName = name.data();
  open.OpenMode = RAR_OM_EXTRACT;
  RARHANDLE h = RAROpenArchiveEx(&open);
  if (!h) return false;
  std::string destPath = dest;
  int rc;
  RARHeaderDataEx header{};
  while ((rc = RARReadHeaderEx(h, &header)) == ERAR_SUCCESS) {
    rc = RARProcessFile(h, extract ? RAR_EXTRACT : RAR_TEST, extract ? destPath.data() : nullptr, nullptr);
    if (rc != ERAR_SUCCESS) break;
  }
  RARCloseArchive(h);  // joins the second thread, so its time is counted
  s.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  s.caller = cpuSeconds(CLOCK_THREAD_CPUTIME_ID) - callerStart;
  s.process = cpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart;
  return rc == ERAR_END_ARCHIVE;
}

// The set of copies, written beside the destination; empty on failure.
std::string makeCopies(const std::string& archive, int copies, size_t entry, const std::string& dest) {
  std::FILE* in = std::fopen(archive.c_str(), "rb");
  if (!in) return {};
  std::string bytes;
  char buf[65536];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, in)) > 0;) bytes.append(buf, n);
  std::fclose(in);
  const std::string set = unrartest::repeatedEntries(bytes, entry, copies);
  if (set.empty()) return {};
  const std::string path = dest + "-" + fs::path(archive).stem().string() + "-" + std::to_string(copies) + "x" +
                           std::to_string(entry) + ".rar";
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return {};
  const bool ok = std::fwrite(set.data(), 1, set.size(), out) == set.size();
  return std::fclose(out) == 0 && ok ? path : std::string{};
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 11;
  bool extract = true;
  std::string dest = (fs::temp_directory_path() / "quillfen-pipeline-bench").string();
  std::vector<std::string> archives;
  int copies = 0;
  size_t copiedEntry = 0;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc) rounds = std::max(1, std::atoi(argv[++i]));
    else if (!std::strcmp(argv[i], "--copies") && i + 1 < argc) {
      const std::string spec = argv[++i];  // N:K
      const size_t colon = spec.find(':');
      copies = std::clamp(std::atoi(spec.c_str()), 1, 10);
      copiedEntry = colon == std::string::npos ? 0 : std::strtoul(spec.c_str() + colon + 1, nullptr, 10);
    } else if (!std::strcmp(argv[i], "--test")) extract = false;
    else if (!std::strcmp(argv[i], "--dest") && i + 1 < argc) dest = argv[++i];
    else archives.emplace_back(argv[i]);
  }
  if (archives.empty()) {
    std::fprintf(stderr, "usage: %s [--rounds N] [--test] [--dest FOLDER] [--copies N:K] ARCHIVE...\n", argv[0]);
    return 64;
  }
  std::vector<std::string> madeSets;
  if (copies > 0) {
    for (std::string& archive : archives) {
      const std::string set = makeCopies(archive, copies, copiedEntry, dest);
      if (set.empty()) {
        std::fprintf(stderr, "%s: no file entry %zu of the newer format family to copy\n", archive.c_str(),
                     copiedEntry);
        return 1;
      }
      madeSets.push_back(archive = set);
    }
  }
  std::printf("%s, %d rounds, medians; critical = max(caller CPU, rest of the process CPU)\n",
              extract ? "extract" : "test", rounds);
  std::printf("%-32s %-8s %9s %9s %9s %9s %9s %9s %9s\n", "archive", "threads", "wall", "caller", "process", "critical",
              "wall 2/1", "cpu 2/1", "ahead/run");
  for (const std::string& archive : archives) {
    std::vector<double> wall[2], caller[2], process[2], critical[2];
    const uint64_t replayedBefore = unrar::lookaheadCounts().replayed.load();
    for (int r = 0; r < rounds; ++r) {
      for (int mode = 0; mode < 2; ++mode) {
        std::error_code ec;
        fs::remove_all(dest, ec);
        fs::create_directories(dest, ec);
        unrar::setWorkerThreadAllowed(mode == 1);
        Sample s;
        if (!runOnce(archive, extract, dest + "/", s)) {
          std::fprintf(stderr, "%s failed\n", archive.c_str());
          return 1;
        }
        wall[mode].push_back(s.wall);
        caller[mode].push_back(s.caller);
        process[mode].push_back(s.process);
        critical[mode].push_back(std::max(s.caller, s.process - s.caller));
      }
    }
    std::error_code ec;
    fs::remove_all(dest, ec);
    const std::string label = fs::path(archive).filename().string();
    for (int mode = 0; mode < 2; ++mode) {
      std::printf("%-32s %-8d %8.4fs %8.4fs %8.4fs %8.4fs", label.substr(0, 32).c_str(), mode + 1,
                  median(wall[mode]), median(caller[mode]), median(process[mode]), median(critical[mode]));
      if (mode == 1)
        std::printf(" %9.3f %9.3f %9.1f", median(wall[1]) / median(wall[0]), median(critical[1]) / median(process[0]),
                    static_cast<double>(unrar::lookaheadCounts().replayed.load() - replayedBefore) / rounds);
      std::printf("\n");
    }
  }
  for (const std::string& set : madeSets) std::remove(set.c_str());
  return 0;
}
