#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "games/hangman/hangai.h"
#include "games/hangman/hangheadless.h"

namespace {

// The computer player's choice at its slowest: a long proverb on all four lines with few letters
// shown, so that every rule runs over every word before the frequency order decides (budget 50 us).
void BM_HangmanAIChoose(benchmark::State& state) {
  HeadlessHangman hangman(1);
  HangmanSaveState s = hangman.game.SaveState();
  s.variation = HM_SHOW;
  std::string proverb = "people who live in glass houses should never throw stones at others";
  proverb.resize(58);
  if (!WillTextFit(proverb, HM_NUM_LETTERS_PER_LINE, HM_NUM_LINES_IN_PUZZLE)) {
    proverb = "people who live in glass houses should not throw";
    WillTextFit(proverb, HM_NUM_LETTERS_PER_LINE, HM_NUM_LINES_IN_PUZZLE);
  }
  std::memset(s.puzzle, 0, sizeof s.puzzle);
  std::memcpy(s.puzzle, proverb.data(), proverb.size());
  s.guessed['x' - 'a'] = s.guessed['q' - 'a'] = s.guessed['h' - 'a'] = 1;
  s.options.skill = HM_EXPERT;
  s.currentPlayer = 1;
  hangman.game.RestoreState(s);
  HangmanAI ai(hangman.game);
  for (auto _ : state) {
    ai.Analyse();
    benchmark::DoNotOptimize(ai.ChooseLetter());
  }
}
BENCHMARK(BM_HangmanAIChoose);

}  // namespace
