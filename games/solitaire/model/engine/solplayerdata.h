// The 276-byte solitaire block of every player file, read and written field by field on an
// explicit block: option bits, statistics words, arcade bests and the current type.
#pragma once

#include <cstdint>

#include "games/solitaire/model/engine/soltypes.h"

// The block: one option byte per type, two bytes of padding, one statistics word per type (games
// played in the upper 16 bits; games won, or a scored type's average, in the lower), the best
// totals of the five arcade types and the current type, every integer little-endian.
constexpr int32_t SOL_PLAYER_DATA_BYTES = 276;
constexpr int32_t SOL_OPTIONS_OFFSET = 0;
constexpr int32_t SOL_STATISTICS_OFFSET = 52;
constexpr int32_t SOL_ARCADE_BEST_OFFSET = 252;
constexpr int32_t SOL_GAME_TYPE_OFFSET = 272;
static_assert(SOL_STATISTICS_OFFSET == SOL_OPTIONS_OFFSET + SOL_NUM_GAME_TYPES + 2);
static_assert(SOL_ARCADE_BEST_OFFSET == SOL_STATISTICS_OFFSET + 4 * SOL_NUM_GAME_TYPES);
static_assert(SOL_GAME_TYPE_OFFSET == SOL_ARCADE_BEST_OFFSET + 4 * 5);
static_assert(SOL_PLAYER_DATA_BYTES == SOL_GAME_TYPE_OFFSET + 4);

// A type or bit outside the block reads as clear and is not written.
bool TestOptionBit(const uint8_t* block, int32_t type, int32_t bit);
void ChangeOptionBit(uint8_t* block, int32_t type, int32_t bit, bool on);
uint8_t GetOptionByte(const uint8_t* block, int32_t type);
void SetOptionByte(uint8_t* block, int32_t type, uint8_t bits);

int32_t GetHighWord(uint32_t word);
int32_t GetLowWord(uint32_t word);
uint32_t GetStatisticsWord(const uint8_t* block, int32_t type);
int32_t GetGamesPlayedIn(const uint8_t* block, int32_t type);
// Games won, or the average score of a scored type (unsigned 16 bits).
int32_t GetGamesWonIn(const uint8_t* block, int32_t type);
void SetGamesPlayedIn(uint8_t* block, int32_t type, int32_t played);
void SetGamesWonIn(uint8_t* block, int32_t type, int32_t won);

// The best total of an arcade type; 0 for any other type.
int32_t GetArcadeBestIn(const uint8_t* block, int32_t type);
void SetArcadeBestIn(uint8_t* block, int32_t type, int32_t score);

// The stored current type as it stands, which may lie outside the types.
int32_t GetStoredGameType(const uint8_t* block);
void SetStoredGameType(uint8_t* block, int32_t type);

// A new player's options: all off but Klondike's flip three, and Klondike as the current type.
// The statistics are left as they are.
void SetDefaultSolitaireOptions(uint8_t* block);
// Every statistics word and arcade best to 0.
void ClearSolitaireStatistics(uint8_t* block);
// Copies the option bytes of every type.
void CopySolitaireOptions(uint8_t* destination, const uint8_t* source);
