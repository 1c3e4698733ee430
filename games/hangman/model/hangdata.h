// Hangman's constants and stored records: the player file's Hangman block and the saved state.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/words/model/puzzlefit.h"

constexpr int HM_NUM_LETTERS = 26;
constexpr int HM_NUM_CELLS = HM_NUM_LETTERS_PER_LINE * HM_NUM_LINES_IN_PUZZLE;
constexpr int HM_NUM_SEATS = 3;
constexpr int HM_MAX_MISSES = 13;
constexpr int HM_NUM_BONUS_LETTERS = 5;
constexpr int HM_NUM_USED_WORDS = 100;
constexpr int HM_NUM_H2H_SIZES = 10;
constexpr int HM_NUM_SHOWDOWN_SIZES = 5;
// A byte field that holds nothing yet (a free used-word entry, no bonus letter, no seat).
constexpr uint8_t HM_NONE = 255;

// The game's number in the product's game table; the shell's room number of Hangman.
constexpr int32_t HM_GAME_INDEX = 4;

enum HangmanVariation : uint8_t {
  HM_CLASSIC = 0,
  HM_CHALLENGE = 1,
  HM_HEADTOHEAD = 2,
  HM_SHOW = 3
};
constexpr int HM_NUM_VARIATIONS = 4;
enum HangmanEnvironment : uint8_t { HM_BEACH = 0, HM_WESTERN = 1, HM_WINTER = 2, HM_MEDIEVAL = 3 };
constexpr int HM_NUM_ENVIRONMENTS = 4;
enum HangmanPuzzleType : uint8_t { HM_CATEGORIES = 0, HM_PROVERBS = 1, HM_WORDS = 2 };
enum HangmanSkill : int32_t { HM_BEGINNER = 0, HM_INTERMEDIATE = 1, HM_EXPERT = 2 };

// Bonus letters of a Showdown round, by their place in bonusLetters.
enum HangmanBonus : int {
  HM_BONUS_EXTRA_TURN = 0,
  HM_BONUS_CHANCE_TO_SOLVE = 1,
  HM_BONUS_SECRET = 2,
  HM_BONUS_LOSE_TURN = 3,
  HM_BONUS_LOSE_TURN_2 = 4,
};

// The Hangman block of a player file: the options first, the statistics behind them.
struct HangmanPlayerData {
  uint8_t allowSameLetter = 0;
  uint8_t numMisses = 6;  // 1 to 13
  uint8_t autoMisses = 0;
  uint8_t environment = HM_BEACH;
  uint8_t puzzleType = HM_CATEGORIES;
  uint8_t numPuzzles = 2;  // Head to Head: 2 to 20, even
  uint8_t numRounds = 3;   // Showdown: 3 to 15, a multiple of 3
  int32_t skill = HM_EXPERT;
  int32_t classicPlayed = 0;
  int32_t classicSolved = 0;
  int32_t challengePlayed = 0;
  int32_t challengeHighScore = 0;
  // Head to Head by number of puzzles (index n / 2 - 1), Showdown by rounds (index r / 3 - 1).
  int32_t h2hPlayed[HM_NUM_H2H_SIZES] = {};
  int32_t h2hWon[HM_NUM_H2H_SIZES] = {};
  int32_t h2hTied[HM_NUM_H2H_SIZES] = {};
  int32_t showdownPlayed[HM_NUM_SHOWDOWN_SIZES] = {};
  int32_t showdownWon[HM_NUM_SHOWDOWN_SIZES] = {};
  int32_t showdownTied[HM_NUM_SHOWDOWN_SIZES] = {};
  int32_t showdownHighScore[HM_NUM_SHOWDOWN_SIZES] = {};

  bool operator==(const HangmanPlayerData&) const = default;
};
constexpr std::size_t HANGMAN_PLAYER_DATA_SIZE = 228;
// The option bytes at the head of the block, which a restored game copies back.
constexpr std::size_t HANGMAN_OPTION_BYTES = 7;
// The statistics that clearing zeroes: classicPlayed up to the fourth Showdown win counter.
constexpr std::size_t HANGMAN_CLEARED_FIRST = 12;
constexpr std::size_t HANGMAN_CLEARED_END = 184;

// True when each option holds a value the game offers.
bool AreHangmanOptionsValid(const HangmanPlayerData& data);
// The index of a Head to Head size or Showdown length into its statistics.
int HeadToHeadIndex(int numPuzzles);
int ShowdownIndex(int numRounds);

void WriteHangmanPlayerData(const HangmanPlayerData& data, uint8_t* out);
// A player file's block is outside input: an option out of its range reads as its default and a
// negative counter as 0, so a damaged block costs its bad fields and never the player.
HangmanPlayerData ReadHangmanPlayerData(const uint8_t* in);

// The room's state in a saved game; the tail of the game object.
struct HangmanSaveState {
  uint8_t variation = HM_CLASSIC;
  char puzzle[HM_NUM_CELLS] = {};  // laid out on the board, zero-terminated
  uint8_t guessed[HM_NUM_LETTERS] = {};
  int8_t missesMade = 0;
  // Points of each seat in the puzzle or Showdown round; Challenge: puzzles solved in the run.
  int32_t score[HM_NUM_SEATS] = {};
  int32_t wordListIndex = -1;
  uint8_t puzzleOver = 0;
  uint8_t gameOver = 0;
  uint8_t puzzleFinished = 0;
  uint8_t challengeCounter = HM_NONE;  // puzzles begun in the run minus 1
  uint8_t challengeTarget = 0;         // fitting words of the run's list
  uint8_t usedWords[HM_NUM_USED_WORDS] = {};
  uint8_t currentPlayer = 0;
  uint8_t showdownMisses[HM_NUM_SEATS] = {};
  int32_t totalScore[HM_NUM_SEATS] = {};
  uint8_t round = 1;
  uint8_t firstPlayer = HM_NONE;
  uint8_t doubleBonusCell = HM_NONE;
  uint8_t bonusLetters[HM_NUM_BONUS_LETTERS] = {};
  uint8_t loseNextTurn[HM_NUM_SEATS] = {};
  uint8_t readyToSolve[HM_NUM_SEATS] = {};
  uint8_t computerTurn = HM_NONE;
  uint8_t letterPlayed = 0;
  HangmanPlayerData options;

  bool operator==(const HangmanSaveState&) const = default;
};
constexpr std::size_t HANGMAN_SAVE_STATE_SIZE = 472;

// The most points a seat can hold in a stored state; anything more is a damaged state.
constexpr int32_t HM_MAX_STORED_SCORE = 1000000;

void WriteHangmanSaveState(const HangmanSaveState& state, uint8_t* out);
// A saved game is outside input: false, the state untouched, for a short buffer or any field out
// of its range or at odds with the others.
bool ReadHangmanSaveState(const uint8_t* in, std::size_t size, HangmanSaveState* state);

// The puzzle's letters a to z, lower-cased; -1 for any other character.
int HangmanLetterIndex(char c);
// Whether every letter of the puzzle is marked in guessed; false for an empty puzzle.
bool IsHangmanPuzzleSolved(const char* puzzle, const uint8_t* guessed);
