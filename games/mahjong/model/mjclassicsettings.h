// Redived Izivi's block in every player file: the game type, the options and the statistics, read
// and written field by field, and brought within the ranges the game relies on when read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "games/mahjong/model/mjclassicgame.h"

constexpr std::size_t MJ_BLOCK_BYTES = 64;
constexpr std::size_t MJ_BLOCK_LAYOUT_NAME_BYTES = 17;  // at most 16 characters and a zero

// The game types stored at the head of the block (the mahjong rooms answer them).
constexpr int32_t MJGAME_TILES = 1;
constexpr int32_t MJGAME_LAYOUT_MAKER = 3;
constexpr int32_t MJGAME_MEMORY = 4;
constexpr int32_t MJGAME_GRAVITY = 6;

constexpr int32_t MJ_DEFAULT_SECONDS_PER_TURN = 30;
// The choices of the turn clock, in the order the options page offers them.
constexpr int32_t MJ_SECONDS_CHOICES[4] = {15, 30, 45, 60};

struct MJMahjongBlock {
  int32_t gameType = MJGAME_TILES;
  MJMahjongOptions options;
  MJMahjongStatistics statistics;
};

// The defaults of a new player: Redived Izivi, no timer, 30 seconds a turn, faces up, the classic
// layout, the Chinese tiles, no games played.
MJMahjongBlock DefaultMahjongBlock(const std::string& classicName);

// Reads the 64 bytes. A block from outside may hold anything: an unknown game type reads as
// Redived Izivi, seconds other than the four choices as 30, a tile set other than 0 and 1 as 0, a
// layout name without its zero is cut, counts below zero and an average that is no number as 0.
MJMahjongBlock ReadMahjongBlock(const uint8_t* block);
// Writes every field of the 64 bytes but the four after the games won, which the block leaves
// alone.
void WriteMahjongBlock(const MJMahjongBlock& value, uint8_t* block);

// The option fields alone (type, timer, seconds, face down, layout name, tile set) copied from one
// block into another; the statistics of `to` stay.
void CopyMahjongOptions(const uint8_t* from, uint8_t* to);
// Zeroes the statistics (solo games, won, average, streak and the challenge counts).
void ClearMahjongStatistics(uint8_t* block);
