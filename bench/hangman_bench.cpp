/*
 * Times two parts of hangman: the computer player's choice of a letter, and the board's repaint
 * when a letter is uncovered. Both prepare a position by editing a copy of the game's state and
 * handing it back through RestoreState. The first needs only the headless game, while the second
 * also sets up pictures, a plane and a board.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "games/hangman/hangcontrol.h"
#include "games/hangman/model/hangai.h"
#include "games/hangman/model/hangheadless.h"
#include "gexlib/gexplane.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/null_window.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"

namespace {

// The computer player's choice at its slowest: a long proverb on all four lines with few letters
// shown, so that every rule runs over every word before the frequency order decides (budget 50 us).
void BM_HangmanAIChoose(benchmark::State& state) {
  HeadlessHangman hangman(1);
  HangmanSaveState s = hangman.game.SaveState();
  s.variation = HM_SHOW;
  std::string proverb = "people who live in glass houses should never throw stones at others";
  // Cuts the text after "stones" and its space. If these 58 characters do not fit the lines, a
  // wording of 48 takes over.
  proverb.resize(58);
  if (!WillTextFit(proverb, HM_NUM_LETTERS_PER_LINE, HM_NUM_LINES_IN_PUZZLE)) {
    proverb = "people who live in glass houses should not throw";
    WillTextFit(proverb, HM_NUM_LETTERS_PER_LINE, HM_NUM_LINES_IN_PUZZLE);
  }
  // Clearing first leaves zeros after the text. The copy checks no bounds, so the proverb must fit
  // the array.
  std::memset(s.puzzle, 0, sizeof s.puzzle);
  std::memcpy(s.puzzle, proverb.data(), proverb.size());
  // Letters are indexed from 'a', so x is 23, q is 16 and h is 7. Only h occurs in the proverb.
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

// A key press that uncovers a letter of a long proverb on the Beach board, with the repaint of
// what changed (budget 1 ms).
void BM_HangmanRevealLetter(benchmark::State& state) {
  NullApplication app;
  Random random(3);
  app.poRandom = &random;
  pApp = &app;
  // The archive lists are global and are cleared at the end, so that later benchmarks do not
  // inherit them.
  AddArchiveFolder(VARARU_GAME_DIR);
  AddArchiveName("vararu.pod");
  app.poResourceManager = new ResourceManager(nullptr);
  {
    // The nested blocks set the order of teardown: the board goes before its plane, and the engine
    // before the resource manager.
    gexShell engine(800, 600);
    engine.pMainPlane = new gexPlane(false, nullptr, 800, 600);
    gexPlane* main = engine.pMainPlane;
    main->Show();
    main->SetBackground(5084, 0);
    auto* canvas = static_cast<NullWindow*>(main->GetCanvas());
    HeadlessHangman hangman(1);
    std::string proverb = "people who live in glass houses should not throw stones";
    WillTextFit(proverb, HM_NUM_LETTERS_PER_LINE, HM_NUM_LINES_IN_PUZZLE);
    hangman.game.SetPuzzle(proverb);
    {
      HangmanBoard board(hangman.game, main);
      int revealed = 0;
      for (auto _ : state) {
        // Hiding the letters again and flushing that repaint stay untimed, so the second flush
        // covers only what RevealLetter changed.
        state.PauseTiming();
        HangmanSaveState s = hangman.game.SaveState();
        std::fill(s.guessed, s.guessed + HM_NUM_LETTERS, 0);
        hangman.game.RestoreState(s);
        board.SetText();
        canvas->FlushDirtyRects();
        s.guessed['o' - 'a'] = 1;
        hangman.game.RestoreState(s);
        state.ResumeTiming();
        board.RevealLetter(false);
        canvas->FlushDirtyRects();
        // Counting from 0, character 2 of "people" is the o just guessed.
        revealed += board.Cell(2).letter->IsShown() ? 1 : 0;
      }
      if (revealed == 0) state.SkipWithError("no letter was uncovered");
    }
    delete main;
    // Leaves the engine no pointer to the deleted plane when it is destroyed.
    engine.pMainPlane = nullptr;
  }
  delete app.poResourceManager;
  ClearArchiveFolders();
  ClearArchiveNames();
  pApp = nullptr;
}
BENCHMARK(BM_HangmanRevealLetter)->Unit(benchmark::kMicrosecond);

}  // namespace
