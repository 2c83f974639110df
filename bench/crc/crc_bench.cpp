// CRC-32 throughput of the library's crc32Update against zlib's crc32 on
// 4 KiB, 64 KiB and 16 MiB buffers (bytes_per_second is the figure to read).
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <random>
#include <vector>

#include "hash/crc32.h"

namespace {

// 16 MiB of random bytes; the smaller sizes read its start.
const uint8_t* randomData() {
  static const std::vector<uint8_t> data = [] {
    std::vector<uint8_t> out(16u << 20);
    std::mt19937 gen(7);
    for (uint8_t& b : out) b = static_cast<uint8_t>(gen());
    return out;
  }();
  return data.data();
}

void ours(benchmark::State& state) {
  const auto n = static_cast<size_t>(state.range(0));
  const uint8_t* data = randomData();
  uint32_t crc = 0;
  for (auto _ : state) {
    crc = unrar::crc32Update(crc, data, n);
    benchmark::DoNotOptimize(crc);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void zlib(benchmark::State& state) {
  const auto n = static_cast<size_t>(state.range(0));
  const uint8_t* data = randomData();
  uLong crc = 0;
  for (auto _ : state) {
    crc = ::crc32(crc, data, static_cast<uInt>(n));
    benchmark::DoNotOptimize(crc);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(ours)->Arg(4 << 10)->Arg(64 << 10)->Arg(16 << 20);
BENCHMARK(zlib)->Arg(4 << 10)->Arg(64 << 10)->Arg(16 << 20);

BENCHMARK_MAIN();
