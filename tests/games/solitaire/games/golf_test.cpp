/*
 * Runs Golf on a live table, then its saved blocks, then the deal search behind it. The table
 * tests open the room, lay chosen cards or a stacked deal, act through the running game and settle
 * it before they read the piles. The save tests put a saving layer over the same fixture and
 * compare the table before and after a restore. The search tests need no room: they replay the
 * search's recorded moves and let an exhaustive solver, which holds its own copy of the rules,
 * confirm the deals reported as won.
 */
#include "games/solitaire/games/golf.h"

#include <gtest/gtest.h>

#include <unordered_set>
#include <utility>
#include <vector>

#include "games/solitaire/engine/solhand.h"
#include "games/solitaire/engine/solstock.h"
#include "games/solitaire/model/engine/solsavedata.h"
#include "games/solitaire/model/games/golfsearch.h"
#include "games/solitaire/model/games/solgolf.h"
#include "gexlib/gexview.h"
#include "tests/games/solitaire/games/variant_table_fixture.h"
#include "tests/games/solitaire/sol_save_fixture.h"

namespace {

using Layout = std::vector<std::pair<int32_t, const char*>>;

// Picks Golf once the base fixture is set up, so a test only has to set its options and open the
// room.
class GolfTest : public soltest::VariantTableTest {
 protected:
  void SetUp() override {
    VariantTableTest::SetUp();
    SelectType(SOL_GOLF);
  }

