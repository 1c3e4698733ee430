// The further solitaire games (types 0 to 44) as the variant frame knows them: each one's class,
// the size of its saved block, and the rule by which a game reads a radio group of option bits.
#pragma once

#include <cstdint>
#include <vector>

constexpr int32_t SOL_NUM_VARIANTS = 45;

// Types 0 to 44.
bool IsVariantType(int32_t type);
// The class name of a type's game ("" outside the variants).
const char* GetVariantClassName(int32_t type);
// The bytes of a type's saved block: its own part, then the common block (0 outside the variants).
int32_t GetVariantSaveBytes(int32_t type);
int32_t GetVariantOwnBytes(int32_t type);

// A radio group of option bits first to first + count - 1, as the player's file may hold it: the
// position in the group of the highest bit that is set, 0 when none is (a hand-edited or old file
// may hold several, or none).
int32_t HighestSetOption(const bool* bits, int32_t count);

// Calculation and Betsy lay the ace of spades, the two of clubs, the three of diamonds and the four
// of hearts beside the foundations that build by one to four ranks: card f (0 to 3) as packed rank
// and suit, and all four.
uint8_t GetStepKeyCard(int32_t f);
std::vector<uint8_t> GetStepKeyCards();
