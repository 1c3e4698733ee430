/*
 * Checks Eight Off on its columns, reserves and foundations: the deal, single-card moves,
 * right-click targets, the moves-left test, options, the winning-hand search and saving. Exact
 * tables come from a stacked deal or a written layout, then a card is played and the pile it ends
 * on is compared. Options are changed in an open room to see when they take effect, or set before
 * the room opens where the deal depends on them. The winning-hand test registers a seeded class
 * first and runs an equal search beside the game.
 */
#include "games/solitaire/games/eight.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/solitaire/model/engine/solsavedata.h"
#include "games/solitaire/model/games/eightsearch.h"
#include "games/solitaire/model/games/soleight.h"
#include "tests/games/solitaire/games/cellgame_fixture.h"
#include "tests/games/solitaire/sol_save_fixture.h"

namespace {

using soltest::Layout;

constexpr uint64_t kSeed = 12;

// Eight Off with a seeded search, so that a test can play the same search beside it.
class SeededEight : public Eight {
 public:
  SolitaireSearchState* CreateSearchState() override {
    // Both rules are read from the game when the search calls this function, so a search made
    // before an option change still sees the current values. The captured `this` must stay alive
    // as long as the search uses it.
    return new EightSearchState(kSeed, [this] {
      return EightSearchOptions{onlyKings, fourToReserves};
    });
  }
};

class EightTest : public soltest::CellGameTest {
 protected:
  EightTest() : CellGameTest(SOL_EIGHT, EIGHT_PILES) {}
  Eight* Game() { return dynamic_cast<Eight*>(solGame); }
};

TEST_F(EightTest, TheDealGoesRoundTheColumnsAndWithTheOptionEndsInTheFirstFourReserves) {
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(Game(), nullptr);
  for (const bool toReserves : {false, true}) {
    ChangeOption(EIGHT_OPTION_FOUR_TO_RESERVES, toReserves);
    StackedDeal();
    // The n-th card dealt is deck place 51 - n.
    std::vector<std::vector<int32_t>> expected(EIGHT_PILES);
    for (int32_t n = 0; n < 52; ++n) {
      // 52 cards over eight columns give seven cards to the first four and six to the others. With
      // the option, cards 48 to 51 go to the first four reserves instead: card 48, deck place 3,
      // lands in the first one, and each column keeps six.
      const bool reserve = toReserves && n >= 48;
      expected[size_t(reserve ? EIGHT_FIRST_CELL + n - 48 : n % EIGHT_COLUMNS)].push_back(51 - n);
    }
    EXPECT_EQ(Table(), expected) << toReserves;
    for (int32_t p = 0; p < EIGHT_PILES; ++p)
      for (int32_t k = 0; k < Pile(p)->Size(); ++k)
        EXPECT_TRUE(Pile(p)->GetCard(k)->IsFaceUp()) << p << "/" << k;
  }
  // The whole deck is dealt to the table, so the game has no stock pile at all.
  EXPECT_EQ(solGame->stock, nullptr);
}

// Columns whose tops take nothing from each other, and eight reserves whose cards fit nowhere.
const Layout kStuck = {{0, "2S"},
                       {1, "4S"},
                       {2, "6S"},
                       {3, "8S"},
                       {4, "2H"},
                       {5, "4H"},
                       {6, "6H"},
                       {7, "8H"},
                       {EIGHT_FIRST_CELL, "10S"},
                       {EIGHT_FIRST_CELL + 1, "QS"},
                       {EIGHT_FIRST_CELL + 2, "10H"},
                       {EIGHT_FIRST_CELL + 3, "QH"},
                       {EIGHT_FIRST_CELL + 4, "10D"},
                       {EIGHT_FIRST_CELL + 5, "QD"},
                       {EIGHT_FIRST_CELL + 6, "10C"},
                       {EIGHT_FIRST_CELL + 7, "QC"}};

Layout StuckBut(const Layout& changes) {
  // Piles named in `changes` replace those of kStuck, and an empty string clears one, so each case
  // states just its difference from a table without moves.
  return soltest::Changed(kStuck, changes);
}

TEST_F(EightTest, CardsMoveOneAtATimeDownInSuitAndEmptyColumnsFollowTheKingsOption) {
  struct Case {
    const char* what;
    bool onlyKings;
    Layout layout;
    const char* card;
    int32_t to;  // -1: a right-click
    int32_t landsOn;
  };
  const Layout twoColumns = {{0, "5S 6D"}, {1, "7D"}, {2, "9C"}};
  // landsOn is the pile that holds the card afterwards, with 0 for a refused move, as the cards
  // start in column 0 unless a case says otherwise. The right-click cases give the order of
  // targets: foundation, fitting column, empty column, empty reserve. In the last of them every
  // column is occupied and 10D lies in a reserve, so 9D has just the one free reserve left.
  const Case cases[] = {
      {"one lower in suit", false, twoColumns, "6D", 1, 1},
      {"one lower in another suit", false, {{0, "5S 6H"}, {1, "7D"}}, "6H", 1, 0},
      {"a card below the top lifts nothing", false, twoColumns, "5S", 3, 0},
      {"an empty column takes a queen", false, twoColumns, "6D", 3, 3},
      {"with kings only it refuses a queen", true, {{0, "5S QH"}}, "QH", 3, 0},
      {"and takes a king", true, {{0, "5S KH"}}, "KH", 3, 3},
      {"a reserve takes any card", false, twoColumns, "6D", EIGHT_FIRST_CELL + 5,
       EIGHT_FIRST_CELL + 5},
      {"a full reserve refuses",
       false,
       {{0, "5S 6D"}, {EIGHT_FIRST_CELL, "9H"}},
       "6D",
       EIGHT_FIRST_CELL,
       0},
      {"a right-click sends an ace home", false, {{0, "5S AH"}}, "AH", -1, EIGHT_FIRST_FOUNDATION},
      {"then onto a column", false, twoColumns, "6D", -1, 1},
      {"then to the first empty column", false, {{0, "5S 6H"}, {1, "9C"}}, "6H", -1, 2},
      {"then to the first empty reserve", true,
       StuckBut({{EIGHT_FIRST_CELL + 2, ""}, {7, "8H 9D"}}), "9D", -1, EIGHT_FIRST_CELL + 2},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    // A fresh deal: with nothing moved yet the option takes effect at once.
    StackedDeal();
    ChangeOption(EIGHT_OPTION_ONLY_KINGS, c.onlyKings);
    Lay(c.layout);
    EXPECT_EQ(Play(c.card, c.to), c.landsOn) << c.what;
  }
  // A column holds at most 11 cards.
  Lay({{0, "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S"}, {1, "2S"}});
  EXPECT_FALSE(Pile(0)->CanAccept(FindCard("2S")));
}

TEST_F(EightTest, MovesLeftLooksAtTheReservesTheFoundationsAndEveryPairOfColumns) {
  struct Case {
    const char* what;
    bool onlyKings;
    Layout layout;
    bool movesLeft;
  };
  // kStuck works because its ranks are all even, with neither ace nor king: no card is one below
  // another of its suit, and no foundation can start. Each further case opens one way out, such as
  // JS for the reserve's 10S, or clubs up to nine for 10C. The kings-only case shows that an empty
  // column alone is no move unless a king can use it.
  const Case cases[] = {
      {"nothing plays", false, kStuck, false},
      {"an empty reserve", false, StuckBut({{EIGHT_FIRST_CELL + 3, ""}}), true},
      {"an empty column", false, StuckBut({{7, ""}}), true},
      {"an empty column with kings only and no king", true, StuckBut({{7, ""}}), false},
      {"an empty column with kings only and a king on top", true, StuckBut({{7, ""}, {6, "6H KD"}}),
       true},
      {"a reserve card goes home", false,
       StuckBut({{EIGHT_FIRST_FOUNDATION, "AC 2C 3C 4C 5C 6C 7C 8C 9C"}}), true},
      {"a reserve card goes on a column", false, StuckBut({{7, "JS"}}), true},
      {"a column card goes home", false, StuckBut({{7, "AH"}}), true},
      {"a column card goes on another column", false, StuckBut({{7, "3S"}}), true},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    ChangeOption(EIGHT_OPTION_ONLY_KINGS, c.onlyKings);
    Lay(c.layout);
    EXPECT_EQ(solGame->HasMovesLeft(), c.movesLeft) << c.what;
  }
  Lay(kStuck);
  // Running out of moves ends the game without counting it as a win.
  solGame->AfterMove();
  Settle();
  EXPECT_TRUE(solGame->gameOver);
  EXPECT_FALSE(solGame->IsWon());
}

TEST_F(EightTest, BeforeTheFirstMoveKingsOnlyChangesTheRuleAndTheOtherOptionsDealAnew) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  const auto stacked = Codes();
  ChangeOption(EIGHT_OPTION_ONLY_KINGS, true);
  // The kings rule affects later moves and not the deal, so the cards must stay where they are
  // while the columns' empty rule changes at once.
  EXPECT_EQ(Codes(), stacked);
  EXPECT_EQ(Pile(0)->emptyRule, EMPTY_KING);
  ChangeOption(EIGHT_OPTION_ONLY_KINGS, false);
  EXPECT_EQ(Pile(7)->emptyRule, EMPTY_ANY);
  ChangeOption(EIGHT_OPTION_FOUR_TO_RESERVES, true);
  // Six cards in column 0, not seven, show that the table was dealt again with the last four cards
  // in the reserves.
  EXPECT_EQ(Pile(0)->Size(), 6);
  EXPECT_EQ(Pile(EIGHT_FIRST_CELL + 3)->Size(), 1);
  // After a move every change waits for the next deal.
  StackedDeal();
  // With four cards in the reserves, the last card dealt, AS, lies in the fourth one. Sending it
  // home gives the undo list an entry, which is what makes the later options wait.
  RightClickCard("AS");
  ASSERT_FALSE(solGame->NothingToUndo());
  const auto moved = Codes();
  ChangeOption(EIGHT_OPTION_FOUR_TO_RESERVES, false);
  ChangeOption(EIGHT_OPTION_ONLY_KINGS, true);
  EXPECT_EQ(Codes(), moved);
  // The rule was set back to any card before this deal, and turning kings-only on after a move
  // must not alter it.
  EXPECT_EQ(Pile(0)->emptyRule, EMPTY_ANY);
}

TEST_F(EightTest, AWinningHandDealsThePositionTheSearchWon) {
  SolGameClass seeded = *FindSolitaireGameClass(SOL_EIGHT);
  seeded.make = []() -> Solitaire_Game* { return new SeededEight(); };
  // This has to come before OpenRoom, since the room makes its game from the registered class.
  RegisterSolitaireGameClass(SOL_EIGHT, seeded);
  for (const bool toReserves : {false, true}) {
    SetOption(EIGHT_OPTION_WINNING_HAND, true);
    SetOption(EIGHT_OPTION_FOUR_TO_RESERVES, toReserves);
    // A new twin with the same seed is made for each setting, matching the new search of each
    // opened room. It must be given the same options, as they decide what the search deals and how
    // it plays.
    EightSearchState twin(kSeed, [toReserves] { return EightSearchOptions{false, toReserves}; });
    for (int32_t tries = 0; tries < 10000 && !twin.TryDeal(); ++tries) {
    }
    ASSERT_NE(OpenRoom(), nullptr);
    ASSERT_TRUE(IsIdle());
    EXPECT_EQ(solGame->GetSearchDifficulty(), 0);
    const SearchCard* won = twin.Deal();
    for (int32_t i = 0; i < SEARCH_DECK_SIZE; ++i) {
      const bool reserve = toReserves && i >= 48;
      // Card i lies in column i % 8 at depth i / 8, so card 13 is the second card of column 5.
      // With the reserves in use, cards 48 to 51 are looked up there.
      SolCard* card = reserve ? Pile(EIGHT_FIRST_CELL + i - 48)->GetCard(0)
                              : Pile(i % EIGHT_COLUMNS)->GetCard(i / EIGHT_COLUMNS);
      ASSERT_NE(card, nullptr) << i;
      EXPECT_EQ(SearchCode(card), won[i]) << toReserves << " " << i;
    }
    // The room is left so that the next setting begins with a new game and a new search.
    solShell->SwitchRoom(-1);
  }
}

class EightSaveTest : public soltest::SolSavingTest<EightTest> {};

TEST_F(EightSaveTest, ATableComesBackAsItWasSavedAndDamagedCopiesAreRefused) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // The stacked deal leaves the spades ace to eight on top: the ace goes home, the two after it,
  // and the eight to a reserve.
  RightClickCard("AS");
  RightClickCard("2S");
  // After the two aces-up moves, 8S still tops column 4 and goes to reserve 6, not the first one,
  // so the save has to keep which reserve a card is in.
  DragCardTo("8S", EIGHT_FIRST_CELL + 6);
  ASSERT_EQ(Pile(EIGHT_FIRST_FOUNDATION)->Size(), 2);
  ASSERT_EQ(Pile(EIGHT_FIRST_CELL + 6)->Size(), 1);
  const auto table = Table();
  const auto codes = Codes();
  const auto places = Places();
  const std::vector<uint8_t> saved = SaveRoom();
  ASSERT_EQ(saved.size(), size_t(EIGHT_SAVE_BYTES));
  roomSol->RestoreState(saved.data());
  Settle();
  EXPECT_EQ(Table(), table);
  EXPECT_EQ(Codes(), codes);
  EXPECT_EQ(Places(), places);
  // Restoring must not count as moving: the counter is back at zero and the game is ready for
  // input.
  EXPECT_EQ(solGame->deck->moveCounter, 0);
  EXPECT_TRUE(IsIdle());
  // Columns take 11 slots each, so bytes 0, 11 and 22 are the bottom cards of the first three. The
  // eight reserves start at 8 * 11 = 88 and the foundations, 13 slots each, at 96. 0xFF marks an
  // empty slot; in slot 1 it leaves a gap, because column 0 has cards above it.
  ExpectDamagedCopiesRefused({
      {"a slot naming card 60", [](auto& s) { s[0] = 60; }},
      {"a card in two slots", [](auto& s) { s[1] = s[11]; }},
      {"a card after an empty slot", [](auto& s) { s[1] = 0xFF; }},
      {"a second card in a reserve", [](auto& s) { s[88 + 6] = s[12]; }},
      {"a foundation card taken from nowhere", [](auto& s) { s[96 + 13] = s[22]; }},
      {"a next position off the table", [](auto& s) { s[148] = 0x7F, s[151] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

}  // namespace
