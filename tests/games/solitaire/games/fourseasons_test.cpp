/*
 * Plays Four Seasons in an opened room and checks its deal, building rules, end of game, winning
 * hands and saved block. Most tests lay a known table, act on it through drags, clicks or direct
 * calls, and compare where the cards lie. The winning-hand test runs a second search with the same
 * seed beside the game's own and expects the same cards from both. The save tests restore a saved
 * block or damage single bytes of it, so they depend on fixed offsets in that block. The last test
 * needs no room and works on the search state alone.
 */
#include "games/solitaire/games/fourseasons.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/games/fourseasonssearch.h"
#include "games/solitaire/model/games/solfourseasons.h"
#include "tests/games/solitaire/games/reservegame_fixture.h"
#include "tests/games/solitaire/sol_save_fixture.h"

namespace {

using Layout = std::vector<std::pair<int32_t, const char*>>;
using solsearch::MakeCardCode;

// Shared by the game's search and the twin beside it; the two find the same deal only while both
// start from this one value.
constexpr uint64_t kSeed = 61;
constexpr int32_t kWaste = SEAS_WASTE;
constexpr int32_t kHome = SEAS_FIRST_FOUNDATION;

// Four Seasons with a seeded search, so that a test can play the same search beside it.
class SeededFourSeasons : public FourSeasons {
 public:
  SolitaireSearchState* CreateSearchState() override { return new FourSeasonsSearchState(kSeed); }
};

class FourSeasonsTest : public soltest::ReserveGameTest {
 protected:
  void SetUp() override {
    // The fixture's own set-up has to come first. The room stays closed here, so that a test can
    // still change options or register another game class before OpenRoom().
    ReserveGameTest::SetUp();
    SelectType(SOL_FOURSEASONS);
  }
  // Yields null when the running game is of another class, which the deal test uses to check that
  // the right game was made.
  static FourSeasons* Seasons() { return dynamic_cast<FourSeasons*>(solGame); }
};

TEST_F(FourSeasonsTest, TheDealLaysTheCrossAndTheBaseCardAndLeavesFortySixInTheStock) {
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(Seasons(), nullptr);
  StackedDeal();
  // Piles not filled in below stay empty in the expected table, so the comparison also proves that
  // the waste and the other three foundations got no card.
  std::vector<std::vector<int32_t>> expected(SEAS_PILES);
  // The deal runs from the deck's end: places 51 to 47 go to the five cross piles and 46 to the
  // first foundation, which leaves 52 - 6 = 46 in the stock. Place 46 is 3 * 13 + 7, hence rank 8.
  for (int32_t i = 0; i < SEAS_CROSS; ++i) expected[size_t(i)] = {51 - i};
  expected[size_t(kHome)] = {46};
  EXPECT_EQ(Table(SEAS_PILES), expected);
  EXPECT_EQ(solGame->stock->GetCount(), SEAS_STOCK_SIZE);
  // The base card already counts as one card brought home.
  EXPECT_EQ(solGame->score, 1);
  // Place 46 is the eight of suit 3.
  EXPECT_EQ(Seasons()->GetBaseRank(), 8);
  for (int32_t f = 0; f < SEAS_FOUNDATIONS; ++f) EXPECT_EQ(Pile(kHome + f)->emptyRank, 8);
  EXPECT_EQ(solGame->GetSearchDifficulty(), 2);
}

TEST_F(FourSeasonsTest, TheCrossBuildsDownInAnySuitAndTheFoundationsRunFromTheBaseRoundTheCorner) {
  struct Case {
    const char* what;
    Layout layout;
    const char* card;
    int32_t to;
    // The dragged card starts on pile 0 in every case, so landsOn 0 means that the move was
    // refused and the card went back.
    int32_t landsOn;
  };
  const Case cases[] = {
      {"one rank lower in any suit", {{0, "8S"}, {1, "9H"}}, "8S", 1, 1},
      {"a king on an ace", {{0, "KS"}, {1, "AH"}}, "KS", 1, 1},
      {"not two ranks lower", {{0, "7S"}, {1, "9H"}}, "7S", 1, 0},
      {"an empty cross pile takes any card", {{0, "7S"}}, "7S", 2, 2},
      {"an empty foundation takes only the base rank", {{0, "7S"}}, "7S", kHome + 1, 0},
      {"which it does take", {{0, "9S"}}, "9S", kHome + 1, kHome + 1},
      {"an ace follows the king", {{0, "AD"}, {kHome, "9D 10D JD QD KD"}}, "AD", kHome, kHome},
      {"the waste takes no card", {{0, "7S"}, {kWaste, "2C"}}, "7S", kWaste, 0},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    Lay(c.layout);
    // A base rank of nine makes the foundation cases decide: 9S may open an empty foundation and
    // 7S may not, and the ace of diamonds has to go on after the king because the run began at
    // nine.
    StartFoundationsAt(9, kHome, SEAS_FOUNDATIONS);
    DragCardTo(c.card, c.to);
    EXPECT_EQ(PileOf(c.card), c.landsOn) << c.what;
  }
  // A cross pile holds at most 15 cards.
  Lay({{0, "KS QH JS 10H 9S 8H 7S 6H 5S 4H 3S 2H AS KC QD"}, {1, "JC"}});
  // The pile holds exactly 15 cards with a queen on top. The jack would fit by rank, so only the
  // limit can refuse it.
  EXPECT_FALSE(Pile(0)->CanAccept(FindCard("JC")));
}

TEST_F(FourSeasonsTest, WithTheStockOutAndNothingToPlayTheGameEndsLost) {
  struct Case {
    const char* what;
    Layout layout;
    bool movesLeft;
  };
  // Every card is out; the cross tops lie two ranks apart and the waste's top fits nowhere.
  const char* const kRest =
      "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AH AD 2D "
      "3D 4D 5D 6D 7D 8D 9D 10D JD QD KD";
  // In the first table the cross tops are 3H, 5H, 7H, 9H and JH, so none is one below another, and
  // KD on the waste would need an ace. Swapping the last two cards of pile 4 brings up 2H, which
  // goes on 3H. In the third table pile 0 is empty.
  const Case cases[] = {
      {"nothing plays",
       {{kWaste, kRest},
        {0, "3H"},
        {1, "5H"},
        {2, "7H"},
        {3, "9H"},
        {4, "KH QH 10H 8H 6H 4H 2H JH"}},
       false},
      {"a cross top goes on another",
       {{kWaste, kRest},
        {0, "3H"},
        {1, "5H"},
        {2, "7H"},
        {3, "9H"},
        {4, "KH QH 10H 8H 6H 4H JH 2H"}},
       true},
      {"an empty cross pile",
       {{kWaste, kRest}, {1, "3H 5H"}, {2, "7H"}, {3, "9H"}, {4, "KH QH 10H 8H 6H 4H 2H JH"}},
       true},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    Lay(c.layout);
    // With the foundations starting at the ace, none of the tops laid out can open one.
    StartFoundationsAt(SOL_RANK_ACE, kHome, SEAS_FOUNDATIONS);
    // A card left in the stock would be a move in itself, and the cases would no longer test the
    // piles.
    ASSERT_EQ(solGame->stock->GetCount(), 0) << c.what;
    EXPECT_EQ(solGame->HasMovesLeft(), c.movesLeft) << c.what;
  }
  Lay(cases[0].layout);
  StartFoundationsAt(SOL_RANK_ACE, kHome, SEAS_FOUNDATIONS);
  // Nothing has been played on this table, so the step that follows a move is called directly to
  // have the end of the game noticed.
  solGame->AfterMove();
  Settle();
  EXPECT_TRUE(solGame->gameOver);
  EXPECT_FALSE(solGame->IsWon());
}

TEST_F(FourSeasonsTest, AWinningHandDealsThePositionTheSearchWon) {
  // The registered entry is copied and only its maker replaced, so the rest of the game's
  // description stays as it was. This has to happen before the room opens, since the room makes
  // its game then.
  SolGameClass seeded = *FindSolitaireGameClass(SOL_FOURSEASONS);
  seeded.make = []() -> Solitaire_Game* { return new SeededFourSeasons(); };
  RegisterSolitaireGameClass(SOL_FOURSEASONS, seeded);
  SetOption(SEAS_OPTION_WINNING_HAND, true);
  FourSeasonsSearchState twin(kSeed);
  // The work is done in the condition: each TryDeal() tries one deal and the loop ends at the
  // first that is won. The limit keeps a search that never succeeds from running on.
  for (int32_t tries = 0; tries < 100000 && !twin.TryDeal(); ++tries) {
  }
  ASSERT_NE(OpenRoom(), nullptr);
  // The game's own search must have ended and its cards been dealt before the piles are read.
  ASSERT_TRUE(IsIdle());
  const SearchCard* won = twin.Deal();
  std::vector<SearchCard> dealt;
  for (int32_t i = 0; i < SEAS_CROSS; ++i) dealt.push_back(CodeOf(Pile(i)->GetCard(0)));
  dealt.push_back(CodeOf(Pile(kHome)->GetCard(0)));
  // The first six entries of the deal are the five cross cards and then the base card, the order
  // in which dealt was filled.
  EXPECT_EQ(dealt, std::vector<SearchCard>(won, won + 6));
}

class FourSeasonsSaveTest : public soltest::SolSavingTest<FourSeasonsTest> {};

TEST_F(FourSeasonsSaveTest, ARestoredGameKeepsItsBaseRankForTheEmptyFoundations) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // Takes the table beyond the fresh deal, so that a restore which merely dealt again would not
  // match.
  for (int32_t click = 0; click < 5; ++click) ClickStock();
  const auto table = Table(SEAS_PILES);
  const std::vector<uint8_t> saved = SaveRoom();
  ASSERT_EQ(saved.size(), size_t(SEAS_SAVE_BYTES));
  // The base rank lies in four bytes, the y positions after a gap.
  EXPECT_EQ(saved[320], 8);
  EXPECT_EQ(saved[321] | saved[322] | saved[323], 0);
  // Reset the ranks, as a fresh table would have them.
  StartFoundationsAt(0, kHome, SEAS_FOUNDATIONS);
  // The foundations' ranks were just set to 0, so the eights checked below can only come from the
  // saved block.
  roomSol->RestoreState(saved.data());
  Settle();
  EXPECT_EQ(Table(SEAS_PILES), table);
  EXPECT_EQ(Seasons()->GetBaseRank(), 8);
  // Starts at 1 because foundation 0 holds the base card; the other three are empty and depend on
  // the restored rank alone.
  for (int32_t f = 1; f < SEAS_FOUNDATIONS; ++f) EXPECT_EQ(Pile(kHome + f)->emptyRank, 8) << f;
  EXPECT_EQ(solGame->deck->moveCounter, 0);
  EXPECT_EQ(SaveRoom().size(), saved.size());
}

