// A Hangman saved state comes from a saved-game file: any bytes must be refused whole or give a
// state that writes back to the same bytes and that the rules then play without a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "games/hangman/model/hangdata.h"
#include "games/hangman/model/hangheadless.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HangmanSaveState state;
  if (!ReadHangmanSaveState(data, size, &state)) return 0;
  uint8_t written[HANGMAN_SAVE_STATE_SIZE];
  WriteHangmanSaveState(state, written);
  HangmanSaveState again;
  if (!ReadHangmanSaveState(written, sizeof written, &again) || !(again == state)) std::abort();

  // Restored into a game and played letter by letter, each seat a human or (beyond a byte of the
  // input) a computer.
  HeadlessHangman hangman(size);
  hangman.source.lists.push_back({"Fruit", 1, {"apple", "pear", "plum"}});
  hangman.source.proverbs = {"Look before you leap."};
  hangman.source.words[7] = {"harbour"};
  hangman.shell.human[1] = size % 2 == 0;
  hangman.shell.human[2] = size % 3 == 0;
  hangman.game.RestoreState(state);
  hangman.game.RestoreDisplay();
  for (char c = 'a'; c <= 'z'; ++c) {
    hangman.RunUntilWaiting(2000);
    if (hangman.display.guessPuzzleOpen) hangman.game.CheckSolveAttempt(true, "apple");
    if (hangman.display.enterPuzzleOpen) hangman.game.OnPuzzleEntered("pear");
    if (hangman.display.finalScoreOpen) break;
    hangman.game.PlayLetter(c);
  }
  return 0;
}
