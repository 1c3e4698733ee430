/*
 * Plays Eliminator through the room and checks the deal, which drops are taken, the search for
 * remaining moves, the winning score, option changes and saving. The fixture picks the game type
 * before a test opens the room; the tests then lay out named cards or a stacked deck and read the
 * piles back through the shared solGame. Options stay in force within a test, so cases for the
 * plain rules run before those with options.
 */
#include "games/solitaire/games/eliminator.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/games/soleliminator.h"
#include "gexlib/gexview.h"
#include "tests/games/solitaire/games/classics_fixture.h"

namespace {

using soltest::Layout;

class EliminatorTest : public soltest::ClassicGameTest {
 protected:
  void SetUp() override {
    ClassicGameTest::SetUp();
    SelectType(SOL_ELIMINATOR);
  }
  // Both options are stored before OptionsChanged runs, so the game reacts once to the pair and
  // not to a half-changed state.
  void SetOptions(bool alternating, bool reserve) {
    SetOption(EL_OPTION_ALTERNATING, alternating);
    SetOption(EL_OPTION_RESERVE, reserve);
    solGame->OptionsChanged();
    Settle();
  }
};

TEST_F(EliminatorTest, TheDealGoesRoundTheFourColumnsUntilEachHoldsThirteenFaceUp) {
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(dynamic_cast<Eliminator*>(solGame), nullptr);
  StackedDeal();
  std::vector<std::vector<int32_t>> expected(EL_PILES);
  // The n-th card dealt is deck place 51 - n, so n = 5 puts card 46 in column 1, and column 0
  // holds 51, 47 and so on down to 3.
  for (int32_t n = 0; n < 52; ++n) expected[size_t(n % EL_COLUMNS)].push_back(51 - n);
  EXPECT_EQ(Table(), expected);
  for (int32_t column = 0; column < EL_COLUMNS; ++column)
    for (int32_t k = 0; k < EL_COLUMN_CARDS; ++k) {
      EXPECT_TRUE(Pile(column)->GetCard(k)->IsFaceUp()) << column;
      EXPECT_EQ(Pile(column)->GetCard(k)->GetY(), Pile(column)->baseY + 25 * k) << column;
    }
  EXPECT_FALSE(Pile(EL_RESERVE)->outline->IsVisible());
  EXPECT_EQ(solGame->stock, nullptr);
}

TEST_F(EliminatorTest, TopCardsGoOntoFoundationsOneRankUpOrDownRoundTheCorner) {
  ASSERT_NE(OpenRoom(), nullptr);
  const int32_t home = EL_FIRST_FOUNDATION;
  // Each row gives the cards laid out, the card dragged, the pile it is dropped on and the pile it
  // must end in; a refused drop names the pile it came from.
  ExpectDrops({
      {"any card starts a foundation", {{0, "5H"}}, "5H", home + 3, home + 3},
      {"one rank up", {{home, "4S"}, {0, "5H"}}, "5H", home, home},
      {"one rank down", {{home, "6S"}, {0, "5H"}}, "5H", home, home},
      {"an ace on a king", {{home, "KS"}, {0, "AH"}}, "AH", home, home},
      {"an ace on a two", {{home, "2S"}, {0, "AH"}}, "AH", home, home},
      {"a queen on a king", {{home, "KS"}, {0, "QH"}}, "QH", home, home},
      {"two ranks apart", {{home, "7S"}, {0, "5H"}}, "5H", home, 0},
      {"a card under the top one", {{0, "5H 9C"}}, "5H", home, 0},
      {"columns take no card", {{0, "5H"}, {1, "6S"}}, "6S", 0, 1},
      {"the reserve takes nothing without its option", {{0, "5H"}}, "5H", EL_RESERVE, 0},
      {"a foundation card never leaves", {{home, "5H"}, {0, "6S"}}, "5H", 0, home},
  });
  SetOptions(true, true);
  EXPECT_TRUE(Pile(EL_RESERVE)->outline->IsVisible());
  ExpectDrops({
      {"alternating: the five of hearts on the four of spades",
       {{home, "4S"}, {0, "5H"}},
       "5H",
       home,
       home},
      {"alternating: on the six of spades", {{home, "6S"}, {0, "5H"}}, "5H", home, home},
      {"alternating: not on the six of diamonds", {{home, "6D"}, {0, "5H"}}, "5H", home, 0},
      {"reserve: a column card parked", {{0, "5H"}}, "5H", EL_RESERVE, EL_RESERVE},
      {"reserve: one card at most", {{EL_RESERVE, "9C"}, {0, "5H"}}, "5H", EL_RESERVE, 0},
      {"reserve: its card goes home", {{EL_RESERVE, "5H"}}, "5H", home, home},
      {"reserve: its card goes to no column", {{EL_RESERVE, "5H"}, {0, "6S"}}, "5H", 0, EL_RESERVE},
  });
}

TEST_F(EliminatorTest, MovesLeftLooksAtEveryTopCardAndFoundationWithoutTouchingTheTable) {
  ASSERT_NE(OpenRoom(), nullptr);
  const int32_t home = EL_FIRST_FOUNDATION;
  // Eight foundations of twos and jacks; the columns show fives and nines.
  Layout stuck = {{0, "5H"}, {1, "5S"}, {2, "9D"}, {3, "9C"}};
  const char* const tops[] = {"2S", "2H", "2D", "2C", "JS", "JH", "JD", "JC"};
  for (int32_t f = 0; f < EL_FOUNDATIONS; ++f) stuck.emplace_back(home + f, tops[f]);
  // Copies the stuck table without the given pile and lays that pile out anew; an empty string
  // leaves it empty, as with(home + 7, "") does to free a foundation.
  auto with = [&stuck](int32_t pile, const char* cards) {
    Layout layout;
    for (const auto& entry : stuck)
      if (entry.first != pile) layout.push_back(entry);
    if (cards[0]) layout.emplace_back(pile, cards);
    return layout;
  };
  struct Case {
    const char* what;
    Layout layout;
    bool movesLeft;
  };
  // The reserve row counts although its option is off: a three of hearts lying there fits a two.
  // The foundation changed to an ace stays unplayable because it wants a king or a two and the
  // columns show fives and nines.
  const std::vector<Case> plain = {
      {"nothing plays", stuck, false},
      {"an empty foundation", with(home + 7, ""), true},
      {"a column's card one rank from a foundation", with(3, "10C"), true},
      {"an ace next to a two", with(3, "AC"), true},
      {"a king next to an ace", with(home, "AS"), false},
      {"a queen next to a jack", with(3, "QC"), true},
      {"the reserve's card", with(EL_RESERVE, "3H"), true},
  };
  // The stuck table now has a move, since a column card can be parked in the empty reserve; a
  // seven lying there takes that move away and fits no foundation itself.
  const std::vector<Case> options = {
      {"alternating: a ten of clubs by the jacks", with(3, "10C"), true},
      {"alternating: a red ten by the black jacks", with(3, "10H"), true},
      {"reserve: empty", stuck, true},
      {"reserve: full", with(EL_RESERVE, "7H"), false},
  };
  for (const auto* cases : {&plain, &options}) {
    if (cases == &options) SetOptions(true, true);
    for (const Case& c : *cases) {
      Lay(c.layout);
      // Codes and score are noted before the question and compared after it, so a search that
      // moved cards and failed to put them back would show.
      const auto table = Codes();
      const int32_t score = solGame->score;
      EXPECT_EQ(solGame->HasMovesLeft(), c.movesLeft) << c.what;
      EXPECT_FALSE(solGame->IsWon()) << c.what;
      EXPECT_EQ(Codes(), table) << c.what;
      EXPECT_EQ(solGame->score, score) << c.what;
    }
  }
  // With alternating colours a red card next to a red top card does not count.
  Lay({{0, "10D"},
       {EL_RESERVE, "7H"},
       {home, "JD"},
       {home + 1, "2S"},
       {home + 2, "2H"},
       {home + 3, "2D"},
       {home + 4, "2C"},
       {home + 5, "4S"},
       {home + 6, "4H"},
       {home + 7, "4D"}});
  // The ten of diamonds is one rank from the jack but both are red, the seven in the reserve fits
  // nothing and blocks parking, and empty columns take no card.
  EXPECT_FALSE(solGame->HasMovesLeft());
}

TEST_F(EliminatorTest, AWonGameScoresTenForEveryFoundationNeverUsed) {
  struct Case {
    const char* what;
    Layout foundations;
    int32_t score;
  };
  const int32_t home = EL_FIRST_FOUNDATION;
  // A card home counts one, and at the win an unused foundation counts ten: 52 + 4 * 10 = 92 with
  // four used, and plain 52 with all eight.
  const Case cases[] = {
      {"four foundations used",
       {{home, "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS"},
        {home + 1, "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC"},
        {home + 2, "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD"},
        {home + 3, "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH"}},
       92},
      {"every foundation used",
       {{home, "AS 2S 3S 4S 5S 6S"},
        {home + 1, "7S 8S 9S 10S JS QS KS"},
        {home + 2, "AC 2C 3C 4C 5C 6C"},
        {home + 3, "7C 8C 9C 10C JC QC KC"},
        {home + 4, "AD 2D 3D 4D 5D 6D"},
        {home + 5, "7D 8D 9D 10D JD QD KD"},
        {home + 6, "AH 2H 3H 4H 5H 6H"},
        {home + 7, "7H 8H 9H 10H JH QH"}},
       52},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    // The first case ends the game, so a fresh deal must start another before the next table is
    // laid.
    if (solGame->gameOver) StackedDeal();
    Layout layout = c.foundations;
    layout.emplace_back(0, "KH");
    Lay(layout);
    // The laid-out cards count as played home.
    solGame->score = 51;
    // The king goes on the queen of hearts, which tops home + 3 or home + 7 depending on the case,
    // and adds the last point to the 51.
    DragCardTo("KH", c.score == 52 ? home + 7 : home + 3);
    EXPECT_TRUE(solGame->IsWon()) << c.what;
    EXPECT_TRUE(solGame->gameOver) << c.what;
    EXPECT_EQ(solGame->GetScore(), c.score) << c.what;
  }
}

TEST_F(EliminatorTest, TheOptionsChangeTheRulesAtOnceOnlyBeforeTheFirstMove) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  const auto dealt = Codes();
  SetOptions(true, true);
  EXPECT_EQ(Codes(), dealt);
  EXPECT_EQ(Pile(EL_FIRST_FOUNDATION)->buildRule, BUILD_UP_OR_DOWN_OTHER_COLOR);
  EXPECT_EQ(Pile(EL_RESERVE)->emptyRule, EMPTY_ANY);
  // After a move the change waits for the next deal.
  RightClickCard("AS");
  ASSERT_FALSE(solGame->NothingToUndo());
  SetOptions(false, false);
  EXPECT_EQ(Pile(EL_FIRST_FOUNDATION + 1)->buildRule, BUILD_UP_OR_DOWN_OTHER_COLOR);
  EXPECT_TRUE(Pile(EL_RESERVE)->outline->IsVisible());
}

