#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>

#include "games/wordsearch/model/wsheadless.h"

namespace {

// The application clock's ticks of 1/60 s, so that a scramble that cannot succeed gives up.
int64_t Ticks() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count() * 60 / 1000;
}

// A hundred words of four to nine letters, as a long built-in list gives them.
WordSearchListWords HundredWords() {
  WordSearchListWords list{"Hundred", {}};
  std::mt19937 random(5);
  for (int i = 0; i < 100; ++i) {
    std::string word;
    const int length = 4 + static_cast<int>(random() % 6);
    for (int j = 0; j < length; ++j) word.push_back(static_cast<char>('a' + random() % 26));
    list.words.push_back(word);
  }
  return list;
}

// The densest generation: 21 x 21, no word limit, all eight directions (budget 2 ms).
void BM_WordSearchGenerate21(benchmark::State& state) {
  std::mt19937 random(1);
  WordSearchPuzzle puzzle(WordSearchRandomRange(random), Ticks);
  const WordSearchListWords list = HundredWords();
  for (auto _ : state) {
    puzzle.Generate(21, 21, 100, list);
    benchmark::DoNotOptimize(puzzle.GetNumPlaced());
  }
}
BENCHMARK(BM_WordSearchGenerate21)->Unit(benchmark::kMicrosecond);

// A scramble of a 21 x 21 puzzle of 40 words (budget 50 ms).
void BM_WordSearchScramble(benchmark::State& state) {
  std::mt19937 random(2);
  WordSearchPuzzle puzzle(WordSearchRandomRange(random), Ticks);
  WordSearchListWords list = HundredWords();
  list.words.resize(40);
  puzzle.Generate(21, 21, 100, list);
  for (auto _ : state) benchmark::DoNotOptimize(puzzle.Scramble());
}
BENCHMARK(BM_WordSearchScramble)->Unit(benchmark::kMicrosecond);

}  // namespace
