// The column area of a saved block that keeps every card of columns longer than their slots.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/solitaire/model/engine/solsavedata.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solscorpion.h"
#include "games/solitaire/model/games/solvariants.h"
#include "games/solitaire/model/games/solvariantsave.h"
#include "games/solitaire/model/games/solyukon.h"

namespace {

// Offset of the column area in Yukon's block. Seven columns of 22 slots take 154 bytes, so the
// area ends just before byte 206.
constexpr int32_t kYukonColumnsAt = 52;

// Yukon's columns with the given counts, dealt from deck place 0 up; the foundations empty.
SolVariantState YukonState(const std::vector<int32_t>& counts) {
  // Counts may name fewer columns than the game has; the rest stay empty, as with {23, 3}, which
  // puts cards 0 to 22 in column 0 and 23 to 25 in column 1.
  SolVariantState state;
  state.piles.assign(YUKON_PILES, {});
  int32_t next = 0;
  for (size_t column = 0; column < counts.size(); ++column)
    for (int32_t k = 0; k < counts[column]; ++k) state.piles[column].push_back(next++);
  // Each pile, foundations included, gets a position of its own, so positions read back in the
  // wrong order would show.
  for (int32_t p = 0; p < YUKON_PILES; ++p) {
    state.nextX.push_back(71 + 40 * p);
    state.nextY.push_back(6 + 17 * p);
  }
  return state;
}

// Builds a whole block, not just the columns: the common part has to agree with the piles, so each
// card lying in a pile is also marked in play, visible and face up there.
std::vector<uint8_t> YukonBlock(const SolVariantState& own) {
  std::vector<uint8_t> block(YUKON_SAVE_BYTES, 0);
  WriteVariantState(GetYukonLayout(), own, block.data());
  SolCommonState common;
  GetTypeDeckCards(SOL_YUKON, common.packed);
  std::memcpy(common.dealOrder, common.packed, sizeof common.dealOrder);
  for (const auto& pile : own.piles)
    for (int32_t card : pile) common.inPlay[card] = common.visible[card] = common.faceUp[card] = 1;
  common.deckTop = -1;
  WriteCommonState(common, block.data() + YUKON_COMMON_OFFSET);
  return block;
}

SolBlockFault Judge(const std::vector<uint8_t>& block, SolVariantState& read) {
  return ReadVariantBlock(GetYukonLayout(), GetYukonLimits(), block.data(), block.size(), read);
}

// The form changes between 22 and 23 cards in a column. Packed, even all 52 cards need just 60 of
// the area's 154 bytes: the mark, seven counts and the cards.
TEST(PackedColumnsTest, ColumnsThatFitKeepTheirSlotsAndLongerOnesPackTheArea) {
  struct Case {
    const char* what;
    std::vector<int32_t> counts;
    bool packed;
  };
  const Case cases[] = {
      {"every column within its slots", {1, 6, 7, 8, 9, 10, 11}, false},
      {"a column of exactly 22", {22, 0, 0, 5}, false},
      {"one column past its slots", {23, 3}, true},
      {"two long columns of all the cards", {27, 25}, true},
  };
  for (const Case& c : cases) {
    const SolVariantState state = YukonState(c.counts);
    const std::vector<uint8_t> block = YukonBlock(state);
    // The area's first byte tells the forms apart. In the slot form it holds column 0's first
    // card, which is card 0 in these cases.
    EXPECT_EQ(block[kYukonColumnsAt] == SOL_PACKED_MARK, c.packed) << c.what;
    if (!c.packed) {
      // Column i's slot j at 52 + 22 i + j.
      for (size_t column = 0; column < c.counts.size(); ++column)
        for (int32_t k = 0; k < c.counts[column]; ++k)
          EXPECT_EQ(block[kYukonColumnsAt + 22 * column + size_t(k)],
                    state.piles[column][size_t(k)])
              << c.what;
    }
    SolVariantState read;
    ASSERT_EQ(Judge(block, read), SolBlockFault::kNone) << c.what;
    // The piles must come back the same from either form, so a reader of the state need not know
    // which one was written.
    EXPECT_EQ(read.piles, state.piles) << c.what;
    EXPECT_EQ(read.nextX, state.nextX) << c.what;
  }
}

TEST(PackedColumnsTest, AHostilePackedAreaIsRefusedByName) {
  // Packed: the mark, column 0's count 23 and its cards at 54 to 76, column 1's count 3 at 77 and
  // its cards, the five empty columns' counts at 81 to 85, empty bytes to the area's end at 206.
  struct Case {
    const char* what;
    int32_t at;
    uint8_t value;
    SolBlockFault fault;
  };
  // Each case changes one byte of a good block. A count of 200 at 53 would run from 54 far past
  // 206; byte 78 holds card 23, so a 0 there repeats the first card of column 0.
  const Case cases[] = {
      {"a count running past the area", 53, 200, SolBlockFault::kBadPackedArea},
      {"a card after the last column", 86, 7, SolBlockFault::kBadPackedArea},
      {"the area's last byte", 205, 0, SolBlockFault::kBadPackedArea},
      {"a card outside the deck", 60, 0xFD, SolBlockFault::kCardOutsideDeck},
      {"a card twice", 78, 0, SolBlockFault::kCardTwice},
  };
  const std::vector<uint8_t> good = YukonBlock(YukonState({23, 3}));
  // These checks pin the offsets that the cases rely on, so a changed layout stops the test here
  // instead of producing puzzling faults below.
  ASSERT_EQ(good[kYukonColumnsAt], SOL_PACKED_MARK);
  ASSERT_EQ(good[53], 23);
  ASSERT_EQ(good[77], 3);
  for (const Case& c : cases) {
    std::vector<uint8_t> block = good;
    block[size_t(c.at)] = c.value;
    SolVariantState read;
    EXPECT_EQ(Judge(block, read), c.fault) << c.what;
  }
  // Packed in full, a column of 28 still holds more than a column may.
  SolVariantState read;
  // The 27 cards of the earlier test are accepted and 28 are not, so this refusal comes from the
  // column limit and not from the packing.
  EXPECT_EQ(Judge(YukonBlock(YukonState({28})), read), SolBlockFault::kOverCapacity);
}

TEST(PackedColumnsTest, ScorpionsColumnsPackFromTheBlocksStart) {
  SolVariantState state;
  state.piles.assign(SCORPION_COLUMNS, {});
  // One column filled to its capacity is longer than its slots, which forces the packed form while
  // the other columns stay empty.
  for (int32_t card = 0; card < SCORPION_COLUMN_CAPACITY; ++card) state.piles[3].push_back(card);
  state.nextX.assign(SCORPION_COLUMNS, 146);
  state.nextY.assign(SCORPION_COLUMNS, 3);
  std::vector<uint8_t> block(SCORPION_SAVE_BYTES, 0);
  WriteVariantState(GetScorpionLayout(), state, block.data());
  // The mark, three empty columns, then column 3's count and cards.
  EXPECT_EQ(block[0], SOL_PACKED_MARK);
  EXPECT_EQ(block[4], SCORPION_COLUMN_CAPACITY);
  EXPECT_EQ(block[5], 0);
  SolCommonState common;
  GetTypeDeckCards(SOL_SCORPION, common.packed);
  std::memcpy(common.dealOrder, common.packed, sizeof common.dealOrder);
  // Unlike in YukonBlock, the face-up marks are not set, and the block still has to be accepted.
  for (int32_t card : state.piles[3]) common.inPlay[card] = common.visible[card] = 1;
  common.deckTop = -1;
  WriteCommonState(common, block.data() + SCORPION_COMMON_OFFSET);
  SolVariantState read;
  ASSERT_EQ(
      ReadVariantBlock(GetScorpionLayout(), GetScorpionLimits(), block.data(), block.size(), read),
      SolBlockFault::kNone);
  EXPECT_EQ(read.piles, state.piles);
}

}  // namespace
