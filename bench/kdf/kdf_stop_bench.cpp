// Tests archives whose encrypted entries each ask for 2^24 key rounds, the
// most the format allows, through the library's C interface:
//   1. N entries with distinct salts: one derivation each;
//   2. N entries sharing one salt: one derivation for all;
//   3. stops requested at spread-out moments during a derivation: the time
//      from the request to the library's return.
// Usage: bench_kdf_stop [entries with distinct salts] [entries sharing a salt] [stops]
#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "archive_writer.h"
#include "unrar.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Control {
  std::atomic<bool> stop{false};
};

int callback(unsigned msg, intptr_t user, intptr_t p1, intptr_t p2) {
  auto* control = reinterpret_cast<Control*>(user);
  if (msg == UCM_NEEDPASSWORD) {
    std::snprintf(reinterpret_cast<char*>(p1), static_cast<size_t>(p2), "pw");
    return 0;
  }
  if (msg == UCM_PROCESSDATA) return control->stop ? -1 : 0;
  return -1;
}

fs::path writeArchive(const fs::path& dir, int entries, bool distinctSalts) {
  const fs::path path = dir / (std::to_string(entries) + (distinctSalts ? "-distinct.rar" : "-shared.rar"));
  testsupport::ArchiveWriter w(path.string());
  for (int i = 0; i < entries; ++i) {
    testsupport::WriterEntry e;
    e.name = "entry" + std::to_string(i);
    e.data = std::string(16, 'x');
    e.withCrc = false;
    e.kdfLog2 = 24;
    e.kdfSaltSeed = static_cast<uint8_t>(distinctSalts ? i : 0);
    w.add(e);
  }
  if (!w.finish()) std::abort();
  return path;
}

RARHANDLE open(const fs::path& path, Control& control) {
  std::string name = path.string();
  RAROpenArchiveDataEx d{};
  d.ArcName = name.data();
  d.OpenMode = RAR_OM_EXTRACT;
  d.Callback = callback;
  d.UserData = reinterpret_cast<intptr_t>(&control);
  RARHANDLE h = RAROpenArchiveEx(&d);
  if (!h) std::abort();
  return h;
}

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Wall-clock and processor seconds for testing every entry: the machine may
// be shared, and the processor time shows the work itself.
struct Took {
  double wall, cpu;
};

Took testAll(const fs::path& path) {
  Control control;
  RARHANDLE h = open(path, control);
  RARHeaderDataEx hd{};
  const auto start = Clock::now();
  const std::clock_t cpuStart = std::clock();
  while (RARReadHeaderEx(h, &hd) == ERAR_SUCCESS) RARProcessFile(h, RAR_TEST, nullptr, nullptr);
  const Took took{seconds(Clock::now() - start), double(std::clock() - cpuStart) / CLOCKS_PER_SEC};
  RARCloseArchive(h);
  return took;
}

}  // namespace

int main(int argc, char** argv) {
  const int distinct = argc > 1 ? std::atoi(argv[1]) : 10;
  const int shared = argc > 2 ? std::atoi(argv[2]) : 100;
  const int stops = argc > 3 ? std::atoi(argv[3]) : 20;
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  const fs::path dir = fs::temp_directory_path() / "quillfen-bench-kdf";
  fs::create_directories(dir);

  if (distinct > 0) {
    const Took t = testAll(writeArchive(dir, distinct, true));
    std::printf("%d entries, distinct salts: %.2f s (processor %.2f s; %.2f s per entry; 100 entries: about %.0f s)\n",
                distinct, t.wall, t.cpu, t.cpu / distinct, t.cpu / distinct * 100);
  }
  if (shared > 0) {
    const Took t = testAll(writeArchive(dir, shared, false));
    std::printf("%d entries, one shared salt: %.2f s (processor %.2f s)\n", shared, t.wall, t.cpu);
  }
  if (stops > 0) {
    const fs::path one = writeArchive(dir, 1, true);
    std::vector<double> latencies;
    for (int i = 0; i < stops; ++i) {
      Control control;
      RARHANDLE h = open(one, control);
      RARHeaderDataEx hd{};
      if (RARReadHeaderEx(h, &hd) != ERAR_SUCCESS) std::abort();
      // Stop requests spread over the first 4 s of the derivation.
      const auto delay = std::chrono::milliseconds(50 + (4000 - 50) * i / std::max(1, stops - 1));
      Clock::time_point requested;
      std::thread stopper([&] {
        std::this_thread::sleep_for(delay);
        requested = Clock::now();
        control.stop = true;
      });
      const int rc = RARProcessFile(h, RAR_TEST, nullptr, nullptr);
      const auto returned = Clock::now();
      stopper.join();
      RARCloseArchive(h);
      if (rc != ERAR_UNKNOWN || returned < requested) {
        std::printf("stop %d: the derivation ended before the request (code %d)\n", i, rc);
        continue;
      }
      latencies.push_back(seconds(returned - requested) * 1000);
    }
    std::sort(latencies.begin(), latencies.end());
    if (!latencies.empty())
      std::printf("%zu stops during a derivation: median %.1f ms, worst %.1f ms after the request\n",
                  latencies.size(), latencies[latencies.size() / 2], latencies.back());
  }
  fs::remove_all(dir);
  return 0;
}
