// Cribbage Square's scoring without the table: each row and column of the square is a cribbage hand
// of its four cards, with the starter once the square is full.
#pragma once

#include <cstdint>
#include <vector>

#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: the square's cells 4 x row + column, the flip pile (the starter at the end) and
// the discard pile.
constexpr int32_t CRIB_GRID_CELLS = 16;
constexpr int32_t CRIB_FLIP = 16;
constexpr int32_t CRIB_WASTE = 17;
constexpr int32_t CRIB_WASTE_CAPACITY = 4;
constexpr int32_t CRIB_LINES = 8;
constexpr int32_t CRIB_LINE_CARDS = 5;
// Slot 4 of every line is the starter.
constexpr int32_t CRIB_STARTER_SLOT = 4;
constexpr int32_t CRIB_RANK_JACK = 11;
// A jack turned as the starter.
constexpr int32_t CRIB_HEELS_POINTS = 2;
// A game is won from this score on.
constexpr int32_t CRIB_WINNING_SCORE = 75;

// Line l's grid cells: rows 0-3 are cells 4r to 4r + 3, lines 4-7 the columns j, j + 4, j + 8,
// j + 12.
int32_t GetCribLineCell(int32_t line, int32_t slot);

// The points of one line, part by part.
struct CribLineScore {
  int32_t fifteens = 0;
  int32_t pairs = 0;
  int32_t runs = 0;
  int32_t flush = 0;
  int32_t nobs = 0;

  int32_t Total() const { return fifteens + pairs + runs + flush + nobs; }
};

// Scores a line's four grid cards and, with `withStarter`, the starter in slot 4. A card of rank 0
// is an empty cell; every count uses only combinations of cards that are present.
CribLineScore ScoreCribLine(const SolRuleCard (&cards)[CRIB_LINE_CARDS], bool withStarter);

// One piece of a line's summary: the string id of the text and the points it is filled with (-1
// for a text without a number).
struct CribTextPiece {
  const char* id = nullptr;
  int32_t points = -1;
};
// The summary of a line's points in the order fifteens, pairs, runs, flush and (with the starter)
// nobs; a part worth nothing adds nothing, nor does a value no hand can score.
std::vector<CribTextPiece> DescribeCribLine(const CribLineScore& score);

// The saved block's own part; the game keeps no counter.
const SolVariantLayout& GetCribSquareLayout();
