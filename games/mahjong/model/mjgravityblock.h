// Rezorav Ezozedu's 64-byte block of the player file: the game type, the options and the counts
// of Regular and Royale games, read and written field by field and brought within the ranges the
// game relies on when read.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/mahjong/model/mjgravitygame.h"

constexpr std::size_t MJG_BLOCK_BYTES = 64;

struct MJGravityBlock {
  int32_t gameType = 0;  // written when a game starts
  MJGravityOptions options;
  MJGravityStatistics regular;
  MJGravityStatistics royale;
};

// A block from outside may hold anything: colours outside 3 to 5 read as 4, a minimum group
// outside 2 to 4 as 2, a tile set other than 1 as 0, negative counts as 0.
MJGravityBlock ReadGravityBlock(const uint8_t* block);
// Writes every field; the bytes the layout leaves unused stay as they are.
void WriteGravityBlock(const MJGravityBlock& value, uint8_t* block);
void WriteDefaultGravityBlock(uint8_t* block);
// The option fields alone copied from one block into another.
void CopyGravityOptions(const uint8_t* from, uint8_t* to);
void ClearGravityStatistics(uint8_t* block);
