// BLAKE2sp throughput of a whole entry (start, one update, digest) on 814
// bytes, 4 KiB, 64 KiB, 1 MiB and 64 MiB: the library's hash on each kernel
// this processor runs, beside libb2 when built with it. libb2 may spread its
// leaves over threads, so bytes_per_second is from wall-clock time and the
// CPU column is the whole process's, all threads included (run with
// --benchmark_repetitions and compare medians).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "hash/blake2sp.h"

#if QUILLFEN_BENCH_WITH_LIBB2
#include <blake2.h>
#endif

namespace {

const uint8_t* randomData() {
  static const std::vector<uint8_t> data = [] {
    std::vector<uint8_t> out(64u << 20);
    std::mt19937 gen(7);
    for (uint8_t& b : out) b = static_cast<uint8_t>(gen());
    return out;
  }();
  return data.data();
}

void ours(benchmark::State& state, unrar::Blake2spKernel kernel) {
  if (!unrar::blake2spKernelAvailable(kernel)) {
    state.SkipWithError("kernel not available on this processor");
    return;
  }
  const auto n = static_cast<size_t>(state.range(0));
  const uint8_t* data = randomData();
  for (auto _ : state) {
    unrar::Blake2sp h({}, kernel);
    h.update(data, n);
    benchmark::DoNotOptimize(h.finish());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

#if QUILLFEN_BENCH_WITH_LIBB2
void libb2(benchmark::State& state) {
  const auto n = static_cast<size_t>(state.range(0));
  const uint8_t* data = randomData();
  for (auto _ : state) {
    blake2sp_state s;
    uint8_t digest[32];
    blake2sp_init(&s, sizeof digest);
    blake2sp_update(&s, data, n);
    blake2sp_final(&s, digest, sizeof digest);
    benchmark::DoNotOptimize(digest);
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}
#endif

void sizes(benchmark::internal::Benchmark* b) {
  b->Arg(814)->Arg(4 << 10)->Arg(64 << 10)->Arg(1 << 20)->Arg(64 << 20)->UseRealTime()->MeasureProcessCPUTime();
}

}  // namespace

BENCHMARK_CAPTURE(ours, avx2, unrar::Blake2spKernel::Avx2)->Apply(sizes);
BENCHMARK_CAPTURE(ours, sse41, unrar::Blake2spKernel::Sse41)->Apply(sizes);
BENCHMARK_CAPTURE(ours, plain, unrar::Blake2spKernel::Plain)->Apply(sizes);
#if QUILLFEN_BENCH_WITH_LIBB2
BENCHMARK(libb2)->Apply(sizes);
#endif

BENCHMARK_MAIN();
