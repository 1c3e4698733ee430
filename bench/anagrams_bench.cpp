#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "games/anagrams/model/anagramsrules.h"
#include "games/anagrams/model/anagramswordfile.h"
#include "gexlib/platform/path.h"

namespace {

// Each round searches the whole common file once for its puzzle; that must stay far below a
// frame's worth of time.
constexpr double kBudgetMs = 2.0;

class BenchHost : public AnagramsHost {
 public:
  int32_t RandomInt(int32_t n) override { return n <= 0 ? 0 : n / 2; }
};

// The sub-words of every puzzle of the built common file in turn (obscure words on), with the
// letter-count test the game uses; fails when a puzzle takes longer than the budget on average.
void BM_FindSubWords(benchmark::State& state) {
  const std::string previous = GetProgramFolder();
  SetProgramFolder(VARARU_GAME_DIR "/");
  AnagramsWordFile common;
  AnagramsWordFile obscure;
  std::string error;
  const bool loaded =
      common.Load(ANAGRAMS_COMMON_FILE, &error) && obscure.Load(ANAGRAMS_OBSCURE_FILE, &error);
  SetProgramFolder(previous);
  if (!loaded || common.Count(ANAGRAMS_MAX_LENGTH) == 0) {
    state.SkipWithError(("run the data build first: " + error).c_str());
    return;
  }
  BenchHost host;
  int32_t puzzle = 0;
  double totalMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    AnagramsBar bar;
    benchmark::DoNotOptimize(FindSubWords(common.Record(ANAGRAMS_MAX_LENGTH, puzzle), common,
                                          obscure, true, host, &bar));
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    totalMs += took.count();
    puzzle = (puzzle + 1) % common.Count(ANAGRAMS_MAX_LENGTH);
  }
  const double meanMs = state.iterations() > 0 ? totalMs / double(state.iterations()) : 0;
  state.counters["ms_per_puzzle"] = meanMs;
  if (state.iterations() >= 100 && meanMs > kBudgetMs)
    state.SkipWithError("a puzzle's search takes longer than 2 ms");
}
BENCHMARK(BM_FindSubWords);

}  // namespace
