#include <benchmark/benchmark.h>

#include "games/mahjong/model/mjgravitystate.h"

namespace {

// A full board with moveable tiles on and no group of two anywhere: every tile is probed and
// found alone before the search for sideways slides runs, the slowest answer a full board gives.
struct NoGroupBoard {
  NoGroupBoard()
      : state(
            [] {
              return MJGravityOptions{3, true, 2, false, 0};
            },
            [](int32_t) { return 0; }) {
    for (int32_t y = 0; y < MJ_GRAVITY_TILEROWS; ++y)
      for (int32_t x = 0; x < MJ_GRAVITY_TILECOLS; ++x)
        state.SetTileColor(x, y, int16_t(1 + (x + y) % 3));
    state.SetGameStep(MJG_STEP_CHECK);
  }
  MJGravityState state;
};

void BM_GravityAnyMovesLeft(benchmark::State& bench) {
  NoGroupBoard board;
  for (auto _ : bench) benchmark::DoNotOptimize(board.state.AnyMovesLeft());
}
BENCHMARK(BM_GravityAnyMovesLeft)->Unit(benchmark::kMicrosecond);

// The same board with its top row taken off every other column: the slides are searched too.
void BM_GravityAnyMovesLeftWithSlides(benchmark::State& bench) {
  NoGroupBoard board;
  for (int32_t x = 0; x < MJ_GRAVITY_TILECOLS; x += 2)
    for (int32_t y = 0; y < 4; ++y) board.state.SetTileColor(x, y, MJG_COLOR_EMPTY);
  for (auto _ : bench) benchmark::DoNotOptimize(board.state.AnyMovesLeft());
}
BENCHMARK(BM_GravityAnyMovesLeftWithSlides)->Unit(benchmark::kMicrosecond);

}  // namespace
