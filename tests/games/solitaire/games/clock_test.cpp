#include "games/solitaire/games/clock.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "games/solitaire/engine/soldisplays.h"
#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/engine/solsavedata.h"
#include "games/solitaire/model/games/clocksearch.h"
#include "games/solitaire/model/games/solclock.h"
#include "gexlib/gexview.h"
#include "tests/games/solitaire/games/variant_table_fixture.h"
#include "tests/games/solitaire/sol_save_fixture.h"

namespace {

using Layout = std::vector<std::pair<int32_t, const char*>>;

class ClockTest : public soltest::VariantTableTest {
 protected:
  void SetUp() override {
    VariantTableTest::SetUp();
    AddPicture(CLOCK_FACE_PICTURE, cardtest::SolidCels(1, 528, 508));
    SelectType(SOL_CLOCK);
  }

  void DragCardTo(SolCard* card, int32_t pile) {
    SolHand* to = Pile(pile);
    Drag(card->GetX() + 30, card->GetY() + 10, to->homeX + 30, to->homeY + 40);
    Settle();
  }
  // The table after a move, as the room looks at it.
  void LookAtTable() {
    solGame->AfterMove();
    Settle();
  }
};

TEST_F(ClockTest, TheDealLaysFourFaceDownCardsOnEachHourAndOneFaceUpInTheCentre) {
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(dynamic_cast<Clock*>(solGame), nullptr);
  StackedDeal();
  // The n-th card dealt is deck place 51 - n: hours 0 to 11 round by round, then the centre.
  std::vector<std::vector<int32_t>> expected(CLOCK_PILES);
  for (int32_t n = 0; n < 48; ++n) expected[size_t(n % CLOCK_HOURS)].push_back(51 - n);
  expected[CLOCK_CENTRE].push_back(3);
  EXPECT_EQ(Table(), expected);
  for (int32_t hour = 0; hour < CLOCK_HOURS; ++hour)
    for (int32_t k = 0; k < 4; ++k) EXPECT_FALSE(Pile(hour)->GetCard(k)->IsFaceUp()) << hour;
  EXPECT_TRUE(Pile(CLOCK_CENTRE)->GetTopCard()->IsFaceUp());
  ASSERT_NE(solGame->stock, nullptr);
  EXPECT_EQ(solGame->stock->GetCount(), CLOCK_STOCK_SIZE);
  // Nothing is ever taken back, and the face lies behind the hours.
  EXPECT_FALSE(solGame->undoButton && solGame->undoButton->IsVisible());
  gexView* face = static_cast<Clock*>(solGame)->GetClockFace();
  ASSERT_NE(face, nullptr);
  EXPECT_TRUE(face->IsVisible());
  EXPECT_LT(face->GetPriority(), Pile(0)->GetTopCard()->GetPriority());
  EXPECT_EQ(solGame->GetSearchDifficulty(), 0);
}

TEST_F(ClockTest, ACardGoesUnderTheHourOfItsRankAndTurnsThatHoursNextCard) {
  ASSERT_NE(OpenRoom(), nullptr);
  Lay({{2, "-9C -5D"}, {CLOCK_CENTRE, "3S"}});
  SolCard* three = FindCard("3S");
  DragCardTo(three, 2);
  EXPECT_FALSE(three->IsInPlay());
  EXPECT_EQ(Pile(2)->Size(), 2);
  EXPECT_EQ(Pile(CLOCK_CENTRE)->Size(), 0);
  EXPECT_EQ(solGame->score, 1);
  EXPECT_TRUE(FindCard("5D")->IsFaceUp());
  // The five goes to the fifth hour by a right click; the three's hour turns nothing down.
  Lay({{2, "-9C 5D"}, {4, "-QS -7H"}});
  RightClickCard(FindCard("5D"));
  EXPECT_FALSE(FindCard("5D")->IsInPlay());
  EXPECT_TRUE(FindCard("7H")->IsFaceUp());
  EXPECT_FALSE(FindCard("9C")->IsFaceUp());
  // A card turned up on its own hour goes under that same hour when clicked.
  Lay({{6, "-JD 7H"}});
  RightClickCard(FindCard("7H"));
  EXPECT_FALSE(FindCard("7H")->IsInPlay());
  EXPECT_TRUE(FindCard("JD")->IsFaceUp());
}

TEST_F(ClockTest, DropsFollowTheRanksAlone) {
  struct Case {
    const char* what;
    Layout layout;
    const char* card;
    int32_t to;
    bool taken;
  };
  const Case cases[] = {
      {"a card on another rank's hour", {{CLOCK_CENTRE, "4S"}}, "4S", 2, false},
      {"a king on an hour", {{CLOCK_CENTRE, "KS"}}, "KS", 11, false},
      {"a queen on the kings", {{CLOCK_CENTRE, "QS"}}, "QS", CLOCK_KINGS, false},
      {"anything on the centre", {{0, "-2D AH"}, {CLOCK_CENTRE, "5C"}}, "AH", CLOCK_CENTRE, false},
      {"a king on the kings", {{CLOCK_CENTRE, "KS"}}, "KS", CLOCK_KINGS, true},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    Lay(c.layout);
    SolCard* card = FindCard(c.card);
    EXPECT_EQ(Pile(c.to)->CanAccept(card), c.taken) << c.what;
  }
  // Nothing leaves the kings.
  Lay({{CLOCK_KINGS, "KS"}, {CLOCK_CENTRE, "5C"}});
  for (int32_t pile = 0; pile < CLOCK_PILES; ++pile)
    EXPECT_FALSE(Pile(pile)->CanAccept(FindCard("KS"))) << pile;
}

TEST_F(ClockTest, OnlyAKingThatLeavesTheCentreEmptyBringsTheNextStockCard) {
  ASSERT_NE(OpenRoom(), nullptr);
  Lay({{0, "-2D"}, {CLOCK_CENTRE, "KS"}});
  ASSERT_GT(solGame->stock->GetCount(), 0);
  const int32_t stockBefore = solGame->stock->GetCount();
  RightClickCard(FindCard("KS"));
  EXPECT_EQ(Pile(CLOCK_KINGS)->GetTopCard(), FindCard("KS"));
  ASSERT_EQ(Pile(CLOCK_CENTRE)->Size(), 1);
  EXPECT_TRUE(Pile(CLOCK_CENTRE)->GetTopCard()->IsFaceUp());
  EXPECT_EQ(solGame->stock->GetCount(), stockBefore - 1);
  // A king from an hour while the centre still holds its card brings none, and the hour it left
  // turns its next card face down again.
  Lay({{3, "-9C -8H KD"}, {CLOCK_CENTRE, "5C"}});
  const int32_t stockThen = solGame->stock->GetCount();
  RightClickCard(FindCard("KD"));
  EXPECT_EQ(Pile(CLOCK_KINGS)->GetTopCard(), FindCard("KD"));
  EXPECT_EQ(Pile(CLOCK_CENTRE)->GetTopCard(), FindCard("5C"));
  EXPECT_EQ(solGame->stock->GetCount(), stockThen);
  EXPECT_FALSE(FindCard("8H")->IsFaceUp());
}

TEST_F(ClockTest, TheFourthKingEndsTheGameWhichIsWonOnlyWithEveryOtherCardTakenOff) {
  ASSERT_NE(OpenRoom(), nullptr);
  Lay({{0, "-2D"}, {CLOCK_KINGS, "KS KH KC"}, {CLOCK_CENTRE, "5C"}});
  EXPECT_TRUE(solGame->HasMovesLeft());
  // Face-down cards remain: the fourth king ends a lost game.
  Lay({{0, "-2D"}, {CLOCK_KINGS, "KS KH KC KD"}});
  EXPECT_FALSE(solGame->HasMovesLeft());
  solGame->score = 47;
  LookAtTable();
  EXPECT_TRUE(solGame->gameOver);
  EXPECT_FALSE(solGame->IsWon());
  // With the other 48 cards under their hours the same end is a win.
  StackedDeal();
  Lay({{CLOCK_KINGS, "KS KH KC KD"}});
  solGame->score = CLOCK_CARDS_TO_TAKE_OFF;
  LookAtTable();
  EXPECT_TRUE(solGame->gameOver);
  EXPECT_TRUE(solGame->IsWon());
}

TEST_F(ClockTest, ChangingTheWinningHandOptionDealsAnewOnlyBeforeTheFirstMove) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  const auto stacked = Table();
  std::vector<int32_t> codes;
  for (int32_t i = 0; i < 52; ++i) codes.push_back(solGame->deck->GetCard(i)->GetPackedCode());
  SetOption(CLOCK_OPTION_WINNING_HAND, true);
  solGame->OptionsChanged();
  Settle();
  ASSERT_TRUE(IsIdle());
  EXPECT_TRUE(static_cast<Clock*>(solGame)->winningHand);
  std::vector<int32_t> after;
  for (int32_t i = 0; i < 52; ++i) after.push_back(solGame->deck->GetCard(i)->GetPackedCode());
  EXPECT_NE(after, codes);
}

class ClockSaveTest : public soltest::SolSavingTest<ClockTest> {};

TEST_F(ClockSaveTest, ATableComesBackAsItWasSaved) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // The stacked deal's centre card is the four of spades (deck place 3).
  SolCard* centre = Pile(CLOCK_CENTRE)->GetTopCard();
  ASSERT_EQ(centre->GetRank(), 4);
  RightClickCard(centre);
  ASSERT_EQ(solGame->score, 1);
  ASSERT_TRUE(Pile(3)->GetTopCard()->IsFaceUp());
  const auto table = Table();
  const std::vector<uint8_t> saved = SaveRoom();
  ASSERT_EQ(saved.size(), size_t(CLOCK_SAVE_BYTES));
  roomSol->RestoreState(saved.data());
  Settle();
  EXPECT_EQ(Table(), table);
  EXPECT_EQ(solGame->score, 1);
  EXPECT_EQ(solGame->stock->GetCount(), CLOCK_STOCK_SIZE);
  // The restore made a new table: its four of spades is under its hour again.
  EXPECT_FALSE(FindCard("4S")->IsInPlay());
  EXPECT_TRUE(Pile(3)->GetTopCard()->IsFaceUp());
  EXPECT_TRUE(IsIdle());
  const std::vector<uint8_t> again = SaveRoom();
  const size_t elapsed = size_t(CLOCK_COMMON_OFFSET + SOL_BLOCK_ELAPSED);
  EXPECT_TRUE(std::equal(saved.begin(), saved.begin() + long(elapsed), again.begin()));
}

