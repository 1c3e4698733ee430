// Raziriz Edodiv's block in every player file: the options and the statistics, read and written
// field by field; a block outside the ranges the game relies on is refused.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/mahjong/model/mjmemorystate.h"

constexpr std::size_t MJ_MEMORY_SETTINGS_BYTES = 40;
// The choices of the pairs a two-player game is played to.
constexpr int32_t MJ_MEMORY_PAIRS_CHOICES[3] = {20, 40, 60};

struct MJMemoryStatistics {
  int32_t soloGames = 0;
  int32_t soloBestScore = 0;
  int32_t soloLongestRun = 0;
  int32_t soloTotalScore = 0;
  int32_t challengeGames = 0;
  int32_t challengeWon = 0;
};

struct MJMemorySettings {
  MJMemoryOptions options;
  MJMemoryStatistics statistics;
};

// Reads the 40 bytes. A block from outside may hold anything; a damaged one (a tile set other
// than 0 and 1, a peek byte other than 0 and 1, pairs other than the three choices, a grid other
// than 4 x 4, 6 x 4 and 6 x 6, a count below zero, more challenges won than played) is refused
// whole: false, the value untouched. The best and total scores may be negative.
bool ReadMemorySettings(const uint8_t* block, MJMemorySettings* value);
// The block read, or the defaults of a new player for a refused block.
MJMemorySettings ReadMemorySettings(const uint8_t* block);
// Writes every field but the byte after the peek switch, which the block leaves alone; the game
// type is always the memory game's.
void WriteMemorySettings(const MJMemorySettings& value, uint8_t* block);
// The defaults of a new player: Chinese tiles, no peek, 20 pairs, 4 x 4, no games played.
void WriteDefaultMemorySettings(uint8_t* block);

// The option fields alone (type, tile set, peek, pairs, columns, rows) copied from one block into
// another; the statistics of `to` stay.
void CopyMemoryOptions(const uint8_t* from, uint8_t* to);
void ClearMemoryStatistics(uint8_t* block);
// The average of the solo scores, 0 before the first game.
int32_t MemoryAverageScore(const MJMemoryStatistics& statistics);
