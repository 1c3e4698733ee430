/*
 * Plays Bristol through the solitaire room and tests its search for winnable deals separately. The
 * room tests lay out a known table, or deal from a stacked deck, then click, drag or change
 * options and compare the piles that result. The save tests store a game, bring it back and check
 * that damaged blocks are refused. One test runs a second search with the same seed beside the
 * game's own to prove that the winning position is the one dealt. The search tests fill the
 * search's piles directly and ask whether that position is lost.
 */
#include "games/solitaire/games/bristol.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "games/solitaire/model/engine/solrules.h"
#include "games/solitaire/model/games/bristolsearch.h"
#include "games/solitaire/model/games/solbristol.h"
#include "tests/games/solitaire/games/reservegame_fixture.h"
#include "tests/games/solitaire/sol_save_fixture.h"

namespace {

using Layout = std::vector<std::pair<int32_t, const char*>>;

// Shared by the game's search and its twin; with different seeds the two would go through
// different deals.
constexpr uint64_t kSeed = 41;
constexpr int32_t kFlip = BRIS_FIRST_FLIP;
constexpr int32_t kHome = BRIS_FIRST_FOUNDATION;

// Bristol with a seeded search, so that a test can play the same search beside it.
class SeededBristol : public Bristol {
 public:
  // The rules are read from the game whenever the search asks for them, so it follows the current
  // options. The lambda holds the game's pointer, so the search must not be used after the game is
  // gone.
  SolitaireSearchState* CreateSearchState() override {
    return new BristolSearchState(kSeed, [this] { return BristolSearchRules{inSuit, kingsFill}; });
  }
};

class BristolTest : public soltest::ReserveGameTest {
 protected:
  void SetUp() override {
    ReserveGameTest::SetUp();
    SelectType(SOL_BRISTOL);
  }
  // Null unless the running game is a Bristol; SeededBristol passes as well.
  static Bristol* Bris() { return dynamic_cast<Bristol*>(solGame); }
};

TEST_F(BristolTest, TheDealGoesRoundTheColumnsThreeTimesAndTheStockFeedsTheFlipsInTurn) {
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(Bris(), nullptr);
  // A stacked deck makes each card's deck place predictable, so piles can be compared by index.
  StackedDeal();
  // The n-th card dealt is deck place 51 - n and lands in column n % 8.
  for (int32_t i = 0; i < BRIS_COLUMNS; ++i)
    EXPECT_EQ(DeckIndices(Pile(i)), (std::vector<int32_t>{51 - i, 43 - i, 35 - i})) << i;
  // Three rounds of eight columns use 24 cards, leaving places 27 down to 0 for the flips.
  EXPECT_EQ(solGame->stock->GetCount(), BRIS_STOCK_SIZE);
  // Nine clicks put one card on each flip pile, the tenth the last card on the first.
  for (int32_t click = 0; click < 10; ++click) ClickStock();
  EXPECT_EQ(solGame->stock->GetCount(), 0);
  EXPECT_EQ(DeckIndices(Pile(kFlip)).size(), 10u);
  EXPECT_EQ(DeckIndices(Pile(kFlip + 1)).size(), 9u);
  EXPECT_EQ(DeckIndices(Pile(kFlip + 2)).size(), 9u);
  // The first click deals places 27, 26 and 25 to the three flips. Nine such clicks use 27 cards,
  // so the tenth has only place 0 left, and it goes to the first flip.
  EXPECT_EQ(DeckIndices(Pile(kFlip)).front(), 27);
  EXPECT_EQ(DeckIndices(Pile(kFlip + 2)).front(), 25);
  EXPECT_EQ(DeckIndices(Pile(kFlip)).back(), 0);
}

TEST_F(BristolTest, TheOptionsDecideWhatAnEmptyColumnAndAFoundationTake) {
  struct Case {
    const char* what;
    bool kingsFill, inSuit;
    Layout layout;
    const char* card;
    int32_t to;
    // The pile where the card ends up; for a refused move this is the pile it came from.
    int32_t landsOn;
  };
  const Case cases[] = {
      {"without kings filling an empty column takes nothing",
       false,
       false,
       {{0, "KH"}},
       "KH",
       1,
       0},
      {"with it a king", true, false, {{0, "KH"}}, "KH", 1, 1},
      {"but no other card", true, false, {{0, "QH"}}, "QH", 1, 0},
      {"a column takes one rank lower in any suit",
       false,
       false,
       {{0, "QH"}, {1, "KH"}},
       "QH",
       1,
       1},
      {"the foundations take any suit",
       false,
       false,
       {{0, "2H"}, {kHome, "AS"}},
       "2H",
       kHome,
       kHome},
      {"or only the suit in suit", false, true, {{0, "2H"}, {kHome, "AS"}}, "2H", kHome, 0},
      {"a flip card under the top goes nowhere",
       false,
       false,
       {{0, "KH"}, {kFlip, "QS 3D"}},
       "QS",
       0,
       kFlip},
  };
  for (const Case& c : cases) {
    // Options are set before the room opens and the room is left after each case, so every case
    // starts a game under its own rules.
    SetOption(BRIS_OPTION_KINGS_FILL, c.kingsFill);
    SetOption(BRIS_OPTION_IN_SUIT, c.inSuit);
    ASSERT_NE(OpenRoom(), nullptr);
    Lay(c.layout);
    DragCardTo(c.card, c.to);
    EXPECT_EQ(PileOf(c.card), c.landsOn) << c.what;
    solShell->SwitchRoom(-1);
  }
}

TEST_F(BristolTest, OptionsChangeTheRulesAtOnceOnlyBeforeTheFirstMove) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  const auto dealt = Table(BRIS_PILES);
  const auto stacked = Codes(BRIS_PILES);
  SetOption(BRIS_OPTION_KINGS_FILL, true);
  SetOption(BRIS_OPTION_IN_SUIT, true);
  solGame->OptionsChanged();
  Settle();
  // The two rule options change the piles' rules but leave the dealt cards where they are.
  EXPECT_EQ(Table(BRIS_PILES), dealt);
  EXPECT_EQ(Pile(0)->emptyRule, EMPTY_KING);
  EXPECT_EQ(Pile(kHome)->buildRule, BUILD_UP_IN_SUIT);
  EXPECT_EQ(solGame->GetSearchDifficulty(), 0);
  // One click on the stock counts as the first move; from here a changed option must leave the
  // running game's rules alone.
  ClickStock();
  SetOption(BRIS_OPTION_KINGS_FILL, false);
  solGame->OptionsChanged();
  EXPECT_EQ(Pile(0)->emptyRule, EMPTY_KING);
  // The winning-hand option deals anew before the first move.
  StackedDeal();
  SetOption(BRIS_OPTION_WINNING_HAND, true);
  solGame->OptionsChanged();
  Settle();
  EXPECT_TRUE(Bris()->winningHand);
  // The stacked cards must be gone, which shows that the option dealt a new hand instead of only
  // setting a flag.
  EXPECT_NE(Codes(BRIS_PILES), stacked);
  EXPECT_EQ(solGame->GetSearchDifficulty(), 2);
}

TEST_F(BristolTest, WithTheStockEmptyAGameWhoseTopCardsFitNowhereEndsLost) {
  // Every card is laid out; the tops of columns 0 to 7 and of the flips fit nowhere.
  // Every card is laid out; the full columns take nothing, the emptied ones nothing without kings
  // filling, and no ace lies on top.
  const Layout stuck = {
      {0, "AC 2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC"},
      {1, "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS"},
      {2, "AD 2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD"},
      {3, "AH 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH"},
      {kFlip + 1, "KH"},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  Lay(stuck);
  ASSERT_EQ(solGame->stock->GetCount(), 0);
  EXPECT_FALSE(solGame->HasMovesLeft());
  // HasMovesLeft only answers the question; AfterMove is what makes the game act on it and end.
  solGame->AfterMove();
  Settle();
  EXPECT_TRUE(solGame->gameOver);
  EXPECT_FALSE(solGame->IsWon());
}

TEST_F(BristolTest, AWinningHandDealsThePositionTheSearchWon) {
  // A copy of the registered class with only its maker replaced, so everything else about the game
  // stays as registered. It must be registered before the room opens, since that is when the game
  // is made.
  SolGameClass seeded = *FindSolitaireGameClass(SOL_BRISTOL);
  seeded.make = []() -> Solitaire_Game* { return new SeededBristol(); };
  RegisterSolitaireGameClass(SOL_BRISTOL, seeded);
  SetOption(BRIS_OPTION_WINNING_HAND, true);
  // The twin's rules must match the game's options, both off here, or its search would judge the
  // same deals differently.
  BristolSearchState twin(kSeed, [] { return BristolSearchRules{false, false}; });
  // The limit keeps a search that never wins from hanging the test.
  for (int32_t tries = 0; tries < 100000 && !twin.TryDeal(); ++tries) {
  }
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_TRUE(IsIdle());
  // Deal entry i lies in column i % 8, row i / 8.
  const SearchCard* won = twin.Deal();
  for (int32_t i = 0; i < BRIS_COLUMNS * BRIS_DEALT_PER_COLUMN; ++i)
    EXPECT_EQ(CodeOf(Pile(i % BRIS_COLUMNS)->GetCard(i / BRIS_COLUMNS)), won[i]) << i;
}

class BristolSaveTest : public soltest::SolSavingTest<BristolTest> {};

TEST_F(BristolSaveTest, ATableComesBackWithItsFlipsAndTheStocksNextFlip) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // Four clicks put four cards on each flip and leave 16 in the stock.
  for (int32_t click = 0; click < 4; ++click) ClickStock();
  const auto table = Table(BRIS_PILES);
  const std::vector<uint8_t> saved = SaveRoom();
  ASSERT_EQ(saved.size(), size_t(BRIS_SAVE_BYTES));
  roomSol->RestoreState(saved.data());
  Settle();
  EXPECT_EQ(Table(BRIS_PILES), table);
  EXPECT_EQ(solGame->deck->moveCounter, 0);
  // The next click goes on round the flips where the saved game left off.
  ClickStock();
  // All three flips grow from four cards to five, so the restored stock still deals a full round.
  EXPECT_EQ(Pile(kFlip)->Size(), 5);
  EXPECT_EQ(Pile(kFlip + 1)->Size(), 5);
  EXPECT_EQ(Pile(kFlip + 2)->Size(), 5);
}