class EliminatorSaveTest : public soltest::ClassicSaveTest {
 protected:
  void SetUp() override {
    ClassicSaveTest::SetUp();
    SelectType(SOL_ELIMINATOR);
  }
};

TEST_F(EliminatorSaveTest, ATableComesBackWithItsFoundations) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // The columns end with the spades ace to four.
  RightClickCard("AS");
  RightClickCard("2S");
  RightClickCard("4S");
  ASSERT_EQ(Text(EL_FIRST_FOUNDATION), "AS 2S");
  ExpectRestoredAsSaved(EL_SAVE_BYTES, EL_COMMON_OFFSET);
  // Each row breaks one rule of the saved bytes: card numbers run from 0 to 51, a card may appear
  // once, 0xFF marks an empty slot and no card may follow it within a pile, and the length must
  // match.
  ExpectDamagedCopiesRefused({
      {"a slot naming card 52", [](auto& s) { s[0] = 52; }},
      {"a card in two slots", [](auto& s) { s[53 + 2] = s[0]; }},
      {"a card after an empty slot", [](auto& s) { s[53] = 0xFF; }},
      {"a card in play in no pile", [](auto& s) { s[53 + 52] = 0xFF; }},
      {"a next position off the table", [](auto& s) { s[472] = 0x7F, s[475] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

}  // namespace
