// A game type's piles as data: one row per range of piles with their kind, base positions, fan,
// capacity, rules, deal quotas and views, and the type's layout step and drawing priority.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "games/solitaire/model/engine/solrules.h"

// The most values one row lists: a row of a 5 x 5 square gives five x and five y values, a row of
// pairs one value a pile.
constexpr int32_t SOL_ROW_MAX_VALUES = 25;

// A value of a row's piles: one value for them all, one value a pile (the pile's place in its
// row), or a value that grows by one with the pile number ("13 + pile").
struct SolRowValue {
  constexpr SolRowValue(std::initializer_list<int32_t> list) {
    for (int32_t value : list)
      if (count < SOL_ROW_MAX_VALUES) values[count++] = int16_t(value);
  }
  constexpr SolRowValue(int32_t value) : SolRowValue({value}) {}
  // The value plus the pile number.
  static constexpr SolRowValue PlusPile(int32_t base) {
    SolRowValue value(base);
    value.plusPile = true;
    return value;
  }
  // The value of pile `pile`, the `place`th pile of its row; the last value listed for a place
  // beyond the list.
  constexpr int32_t At(int32_t place, int32_t pile) const {
    if (count == 0) return 0;
    if (plusPile) return values[0] + pile;
    return values[place < count ? place : count - 1];
  }

  int16_t values[SOL_ROW_MAX_VALUES] = {};
  int32_t count = 0;
  bool plusPile = false;
};

// Four foundations down the table's right edge: below the player's portrait in the top right
// corner and above the buttons in the bottom right one.
inline constexpr SolRowValue SOL_RIGHT_FOUNDATION_YS = {118, 222, 326, 430};

// What CreateOutline is asked to make for a pile.
enum SolPileViews : int32_t {
  SOL_VIEWS_NONE = 0,
  SOL_VIEW_BASE_MARKER = 1,
  SOL_VIEW_OUTLINE = 2,
  SOL_VIEWS_BOTH = SOL_VIEW_BASE_MARKER | SOL_VIEW_OUTLINE,
};

// Fan directions as the rows give them (those of the card family's hands).
constexpr int32_t SOL_FAN_NONE = -1;
constexpr int32_t SOL_FAN_DOWN = 0;
constexpr int32_t SOL_FAN_RIGHT = 1;

// One range of piles, first to last. Base positions: an x list on one y, one x with a y list, an
// x list on each of a y list (pile = first + row x columns + column), or one (x, y) pair a pile.
// The rule fields a row leaves out keep the piles' starting values: build nothing, empty takes
// nothing, top card only, cards go anywhere.
struct SolPileRow {
  int32_t first = 0;
  int32_t last = 0;
  int32_t kind = 0;
  SolRowValue xs = 0;
  SolRowValue ys = 0;
  int32_t fan = SOL_FAN_DOWN;
  bool spread = true;
  SolRowValue capacity = 0;
  int32_t build = BUILD_NOTHING;
  int32_t empty = EMPTY_NOTHING;
  int32_t take = TAKE_ANYWHERE;
  int32_t move = MOVE_TOP_CARD;
  bool wrap = false;
  SolRowValue down = 0;
  SolRowValue up = 0;
  int32_t views = SOL_VIEWS_NONE;
  int32_t rankStep = 1;
  int32_t emptyRank = 0;
};

// A type's table. Its step is what advancing the next position adds for a pile fanned down or
// right; its priority is priorityPerCard x the card count + 5.
struct SolPileTable {
  std::span<const SolPileRow> rows;
  int32_t stepDown = 17;
  int32_t stepRight = 20;
  int32_t priorityPerCard = 1;
};

// The row that holds pile `pile`, null when none does.
const SolPileRow* FindPileRow(const SolPileTable& table, int32_t pile);
// Pile `pile`'s base position by its row's position form; false when the row's lists fit no form.
bool GetPileBasePosition(const SolPileRow& row, int32_t pile, int32_t* x, int32_t* y);
// The piles the rows cover, counted once each, and whether they are exactly 0 to that count - 1
// with no pile in two rows.
int32_t CountTablePiles(const SolPileTable& table, bool* contiguous);
