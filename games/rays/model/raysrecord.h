// The stored forms of Rays: the saved game's state record and the player file's Rays block.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/rays/model/raysstate.h"

// The saved game's room state, little-endian, field by field:
//   0 PreGame flag (1), 1 padding (3), 4 games started, 8 turn, 12 current player, 16 gave-up
//   flag (1), 17 just-solved flag (1), 18 padding (2), 20 board of player 0, 764 board of player 1,
//   1508 game stage.
// A board: 100 square flags, 40 spot records (edge by edge, 10 a edge), the solved flag (1) and
// padding (3). A spot record: kind (1), padding (3), events, result, turn.
constexpr std::size_t RAYS_SPOT_RECORD_BYTES = 16;
constexpr std::size_t RAYS_BOARD_BYTES = RAYS_GRIDSIZE + RAYS_NUMSPOTS * RAYS_SPOT_RECORD_BYTES + 4;
constexpr std::size_t RAYS_STATE_RECORD_BYTES = 20 + RAYS_MAX_PLAYERS * RAYS_BOARD_BYTES + 4;
static_assert(RAYS_SPOT_RECORD_BYTES == 1 + 3 + 3 * 4);
static_assert(RAYS_BOARD_BYTES == 744);
static_assert(RAYS_STATE_RECORD_BYTES == 1512);

// Writes the record's RAYS_STATE_RECORD_BYTES bytes; padding is written as zeros.
void WriteRaysStateRecord(const RaysStateRecord& record, uint8_t* out);
// Reads a record from outside (a saved game): false, with `out` unchanged, unless the bytes are a
// whole record whose every field lies within what a game can reach: stage, player, turn and flags
// in range, square flags of the five kinds with at most RAYS_MAXNODES nodes and markers a board,
// and spot records of a known kind and result, used in a turn already played, each ray that left
// with its one exit. Padding is not read.
bool ReadRaysStateRecord(const uint8_t* data, std::size_t size, RaysStateRecord& out);
// What a record must also hold for the seats it is restored into: a set-up only with two
// players, and a player on turn who is seated.
bool RaysStateFitsPlayers(const RaysStateRecord& record, int32_t numPlayers);

// The Rays block of a player file, 36 bytes: difficulty, number of nodes, guess type (int32 each),
// the ray-limit flag (1), 3 unused, then the statistics: one-player games played and won,
// two-player games played and won, and the quickest solution in turns (0: none yet).
constexpr std::size_t RAYS_PLAYER_DATA_BYTES = 36;
static_assert(RAYS_PLAYER_DATA_BYTES == 3 * 4 + 4 + 5 * 4);

struct RaysPlayerData {
  RaysOptions options;
  int32_t soloPlayed = 0;
  int32_t soloWon = 0;
  int32_t duoPlayed = 0;
  int32_t duoWon = 0;
  int32_t quickest = 0;
};

// Reads a block from a player file: every option is brought into its range and a count below 0
// reads as 0, so whatever the file holds the game gets values it can play with.
RaysPlayerData ReadRaysPlayerData(const uint8_t* block);
void WriteRaysPlayerData(const RaysPlayerData& data, uint8_t* block);
// The options' defaults and statistics of nothing played.
void WriteRaysDefaultPlayerData(uint8_t* block);
// Zeroes the statistics and keeps the options.
void ClearRaysStatistics(uint8_t* block);
// Counts one finished game; a won game also counts its turns for the quickest solution. The
// counters stop at their largest value.
void CountRaysGame(RaysPlayerData& data, bool twoPlayers, bool won, int32_t turns);
