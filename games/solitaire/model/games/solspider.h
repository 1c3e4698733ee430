// The spider games' rules that need no table: their pile numbers, when a column holds a finished
// run, the score of the runs still on the table, and where their saved blocks keep each pile.
#pragma once

#include <cstdint>
#include <vector>

#include "games/solitaire/model/games/solvariantsave.h"

// Spiderette: seven columns from one deck; two-pack Spider: ten columns from two.
constexpr int32_t SPIDER_COLUMNS = 7;
constexpr int32_t TWOPK_COLUMNS = 10;
constexpr int32_t SPIDER_COLUMN_CAPACITY = 25;
// A finished run: king down to ace.
constexpr int32_t SPIDER_RUN_CARDS = 13;
constexpr int32_t SPIDER_DRAW_COUNT = 7;
constexpr int32_t SPIDER_STOCK_TWO_DOWN = 31;
constexpr int32_t SPIDER_STOCK_THREE_DOWN = 24;
constexpr int32_t TWOPK_DRAW_COUNT = 10;
constexpr int32_t TWOPK_STOCK_SIZE = 50;
// The one option of Spiderette: three face-down cards a column instead of two.
constexpr int32_t SPIDER_OPTION_THREE_FACE_DOWN = 0;

// A column's card as the score and the run test see it.
struct SpiderCard {
  int32_t rank = 0;
  bool faceUp = false;
};
using SpiderColumn = std::vector<SpiderCard>;

// The column is exactly the thirteen cards from king down to ace, all face up.
bool IsFinishedSpiderRun(const SpiderColumn& column);
// The cards of finished runs taken off (`home`) and, on each column of two cards or more, every
// face-up card in a descending run of two or more from its lowest face-up card.
int32_t ScoreSpiderTable(const std::vector<SpiderColumn>& columns, int32_t home);

// The saved blocks' own parts; neither game keeps a counter. The limits let the cards of the runs
// taken off stay in play off the table.
const SolVariantLayout& GetSpiderLayout();
const SolVariantLayout& GetTwoPkSpiderLayout();
SolVariantLimits GetSpiderLimits(int32_t columns);
