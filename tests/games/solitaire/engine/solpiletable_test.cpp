/*
 * Checks lookups on rows of piles, where a row is a range of pile numbers with shared settings.
 * Positions and values are worked out for one pile of a row, while counting and searching go over
 * a whole table. The tables are built in place, without a running game.
 */
#include "games/solitaire/model/engine/solpiletable.h"

#include <gtest/gtest.h>

namespace {

// Each form of base positions, and lists that fit none of them.
TEST(SolPileTableTest, BasePositionsFollowTheRowsForm) {
  struct Case {
    const char* name;
    SolPileRow row;
    int32_t pile;
    bool found;
    int32_t x, y;
  };
  // The case with too few x values asks for pile 0, which has one: a list must cover all four
  // piles of its row.
  const Case cases[] = {
      {"x list on one y", {3, 5, 0, {10, 20, 30}, 7}, 4, true, 20, 7},
      {"one x on a y list", {0, 3, 0, 9, {1, 2, 3, 4}}, 3, true, 9, 4},
      // Pile number = first + row x columns + column.
      {"x list on each y", {2, 7, 0, {10, 20, 30}, {100, 200}}, 6, true, 20, 200},
      {"pairs", {0, 2, 0, {10, 20, 30}, {1, 2, 3}}, 2, true, 30, 3},
      {"a single pile", {4, 4, 0, 50, 60}, 4, true, 50, 60},
      {"too few x values", {0, 3, 0, {10, 20, 30}, 7}, 0, false, 0, 0},
      {"a pile outside the row", {0, 1, 0, {10, 20}, 7}, 2, false, 0, 0},
  };
  for (const Case& c : cases) {
    int32_t x = 0, y = 0;
    EXPECT_EQ(GetPileBasePosition(c.row, c.pile, &x, &y), c.found) << c.name;
    if (!c.found) continue;
    EXPECT_EQ(x, c.x) << c.name;
    EXPECT_EQ(y, c.y) << c.name;
  }
}

TEST(SolPileTableTest, RowValuesAreSharedListedOrGrowWithThePile) {
  // The first argument picks from a list, the second is the amount that grows: 13 + 6 = 19.
  const SolRowValue shared = 13, listed = {7, 7, 6}, growing = SolRowValue::PlusPile(13);
  EXPECT_EQ(shared.At(4, 9), 13);
  EXPECT_EQ(listed.At(1, 5), 7);
  EXPECT_EQ(listed.At(2, 6), 6);
  EXPECT_EQ(growing.At(0, 0), 13);
  EXPECT_EQ(growing.At(2, 6), 19);
  EXPECT_EQ(SolRowValue::PlusPile(0).At(3, 3), 3);
}

TEST(SolPileTableTest, CountsPilesAndFindsGapsAndOverlaps) {
  const SolPileRow sound[] = {{0, 3}, {4, 4}, {5, 9}};
  const SolPileRow gap[] = {{0, 3}, {5, 9}};
  const SolPileRow overlap[] = {{0, 4}, {4, 9}};
  struct Case {
    const char* name;
    SolPileTable table;
    int32_t count;
    bool contiguous;
  };
  // A pile counts once: the overlap gives 10 instead of 5 + 6 = 11, since pile 4 is in both rows.
  const Case cases[] = {
      {"sound", {sound}, 10, true},
      {"gap", {gap}, 9, false},
      {"overlap", {overlap}, 10, false},
  };
  for (const Case& c : cases) {
    // Starts as the wrong answer, so a call that leaves it unset fails.
    bool contiguous = !c.contiguous;
    EXPECT_EQ(CountTablePiles(c.table, &contiguous), c.count) << c.name;
    EXPECT_EQ(contiguous, c.contiguous) << c.name;
  }
  EXPECT_EQ(FindPileRow({sound}, 4), &sound[1]);
  EXPECT_EQ(FindPileRow({sound}, 10), nullptr);
}

}  // namespace
