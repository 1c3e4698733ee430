#include <benchmark/benchmark.h>

#include "games/mahjong/model/mjrowsstate.h"
#include "gexlib/platform/random.h"

namespace {

// Deruvaz Izad's count after every move and in the hint: the click pairs of a fresh grid at the
// beginner's skill (12 spaces) and every slide of every tile with its matches. Its budget is 1 ms.
void BM_RowsCountMatches(benchmark::State& bench) {
  MJRowsState state;
  state.SetSkill(SKILL_BEGINNER);
  state.Restart(false);
  Random random(1);
  state.CreateDeal([&](int32_t n) { return int32_t(random.NextBelow(uint32_t(n))); });
  for (auto _ : bench) benchmark::DoNotOptimize(state.CountMatches());
}
BENCHMARK(BM_RowsCountMatches)->Unit(benchmark::kMicrosecond);

}  // namespace
