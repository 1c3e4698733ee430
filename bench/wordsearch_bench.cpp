#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "games/wordsearch/model/wsheadless.h"

namespace {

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
  WordSearchPuzzle puzzle(WordSearchRandomRange(random), [] { return int64_t(0); });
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
  WordSearchPuzzle puzzle(WordSearchRandomRange(random), [] { return int64_t(0); });
  WordSearchListWords list = HundredWords();
  list.words.resize(40);
  puzzle.Generate(21, 21, 100, list);
  for (auto _ : state) benchmark::DoNotOptimize(puzzle.Scramble());
}
BENCHMARK(BM_WordSearchScramble)->Unit(benchmark::kMicrosecond);

}  // namespace
