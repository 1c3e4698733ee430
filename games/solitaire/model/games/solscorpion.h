// Scorpion's rules that need no table: its pile numbers, where its saved block keeps each pile,
// and when its columns are finished.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

constexpr int32_t SCORPION_COLUMNS = 7;
// Columns 0 to 3 start with face-down cards at the bottom.
constexpr int32_t SCORPION_COVERED_COLUMNS = 4;
constexpr int32_t SCORPION_COLUMN_CAPACITY = 24;
constexpr int32_t SCORPION_COLUMN_SLOTS = 22;
constexpr int32_t SCORPION_STOCK_SIZE = 3;
constexpr int32_t SCORPION_SAVE_BYTES = 1576;
constexpr int32_t SCORPION_COMMON_OFFSET = 212;
// The options: three face-down cards instead of two; only a king starts an empty column.
constexpr int32_t SCORPION_OPTION_THREE_FACE_DOWN = 0;
constexpr int32_t SCORPION_OPTION_ONLY_KINGS = 1;

// A column seen bottom first, each card its rank (1 to 13), suit and face.
struct ScorpionCard {
  int32_t rank = 0;
  int32_t suit = 0;
  bool faceUp = false;
};
// Empty, or the thirteen cards of one suit from the king at the bottom to the ace, all face up.
bool IsScorpionColumnDone(const ScorpionCard* cards, int32_t count);
// What a column adds to the score: from its lowest face-up card, each face-up card one rank lower
// in the suit of the card beneath adds 2 when it starts a run and 1 when it lengthens one; a
// column of one card adds nothing.
int32_t GetScorpionColumnScore(const ScorpionCard* cards, int32_t count);

// The saved block's own part (its column area packed when a column outgrows its slots) and what a
// block may hold; the game keeps no counter.
const SolVariantLayout& GetScorpionLayout();
SolVariantLimits GetScorpionLimits();
