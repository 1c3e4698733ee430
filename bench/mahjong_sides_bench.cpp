#include <benchmark/benchmark.h>

#include <cstdint>

#include "games/mahjong/model/mjsidesstate.h"
#include "gexlib/platform/random.h"

namespace {

struct FixedOptions : MJSidesOptionSource {
  MJSidesOptions options;
  MJSidesOptions GetSidesOptions() override { return options; }
};

// The board check after every pair: the open sides of a full board under one rule (argument 3 is
// the two-level board), the pairs they allow and the free tiles.
void BM_SidesOpenSides(benchmark::State& bench) {
  FixedOptions options;
  options.options.matchRule = bench.range(0) == 3 ? MJS_MR_OPPONLY : int32_t(bench.range(0));
  options.options.twoLevel = bench.range(0) == 3;
  MJSidesState state(options);
  Random random(1);
  state.Deal([&](int32_t n) { return int32_t(random.NextBelow(uint32_t(n))); });
  for (auto _ : bench) benchmark::DoNotOptimize(state.CountMatches());
}
BENCHMARK(BM_SidesOpenSides)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace
