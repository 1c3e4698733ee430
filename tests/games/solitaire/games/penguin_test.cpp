/*
 * Runs Penguin in its room and checks deals, moves, the search for moves left, winning hands and
 * saved games. Most tests open the room, put cards on the table through LayOnBase and compare
 * where a card lands or what the game reports. The base rank ties them together: the game and its
 * foundations each hold it, and both copies must agree with the cards. For winning hands, a game
 * with a fixed seed is compared card by card with a second search run beside it. The saving test
 * wraps the same fixture and damages single bytes of a saved block.
 */
#include "games/solitaire/games/penguin.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/solitaire/model/games/penguinsearch.h"
#include "games/solitaire/model/games/solpenguin.h"
#include "tests/games/solitaire/games/cellgame_fixture.h"
#include "tests/games/solitaire/sol_save_fixture.h"

namespace {

using soltest::Layout;

// The game's search and the test's own search share this seed, so both go through the same tries
// and stop at the same deal.
constexpr uint64_t kSeed = 44;

class SeededPenguin : public Penguin {
 public:
  // The options are read from this game whenever the search asks, so the search must not ask after
  // the game is gone.
  SolitaireSearchState* CreateSearchState() override {
    return new PenguinSearchState(kSeed, [this] {
      return PenguinSearchOptions{fillingRestricted, fourthFirst};
    });
  }
};

class PenguinTest : public soltest::CellGameTest {
 protected:
  PenguinTest() : CellGameTest(SOL_PENGUIN, PENGUIN_PILES) {}
  // Gives null when the current game is not a Penguin, so a test opens the room before using it.
  Penguin* Game() { return dynamic_cast<Penguin*>(solGame); }
  // Lays the table out on a base rank of five: the first foundation starts with the five of clubs
  // unless the layout starts it, and every foundation takes a five when empty.
  void LayOnBase(Layout layout) {
    // The layout comes by value because the five of clubs may be added to it. The check looks just
    // for the first foundation, so a layout that starts another one still gets the card.
    constexpr int32_t baseRank = 5;
    bool started = false;
    for (const auto& pile : layout) started = started || pile.first == PENGUIN_FIRST_FOUNDATION;
    if (!started) layout.emplace_back(PENGUIN_FIRST_FOUNDATION, "5C");
    Lay(layout);
    // The game and the foundations keep the rank separately, so both are set; otherwise an empty
    // foundation would go by a different rank than the game.
    Game()->baseRank = baseRank;
    for (int32_t f = 0; f < PENGUIN_FOUNDATIONS; ++f)
      Pile(PENGUIN_FIRST_FOUNDATION + f)->emptyRank = baseRank;
  }
};

TEST_F(PenguinTest, ADealStartsThreeFoundationsOnItsBaseRankAndTheFourthCanLeadTheFirstColumn) {
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(Game(), nullptr);
  for (const bool fourthFirst : {false, true}) {
    ChangeOption(PENGUIN_OPTION_FOURTH_FIRST, fourthFirst);
    for (int32_t deal = 0; deal < 6; ++deal) {
      solGame->StartNewDeal();
      Settle();
      const int32_t base = Game()->baseRank;
      ASSERT_GE(base, 1);
      ASSERT_LE(base, 13);
      // Three cards on the foundations and seven columns of seven make the 52 cards, and the score
      // of 3 counts the cards already home.
      for (int32_t f = 0; f < 3; ++f) {
        ASSERT_EQ(Pile(PENGUIN_FIRST_FOUNDATION + f)->Size(), 1);
        EXPECT_EQ(Pile(PENGUIN_FIRST_FOUNDATION + f)->GetCard(0)->GetRank(), base);
      }
      EXPECT_EQ(Pile(PENGUIN_FIRST_FOUNDATION + 3)->Size(), 0);
      // The fourth foundation has no card yet but already knows its rank, so the last card of the
      // base rank can start it.
      EXPECT_EQ(Pile(PENGUIN_FIRST_FOUNDATION + 3)->emptyRank, base);
      for (int32_t i = 0; i < PENGUIN_COLUMNS; ++i) EXPECT_EQ(Pile(i)->Size(), 7);
      EXPECT_EQ(solGame->GetScore(), 3);
      if (fourthFirst) {
        EXPECT_EQ(Pile(0)->GetCard(0)->GetRank(), base);
      }
      // Same Deal lays the same table on the same base rank.
      const auto codes = Codes();
      solGame->sameDealRequested = true;
      solGame->StartNewDeal();
      Settle();
      EXPECT_EQ(Game()->baseRank, base);
      EXPECT_EQ(Codes(), codes);
    }
  }
}

// Play returns the pile where the card ends up, so a refused move shows as pile 0, where the card
// began. Columns are piles 0 to 6, cells 7 to 13 and foundations start at 14.
TEST_F(PenguinTest, ColumnsBuildDownInSuitRoundTheCornerAndRunsMoveWhole) {
  struct Case {
    const char* what;
    bool restricted;
    Layout layout;
    const char* card;
    int32_t to;  // -1: a right-click
    int32_t landsOn;
  };
  // The base rank is five, so a restricted empty column takes a four, the rank just below it, and
  // sends a six back. The right-click of 5D goes to the second foundation because 5C holds the
  // first.
  const Case cases[] = {
      {"one lower in suit", false, {{0, "9C 6D"}, {1, "7D"}}, "6D", 1, 1},
      {"a king on an ace", false, {{0, "9C KS"}, {1, "AS"}}, "KS", 1, 1},
      {"a whole run", false, {{0, "2C 9S 8S 7S"}, {1, "10S"}}, "9S", 1, 1},
      {"part of a run lifts nothing", false, {{0, "2C 9S 8S 7S"}, {1, "9H"}}, "8S", 2, 0},
      {"the top of a run alone into a cell", false, {{0, "9S 8S"}}, "8S", 8, 8},
      {"an empty column takes any card", false, {{0, "9C 6D"}}, "6D", 3, 3},
      {"restricted: it refuses a six", true, {{0, "9C 6D"}}, "6D", 3, 0},
      {"restricted: it takes a four", true, {{0, "9C 4D"}}, "4D", 3, 3},
      {"a right-click sends the base rank home",
       false,
       {{0, "9C 5D"}},
       "5D",
       -1,
       PENGUIN_FIRST_FOUNDATION + 1},
      {"then to the first empty cell",
       false,
       {{0, "9C 6D"}, {1, "QC"}, {2, "QD"}, {3, "QH"}, {4, "QS"}, {5, "JC"}, {6, "JD"}},
       "6D",
       -1,
       PENGUIN_FIRST_CELL},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    // A fresh deal: with nothing moved yet the option takes effect at once.
    solGame->StartNewDeal();
    Settle();
    ChangeOption(PENGUIN_OPTION_FILLING_RESTRICTED, c.restricted);
    LayOnBase(c.layout);
    EXPECT_EQ(Play(c.card, c.to), c.landsOn) << c.what;
  }
  // A foundation on the five of hearts runs to the king, then from the ace to the four.
  LayOnBase({{PENGUIN_FIRST_FOUNDATION, "5H 6H 7H 8H 9H 10H JH QH KH"}, {0, "2C AH"}});
  // Nine cards from 5H to KH lie there, so the ace comes next. The neighbouring empty foundation
  // wants a five and refuses the same ace.
  EXPECT_TRUE(Pile(PENGUIN_FIRST_FOUNDATION)->CanAccept(FindCard("AH")));
  EXPECT_FALSE(Pile(PENGUIN_FIRST_FOUNDATION + 1)->CanAccept(FindCard("AH")));
}

// Columns whose tops take nothing from each other, and seven cells whose cards fit nowhere.
const Layout kStuck = {{0, "2S"},  {1, "7C"},  {2, "9S"},  {3, "2H"},  {4, "7H"},
                       {5, "9H"},  {6, "2D"},  {7, "JS"},  {8, "KS"},  {9, "JH"},
                       {10, "KH"}, {11, "JD"}, {12, "KD"}, {13, "JC"}, {14, "5C"}};

// Only the piles named in the changes differ from the stuck table, so each case shows the one
// thing that opens a move or fails to.
Layout StuckBut(const Layout& changes) {
  return soltest::Changed(kStuck, changes);
}

TEST_F(PenguinTest, MovesLeftWalksTheRunsAndFollowsTheFillingRule) {
  struct Case {
    const char* what;
    bool restricted;
    Layout layout;
    bool movesLeft;
  };
  // The added cards meet ones already lying in kStuck: diamonds up to 10D call for JD in cell 11,
  // QS takes JS from cell 7, AS takes KS from cell 8, and the run from 8S fits on 9S in column 2.
  // The run from 8D would need 9D, which lies nowhere.
  const Case cases[] = {
      {"nothing plays", false, kStuck, false},
      {"an empty cell", false, StuckBut({{13, ""}}), true},
      {"an empty column", false, StuckBut({{6, ""}}), true},
      {"restricted: an empty column and no four", true, StuckBut({{6, ""}}), false},
      {"restricted: an empty column and a four on top", true, StuckBut({{6, ""}, {5, "9H 4D"}}),
       true},
      {"a cell card goes home", false, StuckBut({{15, "5D 6D 7D 8D 9D 10D"}}), true},
      {"a cell card goes on a column", false, StuckBut({{6, "QS"}}), true},
      {"a king from a cell on an ace", false, StuckBut({{6, "AS"}}), true},
      {"a column's whole run onto another", false, StuckBut({{6, "2D 8S 7S 6S"}}), true},
      {"a run whose base fits nowhere", false, StuckBut({{6, "3C 8D 7D 6D"}}), false},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    // No card is moved in this test, so the option takes effect without a new deal.
    ChangeOption(PENGUIN_OPTION_FILLING_RESTRICTED, c.restricted);
    LayOnBase(c.layout);
    EXPECT_EQ(solGame->HasMovesLeft(), c.movesLeft) << c.what;
  }
}

TEST_F(PenguinTest, AWinningHandDealsTheSearchsPositionOnItsBaseRank) {
  // The registered class is copied and only its maker replaced, so everything else about the type
  // stays as it was. This has to happen before the room opens and makes the game.
  SolGameClass seeded = *FindSolitaireGameClass(SOL_PENGUIN);
  seeded.make = []() -> Solitaire_Game* { return new SeededPenguin(); };
  RegisterSolitaireGameClass(SOL_PENGUIN, seeded);
  for (const bool fourthFirst : {false, true}) {
    SetOption(PENGUIN_OPTION_WINNING_HAND, true);
    SetOption(PENGUIN_OPTION_FOURTH_FIRST, fourthFirst);
    PenguinSearchState twin(kSeed, [fourthFirst] {
      return PenguinSearchOptions{false, fourthFirst};
    });
    // Tries deals until one is won, as the game does with the same seed. The limit keeps a search
    // that finds nothing from running forever.
    for (int32_t tries = 0; tries < 10000 && !twin.TryDeal(); ++tries) {
    }
    ASSERT_NE(OpenRoom(), nullptr);
    ASSERT_TRUE(IsIdle());
    EXPECT_EQ(Game()->baseRank, twin.FoundationBase()) << fourthFirst;
    for (int32_t i = 0; i < SEARCH_DECK_SIZE; ++i) {
      // The first 49 cards lie row by row: card 9 is column 2, row 1. Cards 49 to 51 start the
      // first three foundations.
      SolCard* card = i < 49 ? Pile(i % PENGUIN_COLUMNS)->GetCard(i / PENGUIN_COLUMNS)
                             : Pile(PENGUIN_FIRST_FOUNDATION + i - 49)->GetCard(0);
      ASSERT_NE(card, nullptr) << i;
      EXPECT_EQ(SearchCode(card), twin.Deal()[i]) << fourthFirst << " " << i;
    }
    // Same Deal of the searched deal lays it again on the same base rank.
    const auto codes = Codes();
    solGame->sameDealRequested = true;
    solGame->StartNewDeal();
    Settle();
    EXPECT_EQ(Codes(), codes) << fourthFirst;
    EXPECT_EQ(Game()->baseRank, twin.FoundationBase()) << fourthFirst;
    solShell->SwitchRoom(-1);
  }
}

class PenguinSaveTest : public soltest::SolSavingTest<PenguinTest> {};

TEST_F(PenguinSaveTest, ATableComesBackWithItsBaseRankAndDamagedCopiesAreRefused) {
  ASSERT_NE(OpenRoom(), nullptr);
  // A right-click moves any top card: it falls back to a cell.
  SolCard* top = Pile(6)->GetTopCard();
  RightClick(top->GetX() + 30, top->GetY() + 5);
  Settle();
  ASSERT_FALSE(solGame->NothingToUndo());
  const int32_t base = Game()->baseRank;
  const auto table = Table();
  const auto codes = Codes();
  const std::vector<uint8_t> saved = SaveRoom();
  ASSERT_EQ(saved.size(), size_t(PENGUIN_SAVE_BYTES));
  // The foundations' rank and the game's base rank are saved in separate bytes, which must agree
  // here.
  EXPECT_EQ(saved[332], base);
  EXPECT_EQ(saved[333], base);
  // Wiping the rank first proves that the restore brings it back, not that it was simply left in
  // place.
  Game()->baseRank = 0;
  roomSol->RestoreState(saved.data());
  Settle();
  EXPECT_EQ(Table(), table);
  EXPECT_EQ(Codes(), codes);
  EXPECT_EQ(Game()->baseRank, base);
  EXPECT_EQ(Pile(PENGUIN_FIRST_FOUNDATION + 3)->emptyRank, base);
  EXPECT_TRUE(IsIdle());
  // Column 0's slots begin at 52 and column 1's 18 bytes later, so copying byte 70 to 53 repeats a
  // card. Emptying byte 53 leaves a gap before the cards that follow. Setting 0x7F in both end
  // bytes of a position makes it huge in either byte order.
  ExpectDamagedCopiesRefused({
      {"a slot naming card 60", [](auto& s) { s[52] = 60; }},
      {"a card in two slots", [](auto& s) { s[53] = s[52 + 18]; }},
      {"a card after an empty slot", [](auto& s) { s[53] = 0xFF; }},
      {"a base rank of 14", [](auto& s) { s[333] = 14; }},
      {"an empty rank of 20", [](auto& s) { s[332] = 20; }},
      {"a next position off the table", [](auto& s) { s[188] = 0x7F, s[191] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

}  // namespace