  // The cast is unchecked, so it holds only while a Golf game is open. The deal test below checks
  // the type with a dynamic_cast.
  static Golf* Game() { return static_cast<Golf*>(solGame); }
  void RightClickCard(const char* text) { VariantTableTest::RightClickCard(FindCard(text)); }
  // Sets an option and lets the table react as the options page does.
  void ChangeOption(int32_t bit, bool on) {
    // Storing the option and telling the running game are two steps. Tests that set an option
    // before OpenRoom need only the first.
    SetOption(bit, on);
    solGame->OptionsChanged();
    Settle();
  }
};

TEST_F(GolfTest, TheDealFillsSevenColumnsOfFiveOrSixOfSix) {
  struct Case {
    bool six;
    int32_t columns;
    int32_t perColumn;
    int32_t stock;
  };
  // The stock is what the columns leave of 52 cards: 7 x 5 = 35 leaves 17, and 6 x 6 = 36 leaves
  // 16.
  for (const Case& c : {Case{false, 7, 5, 17}, Case{true, 6, 6, 16}}) {
    SetOption(GOLF_OPTION_SIX_COLUMNS, c.six);
    ASSERT_NE(OpenRoom(), nullptr);
    ASSERT_NE(dynamic_cast<Golf*>(solGame), nullptr);
    StackedDeal();
    // The n-th card dealt is deck place 51 - n, one to each column in turn.
    std::vector<std::vector<int32_t>> expected(GOLF_PILES);
    // With seven columns, card n = 8 is deck place 43 and goes to column 8 % 7 = 1, on top of
    // place 50 from the first row.
    for (int32_t n = 0; n < c.columns * c.perColumn; ++n)
      expected[size_t(n % c.columns)].push_back(51 - n);
    // The expected table has an entry for each pile, so this also demands that the piles without
    // dealt cards are empty, among them the seventh column when six are used.
    EXPECT_EQ(Table(), expected) << c.six;
    for (int32_t column = 0; column < c.columns; ++column)
      for (int32_t k = 0; k < c.perColumn; ++k)
        EXPECT_TRUE(Pile(column)->GetCard(k)->IsFaceUp()) << column;
    EXPECT_EQ(solGame->stock->GetCount(), c.stock) << c.six;
    // The outline is read through a pointer on the next line, so a missing one must end the test
    // here. It shows only when the seventh column is in play.
    ASSERT_NE(Pile(6)->outline, nullptr);
    EXPECT_EQ(Pile(6)->outline->IsVisible(), !c.six);
    // A fresh deal scores 0 although 35 or 36 cards lie in the columns. The count of cards left is
    // expected once the game has ended, as a later test shows.
    EXPECT_EQ(solGame->GetScore(), 0);
    // Leaving the room lets the next pass open it again under the other option.
    solShell->SwitchRoom(-1);
  }
}

TEST_F(GolfTest, TheFoundationTakesOneRankUpOrDownWithoutWrapping) {
  struct Case {
    const char* what;
    const char* foundation;
    const char* card;
    bool noKings;
    bool taken;
  };
  const Case cases[] = {
      {"one up", "7C", "8H", false, true},
      {"one down", "7C", "6S", false, true},
      {"the same rank", "7C", "7H", false, false},
      {"two up", "7C", "9D", false, false},
      {"a king on an ace", "AC", "KH", false, false},
      {"an ace on a king", "KC", "AH", false, false},
      {"an ace on a two", "2C", "AH", false, true},
      {"a queen on a king", "KC", "QH", false, true},
      {"a queen on a king with no kings", "KC", "QH", true, false},
      {"a king on a queen with no kings", "QC", "KH", true, true},
      {"anything on the empty foundation", "", "9D", false, true},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    // The rule is set on the game itself, not through the options, so a single open room serves
    // all the cases.
    Game()->noKings = c.noKings;
    // A card left in another column keeps the game from ending won.
    Lay({{0, c.card}, {6, "5C"}, {GOLF_FOUNDATION, c.foundation}});
    // Asked before the click, because a click that succeeds moves the card and changes the top the
    // question is about.
    EXPECT_EQ(Pile(GOLF_FOUNDATION)->CanAccept(FindCard(c.card)), c.taken) << c.what;
    // A right click plays it there when it goes.
    RightClickCard(c.card);
    // After a refusal the laid foundation card is still on top: 9D clicked against 7C leaves 7C
    // there, so the comparison is false.
    EXPECT_EQ(Pile(GOLF_FOUNDATION)->GetTopCard() == FindCard(c.card), c.taken) << c.what;
  }
  // A column takes nothing, and no pile turns the corner from king to ace.
  Lay({{0, "5C"}, {1, "4H"}});
  // 4H is one below 5C and would fit by rank, so the refusal comes from the pile being a column.
  EXPECT_FALSE(Pile(0)->CanAccept(FindCard("4H")));
  for (int32_t p = 0; p <= GOLF_FOUNDATION; ++p) EXPECT_FALSE(Pile(p)->wrap) << p;
}

TEST_F(GolfTest, MovesLeftAfterTheStockRunsOut) {
  struct Case {
    const char* what;
    Layout layout;
    bool noKings;
    bool movesLeft;
  };
  // Only the last card of a column can be played. In the first two cases 3D would fit on 4H but
  // lies under 9C, so the answer depends on column 3: 5S is one up, 7S is three up.
  const Case cases[] = {
      {"a column card one up", {{0, "3D 9C"}, {3, "5S"}, {GOLF_FOUNDATION, "4H"}}, false, true},
      {"no column card fits", {{0, "3D 9C"}, {3, "7S"}, {GOLF_FOUNDATION, "4H"}}, false, false},
      {"a queen on a king", {{2, "QS"}, {GOLF_FOUNDATION, "KH"}}, false, true},
      {"no kings: the king closes the foundation",
       {{2, "QS"}, {GOLF_FOUNDATION, "KH"}},
       true,
       false},
      {"an empty foundation", {{2, "QS"}}, false, true},
  };
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    Game()->noKings = c.noKings;
    Lay(c.layout);
    // Turning the stock would itself count as a move, so it has to be empty before the columns
    // alone decide the answer.
    solGame->stock->SetCount(0);
    EXPECT_EQ(solGame->HasMovesLeft(), c.movesLeft) << c.what;
  }
  // With the stock not yet turned there is always a move.
  Lay({{0, "3D 9C"}, {3, "7S"}, {GOLF_FOUNDATION, "4H"}});
  // The columns and foundation are those of the case that had no move, so the stock alone makes
  // the difference.
  EXPECT_TRUE(solGame->HasMovesLeft());
}

TEST_F(GolfTest, AStuckTableEndsTheGameScoredByTheColumnCardsLeft) {
  ASSERT_NE(OpenRoom(), nullptr);
  Game()->noKings = true;
  Lay({{0, "3D 9C"}, {3, "5S"}, {GOLF_FOUNDATION, "KH"}});
  solGame->stock->SetCount(0);
  // The end of the game is noticed in AfterMove, so laying a stuck table is not enough. Neither
  // open card, 9C or 5S, is next to a king.
  solGame->AfterMove();
  Settle();
  EXPECT_TRUE(solGame->gameOver);
  EXPECT_FALSE(solGame->IsWon());
  // The covered card counts too: 3D, 9C and 5S make 3.
  EXPECT_EQ(solGame->GetScore(), 3);
  // Empty columns win, whatever the stock still holds.
  Lay({{GOLF_FOUNDATION, "KH"}});
  EXPECT_TRUE(solGame->IsWon());
  EXPECT_EQ(solGame->GetScore(), 0);
}

