// A bounded fuzz run without libFuzzer: every small corpus archive, then a
// fixed number of seeded mutations of each (bit flips, byte runs, cuts and
// splices), through the same target. Deterministic, so a failure repeats.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

constexpr uintmax_t kMaxSeedSize = 1024 * 1024;

void run(const std::string& bytes) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::string mutate(std::string s, std::mt19937& rng) {
  if (s.empty()) return s;
  auto pick = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
  switch (pick(5)) {
    case 0:  // flip a few bits
      for (int i = 0, n = 1 + static_cast<int>(pick(4)); i < n; ++i) s[pick(s.size())] ^= static_cast<char>(1 << pick(8));
      break;
    case 1:  // overwrite a run with an extreme value
      for (size_t at = pick(s.size()), n = 1 + pick(8); n > 0 && at < s.size(); --n, ++at)
        s[at] = pick(2) ? '\xFF' : '\0';
      break;
    case 2:  // cut
      s.resize(pick(s.size()));
      break;
    case 3: {  // repeat a slice
      const size_t at = pick(s.size());
      s.insert(at, s.substr(at, 1 + pick(64)));
      break;
    }
    default:  // random byte somewhere in the first headers
      s[pick(std::min<size_t>(s.size(), 128))] = static_cast<char>(pick(256));
      break;
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <seed folder> [mutations per seed]\n", argv[0]);
    return 2;
  }
  const int mutations = argc > 2 ? std::atoi(argv[2]) : 30;
  std::vector<std::filesystem::path> seeds;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(argv[1], ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file() && it->file_size() <= kMaxSeedSize && it->path().filename() != "manifest.tsv")
      seeds.push_back(it->path());
  }
  std::sort(seeds.begin(), seeds.end());
  if (seeds.empty()) {
    std::printf("no seeds in %s: nothing to run\n", argv[1]);
    return 0;
  }
  std::mt19937 rng(20261215);
  size_t runs = 0;
  for (const auto& path : seeds) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    run(bytes);
    ++runs;
    for (int i = 0; i < mutations; ++i, ++runs) run(mutate(bytes, rng));
  }
  std::printf("%zu inputs from %zu seeds ran cleanly\n", runs, seeds.size());
  return 0;
}
