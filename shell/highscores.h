// High-score files: "data\<stem>.hs", one table of ten 152-byte rows after another, best row
// first, and the entering of the seats' results into the current table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/face.h"
#include "shell/player.h"
#include "shell/stockfaces.h"

class RoomInterface;

constexpr int32_t HIGH_SCORE_ROWS = 10;
constexpr std::size_t HIGH_SCORE_ROW_BYTES = 152;
constexpr std::size_t HIGH_SCORE_TABLE_BYTES = HIGH_SCORE_ROWS * HIGH_SCORE_ROW_BYTES;
// No game has more than a few tables; a larger file is not one of ours.
constexpr std::size_t HIGH_SCORE_MAX_FILE_BYTES = 1 << 20;
constexpr int32_t NUM_DEFAULT_HIGH_SCORES = 46;

// One row; the fields that carry no meaning for its seat type keep whatever the slot held.
struct HighScoreRow {
  char name[PLAYER_NAME_SIZE];  // zero-terminated
  int32_t score;                // its order and display belong to the game
  int32_t seatType;             // 1 computer character, 2 stock face, 3 face file
  int32_t characterId;          // for seat type 1; -1 in every row of a human
  StockFace stockFace;          // for seat type 2, as the stock-face table holds it
  FaceRecord face;              // for seat type 3
};
static_assert(sizeof(HighScoreRow) == HIGH_SCORE_ROW_BYTES);
static_assert(offsetof(HighScoreRow, score) == 52);
static_assert(offsetof(HighScoreRow, seatType) == 56);
static_assert(offsetof(HighScoreRow, characterId) == 60);
static_assert(offsetof(HighScoreRow, stockFace) == 64);
static_assert(offsetof(HighScoreRow, face) == 76);

// The stored form, field by field; the reader cuts a name without its terminator.
void HighScoreRowToBytes(const HighScoreRow& row, uint8_t out[HIGH_SCORE_ROW_BYTES]);
void HighScoreRowFromBytes(const uint8_t in[HIGH_SCORE_ROW_BYTES], HighScoreRow& row);

// The rows of one table of a file's bytes; false when the file holds fewer than numTables tables
// or the table is not one of them.
bool ParseHighScoreTable(const uint8_t* data, std::size_t size, int32_t table, int32_t numTables,
                         HighScoreRow rows[HIGH_SCORE_ROWS]);
// The file's bytes with one table's 1520 bytes replaced; every other byte stays.
void ReplaceHighScoreTable(std::vector<uint8_t>& file, int32_t table,
                           const HighScoreRow rows[HIGH_SCORE_ROWS]);

// The made-up players of a new file's rows: a name, a computer character (-1 for none) and, for
// the others, a stock face.
struct DefaultHighScoreEntry {
  char name[PLAYER_NAME_SIZE];
  int32_t characterId;
  StockFace stockFace;
};
extern const DefaultHighScoreEntry kDefaultHighScoreEntries[NUM_DEFAULT_HIGH_SCORES];

// A new file's bytes: every table with the game's default scores, each row a default entry drawn
// by pick (which answers 0 to 45), no entry twice in one table.
std::vector<uint8_t> MakeDefaultHighScoreFile(RoomInterface* game,
                                              const std::function<int32_t()>& pick);

// How a seat's result reaches the table.
struct HighScoreSeats {
  int32_t count = 0;
  // The seat's final score; negative when it has none.
  std::function<int32_t(int32_t seat)> score;
  // Whether score a ranks above score b.
  std::function<bool(int32_t a, int32_t b)> better;
  // Writes the seat's name and face into the row it takes.
  std::function<void(int32_t seat, HighScoreRow& row)> fill;
};

// Enters the seats' results in seat order into the rows, stopping at the first seat without a
// score: a result enters above the first row it ranks above, the rows below move down and the
// last one drops out. ranks[s] (ten of them) becomes the row seat s took, or -1; the rows of
// earlier seats move down with their rows, to -1 when they drop out. Answers whether a row
// changed.
bool EnterHighScores(HighScoreRow rows[HIGH_SCORE_ROWS], const HighScoreSeats& seats,
                     int32_t ranks[HIGH_SCORE_ROWS]);

// The path of a game's file, "data\<stem>.hs"; empty for a stem that is not a plain name.
std::string HighScoreFilePath(RoomInterface* game);
