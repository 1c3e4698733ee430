// The winnable-deal search's costs: one shuffle of a deal, a deal into the piles with its record,
// and one whole try of each game's search.

#include <benchmark/benchmark.h>

#include <cstring>

#include "games/solitaire/model/games/baronesssearch.h"
#include "games/solitaire/model/games/bristolsearch.h"
#include "games/solitaire/model/games/canfieldsearch.h"
#include "games/solitaire/model/games/clocksearch.h"
#include "games/solitaire/model/games/eaglesearch.h"
#include "games/solitaire/model/games/eightsearch.h"
#include "games/solitaire/model/games/fourseasonssearch.h"
#include "games/solitaire/model/games/freecellsearch.h"
#include "games/solitaire/model/games/golfsearch.h"
#include "games/solitaire/model/games/klondikesearch.h"
#include "games/solitaire/model/games/nestorsearch.h"
#include "games/solitaire/model/games/penguinsearch.h"
#include "games/solitaire/model/games/pyramidsearch.h"

namespace {

// The floor a deal is measured against: one pass of 52 codes and a copy of the result.
void BM_Shuffle52(benchmark::State& state) {
  SearchCard cards[SEARCH_DECK_SIZE], deal[SEARCH_DECK_SIZE];
  // Codes run from 1 to 52, so 0 is not the code of a card here.
  for (int32_t i = 0; i < SEARCH_DECK_SIZE; ++i) cards[i] = SearchCard(i + 1);
  uint64_t seed = 1;
  for (auto _ : state) {
    // The deck is not put back in order between passes: each shuffle starts from the order the
    // last one left. The seed goes in by address and lives outside the loop, so it is not set back
    // to 1 either.
    ShuffleSearchDeck(cards, &seed);
    std::memcpy(deal, cards, sizeof deal);
    benchmark::DoNotOptimize(deal);
  }
}
// No unit is given here or for BM_DealPosition, so both report in nanoseconds, while the whole
// tries below report in microseconds.
BENCHMARK(BM_Shuffle52);

void BM_DealPosition(benchmark::State& state) {
  // Built once outside the loop, so the constructor's cost is not in the result.
  KlondikeSearchState search(1, [] { return 1; });
  for (auto _ : state) {
    // The same steps in the same order on every pass: start a playout, record its deal, then read
    // the deal back. No card is played, so this is the part of a try that comes before any search.
    search.StartPlayout();
    search.RecordDeal();
    benchmark::DoNotOptimize(search.Deal());
  }
}
BENCHMARK(BM_DealPosition);

// The pattern for the benchmarks below: one search object serves all iterations, and each
// iteration is one whole try. Won and lost tries count alike, so the figure is a mean over deals
// of different difficulty. Passing the result to DoNotOptimize keeps it from being discarded as
// unused.
void BM_TryDealFreeCell(benchmark::State& state) {
  FourFreeSearchState search(1);
  for (auto _ : state) benchmark::DoNotOptimize(search.TryDeal());
}
BENCHMARK(BM_TryDealFreeCell)->Unit(benchmark::kMicrosecond);

void BM_TryDealKlondike(benchmark::State& state) {
  // The same arguments as in BM_DealPosition, so subtracting that time from this one gives roughly
  // the cost of playing a deal.
  KlondikeSearchState search(1, [] { return 1; });
  for (auto _ : state) benchmark::DoNotOptimize(search.TryDeal());
}
BENCHMARK(BM_TryDealKlondike)->Unit(benchmark::kMicrosecond);

void BM_TryDealEight(benchmark::State& state) {
  // The callback hands over value-initialised options, so the run does not depend on a player's
  // settings. Changing a default in EightSearchOptions changes what is timed here.
  EightSearchState search(1, [] { return EightSearchOptions{}; });
  for (auto _ : state) benchmark::DoNotOptimize(search.TryDeal());
}
BENCHMARK(BM_TryDealEight)->Unit(benchmark::kMicrosecond);

void BM_TryDealSeahaven(benchmark::State& state) {
  SeahavenSearchState search(1);
  for (auto _ : state) benchmark::DoNotOptimize(search.TryDeal());
}
BENCHMARK(BM_TryDealSeahaven)->Unit(benchmark::kMicrosecond);

void BM_TryDealPenguin(benchmark::State& state) {
  PenguinSearchState search(1, [] { return PenguinSearchOptions{}; });
  for (auto _ : state) benchmark::DoNotOptimize(search.TryDeal());
}
BENCHMARK(BM_TryDealPenguin)->Unit(benchmark::kMicrosecond);

void BM_TryDealCanfield(benchmark::State& state) {
  // The rules are filled by position: 10 goes to the first field and false to the second.
  // Reordering the fields of CanfieldSearchRules would change the game being timed.
  CanfieldSearchState search(1, [] { return CanfieldSearchRules{10, false}; });
  for (auto _ : state) benchmark::DoNotOptimize(search.TryDeal());
}
BENCHMARK(BM_TryDealCanfield)->Unit(benchmark::kMicrosecond);

void BM_TryDealBristol(benchmark::State& state) {
  // Both fields are false, so the order does not matter until one of them is turned on.
  BristolSearchState search(1, [] { return BristolSearchRules{false, false}; });
  for (auto _ : state) benchmark::DoNotOptimize(search.TryDeal());
}
BENCHMARK(BM_TryDealBristol)->Unit(benchmark::kMicrosecond);

void BM_TryDealEagle(benchmark::State& state) {
  // Here the callback returns a bare bool instead of a struct of options, and it is held at false
  // for the whole run.
  EagleSearchState search(1, [] { return false; });
  for (auto _ : state) benchmark::DoNotOptimize(search.TryDeal());
}
BENCHMARK(BM_TryDealEagle)->Unit(benchmark::kMicrosecond);

void BM_TryDealFourSeasons(benchmark::State& state) {
  FourSeasonsSearchState search(1);
  for (auto _ : state) benchmark::DoNotOptimize(search.TryDeal());
}
BENCHMARK(BM_TryDealFourSeasons)->Unit(benchmark::kMicrosecond);
// A forced game: at most 56 steps a try.
void BM_TryDealClock(benchmark::State& state) {
  ClockSearchState search(1);
  for (auto _ : state) benchmark::DoNotOptimize(search.TryDeal());
}
BENCHMARK(BM_TryDealClock)->Unit(benchmark::kMicrosecond);

void BM_TryDealGolf(benchmark::State& state) {
  // Default options again, so the time stands for one fixed variant of the game.
  GolfSearchState search(1, [] { return GolfSearchOptions{}; });
  for (auto _ : state) benchmark::DoNotOptimize(search.TryDeal());
}
BENCHMARK(BM_TryDealGolf)->Unit(benchmark::kMicrosecond);

void BM_TryDealPyramid(benchmark::State& state) {
  PyramidSearchState search(1, [] { return PyramidSearchOptions{}; });
  for (auto _ : state) benchmark::DoNotOptimize(search.TryDeal());
}
BENCHMARK(BM_TryDealPyramid)->Unit(benchmark::kMicrosecond);

void BM_TryDealBaroness(benchmark::State& state) {
  BaronSearchState search(1);
  for (auto _ : state) benchmark::DoNotOptimize(search.TryDeal());
}
BENCHMARK(BM_TryDealBaroness)->Unit(benchmark::kMicrosecond);

void BM_TryDealNestor(benchmark::State& state) {
  // Fixed at false as for Eagle; the other setting is not measured.
  NestorSearchState search(1, [] { return false; });
  for (auto _ : state) benchmark::DoNotOptimize(search.TryDeal());
}
BENCHMARK(BM_TryDealNestor)->Unit(benchmark::kMicrosecond);

}  // namespace
