// Listing an archive of a million entries: into the main window's list
// (through the Open command) against the same listing with no window, so
// the window's own share of time and memory shows. The archive is staged
// through the scriptable fake library.
//
// Counters: rss_growth_MiB is the memory that stays held after the listing
// (the rows, for the window); peak_rss_MiB is the process's peak so far, so
// run each benchmark in its own process (run_listing_bench.sh does).
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "FileListModel.h"
#include "FolderDlgs.h"
#include "OpenForms.h"
#include "fake_unrar_script.h"
#include "../common/bench_dialogs.h"

namespace {

constexpr int EntryCount = 1000000;


double ResidentMiB() {
  long pages = 0, resident = 0;
  if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

class StagedArchive {
 public:
  StagedArchive() {
    library = dlopen(FAKE_UNRAR_PATH, RTLD_NOW);
    if (library == nullptr) return;
    auto instance = reinterpret_cast<FakeUnrarScript* (*)()>(dlsym(library, "FakeUnrarScriptInstance"));
    script = instance();
    script->Reset();
    script->Headers.resize(EntryCount);
    for (int i = 0; i < EntryCount; ++i) {
      FakeHeader& h = script->Headers[static_cast<size_t>(i)];
      h.FileName = "folder" + std::to_string(i / 1000) + "/file" + std::to_string(i) + ".txt";
      h.FileNameW = std::u16string(h.FileName.begin(), h.FileName.end());
      h.UnpSize = static_cast<uint64_t>(i) * 37 % 100000;
      h.PackSize = h.UnpSize / 2;
      h.FileCRC = static_cast<unsigned int>(i) * 2654435761u;
      h.FileTime = 0x58A5'6B2Fu;
    }
    path = std::filesystem::temp_directory_path() / ("quillfen_listing_" + std::to_string(getpid()) + ".rar");
    std::ofstream(path) << "Rar!";
  }
  ~StagedArchive() {
    std::filesystem::remove(path);
    if (library != nullptr) dlclose(library);
  }
  // The fake records every call; dropped between runs so that only the
  // listing's own memory is counted.
  void ForgetCalls() {
    script->Calls.clear();
    script->Calls.shrink_to_fit();
    malloc_trim(0);
  }

  void* library = nullptr;
  FakeUnrarScript* script = nullptr;
  std::filesystem::path path;
};

StagedArchive& Staged() {
  static StagedArchive staged;
  return staged;
}

void BM_ListingWithoutWindow(benchmark::State& state) {
  StagedArchive& staged = Staged();
  if (staged.script == nullptr) return state.SkipWithError("fake library not found");
  int64_t listed = 0;
  double growth = 0;
  for (auto _ : state) {
    staged.ForgetCalls();
    const double before = ResidentMiB();
    TRAR rar;
    rar.SetDllName(FAKE_UNRAR_PATH);
    rar.OnListFile = [&](TRAR*, const TRARFileItem&) { ++listed; };
    if (!rar.OpenFile(staged.path.u16string())) return state.SkipWithError("listing failed");
    state.PauseTiming();
    staged.ForgetCalls();
    growth = ResidentMiB() - before;
    state.ResumeTiming();
  }
  state.counters["entries"] = static_cast<double>(listed) / static_cast<double>(state.iterations());
  state.counters["rss_growth_MiB"] = growth;
  state.counters["peak_rss_MiB"] = PeakMiB();
}

void BM_ListingIntoWindow(benchmark::State& state) {
  StagedArchive& staged = Staged();
  if (staged.script == nullptr) return state.SkipWithError("fake library not found");
  BenchDialogs dialogs;
  dialogs.archive = QString::fromStdString(staged.path.string());
  int64_t rows = 0;
  double growth = 0;
  for (auto _ : state) {
    staged.ForgetCalls();
    const double before = ResidentMiB();
    auto form = std::make_unique<TOpenForm>(dialogs);
    form->ArchiveComponent()->SetDllName(FAKE_UNRAR_PATH);
    form->show();
    form->OpenMenuItemClick();
    QCoreApplication::processEvents();
    rows += form->ListModel()->rowCount();
    state.PauseTiming();
    staged.ForgetCalls();
    growth = ResidentMiB() - before;
    form.reset();
    state.ResumeTiming();
  }
  state.counters["entries"] = static_cast<double>(rows) / static_cast<double>(state.iterations());
  state.counters["rss_growth_MiB"] = growth;
  state.counters["peak_rss_MiB"] = PeakMiB();
}

BENCHMARK(BM_ListingWithoutWindow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ListingIntoWindow)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  Staged();  // staged before any measurement, so both variants start alike
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
