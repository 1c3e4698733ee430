// Orbelle's searches for a square to play: whether any rack tile fits a crowded board, and a refill
// that draws every one of its attempts from a nearly empty pile where nothing fits.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include "games/orbelle/model/orbellegame.h"
#include "games/orbelle/model/orbellestate.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/random.h"

namespace {

struct Bench {
  // No player is signed in: the state plays with the default settings.
  Bench() : state(nullptr) {
    app.poRandom = new Random(3);
    pApp = &app;
    state.Init();
    state.Record().iLevel = 1;
    state.ChooseConstellation(1);
  }
  ~Bench() {
    pApp = nullptr;
    delete app.poRandom;
    app.poRandom = nullptr;
  }
  // A board of stripes that leave a gap on every line: red discs and blue squares in columns,
  // so that a green triangle fits nowhere but beside nothing.
  void CrowdTheBoard() {
    for (int32_t row = 0; row < OB_ROWS; ++row)
      for (int32_t column = 0; column < OB_COLUMNS - 1; ++column)
        if (row != column % OB_ROWS)
          state.Square(row, column) = {column % 2 ? 5 : 0, 0, 0, 0, 0, column % 2 ? 1 : 0};
  }
  NullApplication app;
  OrbelleState state;
};

// The worst rack: ten tiles, the many-coloured ones in every turn, none of which fits.
void BM_OrbelleAnyRackTileFits(benchmark::State& loop) {
  Bench bench;
  bench.CrowdTheBoard();
  for (int32_t slot = 0; slot < OB_RACK_SLOTS; ++slot)
    bench.state.Record().aRack[slot] = slot % 3 == 0
                                           ? OrbelleTile{OB_NO_COLOR, 3, 3, 3, 3, OB_KIND_MULTI}
                                           : OrbelleTile{3, 0, 0, 0, 0, 2 + slot % 4};
  bool fits = true;
  for (auto _ : loop) fits = bench.state.AnyRackTileFits();
  if (fits) loop.SkipWithError("a tile fits");
}
BENCHMARK(BM_OrbelleAnyRackTileFits)->Unit(benchmark::kMicrosecond);

// Three tiles left in the pile, none of which fits: every one of the attempts is drawn and put
// back.
void BM_OrbelleRefillRackWorst(benchmark::State& loop) {
  Bench bench;
  bench.CrowdTheBoard();
  // Each refill that gives up reports it; the reports are not what is measured.
  const int savedErrors = dup(2);
  const int quiet = open("/dev/null", O_WRONLY);
  dup2(quiet, 2);
  for (auto _ : loop) {
    bench.state.ClearRack();
    bench.state.Record().iDrawPileIndex = 0;
    for (int32_t i = 0; i < 3; ++i) bench.state.AddToDrawPile(3, 2 + i);
    bench.state.RefillRack(true);
  }
  dup2(savedErrors, 2);
  close(savedErrors);
  close(quiet);
}
BENCHMARK(BM_OrbelleRefillRackWorst)->Unit(benchmark::kMillisecond);

}  // namespace
