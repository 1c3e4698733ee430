// The screen's rules that need no screen: where the grid frame sits, what the clock's digits show,
// the cursor's moves over the squares, the choose dialog's sets and which option changes restart.
#pragma once

#include <cstdint>
#include <string>

#include "games/crosswords/model/crosswordstate.h"

// The black frame under the tiles: centred in the 360 x 360 grid area whose corner is (262, 55),
// 20 pixels a square; cel is the grid picture's cel for that size.
struct CrossWordGridFrame {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  int32_t cel = 0;
};
constexpr int32_t CROSSWORD_SQUARE_PIXELS = 20;
CrossWordGridFrame CrossWordGridFrameFor(int32_t rows, int32_t columns);

// The six digits HH MM SS of a clock, hours up to 99.
void CrossWordClockDigits(int32_t seconds, int32_t digits[6]);
// "HH:MM:SS", or empty for 0 (no time kept yet).
std::string CrossWordTimeText(int32_t seconds);

// The cursor moves over the squares; each returns true when the cursor changed.
enum class CrossWordMove {
  NextSquare = 0,
  PreviousSquare,
  Up,
  Down,
  Left,
  Right,
  WordStart,
  WordEnd,
  NextClue,
  PreviousClue,
};
bool CrossWordMoveCursor(CrossWordState* state, CrossWordMove move);
// Puts the cursor on the clue's first empty square (its first square when all are filled) and
// takes the clue's direction; false when nothing changed or no square carries the number.
bool CrossWordSelectClue(CrossWordState* state, int32_t number, int32_t direction);
// The first clue number of the direction after number, 1 after the last; and the last before it,
// the list's last before the first.
int32_t CrossWordNextClueNumber(const CrossWordState& state, int32_t number, int32_t direction);
int32_t CrossWordPreviousClueNumber(const CrossWordState& state, int32_t number, int32_t direction);
// Every square of the word from (row, column) holds a letter.
bool CrossWordIsWordFilled(const CrossWordState& state, int32_t row, int32_t column,
                           int32_t direction, int32_t length);

// A tile's look: -1 black or outside, 0 plain, 1 in the current word, 2 the cursor square.
int32_t CrossWordTileState(const CrossWordState& state, int32_t row, int32_t column);
// The help corner of a square (0 none, 1 solved by help, 2 confirmed correct); only one player
// with show help given sees them.
int32_t CrossWordMarkCel(const CrossWordSquare& square, bool twoPlayers, bool showHelpGiven);

// The choose dialog's sets of 50 titles ("1 - 50" .. "251 - 300"): how many a category of that many
// titles offers (at least one), and the set (0 .. 5) that holds the puzzle numbered n (from 1).
constexpr int32_t CROSSWORD_TITLES_PER_SET = 50;
constexpr int32_t CROSSWORD_SETS = 6;
int32_t CrossWordSetCount(int32_t titles);
int32_t CrossWordSetOf(int32_t number);

// The name a seat shows in the final score: "Player 1" or "Player 2" for a missing or stock name.
std::string CrossWordSeatName(const std::string& name, int32_t seat);

// Whether a level option (0 any .. 5 hard) changed in a started puzzle calls for a new one: never
// to any level or to a neighbouring level, always from any level.
bool CrossWordLevelChangeRestarts(int32_t newLevel, int32_t storedLevel);
