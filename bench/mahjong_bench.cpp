#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "games/mahjong/model/mahjong.h"
#include "gexlib/platform/random.h"

namespace {

// A full deal of the Classic layout the data build made (built-in layout 0).
struct ClassicDeal {
  ClassicDeal() : rules(state) {
    std::ifstream in(VARARU_GAME_DIR "/Layouts/Layout00.mjl", std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    MahjongLayout layout;
    if (ParseLayoutRecord(bytes.data(), bytes.size(), layout) != MahjongLayoutFault::kNone ||
        layout.places.size() != std::size_t(MAHJONG_MAXTILES))
      std::abort();
    Random random(1);
    DealFaces(state.Tiles(), MAHJONG_MAXTILES,
              [&](int32_t n) { return int32_t(random.NextBelow(uint32_t(n))); });
    rules.PlaceLayoutTiles(layout, false);
  }
  MJMahjongState state;
  MahjongLayoutCommon rules;
};

// The game's count: one occupancy grid per call, then the free tiles grouped by face.
void BM_CountAvailableMatches144(benchmark::State& bench) {
  ClassicDeal deal;
  for (auto _ : bench) benchmark::DoNotOptimize(deal.rules.CountAvailableMatches());
}
BENCHMARK(BM_CountAvailableMatches144)->Unit(benchmark::kMicrosecond);

// The hint search from nothing selected: the first free matching pair.
void BM_FindMatch144(benchmark::State& bench) {
  ClassicDeal deal;
  for (auto _ : bench) {
    deal.state.ClearSelection();
    benchmark::DoNotOptimize(deal.rules.FindMatch());
  }
}
BENCHMARK(BM_FindMatch144)->Unit(benchmark::kMicrosecond);

// The baseline: every pair checked directly, each tile's freedom by a scan of the whole table.
void BM_CountAvailableMatchesNaive(benchmark::State& bench) {
  ClassicDeal deal;
  for (auto _ : bench) {
    int32_t matches = 0;
    for (int32_t i = 0; i < MAHJONG_MAXTILES; ++i)
      for (int32_t j = i + 1; j < MAHJONG_MAXTILES; ++j)
        matches += deal.rules.IsTileFree(i) && deal.rules.IsTileFree(j) && deal.rules.IsMatch(i, j);
    benchmark::DoNotOptimize(matches);
  }
}
BENCHMARK(BM_CountAvailableMatchesNaive)->Unit(benchmark::kMicrosecond);

}  // namespace
