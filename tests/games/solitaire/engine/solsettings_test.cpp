/*
 * Checks what a change on a solitaire options page leads to: nothing, a new deal or a new game.
 * Page builds the input, an option byte as stored with the player's ticks laid over it, and the
 * code under test judges the difference between the two. The truth table asks OptionsNeedNewDeal
 * about the page alone and SettingsNeedNewGame about the page together with the state of the room.
 * The other tests cover row warnings, help keys and the tables looked up by game type.
 */
#include "games/solitaire/model/engine/solsettings.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "games/solitaire/model/engine/soltypes.h"

namespace {

// A page of the type whose boxes are ticked as stored, then the listed boxes flipped.
SolOptionsPage Page(int32_t type, uint8_t stored, std::initializer_list<int32_t> flipped,
                    int32_t drawChoice = -1) {
  SolOptionsPage page;
  page.type = type;
  page.stored = stored;
  // Bit n of the stored byte is box n, so 0x11 ticks boxes 0 and 4.
  for (int32_t n = 0; n < 7; ++n) page.box[n] = (stored >> n & 1) != 0;
  // Flips rather than ticks: a listed box whose bit is stored ends up unticked.
  for (int32_t n : flipped) page.box[n] = !page.box[n];
  // A negative drawChoice keeps the stored draw type, so the page shows no change there. Passing 1
  // with a stored 0x01, whose draw type is 0, makes a page on which only the draw was changed.
  page.drawChoice = drawChoice >= 0 ? drawChoice : StoredDrawType(stored);
  return page;
}

TEST(OptionsPageTest, StoredDrawTypeTakesTheFirstOfBitsOneToThree) {
  EXPECT_EQ(StoredDrawType(0x01), 0);
  EXPECT_EQ(StoredDrawType(0x02), 1);
  // Bits 2 and 3 are both set and the lower one wins. 0x01 and 0x10 lie outside bits 1 to 3 and
  // give 0, the same as no draw bit at all.
  EXPECT_EQ(StoredDrawType(0x0C), 2);
  EXPECT_EQ(StoredDrawType(0x08), 3);
  EXPECT_EQ(StoredDrawType(0x10), 0);
}

struct NewGameCase {
  const char* name;
  SolOptionsPage page;
  // In each row where this is true, newGame equals newDeal: an untouched table restarts only for a
  // change to the deal. Once a move was made, a change of rules restarts as well, as the two
  // GapsBoxZero rows show.
  bool nothingToUndo;
  bool newDeal;  // OptionsNeedNewDeal
  bool newGame;  // SettingsNeedNewGame once the room has started
};

class NewGameTruthTable : public testing::TestWithParam<NewGameCase> {};

TEST_P(NewGameTruthTable, DecidesANewDealAndANewGame) {
  const NewGameCase& c = GetParam();
  EXPECT_EQ(OptionsNeedNewDeal(c.page), c.newDeal);
  // The middle argument says whether the room has started. It is true here and false in the check
  // below, which must hold even for rows that need a new deal.
  EXPECT_EQ(SettingsNeedNewGame(c.page, true, c.nothingToUndo), c.newGame);
  // Before the room has dealt its first table nothing restarts.
  EXPECT_FALSE(SettingsNeedNewGame(c.page, false, c.nothingToUndo));
}

// Pairs of rows differ in a single input. Bristol's box 1 alone asks for no new deal, but with 4
// stored, which ticks box 2, it does; Klondike's draw does so with 0x11 stored but not with 0x01.
// The lambda at the end names each test after its row, and gtest wants those names unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Options, NewGameTruthTable,
    testing::Values(
        NewGameCase{"GapsBoxOneBeforeAMove", Page(SOL_GAPS, 0, {1}), true, true, true},
        NewGameCase{"GapsBoxZeroBeforeAMove", Page(SOL_GAPS, 0, {0}), true, false, false},
        NewGameCase{"GapsBoxZeroAfterAMove", Page(SOL_GAPS, 0, {0}), false, false, true},
        NewGameCase{"ShowPlayableNever", Page(SOL_GAPS, 0, {5, 6}), false, false, false},
        NewGameCase{"FreeCellWinningHand", Page(SOL_FREECELL, 0, {0}), true, true, true},
        NewGameCase{"BristolSuitAloneBeforeAMove", Page(SOL_BRISTOL, 0, {1}), true, false, false},
        NewGameCase{"BristolSuitWithWinningHand", Page(SOL_BRISTOL, 4, {1}), true, true, true},
        NewGameCase{"CanfieldFullBuildsWithWinningHand", Page(SOL_CANFIELD, 4, {1}), true, true,
                    true},
        NewGameCase{"EagleEitherOption", Page(SOL_EAGLE, 0, {1}), true, true, true},
        NewGameCase{"PenguinFirstNeedsWinningHand", Page(SOL_PENGUIN, 0, {0}), true, false, false},
        NewGameCase{"CribSquareSummaryOnlyDisplays", Page(SOL_CRIBSQUARE, 0, {1}), false, false,
                    false},
        NewGameCase{"CribSquareWastePile", Page(SOL_CRIBSQUARE, 0, {0}), false, false, true},
        NewGameCase{"KlondikeDrawBeforeAMove", Page(SOL_KLONDIKE, 0x01, {}, 1), true, false, false},
        NewGameCase{"KlondikeDrawAfterAMove", Page(SOL_KLONDIKE, 0x01, {}, 1), false, false, true},
        NewGameCase{"KlondikeDrawWithWinningHand", Page(SOL_KLONDIKE, 0x11, {}, 1), true, true,
                    true},
        NewGameCase{"KlondikeWinningHand", Page(SOL_KLONDIKE, 0x01, {4}), true, true, true},
        NewGameCase{"PyramidCoveredWithoutWinningHand", Page(SOL_PYRAMID, 0, {1}), true, false,
                    false},
        NewGameCase{"PyramidCoveredWithWinningHand", Page(SOL_PYRAMID, 0x10, {1}), true, true,
                    true},
        NewGameCase{"ArcadeNeverRestarts", Page(SOL_ZIP, 0, {6}), false, false, false}),
    [](const testing::TestParamInfo<NewGameCase>& info) { return std::string(info.param.name); });