TEST_F(GolfTest, TheStockTurnsOneCardOntoTheFoundationWithoutScoring) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  const int32_t before = solGame->stock->GetCount();
  solGame->stock->DealCards();
  Settle();
  EXPECT_EQ(solGame->stock->GetCount(), before - 1);
  EXPECT_EQ(Pile(GOLF_FOUNDATION)->Size(), 1);
  // The running count of played cards stays at 0, since the card came from the stock and not from
  // a column.
  EXPECT_EQ(solGame->score, 0);
  // Taken back, the card goes into the stock and the count of played cards stays.
  solGame->Undo();
  Settle();
  EXPECT_EQ(solGame->stock->GetCount(), before);
  EXPECT_EQ(Pile(GOLF_FOUNDATION)->Size(), 0);
  EXPECT_EQ(solGame->score, 0);
}

TEST_F(GolfTest, ChangingSixColumnsOrTheWinningHandDealsAnewOnlyBeforeTheFirstMove) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  ChangeOption(GOLF_OPTION_SIX_COLUMNS, true);
  ASSERT_TRUE(IsIdle());
  EXPECT_EQ(Pile(0)->Size(), 6);
  EXPECT_EQ(Pile(6)->Size(), 0);
  // The difficulty follows the options in force: 2 with six columns, 3 once no kings is added
  // below.
  EXPECT_EQ(solGame->GetSearchDifficulty(), 2);
  // No kings changes only the rule at once.
  ChangeOption(GOLF_OPTION_NO_KINGS, true);
  EXPECT_TRUE(Game()->noKings);
  EXPECT_EQ(solGame->GetSearchDifficulty(), 3);
  // After a move the change waits for the next deal.
  solGame->stock->DealCards();
  Settle();
  // Makes sure the stock turn counted as a move. Without that, the option change below would be
  // allowed to deal anew.
  ASSERT_FALSE(solGame->NothingToUndo());
  const auto moved = Table();
  ChangeOption(GOLF_OPTION_SIX_COLUMNS, false);
  EXPECT_EQ(Table(), moved);
}

class GolfSaveTest : public soltest::SolSavingTest<GolfTest> {
 protected:
  // Saves, restores and saves again: the table and the block come back the same.
  void ExpectRoundTrip() {
    const auto table = Table();
    const std::vector<uint8_t> saved = SaveRoom();
    // A failed ASSERT in this helper returns from the helper only; the calling test goes on with
    // its next line.
    ASSERT_EQ(saved.size(), size_t(GOLF_SAVE_BYTES));
    roomSol->RestoreState(saved.data());
    Settle();
    EXPECT_EQ(Table(), table);
    EXPECT_TRUE(IsIdle());
    const std::vector<uint8_t> again = SaveRoom();
    // The two saves are made at different times, so the bytes are compared only up to the elapsed
    // time.
    const size_t elapsed = size_t(GOLF_COMMON_OFFSET + SOL_BLOCK_ELAPSED);
    EXPECT_TRUE(std::equal(saved.begin(), saved.begin() + long(elapsed), again.begin()));
  }
};

TEST_F(GolfSaveTest, ASixColumnGameKeepsEverySixthCard) {
  SetOption(GOLF_OPTION_SIX_COLUMNS, true);
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // Six cards are one more than a column of the other layout holds, so the sixth is the card a
  // restore with the wrong shape would lose.
  ASSERT_EQ(Pile(5)->Size(), 6);
  solGame->stock->DealCards();
  Settle();
  ExpectRoundTrip();
  for (int32_t column = 0; column < 6; ++column) EXPECT_EQ(Pile(column)->Size(), 6) << column;
  EXPECT_EQ(Pile(GOLF_FOUNDATION)->Size(), 1);
}

TEST_F(GolfSaveTest, ASavedGameKeepsItsColumnsWhenTheOptionChangedAfterTheFirstMove) {
  for (const bool six : {true, false}) {
    SetOption(GOLF_OPTION_SIX_COLUMNS, six);
    ASSERT_NE(OpenRoom(), nullptr);
    StackedDeal();
    solGame->stock->DealCards();
    Settle();
    const auto table = Table();
    // The stored option now contradicts the table, so the restore has to learn the number of
    // columns from the block and not from the option.
    SetOption(GOLF_OPTION_SIX_COLUMNS, !six);
    solGame->OptionsChanged();
    Settle();
    ASSERT_EQ(Table(), table);
    const std::vector<uint8_t> saved = SaveRoom();
    roomSol->RestoreState(saved.data());
    Settle();
    EXPECT_EQ(Table(), table) << six;
    // Both the flag and the outline must follow the restored layout. With six columns saved and
    // seven chosen since, the seventh outline stays hidden.
    EXPECT_EQ(Game()->sixColumns, six);
    ASSERT_NE(Pile(6)->outline, nullptr);
    EXPECT_EQ(Pile(6)->outline->IsVisible(), !six);
    solShell->SwitchRoom(-1);
  }
}