TEST_F(FourSeasonsSaveTest, ADamagedBlockIsRefusedWithTheSolitaireMessageAndTheGameGoesOn) {
  ASSERT_NE(OpenRoom(), nullptr);
  ClickStock();
  Settle();
  // Each change spoils one thing in a copy of the block. Setting byte 323 to 1 leaves the low byte
  // valid but makes the rank at least 16777216, so all four bytes must be checked. 0x7F in byte
  // 279 likewise makes the position a huge positive number.
  ExpectDamagedCopiesRefused({
      {"a slot naming card 60", [](auto& s) { s[52] = 60; }},
      {"a card in two slots", [](auto& s) { s[52 + 15] = s[52]; }},
      {"a base rank of 14", [](auto& s) { s[320] = 14; }},
      {"a base rank in the high bytes", [](auto& s) { s[323] = 1; }},
      {"a next y position off the table", [](auto& s) { s[276] = 0x7F, s[279] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

// A search position laid out pile by pile: the piles named get the cards, bottom first; every
// other pile keeps nothing.
void LaySearch(FourSeasonsSearchState& search,
               const std::vector<std::pair<int32_t, std::vector<SearchCard>>>& piles) {
  // The search numbers its piles from 1, so the loop includes NUM_PILES itself. Clearing comes
  // before dealing, as the playout has already put cards down.
  for (int32_t p = 1; p <= FourSeasonsSearchState::NUM_PILES; ++p) search.Pile(p).Clear(0);
  for (const auto& [pile, cards] : piles)
    for (SearchCard card : cards) search.Pile(pile).Deal(card, true);
}

TEST(FourSeasonsSearchTest, AColumnMovesOnlyWhenItUncoversACardForTheFoundations) {
  using S = FourSeasonsSearchState;
  constexpr int32_t kH = solsearch::kHearts, kC = solsearch::kClubs;
  S search(1);
  search.StartPlayout();
  // The playout fixes the base rank, so the cards are worked out from it and wrap below the ace:
  // base 1 gives below 13 and other 12, while base 2 gives below 1 and other 13.
  const int32_t base = search.FoundationBase();
  const int32_t below = base == 1 ? 13 : base - 1;
  const int32_t other = below == 1 ? 13 : below - 1;
  struct Case {
    const char* what;
    std::vector<std::pair<int32_t, std::vector<SearchCard>>> piles;
    bool lost;
  };
  // The base rank's card goes home; a card one below a column's top goes onto it.
  const SearchCard home = MakeCardCode(base, kH);
  // In the first two cases the card of rank other fits on the one of rank below in the next
  // column. Alone in its column it would uncover nothing, so the position is lost; lying on the
  // base card it frees that card, so play goes on.
  const Case cases[] = {
      {"a lone card never moves",
       {{S::HAND0, {MakeCardCode(other, kC)}}, {S::HAND0 + 1, {MakeCardCode(below, kC)}}},
       true},
      {"one that uncovers the base card does",
       {{S::HAND0, {home, MakeCardCode(other, kC)}}, {S::HAND0 + 1, {MakeCardCode(below, kC)}}},
       false},
      {"the base card on top goes home", {{S::HAND0 + 2, {home}}}, false},
  };
  for (const Case& c : cases) {
    LaySearch(search, c.piles);
    EXPECT_EQ(search.IsLost(), c.lost) << c.what;
  }
}

}  // namespace
