#include <benchmark/benchmark.h>

#include <chrono>

#include "games/rays/model/raysstate.h"

namespace {

// A ray must be traced and recorded far within a frame: the replay traces one every few seconds,
// the deduction analysis some hundred million.
constexpr double kBudgetUs = 2.0;

class BenchHost : public RaysHost {
 public:
  int32_t RandomInt(int32_t n) override { return n <= 0 ? 0 : n / 2; }
  int32_t NumPlayersInGame() override { return 1; }
  RaysOptions GetOptions() override {
    RaysOptions options;
    options.numNodes = RAYS_MAXNODES;
    return options;
  }
  void ReportAssertion(const char*, const char*, int) override {}
  void Trace(const char*) override {}
};

// Rays shot and recorded from every spot of a board of five nodes in turn, the spots cleared
// whenever all are used; fails when a shot takes longer than the budget on average.
void BM_RaysShootRay(benchmark::State& state) {
  BenchHost host;
  RaysState rays(host);
  rays.InitState();
  RaysStateRecord record = rays.GetRecord();
  for (int32_t sq : {23, 36, 52, 67, 84}) record.boards[0].squares[sq] = RAYS_SQ_NODE;
  record.stage = RAYS_GS_SHOOT;
  record.currentPlayer = 0;
  record.turn = 1;
  rays.SetRecord(record);
  int32_t spot = 0;
  double totalUs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    while (rays.GetHasRayBeenFiredFromSpot(0, spot / RAYS_GRID_X, spot % RAYS_GRID_X)) {
      if (++spot == RAYS_NUMSPOTS) {
        spot = 0;
        rays.ClearSpotRecords();
      }
    }
    benchmark::DoNotOptimize(rays.ShootRay(0, spot / RAYS_GRID_X, spot % RAYS_GRID_X));
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    totalUs += took.count();
  }
  const double meanUs = state.iterations() > 0 ? totalUs / double(state.iterations()) : 0;
  // The library's first short runs time single shots, cold caches and all; only a run long
  // enough to speak for the shots is held to the budget.
  if (state.iterations() >= 10000 && meanUs > kBudgetUs)
    state.SkipWithError("a shot takes longer than 2 us");
}
BENCHMARK(BM_RaysShootRay);

}  // namespace
