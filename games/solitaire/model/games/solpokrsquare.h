// Poker Square's scoring without the table: each full row and column of the five-by-five square is
// a poker hand, sorted by rank and scored by the game's table of hands.
#pragma once

#include <cstdint>

#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: the square's cells 5 x row + column, the flip pile, the discard pile.
constexpr int32_t POKR_GRID_CELLS = 25;
constexpr int32_t POKR_FLIP = 25;
constexpr int32_t POKR_WASTE = 26;
constexpr int32_t POKR_WASTE_CAPACITY = 5;
constexpr int32_t POKR_LINES = 10;
constexpr int32_t POKR_LINE_CARDS = 5;
// A game is won from this score on.
constexpr int32_t POKR_WINNING_SCORE = 100;

// Line l's grid cells: rows 0-4 are cells 5l to 5l + 4, lines 5-9 the columns l - 5, l, l + 5,
// l + 10, l + 15.
int32_t GetPokerLineCell(int32_t line, int32_t slot);

// The five cards in descending rank order (king first, the ace last); cards of one rank keep the
// order they came in.
void SortPokerLine(SolRuleCard (&cards)[POKR_LINE_CARDS]);
// The points of a full line, in any order: royal flush 100, straight flush 60, four of a kind 30,
// full house 20, straight 25, flush 10, three of a kind 15, two pairs 5, one pair 2.
int32_t ScorePokerLine(const SolRuleCard (&cards)[POKR_LINE_CARDS]);

// The saved block's own part; the game keeps no counter.
const SolVariantLayout& GetPokrSquareLayout();