TEST_F(GolfSaveTest, ASevenColumnGameComesBack) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  solGame->stock->DealCards();
  Settle();
  ExpectRoundTrip();
  EXPECT_EQ(Pile(6)->Size(), 5);
}

TEST_F(GolfSaveTest, ADamagedBlockIsRefusedWithTheSolitaireMessageAndTheGameGoesOn) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // Deck places run from 0 to 51, so 52 is the first number that names no card. Copying slot 5
  // into slot 1 keeps both values in range, so a range check alone would not notice it.
  ExpectDamagedCopiesRefused({
      {"a slot naming card 52", [](auto& s) { s[0] = 52; }},
      {"a card in two slots", [](auto& s) { s[1] = s[5]; }},
      {"a card after an empty slot", [](auto& s) { s[36] = s[0]; }},
      {"a next position off the table", [](auto& s) { s[88] = 0x7F, s[91] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

// Golf's rules played out exhaustively on one deal: every order of column plays and stock turns,
// with positions already seen skipped. Stops undecided after kMostPositions positions.
class GolfSolver {
 public:
  // Bounds both the running time and the growth of the set of seen positions.
  static constexpr int32_t kMostPositions = 2000000;
  // Running out of positions proves nothing about the deal, so it has an answer of its own.
  enum Answer { kUnsolvable, kSolvable, kUndecided };

  // Reads the 52 cards in the order the search records them: row by row across the columns, then
  // the stock with the first card to be turned in front.
  GolfSolver(const SearchCard* deal, bool sixColumns) : shape_(GetGolfShape(sixColumns)) {
    int32_t n = 0;
    for (int32_t row = 0; row < shape_.cardsPerColumn; ++row)
      for (int32_t c = 0; c < shape_.columns; ++c) columns_[c][row] = deal[n++];
    for (int32_t k = 0; k < shape_.stockSize; ++k) stock_[k] = deal[n++];
  }

  Answer Solve() {
    // An unused seventh column keeps height 0, so the loops over all columns treat it as already
    // cleared.
    int32_t heights[GOLF_COLUMNS] = {};
    for (int32_t c = 0; c < shape_.columns; ++c) heights[c] = shape_.cardsPerColumn;
    if (Play(heights, 0, 0)) return kSolvable;
    return positions_ > kMostPositions ? kUndecided : kUnsolvable;
  }

  // A top card of 0 stands for the empty foundation and takes anything. A king on an ace gives a
  // step of 12, so the ranks do not wrap. The no kings rule is not applied here, so the solver
  // fits only searches run without it.
  static bool Follows(SearchCard card, SearchCard onto) {
    const int32_t step = solsearch::GetRank(card) - solsearch::GetRank(onto);
    return onto == 0 || step == 1 || step == -1;
  }

 private:
  // Tells whether the columns can be cleared from here, trying each open card depth first and then
  // the stock. The heights are changed in place and put back, so the caller finds them as it left
  // them.
  bool Play(int32_t* heights, int32_t turned, SearchCard top) {
    bool empty = true;
    for (int32_t c = 0; c < GOLF_COLUMNS; ++c) empty = empty && heights[c] == 0;
    if (empty) return true;
    // Heights go up to 6 and take three bits each, 21 bits for seven columns, below the top card
    // at bit 24 and the turned count at bit 40. A height of 5 in column 2 adds 5 << 6 = 320.
    uint64_t key = uint64_t(turned) << 40 | uint64_t(top) << 24;
    for (int32_t c = 0; c < GOLF_COLUMNS; ++c) key |= uint64_t(heights[c]) << (3 * c);
    // Each move uses up a card, so a position cannot come back within its own line of play. One
    // seen before was already tried to the end without a win, and giving up on it loses nothing.
    if (++positions_ > kMostPositions || !seen_.insert(key).second) return false;
    for (int32_t c = 0; c < GOLF_COLUMNS; ++c) {
      if (heights[c] == 0) continue;
      const SearchCard card = columns_[c][heights[c] - 1];
      if (!Follows(card, top)) continue;
      --heights[c];
      const bool won = Play(heights, turned, card);
      // Put back before the result is looked at, so the next column is tried from the same
      // position.
      ++heights[c];
      if (won) return true;
    }
    // A stock card needs no matching rank. With none turned yet it is stock_[0], and the count
    // passed on becomes 1.
    return turned < shape_.stockSize && Play(heights, turned + 1, stock_[turned]);
  }

  GolfShape shape_;
  // Sized for the larger of the two shapes: six cards in a column with six columns, and 17 stock
  // cards with seven.
  SearchCard columns_[GOLF_COLUMNS][6] = {};
  SearchCard stock_[17] = {};
  // The keys do not include the deal, so a solver serves one deal only.
  std::unordered_set<uint64_t> seen_;
  int32_t positions_ = 0;
};

TEST(GolfSearch, EveryWonTryIsSolvableAndEveryMoveFollowsTheRules) {
  for (const bool six : {false, true}) {
    GolfSearchState search(11, [six] { return GolfSearchOptions{six, false}; });
    int32_t wins = 0;
    for (int32_t t = 0; t < 250; ++t) {
      const bool won = search.TryDeal();
      const SearchCard* deal = search.Deal();
      // The try's own moves, played on the deal by the solver's rules.
      const GolfShape shape = GetGolfShape(six);
      std::vector<std::vector<SearchCard>> columns(size_t(shape.columns));
      // After the columns are dealt this index stands at the first stock card, and each stock move
      // in the replay takes the next one.
      int32_t n = 0;
      for (int32_t row = 0; row < shape.cardsPerColumn; ++row)
        for (int32_t c = 0; c < shape.columns; ++c) columns[size_t(c)].push_back(deal[n++]);
      SearchCard top = 0;
      // The first move always plays a column card.
      ASSERT_GT(search.NumMoves(), 0);
      EXPECT_NE(search.Moves()[0].from, GolfSearchState::STOCK) << t;
      for (int32_t m = 0; m < search.NumMoves(); ++m) {
        const SearchMove& move = search.Moves()[m];
        ASSERT_EQ(move.to, GolfSearchState::FOUNDATION);
        if (move.from == GolfSearchState::STOCK) {
          ASSERT_LT(n, SEARCH_DECK_SIZE);
          top = deal[n++];
          continue;
        }
        auto& column = columns[size_t(move.from - GolfSearchState::COLUMN0)];
        ASSERT_FALSE(column.empty()) << t << " move " << m;
        ASSERT_TRUE(GolfSolver::Follows(column.back(), top)) << t << " move " << m;
        top = column.back();
        column.pop_back();
      }
      // A lost try had its moves checked above but says nothing about whether the deal can be won,
      // so the solver is left out.
      if (!won) continue;
      ++wins;
      EXPECT_EQ(GolfSolver(deal, six).Solve(), GolfSolver::kSolvable) << t;
    }
    // Without a single win the solver check would never have run and the test would pass for
    // nothing.
    EXPECT_GT(wins, 0) << six;
  }
}

TEST(GolfSearch, SixColumnsLeaveTheSeventhEmptyAndRecordTheStockFromItsTop) {
  GolfSearchState search(5, [] { return GolfSearchOptions{true, false}; });
  search.StartPlayout();
  search.RecordDeal();
  EXPECT_EQ(search.Pile(GolfSearchState::COLUMN_LAST).Size(), 0);
  EXPECT_EQ(search.Pile(GolfSearchState::STOCK).Size(), 16);
  // Card 8 lies in column 8 % 6 = 2 at place 8 / 6 = 1, the second from the bottom.
  for (int32_t i = 0; i < 36; ++i)
    EXPECT_EQ(search.Deal()[i], search.Pile(GolfSearchState::COLUMN0 + i % 6).At(i / 6)) << i;
  // Card 36 is At(15), the top of the 16 stock cards, and card 51 is At(0), the bottom.
  for (int32_t i = 36; i < 52; ++i)
    EXPECT_EQ(search.Deal()[i], search.Pile(GolfSearchState::STOCK).At(51 - i)) << i;
  // With no kings a king on the foundation is followed by nothing.
  GolfSearchState noKings(5, [] { return GolfSearchOptions{false, true}; });
  noKings.StartPlayout();
  const SearchCard king = solsearch::MakeCardCode(13, solsearch::kClubs);
  const SearchCard queen = solsearch::MakeCardCode(12, solsearch::kClubs);
  EXPECT_FALSE(noKings.CanFollow(queen, king));
  // The rule closes a king that is already down; it does not keep a king from being played on a
  // queen.
  EXPECT_TRUE(noKings.CanFollow(king, queen));
  EXPECT_TRUE(search.CanFollow(queen, king));
  EXPECT_FALSE(search.CanFollow(solsearch::MakeCardCode(1, solsearch::kClubs), king));
}

}  // namespace
