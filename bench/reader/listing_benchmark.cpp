// Lists a 1,000,000-entry archive (written once by the test archive writer
// into the system's temporary folder) with our library, and with bsdtar -tf
// and lsar on the same file, so one run gives the ratios between them.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "archive_writer.h"
#include "unrar.h"

namespace {

constexpr int kEntries = 1000000;

const std::string& archivePath() {
  static const std::string path = [] {
    const auto p = std::filesystem::temp_directory_path() / "quillfen-bench-1m-entries.rar";
    if (!std::filesystem::exists(p)) {
      const auto partial = p.string() + ".writing";
      testsupport::ArchiveWriter w(partial);
      for (int i = 0; i < kEntries; ++i) {
        const std::string n = std::to_string(i);
        testsupport::WriterEntry e;
        e.name = "folder" + std::to_string(i % 100) + "/file-" + n + ".txt";
        e.data = "entry " + n;
        w.add(e);
      }
      if (!w.finish()) std::abort();
      std::filesystem::rename(partial, p);
    }
    return p.string();
  }();
  return path;
}

void BM_ListWithLibrary(benchmark::State& state) {
  std::string path = archivePath();
  auto header = std::make_unique<RARHeaderDataEx>();
  for (auto _ : state) {
    RAROpenArchiveDataEx d{};
    d.ArcName = path.data();
    d.OpenMode = RAR_OM_LIST;
    RARHANDLE h = RAROpenArchiveEx(&d);
    if (!h) {
      state.SkipWithError("open failed");
      return;
    }
    int count = 0;
    while (RARReadHeaderEx(h, header.get()) == ERAR_SUCCESS) {
      RARProcessFile(h, RAR_SKIP, nullptr, nullptr);
      ++count;
    }
    RARCloseArchive(h);
    if (count != kEntries) state.SkipWithError("wrong entry count");
  }
  state.counters["entries/s"] = benchmark::Counter(double(kEntries) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void runPeer(benchmark::State& state, const std::string& command) {
  const std::string line = command + " '" + archivePath() + "' > /dev/null 2>&1";
  for (auto _ : state) {
    if (std::system(line.c_str()) != 0) {
      state.SkipWithError((command + " failed or is not installed").c_str());
      return;
    }
  }
  state.counters["entries/s"] = benchmark::Counter(double(kEntries) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ListWithBsdtar(benchmark::State& state) { runPeer(state, "bsdtar -tf"); }
void BM_ListWithLsar(benchmark::State& state) { runPeer(state, "lsar"); }

}  // namespace

BENCHMARK(BM_ListWithLibrary)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ListWithBsdtar)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_ListWithLsar)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

BENCHMARK_MAIN();
