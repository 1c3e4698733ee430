/*
 * Plays Gaps in an opened room and checks its deal, clicks, undo, redeals, score and saved block,
 * and tests the two rule functions directly with plain rank and suit pairs. The aces stay in the
 * rows as cards drawn as gaps, so filling a gap swaps two cards and the places in a row can be
 * compared by index. Most room tests set the options first, lay the rows from text and then click
 * cards by name. The save tests compare a restored table and expect damaged blocks to be refused.
 */
#include "games/solitaire/games/gaps.h"

#include <gtest/gtest.h>

#include <vector>

#include "games/solitaire/model/games/solgaps.h"
#include "tests/games/solitaire/games/builders_fixture.h"

namespace {

using soltest::Layout;

class GapsTest : public soltest::BuilderGameTest<SOL_GAPS> {
 protected:
  static Gaps* Game() { return dynamic_cast<Gaps*>(solGame); }
  // Needs an open room: the options are stored first, and ReadOptions() then makes the running
  // game take them up.
  void UseOptions(bool playHigher, bool twoRedeals) {
    SetOption(GAPS_OPTION_PLAY_HIGHER, playHigher);
    SetOption(GAPS_OPTION_TWO_REDEALS, twoRedeals);
    solGame->ReadOptions();
  }
  void ClickCard(const char* text) {
    SolCard* card = FindCard(text);
    // The cards of a row lie 50 apart, so a point 20 in from the left edge hits this card and not
    // its right neighbour, which may overlap it.
    Click(card->GetX() + 20, card->GetY() + 40);
    Settle();
  }
  // Where a card lies: its row and its place in the row.
  static std::pair<int32_t, int32_t> Place(SolCard* card) {
    // A card in no pile gives {-1, -1}; the test of row keeps Pile() from being asked for a
    // negative number.
    const int32_t row = PileOf(card);
    return {row, row < 0 ? -1 : Pile(row)->IndexOf(card)};
  }
  void ClickReDeal() {
    Game()->GetReDealButton()->Click();
    Settle();
  }
};

TEST_F(GapsTest, TheDealStartsEveryRowWithATwoAndShowsTheAcesAsGaps) {
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(Game(), nullptr);
  StackedDeal();
  EXPECT_EQ(Sizes(), std::vector<int32_t>(GAPS_ROWS, GAPS_ROW_CARDS));
  EXPECT_EQ(FaceDownCounts(), std::vector<int32_t>(GAPS_ROWS, 0));
  int32_t gaps = 0;
  for (int32_t row = 0; row < GAPS_ROWS; ++row) {
    EXPECT_EQ(Pile(row)->GetCard(0)->GetRank(), 2) << row;
    for (int32_t k = 0; k < GAPS_ROW_CARDS; ++k) {
      SolCard* card = Pile(row)->GetCard(k);
      // Gaps keep their place in the row like other cards, so the spacing is even throughout: card
      // 0 lies at 20 and card 12 at 620.
      EXPECT_EQ(card->GetX(), 20 + 50 * k) << row << "/" << k;
      EXPECT_TRUE(card->IsVisible()) << row << "/" << k;
      if (card->GetRank() == 1) {
        ++gaps;
        EXPECT_EQ(card->GetView(), CARD_GAP_PICTURE) << row << "/" << k;
      } else {
        EXPECT_NE(card->GetView(), CARD_GAP_PICTURE) << row << "/" << k;
      }
    }
  }
  // One gap for each ace, so no other card carries the gap picture and no ace lacks it.
  EXPECT_EQ(gaps, 4);
  EXPECT_FALSE(solGame->IsReDealEnabled()) << "without the redeals option";
}

TEST(GapsRuleTest, AGapTakesTheCardAboveItsLeftNeighbourOrBelowItsRightOne) {
  struct Case {
    const char* what;
    GapsCard card;
    bool hasLeft, hasRight;
    GapsCard left, right;
    bool playHigher;
    bool fills;
  };
  // Cards are written {rank, suit}. Either neighbour is enough: 4 of suit 0 goes in after 3 of
  // suit 0, and 8 of suit 1 before 9 of suit 1 unless play-higher is on. After a king no rank
  // follows, so only the right neighbour counts. The two fits between ace and three by rank and is
  // still refused.
  const Case cases[] = {
      {"one above the left neighbour", {4, 0}, true, true, {3, 0}, {9, 1}, false, true},
      {"another suit", {4, 1}, true, true, {3, 0}, {9, 1}, false, false},
      {"one below the right neighbour", {8, 1}, true, true, {3, 0}, {9, 1}, false, true},
      {"not with play-higher", {8, 1}, true, true, {3, 0}, {9, 1}, true, false},
      {"after a king, by the right neighbour", {5, 2}, true, true, {13, 0}, {6, 2}, false, true},
      {"a two never moves", {2, 0}, true, true, {1, 0}, {3, 0}, false, false},
      {"at the row's end, by the left neighbour", {6, 3}, true, false, {5, 3}, {}, false, true},
  };
  // A missing neighbour is passed as null, which is how the rule learns that the gap lies at the
  // end of its row.
  for (const Case& c : cases)
    EXPECT_EQ(CanFillGapsGap(c.card, c.hasLeft ? &c.left : nullptr, c.hasRight ? &c.right : nullptr,
                             c.playHigher),
              c.fills)
        << c.what;
  struct RunCase {
    const char* what;
    std::vector<GapsCard> row;
    int32_t run;
  };
  // A run counts only from a two in the first place and stops at the first break in rank or suit.
  // A finished row therefore gives 12 and not 13, as the ace at its end does not count.
  const RunCase runs[] = {
      {"two to four", {{2, 0}, {3, 0}, {4, 0}, {9, 1}}, 3},
      {"broken by a suit", {{2, 0}, {3, 1}, {4, 0}}, 1},
      {"no two first", {{3, 0}, {4, 0}}, 0},
      {"two to king",
       {{2, 3},
        {3, 3},
        {4, 3},
        {5, 3},
        {6, 3},
        {7, 3},
        {8, 3},
        {9, 3},
        {10, 3},
        {11, 3},
        {12, 3},
        {13, 3},
        {1, 0}},
       12},
  };
  for (const RunCase& c : runs)
    EXPECT_EQ(GetGapsRowRun(c.row.data(), int32_t(c.row.size())), c.run) << c.what;
}

TEST_F(GapsTest, AClickChoosesACardAndAClickOnAGapItMayFillMovesItThere) {
  struct Case {
    const char* what;
    bool playHigher;
    std::vector<const char*> clicks;
    const char* card;
    std::pair<int32_t, int32_t> place;
    bool chosen;
  };
  const Layout rows = {
      {0, "2S 3S AS 9C"}, {1, "2C 4S AH 5D"}, {2, "2D 4D AD 5C"}, {3, "2H KH AC 6C"}};
  // 4S follows 3S into the gap of row 0. The gap in row 1 lies between 4S and 5D, so 4D enters by
  // its right neighbour and is refused under play-higher. In row 3 the gap stands after KH, and 5C
  // goes in before 6C. A refused card stays chosen, while a move or a second click on the card
  // lets it go.
  const Case cases[] = {
      {"one above the left neighbour", false, {"4S", "AS"}, "4S", {0, 2}, false},
      {"one below the right neighbour", false, {"4D", "AH"}, "4D", {1, 2}, false},
      {"not by the right neighbour with play-higher", true, {"4D", "AH"}, "4D", {2, 1}, true},
      {"a gap it may not fill", false, {"9C", "AS"}, "9C", {0, 3}, true},
      {"a two never moves", false, {"2C", "AS"}, "2C", {1, 0}, true},
      {"after a king, by the right neighbour", false, {"5C", "AC"}, "5C", {3, 2}, false},
      {"the chosen card let go", false, {"4S", "4S"}, "4S", {1, 1}, false},
      {"another card chosen instead", false, {"9C", "4S", "AS"}, "4S", {0, 2}, false},
      {"a gap with nothing chosen", false, {"AS"}, "AS", {0, 2}, false},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    // The redeals keep the game going whatever the table.
    UseOptions(false, true);
    // Lays the rows again for each case, as the moves of the case before have changed them.
    LayFresh(rows);
    UseOptions(c.playHigher, true);
    for (const char* click : c.clicks) ClickCard(click);
    // The place is checked as row and index, so a card that reached the right row at the wrong
    // spot also fails.
    EXPECT_EQ(Place(FindCard(c.card)), c.place) << c.what;
    EXPECT_EQ(solGame->selectedCards[0] == FindCard(c.card), c.chosen) << c.what;
  }
}

TEST_F(GapsTest, OneUndoPutsTheCardAndTheGapBack) {
  ASSERT_NE(OpenRoom(), nullptr);
  UseOptions(false, true);
  LayFresh({{0, "2S 3S AS 9C"}, {1, "2C 4S AH 5D"}});
  SolCard* four = FindCard("4S");
  SolCard* gap = FindCard("AS");
  // Read before the clicks, since the move changes the positions of both cards.
  const int32_t fourX = four->GetX(), fourY = four->GetY(), gapX = gap->GetX();
  ClickCard("4S");
  ClickCard("AS");
  ASSERT_EQ(Place(four), std::make_pair(0, 2));
  EXPECT_EQ(four->GetX(), gapX);
  EXPECT_EQ(gap->GetY(), fourY);
  // Two cards changed places, but this counts as one move, and the single Undo() below has to put
  // both back.
  EXPECT_EQ(solGame->deck->moveCounter, 1);
  solGame->Undo();
  Settle();
  EXPECT_EQ(Place(four), std::make_pair(1, 1));
  EXPECT_EQ(Place(gap), std::make_pair(0, 2));
  EXPECT_EQ(four->GetX(), fourX);
  EXPECT_EQ(four->GetY(), fourY);
  EXPECT_EQ(gap->GetX(), gapX);
  EXPECT_EQ(solGame->deck->moveCounter, 0);
}

TEST_F(GapsTest, ARedealKeepsTheRowsOrderedStartsAndDealsTheRestTwice) {
  ASSERT_NE(OpenRoom(), nullptr);
  UseOptions(false, true);
  StackedDeal();
  ASSERT_TRUE(solGame->IsReDealEnabled());
  LayFresh({{0, "2S 3S 4S 9C 5S"}, {1, "2C 4C"}, {2, "5D 2D"}, {3, "2H 3H"}});
  // These are the ordered starts: three cards in row 0, where 9C ends the run and 5S behind it is
  // not kept, 2C alone in row 1, nothing in row 2 because 5D comes first, and two in row 3. The
  // other 52 - 6 = 46 cards are dealt again.
  SolCard* kept[] = {FindCard("2S"), FindCard("3S"), FindCard("4S"),
                     FindCard("2C"), FindCard("2H"), FindCard("3H")};
  ClickReDeal();
  EXPECT_EQ(Sizes(), std::vector<int32_t>(GAPS_ROWS, GAPS_ROW_CARDS));
  EXPECT_EQ(Place(kept[0]), std::make_pair(0, 0));
  EXPECT_EQ(Place(kept[2]), std::make_pair(0, 2));
  EXPECT_EQ(Place(kept[3]), std::make_pair(1, 0));
  EXPECT_EQ(Place(kept[5]), std::make_pair(3, 1));
  for (int32_t row = 0; row < GAPS_ROWS; ++row)
    for (int32_t k = 0; k < GAPS_ROW_CARDS; ++k)
      EXPECT_EQ(Pile(row)->GetCard(k)->GetX(), 20 + 50 * k) << row << "/" << k;
  // The redeal can be undone although the move counter stands at 0, so the counter alone does not
  // tell whether there is something to undo.
  EXPECT_FALSE(solGame->NothingToUndo());
  EXPECT_EQ(solGame->deck->moveCounter, 0);
  EXPECT_TRUE(solGame->IsReDealEnabled());
  ClickReDeal();
  EXPECT_EQ(solGame->redealCount, 2);
  // Two redeals are the limit, so the second one switches the button off.
  EXPECT_FALSE(solGame->IsReDealEnabled());
}

TEST_F(GapsTest, ScoreWinAndMovesLeft) {
  ASSERT_NE(OpenRoom(), nullptr);
  UseOptions(false, false);
  const Layout won = {{0, "2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AS"},
                      {1, "2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AC"},
                      {2, "2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD AD"},
                      {3, "2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH AH"}};
  Lay(won);
  EXPECT_TRUE(solGame->IsWon());
  // The score is the sum of the rows' ordered starts: four finished rows of 12 give 48. In the
  // next table row 0 gives 3 and row 1 nothing, as its two is not in the first place.
  EXPECT_EQ(solGame->GetScore(), 48);
  Lay({{0, "2S 3S 4S 9C"}, {1, "5D 2C"}});
  EXPECT_FALSE(solGame->IsWon());
  EXPECT_EQ(solGame->GetScore(), 3);
  // In the first table 4S can follow 3S. In the second, nothing follows a king or a gap, and the
  // gap after 4S would need 5S, which is in neither row.
  ExpectMovesLeft({
      {"a gap one card fills", {{0, "2S 3S AS 9C"}, {1, "2C 4S"}}, true},
      {"gaps after kings and gaps", {{0, "2S KS AS AH"}, {1, "2C 4S AD AC"}}, false},
  });
  UseOptions(false, true);
  // The same table as the lost one above: with the option on, a redeal still to come is enough to
  // count as a move.
  ExpectMovesLeft({{"a redeal is left", {{0, "2S KS AS AH"}, {1, "2C 4S AD AC"}}, true}});
}

class GapsSaveTest : public soltest::BuilderSaveTest<SOL_GAPS> {};

TEST_F(GapsSaveTest, ATableComesBackWithItsGapsAndRedeals) {
  SetOption(GAPS_OPTION_TWO_REDEALS, true);
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // One redeal is made before saving, so that the count read back differs from that of a fresh
  // game.
  static_cast<Gaps*>(solGame)->GetReDealButton()->Click();
  Settle();
  ExpectRoundTrip();
  EXPECT_EQ(solGame->redealCount, 1);
  EXPECT_TRUE(solGame->IsReDealEnabled());
  for (int32_t row = 0; row < GAPS_ROWS; ++row)
    for (int32_t k = 0; k < GAPS_ROW_CARDS; ++k) {
      SolCard* card = Pile(row)->GetCard(k);
      // The comparison works both ways: after the restore every ace must be drawn as a gap again,
      // and no other card may be.
      EXPECT_EQ(card->GetView() == CARD_GAP_PICTURE, card->GetRank() == 1) << row << "/" << k;
    }
}

TEST_F(GapsSaveTest, ADamagedBlockIsRefusedWithTheSolitaireMessage) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // A row has 13 slots, so s[13] is the first of the second row and the copy puts one card in two
  // rows. Three redeals are one more than the game can reach, so such a block must be refused.
  ExpectDamagedCopiesRefused({
      {"a slot naming card 60", [](auto& s) { s[0] = 60; }},
      {"a card in two rows", [](auto& s) { s[13] = s[0]; }},
      {"three redeals", [](auto& s) { s[84] = 3; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

}  // namespace
