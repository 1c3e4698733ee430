/*
 * Checks the Flower game: six beds that build down in any suit, and a bouquet whose cards can each
 * be played, not just the last. Tests lay out named cards or a stacked deck, move them through the
 * room and read back piles and screen positions from the shared solGame. Positions matter because
 * a card taken out of the bouquet leaves a gap, and undo must return it there even after a save
 * and restore.
 */
#include "games/solitaire/games/flower.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/solitaire/model/games/solflower.h"
#include "tests/games/solitaire/games/builders_fixture.h"

namespace {

using soltest::Layout;

constexpr int32_t kHome = FLOWER_FIRST_FOUNDATION;
constexpr int32_t kBouquet = FLOWER_BOUQUET;

class FlowerTest : public soltest::BuilderGameTest<SOL_FLOWER> {
 protected:
  static Flower* Game() { return dynamic_cast<Flower*>(solGame); }
};

TEST_F(FlowerTest, TheDealFillsTheBedsInTurnAndLaysTheRestInTheBouquet) {
  struct Case {
    bool sixteen;
    int32_t bedCards;
    int32_t bouquetCards;
  };
  // Six beds of 5 take 30 cards and leave 22 for the bouquet; with the sixteen option six beds of
  // 6 take 36 and leave 16.
  const Case cases[] = {{false, 5, 22}, {true, 6, 16}};
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(Game(), nullptr);
  for (const Case& c : cases) {
    // Set before dealing, since the option decides how many cards each bed gets.
    SetOption(FLOWER_OPTION_SIXTEEN, c.sixteen);
    StackedDeal();
    // Round by round over the beds, then the bouquet: the n-th card dealt is deck place 51 - n.
    std::vector<std::vector<int32_t>> expected(size_t{FLOWER_PILES});
    int32_t dealt = 0;
    for (; dealt < FLOWER_BEDS * c.bedCards; ++dealt)
      expected[size_t(dealt % FLOWER_BEDS)].push_back(51 - dealt);
    // Carries on from the count the beds reached: with 30 dealt, the bouquet starts at deck place
    // 21 and ends at 0.
    for (; dealt < 52; ++dealt) expected[kBouquet].push_back(51 - dealt);
    EXPECT_EQ(Table(), expected) << c.sixteen;
    EXPECT_EQ(Pile(kBouquet)->Size(), c.bouquetCards) << c.sixteen;
    EXPECT_EQ(FaceDownCounts(), std::vector<int32_t>(FLOWER_PILES, 0)) << c.sixteen;
  }
}

TEST_F(FlowerTest, BedsBuildDownInAnySuitAndEveryBouquetCardPlays) {
  ASSERT_NE(OpenRoom(), nullptr);
  // The last two entries of a row are where the card is dropped and where it must end up, so a
  // refused drop names its own pile. Buried bed cards stay put, while a bouquet card plays from
  // the middle of its row.
  ExpectMoves({
      {"a bed takes one rank lower in any suit", {{0, "9H"}, {1, "5C 8S"}}, "8S", 0, 0},
      {"a bed refuses two ranks lower", {{0, "9H"}, {1, "5C 7S"}}, "7S", 0, 1},
      {"a king goes on an ace", {{0, "AH"}, {1, "5C KS"}}, "KS", 0, 0},
      {"only a bed's top card moves", {{0, "9H"}, {1, "8S 5C"}}, "8S", 0, 1},
      {"an empty bed takes any card", {{1, "5C QS"}}, "QS", 0, 0},
      {"a middle bouquet card goes home", {{kBouquet, "5C AH 9D"}}, "AH", kHome, kHome},
      {"a middle bouquet card goes on a bed", {{0, "10C"}, {kBouquet, "5C 9D 2S"}}, "9D", 0, 0},
      {"an empty bed takes a bouquet card", {{kBouquet, "5C 9D 2S"}}, "9D", 0, 0},
      {"the bouquet takes nothing back", {{0, "5C 9D"}, {kBouquet, "2S"}}, "9D", kBouquet, 0},
      {"a foundation refuses another suit", {{kHome, "AH"}, {0, "5C 2S"}}, "2S", kHome, 0},
      {"a right-click sends a bouquet card home",
       {{kBouquet, "5C AH 9D"}},
       "AH",
       soltest::kRightClick,
       kHome},
  });
}

TEST_F(FlowerTest, ABouquetCardTakenBackReturnsToItsOwnPlace) {
  ASSERT_NE(OpenRoom(), nullptr);
  // The ace keeps a move open after the nine's.
  LayFresh({{0, "10C"}, {1, "AH"}, {kBouquet, "5C 9D 2S"}});
  SolCard* nine = FindCard("9D");
  const int32_t x = nine->GetX(), y = nine->GetY();
  const int32_t leftX = FindCard("5C")->GetX(), rightX = FindCard("2S")->GetX();
  DragCardTo("9D", 0);
  ASSERT_EQ(PileOf(nine), 0);
  EXPECT_EQ(FindCard("5C")->GetX(), leftX);
  EXPECT_EQ(FindCard("2S")->GetX(), rightX);
  solGame->Undo();
  Settle();
  EXPECT_EQ(PileOf(nine), kBouquet);
  EXPECT_EQ(nine->GetX(), x);
  EXPECT_EQ(nine->GetY(), y);
}

// Beds whose tops fit neither each other nor a foundation, and a bouquet card that fits nothing.
const Layout kStuck = {{0, "9H"}, {1, "5S"}, {2, "JD"},       {3, "2C"},
                       {4, "7S"}, {5, "KD"}, {kBouquet, "3H"}};

// Swaps the named piles of the stuck table for others; an empty string clears a pile, as {5, ""}
// does to free a bed.
Layout StuckBut(const Layout& changes) {
  return soltest::LayoutBut(kStuck, changes);
}

TEST_F(FlowerTest, MovesLeftLooksAtTheBedsTopsAndEveryBouquetCard) {
  ASSERT_NE(OpenRoom(), nullptr);
  // An empty bed counts as a move when a bed of two can put its top card there, but not for a
  // bed's only card, which would merely swap one empty bed for another. A bouquet card can use it
  // too.
  ExpectMovesLeft({
      {"nothing plays", kStuck, false},
      {"a bed's ace goes home", StuckBut({{3, "AC"}}), true},
      {"a bed's card goes on its foundation", StuckBut({{kHome, "AC"}}), true},
      {"a bed's card goes on another bed", StuckBut({{3, "10S"}}), true},
      {"a king goes on an ace", StuckBut({{3, "AS"}, {kHome, "AD"}}), true},
      {"a bed of two and an empty bed", StuckBut({{5, ""}, {3, "2C 9C"}}), true},
      {"a bed's only card and an empty bed", StuckBut({{5, ""}, {kBouquet, ""}}), false},
      {"a middle bouquet card goes home", StuckBut({{kBouquet, "3H AD 4D"}}), true},
      {"a bouquet card goes on a bed", StuckBut({{kBouquet, "3H 6C 4D"}}), true},
      {"a bouquet card and an empty bed", StuckBut({{5, ""}}), true},
  });
}

TEST_F(FlowerTest, AllCardsHomeWinsAndTheSixteenOptionDealsAnewOnlyBeforeTheFirstMove) {
  ASSERT_NE(OpenRoom(), nullptr);
  Lay({{kHome, "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS"},
       {kHome + 1, "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC"},
       {kHome + 2, "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD"},
       {kHome + 3, "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH"}});
  EXPECT_TRUE(solGame->IsWon());
  // The stacked deal replaces the won table with one on which no move has been made, so the option
  // change deals again at once.
  StackedDeal();
  SetOption(FLOWER_OPTION_SIXTEEN, true);
  solGame->OptionsChanged();
  Settle();
  EXPECT_EQ(Pile(kBouquet)->Size(), 16);
  // After a move the change waits for the next deal.
  LayFresh({{0, "10C"}, {1, "AH"}, {kBouquet, "5C 9D 2S"}});
  DragCardTo("9D", 0);
  ASSERT_FALSE(solGame->NothingToUndo());
  SetOption(FLOWER_OPTION_SIXTEEN, false);
  solGame->OptionsChanged();
  Settle();
  // A fresh deal without the option would show 22 cards here; two means the table with the moved
  // nine was left alone.
  EXPECT_EQ(Pile(kBouquet)->Size(), 2);
}

class FlowerSaveTest : public soltest::BuilderSaveTest<SOL_FLOWER> {};

TEST_F(FlowerSaveTest, ATableComesBackWithTheBouquetCardsInTheirPlaces) {
  ASSERT_NE(OpenRoom(), nullptr);
  // A card from the middle of the bouquet leaves a gap in the row.
  LayFresh({{0, "10C"}, {1, "AH"}, {kBouquet, "5C 9D 2S"}});
  DragCardTo("9D", 0);
  ASSERT_EQ(PileOf(FindCard("9D")), 0);
  ExpectRoundTrip();
  // After the restore a bouquet card taken back still returns to the place it lay in, past the
  // gap the nine left.
  SolCard* two = FindCard("2S");
  const int32_t x = two->GetX(), y = two->GetY();
  DragCardTo("2S", 2);
  ASSERT_EQ(PileOf(two), 2);
  solGame->Undo();
  Settle();
  EXPECT_EQ(PileOf(two), kBouquet);
  EXPECT_EQ(two->GetX(), x);
  EXPECT_EQ(two->GetY(), y);
}

TEST_F(FlowerSaveTest, ADamagedBlockIsRefusedWithTheSolitaireMessage) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // An empty slot before a bouquet card is refused, so the gap a played card leaves on screen
  // cannot be saved as an empty slot.
  ExpectDamagedCopiesRefused({
      {"a bed slot naming card 60", [](auto& s) { s[0] = 60; }},
      {"a bouquet card also in a bed", [](auto& s) { s[84 + 3] = s[0]; }},
      {"a bouquet card after an empty slot", [](auto& s) { s[84 + 1] = 0xFF; }},
      {"a next position off the table", [](auto& s) { s[160] = 0x7F, s[163] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

}  // namespace