TEST_F(BristolSaveTest, ADamagedBlockIsRefusedWithTheSolitaireMessageAndTheGameGoesOn) {
  ASSERT_NE(OpenRoom(), nullptr);
  // Puts a card on each flip, so that the block to be damaged has flip cards in it.
  ClickStock();
  Settle();
  // Card numbers run from 0 to 51, so 60 names none. A card may also appear only once, and a
  // pile's cards must follow each other without a gap.
  ExpectDamagedCopiesRefused({
      {"a slot naming card 60", [](auto& s) { s[52] = 60; }},
      {"a card in two slots", [](auto& s) { s[52 + 15] = s[52]; }},
      {"a flip card after an empty slot", [](auto& s) { s[172] = 0xFF; }},
      {"a next position off the table", [](auto& s) { s[212] = 0x7F, s[215] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

}  // namespace

namespace {

// A search position laid out pile by pile: the piles named get the cards, bottom first; every
// other pile is emptied.
void LaySearch(BristolSearchState& search,
               const std::vector<std::pair<int32_t, std::vector<SearchCard>>>& piles) {
  // Search piles are numbered from 1. All are cleared first, so nothing from an earlier deal can
  // offer a move that the case does not list.
  for (int32_t p = 1; p <= BristolSearchState::NUM_PILES; ++p) search.Pile(p).Clear(0);
  for (const auto& [pile, cards] : piles)
    for (SearchCard card : cards) search.Pile(pile).Deal(card, true);
}

TEST(BristolSearchTest, ATryIsLostOnlyWhenNoTopCardFitsAFoundationOrAUsefulHand) {
  using solsearch::MakeCardCode;
  using S = BristolSearchState;
  const SearchCard aceSpades = MakeCardCode(1, solsearch::kSpades);
  const SearchCard twoHearts = MakeCardCode(2, solsearch::kHearts);
  const SearchCard sixHearts = MakeCardCode(6, solsearch::kHearts);
  const SearchCard fiveSpades = MakeCardCode(5, solsearch::kSpades);
  const SearchCard sevenClubs = MakeCardCode(7, solsearch::kClubs);
  struct Case {
    const char* what;
    bool inSuit;
    std::vector<std::pair<int32_t, std::vector<SearchCard>>> piles;
    bool lost;
  };
  // Moving 5S from 6H to 6C gains nothing while 6H has nowhere to go, so that position is lost.
  // Once a foundation has reached five, the same move frees 6H to go home. With 7C beneath, 5S is
  // out of sequence, and moving it onto 6H is useful in itself.
  const Case cases[] = {
      {"a two of another suit goes on the ace",
       false,
       {{S::FOUNDATION0, {aceSpades}}, {S::HAND0, {twoHearts}}},
       false},
      {"not in suit", true, {{S::FOUNDATION0, {aceSpades}}, {S::HAND0, {twoHearts}}}, true},
      {"a flip card fits a foundation",
       false,
       {{S::FOUNDATION0 + 2, {aceSpades}}, {S::FLIP0 + 1, {twoHearts}}},
       false},
      {"a card in sequence is not moved for nothing",
       false,
       {{S::HAND0, {sixHearts, fiveSpades}}, {S::HAND0 + 1, {MakeCardCode(6, solsearch::kClubs)}}},
       true},
      {"it is when the card beneath then goes home",
       false,
       {{S::HAND0, {sixHearts, fiveSpades}},
        {S::HAND0 + 1, {MakeCardCode(6, solsearch::kClubs)}},
        {S::FOUNDATION0,
         {aceSpades, MakeCardCode(2, 1), MakeCardCode(3, 2), MakeCardCode(4, 3),
          MakeCardCode(5, 1)}}},
       false},
      {"a card off sequence moves",
       false,
       {{S::HAND0, {sevenClubs, fiveSpades}}, {S::HAND0 + 1, {sixHearts}}},
       false},
  };
  for (const Case& c : cases) {
    BristolSearchState search(1, [&c] { return BristolSearchRules{c.inSuit, false}; });
    // The playout is started before the piles are laid, so that IsLost judges the case's cards and
    // not those of the playout's start.
    search.StartPlayout();
    LaySearch(search, c.piles);
    EXPECT_EQ(search.IsLost(), c.lost) << c.what;
  }
}

}  // namespace
