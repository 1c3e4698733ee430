// Flindle's levels: the level files and the chain they form, the built-in beginner boards, the
// random boards and the mirror copy that gives a second player the same board.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "games/flindle/model/flindleboard.h"

class FlindleHost;
struct FlindleSettings;

// Level N is the 'INI ' resource 3014000 + N, section N.
constexpr int32_t FLINDLE_LEVEL_RESOURCE_BASE = 3014000;
// Level numbers stay below the game's next resource numbers.
constexpr int32_t FLINDLE_MAX_LEVEL_NUMBER = 399;
constexpr int32_t FLINDLE_LEVEL_ROWS = 11;
constexpr int32_t FLINDLE_MAX_CEILING_SECONDS = 600;
// The chains' first levels: one-player levels 1, 5 and 14 start them.
constexpr const char* FLINDLE_BEGINNER_CHAIN = "100";
constexpr const char* FLINDLE_MIDDLE_CHAIN = "200";
constexpr const char* FLINDLE_HIGH_CHAIN = "300";
constexpr int32_t FLINDLE_MIDDLE_FIRST_LEVEL = 5;
constexpr int32_t FLINDLE_HIGH_FIRST_LEVEL = 14;

// The resource number of a level name: its leading decimal digits, held at the highest level
// number; -1 for a name that does not start with a digit (such a name asks for a random board).
int32_t FlindleLevelResource(std::string_view name);

// A level file's section as read. Rows missing from the file are empty texts.
struct FlindleLevel {
  std::string rows[FLINDLE_LEVEL_ROWS];
  int32_t rowCount = 0;  // rows present from Row1 without a gap
  bool hasOrder = false;
  std::vector<int32_t> order;  // recognised kinds, at most 256
  int32_t ceilingSeconds = -1;
  std::string nextBoard = "None";
};

// Reads section `name` of a level file's text. False when the text holds no Row1 there.
bool ReadFlindleLevel(std::string_view text, const std::string& name, FlindleLevel& level);

// The kind a row character asks for, FLINDLE_EMPTY for an empty cell (every unknown character).
int32_t FlindleRowKind(char c);
// The kind an Order character asks for, FLINDLE_EMPTY for a character that is skipped.
int32_t FlindleOrderKind(char c);
// Places one row text into board row `row` by the level rules: at most 8 cells, a wipe-out piece
// only on a one-player board, only against the side wall of its row and not when both ends ask
// for one.
void PlaceFlindleRow(FlindleBoard& board, int32_t row, std::string_view text);
// The rows, order and ceiling of a level onto an empty board; a missing row gives a random board.
void ApplyFlindleLevel(FlindleBoard& board, const FlindleLevel& level, FlindleHost& host);

// The four built-in boards of one-player levels 1 to 4.
struct FlindleBeginnerBoard {
  const char* rows[FLINDLE_LEVEL_ROWS];
  const char* order;
  int32_t ceilingSeconds;
};
const FlindleBeginnerBoard& FlindleBeginnerBoardFor(int32_t level);

// A random board of the kind the board's seat count and level call for, on an emptied pile.
void MakeFlindleRandomBoard(FlindleBoard& board, FlindleHost& host);

// The chain of levels, shared by the boards of a game: the level to load next, and whether the
// next load follows the level file just played.
struct FlindleLevelChain {
  std::string boardName = "None";
  bool useNextBoard = true;
};

// The level file a board is playing, kept so that the next load can follow its NextBoard.
struct FlindleOpenLevel {
  bool open = false;
  std::string name;
  std::string nextBoard = "None";
};

enum class FlindleBoardSource : int32_t { kLevelFile, kBeginner, kRandom };

// Fills a reset board with its next level and draws the shooter's three pieces. `restart`
// reloads the level just played (the caller has lowered the board count).
FlindleBoardSource LoadNextFlindleBoard(FlindleBoard& board, FlindleLevelChain& chain,
                                        FlindleOpenLevel& open, const FlindleSettings& settings,
                                        FlindleHost& host, bool restart);
// Fills a reset board as the mirror image of another, just loaded, with the same three pieces.
void CopyFlindleBoardFrom(FlindleBoard& board, const FlindleBoard& other);

// The push interval of a one-player level with no ceiling of its own, in seconds.
int32_t FlindlePushSeconds(int32_t level);
