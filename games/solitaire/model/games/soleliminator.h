// Eliminator's rules that need no table: its pile numbers, its options, the bonus of a won game
// and where its saved block keeps each pile.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: four columns, the one-card reserve, eight foundations.
constexpr int32_t EL_COLUMNS = 4;
constexpr int32_t EL_RESERVE = 4;
constexpr int32_t EL_FIRST_FOUNDATION = 5;
constexpr int32_t EL_FOUNDATIONS = 8;
constexpr int32_t EL_PILES = 13;
constexpr int32_t EL_COLUMN_CARDS = 13;
constexpr int32_t EL_FOUNDATION_CAPACITY = 52;
constexpr int32_t EL_SAVE_BYTES = 1940;
constexpr int32_t EL_COMMON_OFFSET = 576;
// The options: foundations in alternating colours; the one-card reserve in use.
constexpr int32_t EL_OPTION_ALTERNATING = 0;
constexpr int32_t EL_OPTION_RESERVE = 1;

// A won game's score: the 52 cards and 10 for every foundation never used.
int32_t GetEliminatorWonScore(int32_t emptyFoundations);

// The saved block's own part and what a block may hold; the game keeps no counter.
const SolVariantLayout& GetEliminatorLayout();
SolVariantLimits GetEliminatorLimits();
