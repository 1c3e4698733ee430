// A headless Hangman game on a few puzzles of its own, and helpers that set a puzzle and play it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "games/hangman/model/hangheadless.h"

namespace hangmantest {

// Twelve fitting fruit, two lists Hangman must never draw, a few proverbs and random words.
inline void FillSource(StoredPuzzleSource& source) {
  source.lists.push_back({"Fruit",
                          1,
                          {"apple", "banana", "cherry", "grape", "lemon", "mango", "melon", "peach",
                           "pear", "plum", "kiwi", "orange"}});
  source.lists.push_back({"Specials", 19, {"bear (animal)", "lion (animal)"}});
  source.proverbs = {"A stitch in time saves nine.", "Haste makes waste. Truly",
                     "Look before you leap."};
  source.words[7] = {"harbour", "journey"};
  source.words[9] = {"adventure"};
  for (int length = 2; length <= 15; ++length)
    if (source.words.find(length) == source.words.end())
      source.words[length] = {std::string(length, 'a').replace(0, 1, "z")};
}

// A game of the variation with the fixture's puzzles, started as the room starts it.
inline std::unique_ptr<HeadlessHangman> StartGame(uint8_t variation, uint32_t seed = 7,
                                                  HangmanPlayerData options = {}) {
  auto hangman = std::make_unique<HeadlessHangman>(seed);
  FillSource(hangman->source);
  for (HangmanPlayerData& data : hangman->shell.data) data = options;
  hangman->Start(variation);
  hangman->RunUntilWaiting();
  return hangman;
}

// Replaces the drawn puzzle by the text, laid out, with nothing guessed.
inline void SetPuzzle(HeadlessHangman& hangman, std::string text) {
  ASSERT_TRUE(WillTextFit(text, HM_NUM_LETTERS_PER_LINE, HM_NUM_LINES_IN_PUZZLE)) << text;
  HangmanSaveState state = hangman.game.SaveState();
  std::fill(state.guessed, state.guessed + HM_NUM_LETTERS, 0);
  state.missesMade = 0;
  hangman.game.RestoreState(state);
  hangman.game.SetPuzzle(text);
}

inline void PlayLetters(HeadlessHangman& hangman, const char* letters) {
  for (const char* c = letters; *c; ++c) {
    EXPECT_TRUE(hangman.Play(*c)) << *c;
    hangman.RunUntilWaiting();
  }
}

}  // namespace hangmantest