TEST(OptionsHelpTest, DealRowsAndTheRestartWarning) {
  // Gaps: box 1 restarts at once, but its row warns only once a move can be undone.
  const SolOptionsPage gaps = Page(SOL_GAPS, 0, {});
  EXPECT_FALSE(IsDealOption(gaps, 1));
  EXPECT_FALSE(RowWillRestart(gaps, 1, true, true));
  EXPECT_TRUE(RowWillRestart(gaps, 1, true, false));
  // A deal option warns even before a move; nothing warns before the first deal.
  const SolOptionsPage freeCell = Page(SOL_FREECELL, 0, {});
  EXPECT_TRUE(RowWillRestart(freeCell, 0, true, true));
  // Both flags are false: even with a move to undo, a room that has not started gives no warning.
  EXPECT_FALSE(RowWillRestart(freeCell, 0, false, false));
  // Rows 5 and 6, no row and CribSquare's summary never warn.
  EXPECT_FALSE(RowWillRestart(freeCell, 5, true, false));
  EXPECT_FALSE(RowWillRestart(freeCell, -1, true, false));
  EXPECT_FALSE(RowWillRestart(Page(SOL_CRIBSQUARE, 0, {}), 1, true, false));
  // Klondike's draw rows are deal options only while the winning-hand box is ticked.
  EXPECT_FALSE(IsDealOption(Page(SOL_KLONDIKE, 0x01, {}), 2));
  // Box 4 is ticked on the page but not in the stored byte, so the tick shown now decides, not the
  // saved one.
  EXPECT_TRUE(IsDealOption(Page(SOL_KLONDIKE, 0x01, {4}), 2));
  EXPECT_TRUE(IsDealOption(Page(SOL_PYRAMID, 0x10, {}), 3));
  EXPECT_FALSE(IsDealOption(Page(SOL_PYRAMID, 0, {}), 3));
}

TEST(OptionsHelpTest, HelpKeysOfTheRows) {
  EXPECT_STREQ(GetOptionHelpKey(SOL_EAGLE, 1), "SID_SOLITAIRE_ROLLOVER29");
  EXPECT_STREQ(GetOptionHelpKey(SOL_KLONDIKE, 3), "SID_SOLITAIRE_ROLLOVER3_1");
  // A row without help of its own still yields a key, the shared SID_GENERIC_EMPTY, and not a null
  // pointer.
  EXPECT_STREQ(GetOptionHelpKey(SOL_BETSY, 0), "SID_GENERIC_EMPTY");
  EXPECT_STREQ(GetOptionHelpKey(SOL_ACESUP, 1), "SID_GENERIC_EMPTY");
  EXPECT_STREQ(GetOptionHelpKey(SOL_TRITOWERS, 5), "SID_SOLITAIRE_ROLLOVER30");
  EXPECT_STREQ(GetOptionHelpKey(SOL_TRITOWERS, 6), "SID_SOLITAIRE_ROLLOVER4_1");
}

TEST(TypeTablesTest, PilesStocksDecksAndOptions) {
  EXPECT_EQ(GetTypePileCount(SOL_KLONDIKE), 12);
  EXPECT_EQ(GetTypePileCount(SOL_TRITOWERS), 2);
  EXPECT_EQ(GetTypePileCount(SOL_COLORADO), 29);
  // A type number past the table counts as having no piles.
  EXPECT_EQ(GetTypePileCount(50), 0);
  // Yukon has a place for a stock in the table but no stock.
  int32_t x = 0, y = 0;
  GetTypeStockPosition(SOL_YUKON, &x, &y);
  EXPECT_EQ(x, 230);
  EXPECT_FALSE(HasStockType(SOL_YUKON));
  EXPECT_TRUE(HasStockType(SOL_KLONDIKE));
  EXPECT_EQ(GetTypeDeckSize(SOL_SPIDER), 52);
  EXPECT_EQ(GetTypeDeckSize(SOL_TWOPKSPIDER), 104);
  EXPECT_EQ(GetTypeDeckSize(SOL_EUCHRESOL), 24);
  // Indexed by type number, so a type inserted in the middle shifts all counts after it. The
  // failing type is printed with the mismatch.
  const int32_t counts[SOL_NUM_GAME_TYPES] = {1, 1, 1, 1, 0, 1, 3, 1, 3, 1, 2, 2, 3, 2, 0, 1, 2,
                                              1, 1, 2, 3, 4, 1, 2, 3, 1, 5, 2, 1, 1, 1, 1, 1, 1,
                                              1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (int32_t type = 0; type < SOL_NUM_GAME_TYPES; ++type)
    EXPECT_EQ(GetTypeOptionCount(type), counts[type]) << type;
  EXPECT_EQ(GetArcadeRoundSeconds(SOL_ZIP), 90);
  EXPECT_EQ(GetArcadeRoundSeconds(SOL_FUN), 45);
  EXPECT_EQ(GetArcadeBonusPerSecond(SOL_ZIP), 10);
  // A type that is not played against the clock earns nothing per second.
  EXPECT_EQ(GetArcadeBonusPerSecond(SOL_KLONDIKE), 0);
}

}  // namespace