TEST_F(ClockSaveTest, ADamagedBlockIsRefusedWithTheSolitaireMessageAndTheGameGoesOn) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  ExpectDamagedCopiesRefused({
      {"a slot naming card 52", [](auto& s) { s[0] = 52; }},
      {"a card in two slots", [](auto& s) { s[1] = s[13]; }},
      {"a card after an empty slot", [](auto& s) { s[4] = s[160]; }},
      {"a fifth king", [](auto& s) { s[156] = 0, s[157] = 1, s[158] = 2, s[159] = 3; }},
      {"a next position off the table", [](auto& s) { s[164] = 0x7F, s[167] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

// The playout of one search pile set by hand.
class ClockSearchRules : public testing::Test {
 protected:
  ClockSearchState search{1};

  void Empty() {
    search.Pile(ClockSearchState::WASTE).Clear(2);
    search.Pile(ClockSearchState::STOCK).Clear(0);
    search.Pile(ClockSearchState::FLIP).Clear(1);
    for (int32_t h = ClockSearchState::HAND0; h <= ClockSearchState::HAND_LAST; ++h)
      search.Pile(h).Clear(3);
  }
  void Step() {
    SearchMove move;
    ASSERT_TRUE(search.ChooseMove(&move));
    search.ApplyMove(move);
  }
  static SearchCard Card(int32_t rank) { return solsearch::MakeCardCode(rank, solsearch::kHearts); }
};

TEST_F(ClockSearchRules, EveryMoveIsForced) {
  using S = ClockSearchState;
  Empty();
  // The centre's next card is a king: it goes straight to the waste, and the next one is turned.
  search.Pile(S::STOCK).Deal(Card(5), true);
  search.Pile(S::STOCK).Deal(Card(13), true);
  search.Pile(S::HAND0 + 4).Deal(Card(5), false);
  search.Pile(S::HAND0 + 4).Deal(Card(5), false);
  Step();
  EXPECT_EQ(search.Moves()[0].from, S::STOCK);
  Step();
  EXPECT_EQ(search.Pile(S::WASTE).Size(), 1);
  Step();
  EXPECT_EQ(search.Pile(S::FLIP).Top(), Card(5));
  // A five goes under the fives' hour and turns its top card; a five turned there goes under the
  // same hour again.
  Step();
  EXPECT_EQ(search.Pile(S::FLIP).Size(), 0);
  EXPECT_TRUE(search.IsTopFaceUp(S::HAND0 + 4));
  Step();
  EXPECT_EQ(search.Moves()[4].from, S::HAND0 + 4);
  EXPECT_EQ(search.Moves()[4].to, S::HAND0 + 4);
  EXPECT_TRUE(search.IsTopFaceUp(S::HAND0 + 4));
  EXPECT_FALSE(search.IsOver());
  // A chain that ends with face-down cards left and no centre card is lost.
  Empty();
  search.Pile(S::HAND0).Deal(Card(2), false);
  EXPECT_TRUE(search.IsLost());
  EXPECT_FALSE(search.IsWon());
}

TEST_F(ClockSearchRules, ATryStartsWithTheCentreAndRepeatsForTheSameDeal) {
  ClockSearchState twin(1);
  for (int32_t t = 0; t < 20; ++t) {
    const bool won = search.TryDeal();
    EXPECT_EQ(twin.TryDeal(), won);
    ASSERT_EQ(search.NumMoves(), twin.NumMoves());
    ASSERT_GT(search.NumMoves(), 0);
    EXPECT_EQ(search.Moves()[0].from, ClockSearchState::STOCK);
    EXPECT_LE(search.NumMoves(), 56);
    for (int32_t m = 0; m < search.NumMoves(); ++m) {
      EXPECT_EQ(search.Moves()[m].from, twin.Moves()[m].from);
      EXPECT_EQ(search.Moves()[m].to, twin.Moves()[m].to);
    }
  }
}

TEST_F(ClockSearchRules, AboutOneDealInThirteenIsWon) {
  ClockSearchState seeded(2026);
  int32_t wins = 0;
  constexpr int32_t kTries = 20000;
  for (int32_t t = 0; t < kTries; ++t) wins += seeded.TryDeal();
  const double share = double(wins) / kTries;
  EXPECT_GE(share, 0.069);
  EXPECT_LE(share, 0.084);
}

}  // namespace
