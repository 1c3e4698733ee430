/*
 * Times a 32-byte allocation and release through the block allocator, the same pair through
 * malloc, and one draw from the random generator.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "gexlib/platform/memory.h"
#include "gexlib/platform/random.h"

namespace {

void BM_PoolAllocFree32(benchmark::State& state) {
  BlockFree(BlockAlloc(32));  // the block is obtained before timing
  for (auto _ : state) {
    void* p = BlockAlloc(32);
    benchmark::DoNotOptimize(p);
    BlockFree(p);
  }
}
BENCHMARK(BM_PoolAllocFree32);

void BM_MallocFree32(benchmark::State& state) {
  for (auto _ : state) {
    void* p = std::malloc(32);
    // Without this the optimizer may drop the malloc and free pair, as nothing reads the block.
    benchmark::DoNotOptimize(p);
    std::free(p);
  }
}
BENCHMARK(BM_MallocFree32);

void BM_RandomNext(benchmark::State& state) {
  // The fixed seed makes each run draw the same sequence.
  Random random(12345);
  for (auto _ : state) benchmark::DoNotOptimize(random.Next());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomNext);

}  // namespace
