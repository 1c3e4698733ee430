/*
 * Exercises the saved-block format of the solitaire variants, with a Klondike table as the
 * specimen, and then the static facts about each variant and Klondike's rule functions. One sample
 * state feeds both halves of a block: the variant's own part is written at offset zero and the
 * common part at KLON_COMMON_OFFSET, and the two must agree on which cards are in play. Tests
 * build a fresh block, read it back unchanged or alter a few bytes, and compare the fault the
 * reader returns. The offsets are spelled out as numbers, so a change to the saved layout shows up
 * here even when reader and writer still agree with each other.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <vector>

#include "games/solitaire/engine/solroom.h"
#include "games/solitaire/games/solvariantgame.h"
#include "games/solitaire/model/engine/solsavedata.h"
#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solklondike.h"
#include "games/solitaire/model/games/solvariants.h"
#include "games/solitaire/model/games/solvariantsave.h"
#include "gexlib/platform/littleendian.h"

namespace {

// Byte offsets within the own part. Four foundations of 13 slots fill bytes 0 to 51, so the
// columns begin at 52; seven columns of 20 slots end at 192, where the waste begins. The positions
// are 12 x values and 12 y values of four bytes each, 96 bytes in all, which puts the redeal
// counter at 224 + 96 = 320.
constexpr int32_t kColumnsAt = 52;
constexpr int32_t kWasteAt = 192;
constexpr int32_t kPositionsAt = 224;
constexpr int32_t kRedealsAt = 320;

// A Klondike table a few moves in: the staircase dealt from deck index 51 down,
// three cards turned onto the waste, an ace on its foundation; 21 cards left in
// the stock.
SolVariantState SampleState() {
  SolVariantState state;
  state.piles.assign(KLON_PILES, {});
  // Cards are named by deck index, not by rank and suit. The staircase uses 1 + 2 + ... + 7 = 28
  // of them, indices 51 to 24, and leaves next at 23 for the lines below.
  int32_t next = 51;
  for (int32_t column = 0; column < KLON_COLUMNS; ++column)
    for (int32_t k = 0; k <= column; ++k) state.piles[size_t(column)].push_back(next--);
  // With next at 23 the waste gets 23 and 22, bottom card first, and the foundation gets 21, so
  // indices 0 to 20 remain for the stock.
  state.piles[KLON_WASTE] = {next, next - 1};
  state.piles[KLON_FIRST_FOUNDATION] = {next - 2};
  // Each pile gets its own x and y, so a swapped pile or a mix-up of the two lists changes a value
  // that the tests compare.
  for (int32_t p = 0; p < KLON_PILES; ++p) {
    state.nextX.push_back(150 + 10 * p);
    state.nextY.push_back(28 + 18 * p);
  }
  // One redeal used: within the limit of two for KLON_MONEY, which Judge takes by default, but too
  // many for KLON_FLIP_ONE.
  state.counters = {1};
  return state;
}

// The common block of that table: the deck in its built order, the cards in the
// piles in play.
SolCommonState SampleCommon(const SolVariantState& own) {
  SolCommonState common;
  GetTypeDeckCards(SOL_KLONDIKE, common.packed);
  // The copy length is that of dealOrder, so packed must be at least as large.
  std::memcpy(common.dealOrder, common.packed, sizeof common.dealOrder);
  // Marks exactly the cards the piles hold. The reader compares these flags with the piles, so a
  // card added to or removed from only one side makes the block invalid.
  for (const auto& pile : own.piles)
    for (int32_t card : pile) common.inPlay[card] = common.visible[card] = common.faceUp[card] = 1;
  common.score = 1;
  // The piles hold 28 + 2 + 1 = 31 cards, leaving 21 of the 52; the deck top is the highest index
  // left, 20. A stock count of 22 would already be refused.
  common.deckTop = 20;
  common.stockCount = 21;
  common.elapsedTicks = 600;
  return common;
}

// Starts from zeros, so bytes that neither writer touches stay zero. Each call returns a new
// vector that a test may damage without affecting another.
std::vector<uint8_t> SampleBlock() {
  std::vector<uint8_t> block(KLON_SAVE_BYTES, 0);
  const SolVariantState own = SampleState();
  WriteVariantState(GetKlondikeLayout(), own, block.data());
  WriteCommonState(SampleCommon(own), block.data() + KLON_COMMON_OFFSET);
  return block;
}

// Returns only the verdict and drops the decoded state. The game type matters because the limits,
// such as the number of redeals, depend on it.
SolBlockFault Judge(const std::vector<uint8_t>& block, int32_t gameType = KLON_MONEY) {
  SolVariantState read;
  // The table below also passes an empty block, so the size has to be judged before a byte is
  // read.
  return ReadVariantBlock(GetKlondikeLayout(), GetKlondikeLimits(gameType), block.data(),
                          block.size(), read);
}

TEST(VariantSaveTest, AValidBlockReadsBackAsItWasWrittenAndWritesTheSameBytes) {
  const std::vector<uint8_t> block = SampleBlock();
  SolVariantState read;
  ASSERT_EQ(ReadVariantBlock(GetKlondikeLayout(), GetKlondikeLimits(KLON_MONEY), block.data(),
                             block.size(), read),
            SolBlockFault::kNone);
  const SolVariantState sample = SampleState();
  EXPECT_EQ(read.piles, sample.piles);
  EXPECT_EQ(read.nextX, sample.nextX);
  EXPECT_EQ(read.nextY, sample.nextY);
  EXPECT_EQ(read.counters, sample.counters);
  // The buffer is prefilled with a non-zero pattern and covers the own part only. A byte the
  // writer skipped, including one in a gap, would keep 0xAA and differ from the sample block,
  // which began as zeros.
  std::vector<uint8_t> again(KLON_COMMON_OFFSET, 0xAA);
  WriteVariantState(GetKlondikeLayout(), read, again.data());
  EXPECT_TRUE(std::equal(again.begin(), again.end(), block.begin()));
}

TEST(VariantSaveTest, TheOwnPartLiesFieldByFieldWhereTheGameKeepsIt) {
  const std::vector<uint8_t> block = SampleBlock();
  // Foundation 0 holds deck card 21 in its first slot, foundation 1 nothing.
  EXPECT_EQ(block[0], 21);
  EXPECT_EQ(block[1], SOL_EMPTY_SLOT);
  // Foundations are 13 slots apart, so byte 13 is the first slot of foundation 1.
  EXPECT_EQ(block[13], SOL_EMPTY_SLOT);
  // Column 6 begins at 52 + 120 with the seventh card dealt, its seventh slot
  // the last of the deal.
  EXPECT_EQ(block[kColumnsAt], 51);
  // Columns 0 to 5 took 21 cards, so column 6 starts at 51 - 21 = 30 and its seventh card is 24.
  // Slot 7 must hold the empty marker rather than zero, because zero is a valid deck index.
  EXPECT_EQ(block[kColumnsAt + 20 * 6], 30);
  EXPECT_EQ(block[kColumnsAt + 20 * 6 + 6], 24);
  EXPECT_EQ(block[kColumnsAt + 20 * 6 + 7], SOL_EMPTY_SLOT);
  EXPECT_EQ(block[kWasteAt], 23);
  EXPECT_EQ(block[kWasteAt + 1], 22);
  // The gap after the waste stays zero; x values of all piles come before the y
  // values.
  EXPECT_EQ(block[222], 0);
  // Pile 11 has x = 150 + 10 * 11 = 260. The y values start 48 bytes in, after 12 four-byte x
  // values, and pile 0 has y = 28.
  EXPECT_EQ(LoadLEInt32(block.data() + kPositionsAt + 4 * 11), 260);
  EXPECT_EQ(LoadLEInt32(block.data() + kPositionsAt + 48), 28);
  EXPECT_EQ(block[kRedealsAt], 1);
}

// One way to damage a valid block: mutate edits the bytes in place, fault is the exact answer
// expected, and what labels the case in a failure message.
struct CorruptCase {
  const char* what;
  std::function<void(std::vector<uint8_t>&)> mutate;
  SolBlockFault fault;
};

// Some edits break more than one rule, so the expected faults also fix which check answers first.
// Writing 51 into the second waste slot, for instance, both repeats a card and leaves card 22 in
// play without a pile, and the repeat must be the one reported.
const CorruptCase kCorruptCases[] = {
    {"cut short", [](auto& b) { b.pop_back(); }, SolBlockFault::kTruncated},
    {"empty", [](auto& b) { b.clear(); }, SolBlockFault::kTruncated},
    {"one byte too many", [](auto& b) { b.push_back(0); }, SolBlockFault::kWrongSize},
    {"slot names card 52", [](auto& b) { b[kWasteAt + 2] = 52; }, SolBlockFault::kCardOutsideDeck},
    {"slot names card 200", [](auto& b) { b[13] = 200; }, SolBlockFault::kCardOutsideDeck},
    {"card in two piles", [](auto& b) { b[kWasteAt + 1] = 51; }, SolBlockFault::kCardTwice},
    {"card after an empty slot", [](auto& b) { b[kWasteAt] = SOL_EMPTY_SLOT; },
     SolBlockFault::kSlotAfterGap},
    {"column 0 over its 13 cards",
     [](auto& b) {
       // Slot 0 still holds 51, and slots 1 to 13 get cards 0 to 12 from the stock. That makes 14
       // different cards without a gap, so only the limit of 13 catches them before the comparison
       // with the in-play flags; the column's 20 slots have room for them.
       for (int32_t j = 1; j < 14; ++j) b[kColumnsAt + j] = uint8_t(j - 1);
     },
     SolBlockFault::kOverCapacity},
    {"waste over its 24 cards",
     [](auto& b) {
       // Column 6's first two cards join the 21 of the stock on the waste.
       for (int32_t j = 0; j < 7; ++j) b[kColumnsAt + 120 + j] = SOL_EMPTY_SLOT;
       // Slots 0 and 1 keep 23 and 22, slots 2 to 22 take cards 0 to 20, and slots 23 and 24 take
       // 24 and 25, which the emptied column released. The result is 25 different cards, one over
       // the limit.
       for (int32_t j = 2; j < 25; ++j) b[kWasteAt + j] = uint8_t(j < 23 ? j - 2 : j + 1);
     },
     SolBlockFault::kOverCapacity},
    {"next x off the table", [](auto& b) { StoreLEInt32(b.data() + kPositionsAt, 5000); },
     SolBlockFault::kPositionOffTable},
    {"next y off the table", [](auto& b) { StoreLEInt32(b.data() + kPositionsAt + 92, -999); },
     SolBlockFault::kPositionOffTable},
    {"three redeals in money Klondike", [](auto& b) { b[kRedealsAt] = 3; },
     SolBlockFault::kCounterOutOfRange},
    {"negative redeals", [](auto& b) { b[kRedealsAt] = 0xFF; }, SolBlockFault::kCounterOutOfRange},
    {"packed byte of rank 14", [](auto& b) { b[KLON_COMMON_OFFSET + SOL_BLOCK_PACKED + 3] = 0x0E; },
     SolBlockFault::kBadPackedByte},
    {"packed byte of suit 5", [](auto& b) { b[KLON_COMMON_OFFSET + SOL_BLOCK_PACKED] = 0x51; },
     SolBlockFault::kBadPackedByte},
    {"deck top 52", [](auto& b) { b[KLON_COMMON_OFFSET + SOL_BLOCK_DECK_TOP] = 52; },
     SolBlockFault::kDeckTopOutOfRange},
    {"deck top -2", [](auto& b) { b[KLON_COMMON_OFFSET + SOL_BLOCK_DECK_TOP] = 0xFE; },
     SolBlockFault::kDeckTopOutOfRange},
    {"face flag 2", [](auto& b) { b[KLON_COMMON_OFFSET + SOL_BLOCK_FACE_UP + 4] = 2; },
     SolBlockFault::kBadCommonPart},
    {"a pile card not in play", [](auto& b) { b[KLON_COMMON_OFFSET + SOL_BLOCK_IN_PLAY + 51] = 0; },
     SolBlockFault::kPilesDisagreeWithTable},
    {"a card in play in no pile",
     [](auto& b) { b[KLON_COMMON_OFFSET + SOL_BLOCK_IN_PLAY + 0] = 1; },
     SolBlockFault::kPilesDisagreeWithTable},
    {"more cards in the stock than are left",
     [](auto& b) { b[KLON_COMMON_OFFSET + SOL_BLOCK_STOCK_COUNT] = 22; },
     SolBlockFault::kPilesDisagreeWithTable},
};

TEST(VariantSaveTest, EachDamagedFieldIsRefusedByName) {
  for (const CorruptCase& c : kCorruptCases) {
    // A fresh block for each case keeps one case's damage out of the next.
    std::vector<uint8_t> block = SampleBlock();
    c.mutate(block);
    EXPECT_EQ(Judge(block), c.fault) << c.what;
    // Each fault in the table needs a description of its own kind, distinct from the text for a
    // valid block.
    EXPECT_STRNE(DescribeBlockFault(c.fault), DescribeBlockFault(SolBlockFault::kNone));
  }
}

TEST(VariantSaveTest, ARefusedBlockLeavesTheStateAsItWas) {
  std::vector<uint8_t> block = SampleBlock();
  // Nine redeals exceed the two that KLON_MONEY allows, while the rest of the block is valid.
  block[kRedealsAt] = 9;
  SolVariantState state;
  // Seven is neither the sample's counter nor the damaged one, so a reader that stored fields
  // before finishing its checks would be noticed. The piles start empty for the same reason.
  state.counters = {7};
  EXPECT_NE(ReadVariantBlock(GetKlondikeLayout(), GetKlondikeLimits(KLON_MONEY), block.data(),
                             block.size(), state),
            SolBlockFault::kNone);
  EXPECT_EQ(state.counters, std::vector<int32_t>{7});
  EXPECT_TRUE(state.piles.empty());
}

// The same stored count can be valid for one game type and refused for another, so each limited
// type is tried at its limit and one above it, and the unlimited type with a large count.
TEST(VariantSaveTest, TheRedealCountMayReachWhatTheGameTypeAllows) {
  struct Case {
    int32_t gameType, redeals;
    bool accepted;
  };
  const Case cases[] = {
      {KLON_FLIP_THREE, 0, true},
      {KLON_FLIP_THREE, 40, true},
      {KLON_FLIP_ONE, 0, true},
      {KLON_FLIP_ONE, 1, false},
      {KLON_FLIP_ONE_ONE_PASS, 1, true},
      {KLON_FLIP_ONE_ONE_PASS, 2, false},
      {KLON_MONEY, 2, true},
      {KLON_MONEY, 3, false},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> block = SampleBlock();
    // Replaces the sample's own count of 1, which would otherwise make KLON_FLIP_ONE fail even in
    // its zero case.
    block[kRedealsAt] = uint8_t(c.redeals);
    EXPECT_EQ(Judge(block, c.gameType) == SolBlockFault::kNone, c.accepted)
        << "type " << c.gameType << " with " << c.redeals;
  }
}

// The further games played so far.
// clang-format off
const std::set<int32_t> kBuiltTypes = {
    SOL_FREECELL,
    SOL_KLONDIKE,
    SOL_ACESKINGS,
    SOL_ACESUP,
    SOL_ALHAMBRA,
    SOL_BAKERSDOZEN,
    SOL_BARONESS,
    SOL_BATSFORD,
    SOL_BELCASTLE,
    SOL_BETSY,
    SOL_BOWLING,
    SOL_BRISTOL,
    SOL_CALCULATION,
    SOL_CANFIELD,
    SOL_CLOCK,
    SOL_COLORADO,
    SOL_CRIBSQUARE,
    SOL_EAGLE,
    SOL_EIGHT,
    SOL_ELIMINATOR,
    SOL_EUCHRESOL,
    SOL_FLOWER,
    SOL_FORTRESS,
    SOL_FORTYTHIEVES,
    SOL_FOURSEASONS,
    SOL_GAPS,
    SOL_GOLF,
    SOL_LABELLELUCIE,
    SOL_MTOLYMPUS,
    SOL_NESTOR,
    SOL_PENGUIN,
    SOL_POKRSQUARE,
    SOL_PYRAMID,
    SOL_REDBLACK,
    SOL_SCORPION,
    SOL_SEAHAVEN,
    SOL_SHAMROCK,
    SOL_SLIDE,
    SOL_SPIDER,
    SOL_STRATEGY,
    SOL_SULTAN,
    SOL_TERRACE,
    SOL_TRIPLETS,
    SOL_TWOPKSPIDER,
    SOL_YUKON,
};
// clang-format on

TEST(VariantTableTest, EveryVariantTellsItsPilesAndSavedBlockAndWhetherItIsBuilt) {
  // Registration comes first because the class lookup further down expects Klondike to be found.
  RegisterSolitaireVariants();
  struct Row {
    const char* className;
    int32_t piles, saveBytes;
  };
  // Rows are indexed by game type, so their order must follow the SOL_ values. The array has a
  // fixed length: a variant added without a row would get a null name and zero counts, and fail.
  const Row rows[SOL_NUM_VARIANTS] = {
      {"AcesUp", 6, 1524},        {"BakersDozen", 17, 1696},  {"Baroness", 8, 1576},
      {"BelCastle", 12, 1616},    {"Betsy", 5, 1556},         {"Bowling", 13, 1520},
      {"Bristol", 15, 1696},      {"Calculation", 10, 1588},  {"Canfield", 10, 1628},
      {"Clock", 14, 1640},        {"CribSquare", 18, 1532},   {"Eagle", 14, 1628},
      {"Eight", 20, 1672},        {"Eliminator", 13, 1940},   {"EuchreSol", 8, 1448},
      {"Flower", 11, 1612},       {"Fortress", 14, 1664},     {"FreeCell", 16, 1692},
      {"FourSeasons", 10, 1688},  {"Gaps", 4, 1452},          {"Golf", 8, 1516},
      {"Klondike", 12, 1688},     {"LaBelleLucie", 20, 1692}, {"Nestor", 17, 1612},
      {"Penguin", 18, 1700},      {"PokrSquare", 27, 1612},   {"Pyramid", 11, 1772},
      {"Scorpion", 7, 1576},      {"SeaHaven", 18, 1744},     {"Shamrock", 22, 1652},
      {"Slide", 31, 1736},        {"Spider", 7, 1596},        {"Strategy", 13, 1628},
      {"Triplets", 19, 1624},     {"Yukon", 11, 1660},        {"AcesKings", 15, 1724},
      {"Alhambra", 18, 1760},     {"Batsford", 20, 1900},     {"Colorado", 29, 1904},
      {"FortyThieves", 19, 1876}, {"MtOlympus", 25, 1952},    {"RedBlack", 17, 2508},
      {"TwoPkSpider", 10, 1696},  {"Sultan", 18, 1732},       {"Terrace", 19, 1876},
  };
  for (int32_t type = 0; type < SOL_NUM_VARIANTS; ++type) {
    const Row& row = rows[type];
    EXPECT_STREQ(GetVariantClassName(type), row.className);
    EXPECT_EQ(GetTypePileCount(type), row.piles) << row.className;
    EXPECT_EQ(GetVariantSaveBytes(type), row.saveBytes) << row.className;
    // The block is the own part followed by the common block, so the two sizes must add up to the
    // total for each variant.
    EXPECT_EQ(GetVariantOwnBytes(type) + SOL_COMMON_BLOCK_BYTES, row.saveBytes) << row.className;
    const SolVariantStatus status = GetSolitaireVariantStatus(type);
    EXPECT_EQ(status.handCount, row.piles) << row.className;
    EXPECT_EQ(status.saveBytes, row.saveBytes) << row.className;
    EXPECT_EQ(status.built, kBuiltTypes.count(type) == 1) << row.className;
  }
  const SolGameClass* klondike = FindSolitaireGameClass(SOL_KLONDIKE);
  ASSERT_NE(klondike, nullptr);
  EXPECT_EQ(klondike->saveSize, KLON_SAVE_BYTES);
  EXPECT_FALSE(GetSolitaireVariantStatus(SOL_TRITOWERS).built);
  // Values just outside the range: below zero, a game type that is not a variant, and one past the
  // last game type. The size lookup must answer zero for them instead of indexing a table.
  for (int32_t outside : {-1, int32_t(SOL_TRITOWERS), int32_t(SOL_NUM_GAME_TYPES)}) {
    EXPECT_FALSE(IsVariantType(outside));
    EXPECT_EQ(GetVariantSaveBytes(outside), 0);
  }
}

// The bits are indexed by game type and several may be set at once. With bits 0 and 2 set, for
// example, the answer is type 2, KLON_FLIP_ONE_ONE_PASS.
TEST(KlondikeRulesTest, TheGameTypeIsTheHighestOptionBitSetAndFlipThreeWhenNoneIs) {
  struct Case {
    bool bits[KLON_GAME_TYPES];
    int32_t gameType;
  };
  const Case cases[] = {
      {{false, false, false, false}, KLON_FLIP_THREE},
      {{true, false, false, false}, KLON_FLIP_THREE},
      {{false, true, false, false}, KLON_FLIP_ONE},
      {{false, false, true, false}, KLON_FLIP_ONE_ONE_PASS},
      {{false, false, false, true}, KLON_MONEY},
      {{true, true, false, false}, KLON_FLIP_ONE},
      {{true, false, true, false}, KLON_FLIP_ONE_ONE_PASS},
      {{false, true, false, true}, KLON_MONEY},
      {{true, true, true, true}, KLON_MONEY},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetKlondikeGameType(c.bits), c.gameType)
        << c.bits[0] << c.bits[1] << c.bits[2] << c.bits[3];
}

// leftAfterOne is the number of redeals left once one is used. It is not clamped: KLON_FLIP_ONE
// gives 0 - 1 = -1 and KLON_MONEY gives 2 - 1 = 1, while the unlimited type reports 0 although it
// can still reset.
TEST(KlondikeRulesTest, EachGameTypeSetsItsDrawCountAndResets) {
  struct Case {
    int32_t gameType, drawCount, resets, leftAfterOne;
  };
  const Case cases[] = {
      {KLON_FLIP_THREE, 3, KLON_UNLIMITED, 0},
      {KLON_FLIP_ONE, 1, 0, -1},
      {KLON_FLIP_ONE_ONE_PASS, 1, 1, 0},
      {KLON_MONEY, 3, 2, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetKlondikeDrawCount(c.gameType), c.drawCount);
    EXPECT_EQ(GetKlondikeResetsAllowed(c.gameType), c.resets);
    // With none used, a reset is possible for any allowance other than zero, and KLON_UNLIMITED
    // counts as such.
    EXPECT_EQ(CanResetKlondikeStock(c.gameType, 0), c.resets != 0);
    EXPECT_EQ(GetKlondikeRedealsLeft(c.gameType, 1), c.leftAfterOne);
  }
  // The second argument is the number of resets already used. KLON_MONEY allows two, so a reset is
  // possible after one and refused after two.
  EXPECT_TRUE(CanResetKlondikeStock(KLON_FLIP_THREE, 100));
  EXPECT_TRUE(CanResetKlondikeStock(KLON_MONEY, 1));
  EXPECT_FALSE(CanResetKlondikeStock(KLON_MONEY, 2));
}

// The amount is five for each card counted, less 52: ten cards give 50 - 52 = -2, eleven give 3,
// and all 52 give 260 - 52 = 208. The sign changes between ten and eleven.
TEST(KlondikeRulesTest, TheMoneyAmountStartsAt52OwedAndEndsAt208) {
  EXPECT_EQ(GetKlondikeAmount(0), -52);
  EXPECT_EQ(GetKlondikeAmount(10), -2);
  EXPECT_EQ(GetKlondikeAmount(11), 3);
  EXPECT_EQ(GetKlondikeAmount(52), 208);
}

}  // namespace
