// Word Search's stored records: the player's 60-byte block and the game's 76-byte saved state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The two-player turn lengths the options page offers, in seconds.
constexpr int32_t WS_TIME_LIMITS[] = {30, 45, 60};

// The block every player file carries for Word Search: the options, then the statistics.
struct WordSearchPlayerData {
  uint8_t showWordList = 1;
  uint8_t showFirstLetter = 0;
  uint8_t allowBackwards = 1;
  uint8_t allowDiagonals = 1;
  uint8_t useTimer = 0;
  uint8_t useSquareGrid = 1;
  int32_t gridWidth = 15;
  int32_t gridHeight = 15;
  int32_t wordAmount = 50;
  int32_t timeLimit = 30;
  int32_t environment = 0;
  // One player.
  int32_t puzzlesPlayed = 0;
  int32_t puzzlesSolved = 0;
  int32_t timedSolved = 0;
  int32_t averageTime = 0;
  int32_t bestTime = 0;
  // Two players.
  int32_t gamesPlayed = 0;
  int32_t gamesWon = 0;
  int32_t gamesTied = 0;
};
constexpr std::size_t WS_PLAYER_DATA_SIZE = 60;
constexpr std::size_t WS_PLAYER_STATISTICS_OFFSET = 28;
static_assert(WS_PLAYER_STATISTICS_OFFSET + 8 * sizeof(int32_t) == WS_PLAYER_DATA_SIZE);

// Reads a block of WS_PLAYER_DATA_SIZE bytes. A damaged block (a flag other than 0 and 1, an
// option outside its choices, a count below zero or a clock beyond 100 hours) is
// refused whole, as is a short one: false, the data untouched.
bool ParseWordSearchPlayerData(const uint8_t* block, std::size_t size, WordSearchPlayerData* data);
void StoreWordSearchPlayerData(const WordSearchPlayerData& data,
                               uint8_t block[WS_PLAYER_DATA_SIZE]);

// Whether options chosen on the options page need a new puzzle: the words, the grid's size and
// directions always; the clock in one-player play, the turn's length in two-player play. The
// environment, the word list's and first letter's display and the square grid never do.
bool OptionsNeedNewPuzzle(const WordSearchPlayerData& chosen, const WordSearchPlayerData& stored,
                          bool twoPlayer);
// A statistics time, "hh:mm:ss"; empty for 0 (no timed solve yet).
std::string FormatWordSearchTime(int32_t seconds);

// The game's seven flags, saved with the state so that a restored game continues where it was.
struct WordSearchGameFlags {
  bool started = false;
  bool gettingStartedOpen = false;
  bool clockStarted = false;
  bool onePlayerDone = false;
  bool twoPlayerDone = false;
  bool turnAnnounced = false;
  bool idle = false;
};
constexpr std::size_t WS_GAME_FLAG_COUNT = 7;

// One player's part of the state: words found this game, the turn-passed flag and the clock.
struct WordSearchPlayerState {
  int32_t score = 0;
  bool turnPassed = false;
  bool clockInactive = false;
  bool clockStopped = false;
  int32_t clockSeconds = 0;
};

// The state of a game in play as it is saved in front of the puzzle's block.
struct WordSearchStateRecord {
  // No word of the current puzzle has been found yet.
  bool fresh = true;
  int32_t currentPlayer = -1;
  int32_t listIndex = -1;
  // The grid input: a drag under way, the pointer having left the grid, the pressed cell not
  // being the marked one, and the marked start cell.
  bool dragging = false;
  bool leftGrid = false;
  bool pressedNewCell = false;
  bool startMarked = false;
  int32_t markRow = 0;
  int32_t markColumn = 0;
  int32_t dragStartRow = 0;
  int32_t dragStartColumn = 0;
  int32_t dragRow = 0;
  int32_t dragColumn = 0;
  // The last words were revealed by a command, not found by a player.
  bool bySolve = false;
  WordSearchGameFlags gameFlags;
  std::array<WordSearchPlayerState, 2> players;
};
constexpr std::size_t WS_STATE_RECORD_SIZE = 76;

std::vector<uint8_t> StoreWordSearchState(const WordSearchStateRecord& record);
// False, the record untouched, for a short block or one whose player, cells or clocks are out of
// range.
bool ParseWordSearchState(const uint8_t* block, std::size_t size, WordSearchStateRecord* record);
