/*
 * Plays the one-pack and two-pack spider games in an opened room and checks the deal, the stock,
 * finished runs, undo, scoring and saving. A test opens a game type, usually lays a table written
 * as card text, then acts by a drag, a stock deal or a direct call and compares piles, score and
 * card states. The helpers read the global solGame, so a room must be open before they are used,
 * and loops over types leave the room before opening the next. The scoring rules are also checked
 * on plain columns, without the table.
 */
#include "games/solitaire/games/spider.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "games/solitaire/model/engine/solsavedata.h"
#include "games/solitaire/model/games/solspider.h"
#include "games/solitaire/model/games/solvariants.h"
#include "tests/games/solitaire/sol_fixture.h"
#include "tests/games/solitaire/sol_save_fixture.h"

namespace {

using Layout = std::vector<std::pair<int32_t, const char*>>;

// Twelve cards, one short of a finished run: dropping the ace of spades on them completes it.
constexpr const char* kSpadesKingToTwo = "KS QS JS 10S 9S 8S 7S 6S 5S 4S 3S 2S";
// Offsets of the common block in the saved bytes. The next positions start at 176 and 252, so they
// span 56 and 80 bytes, which is eight for each of the 7 or 10 columns.
constexpr std::size_t kSpiderCommon = 232;
constexpr std::size_t kTwoPkCommon = 332;

class SpiderTest : public soltest::VariantGameTest {
 protected:
  // The cast gives null when the opened game is not of the spider family, so callers assert on the
  // result before they touch the table.
  SpiderFamilyGame* Open(int32_t type) {
    SelectType(type);
    OpenRoom();
    return dynamic_cast<SpiderFamilyGame*>(solGame);
  }
  static SpiderFamilyGame* Game() { return dynamic_cast<SpiderFamilyGame*>(solGame); }
  static SolHand* Pile(int32_t index) { return solGame->GetHand(index); }
  static std::vector<int32_t> Sizes() {
    std::vector<int32_t> sizes;
    for (int32_t i = 0; i < Game()->GetColumnCount(); ++i) sizes.push_back(Pile(i)->Size());
    return sizes;
  }
  static int32_t FaceUpCount(SolHand* pile) {
    int32_t up = 0;
    for (int32_t k = 0; k < pile->Size(); ++k) up += pile->GetCard(k)->IsFaceUp();
    return up;
  }
  // Deals through the stock's own method instead of a mouse click, then runs one shell cycle. The
  // static_cast is unchecked and relies on the fixture's shell being a SolShell.
  static void ClickStock() {
    solGame->stock->DealCards();
    static_cast<soltest::SolShell*>(shell)->Cycle();
  }
  // Grabs the card just below its top edge and lets go over the spot where the pile's next card
  // would land, so the target is right for empty and filled columns alike.
  void DragCardTo(const char* text, int32_t pile) {
    SolCard* card = FindCard(text);
    SolHand* to = Pile(pile);
    Drag(card->GetX() + 30, card->GetY() + 5, to->nextX + 30, to->nextY + 40);
    Settle();
  }
  // Every deck card on each column, bottom first.
  static std::vector<std::vector<int32_t>> Table() {
    // Cards are recorded by their place in the deck, because in the two-pack game rank and suit do
    // not tell a card from its twin.
    std::vector<std::vector<int32_t>> table;
    for (int32_t i = 0; i < Game()->GetColumnCount(); ++i) {
      std::vector<int32_t> cards;
      for (int32_t k = 0; k < Pile(i)->Size(); ++k)
        cards.push_back(solGame->deck->IndexOf(Pile(i)->GetCard(k)));
      table.push_back(cards);
    }
    return table;
  }
};

TEST_F(SpiderTest, TheDealLeavesOnlyTheTopCardOfEachColumnFaceUp) {
  struct Case {
    const char* what;
    int32_t type;
    bool threeFaceDown;
    std::vector<int32_t> sizes;
    int32_t stock;
  };
  // Columns and stock add up to whole packs: 7 x 3 + 31 = 52, 7 x 4 + 24 = 52, and 4 x 6 + 6 x 5 +
  // 50 = 104.
  const Case cases[] = {
      {"spiderette", SOL_SPIDER, false, std::vector<int32_t>(7, 3), 31},
      {"spiderette, three face down", SOL_SPIDER, true, std::vector<int32_t>(7, 4), 24},
      {"two-pack spider", SOL_TWOPKSPIDER, false, {6, 6, 6, 6, 5, 5, 5, 5, 5, 5}, 50},
  };
  for (const Case& c : cases) {
    SelectType(c.type);
    // The option has to be set before the room opens, since opening deals the cards and the option
    // decides whether a column gets three or four.
    SetOption(SPIDER_OPTION_THREE_FACE_DOWN, c.threeFaceDown);
    ASSERT_NE(Open(c.type), nullptr) << c.what;
    EXPECT_EQ(Sizes(), c.sizes) << c.what;
    for (int32_t i = 0; i < Game()->GetColumnCount(); ++i) {
      EXPECT_EQ(FaceUpCount(Pile(i)), 1) << c.what << " column " << i;
      EXPECT_TRUE(Pile(i)->GetTopCard()->IsFaceUp()) << c.what << " column " << i;
    }
    EXPECT_EQ(solGame->stock->GetCount(), c.stock) << c.what;
    EXPECT_EQ(solGame->GetScore(), 0) << c.what;
    solShell->SwitchRoom(-1);
  }
}

TEST_F(SpiderTest, AStockClickGivesEveryColumnOneCardAndTheLastSpideretteClickThree) {
  for (int32_t type : {SOL_SPIDER, SOL_TWOPKSPIDER}) {
    ASSERT_NE(Open(type), nullptr);
    const int32_t columns = Game()->GetColumnCount();
    // Stops once the stock cannot serve every column. Spiderette's 31 cards give four full rows of
    // 7 and leave 3; the two-pack game's 50 give five rows of 10 and leave none.
    while (solGame->stock->GetCount() >= columns) {
      std::vector<int32_t> expected = Sizes();
      for (int32_t& size : expected) ++size;
      ClickStock();
      EXPECT_EQ(Sizes(), expected) << type << " with " << solGame->stock->GetCount() << " left";
    }
    if (type == SOL_SPIDER) {
      ASSERT_EQ(solGame->stock->GetCount(), 3);
      const std::vector<int32_t> before = Sizes();
      ClickStock();
      // Three consecutive columns, the row of columns wrapping round.
      int32_t grown = 0, starts = 0;
      // A column that grew while its left neighbour did not starts a group, so one start among
      // three grown columns means they are adjacent. If columns 6, 0 and 1 grow, only 6 counts as
      // a start, because column 0's neighbour is taken as (0 + 6) % 7 = 6.
      for (int32_t i = 0; i < columns; ++i) {
        const bool grew = Sizes()[size_t(i)] == before[size_t(i)] + 1;
        const int32_t previous = (i + columns - 1) % columns;
        const bool previousGrew = Sizes()[size_t(previous)] == before[size_t(previous)] + 1;
        grown += grew;
        starts += grew && !previousGrew;
      }
      EXPECT_EQ(grown, 3);
      EXPECT_EQ(starts, 1);
    }
    EXPECT_EQ(solGame->stock->GetCount(), 0) << type;
    solShell->SwitchRoom(-1);
  }
}

TEST_F(SpiderTest, AFinishedRunLeavesAfterTheMoveAndOneUndoBringsItBackWithTheMove) {
  for (int32_t type : {SOL_SPIDER, SOL_TWOPKSPIDER}) {
    ASSERT_NE(Open(type), nullptr);
    // A leading dash lays a card face down, so the 5H must turn up when the ace leaves it.
    Lay({{0, kSpadesKingToTwo}, {1, "-5H AS"}, {2, "9C"}});
    DragCardTo("AS", 0);
    EXPECT_EQ(Pile(0)->Size(), 0) << type;
    EXPECT_EQ(solGame->score, SPIDER_RUN_CARDS) << type;
    // GetScore adds the runs still on the table to the cards taken off. The 5H and the 9C each lie
    // alone and count nothing, so both figures are 13.
    EXPECT_EQ(solGame->GetScore(), SPIDER_RUN_CARDS) << type;
    EXPECT_TRUE(Pile(1)->GetTopCard()->IsFaceUp()) << type;
    EXPECT_FALSE(FindCard("KS")->IsVisible()) << type;
    // One undo has to reverse the drag, the turned 5H, the removed run and its score together.
    solGame->Undo();
    Settle();
    ASSERT_EQ(Pile(0)->Size(), SPIDER_RUN_CARDS - 1) << type;
    for (int32_t k = 0; k < Pile(0)->Size(); ++k) {
      SolCard* card = Pile(0)->GetCard(k);
      // The run must return in its old order: the king at k = 0 down to the two at k = 11.
      EXPECT_EQ(card->GetRank(), SOL_RANK_KING - k) << type;
      EXPECT_TRUE(card->IsVisible() && card->IsFaceUp()) << type << " card " << k;
    }
    EXPECT_EQ(Pile(1)->Size(), 2) << type;
    EXPECT_EQ(Pile(1)->GetTopCard(), FindCard("AS")) << type;
    EXPECT_FALSE(Pile(1)->GetCard(0)->IsFaceUp()) << type;
    EXPECT_EQ(solGame->score, 0) << type;
    // A counter back at zero shows that removing the run was not recorded as a move of its own.
    EXPECT_EQ(solGame->deck->moveCounter, 0) << type;
    // Played again, the run leaves again.
    DragCardTo("AS", 0);
    EXPECT_EQ(Pile(0)->Size(), 0) << type;
    EXPECT_EQ(solGame->score, SPIDER_RUN_CARDS) << type;
    solShell->SwitchRoom(-1);
  }
}

TEST_F(SpiderTest, TheWonAndMovesLeftTestsLeaveAFinishedRunWhereItLies) {
  ASSERT_NE(Open(SOL_SPIDER), nullptr);
  Lay({{0, "KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H AH"}, {1, "9C"}});
  // These queries may be asked at any time and must not change the table. GetScore's result is
  // dropped because only its side effects matter here; taking the run off is left to AfterMove.
  EXPECT_FALSE(solGame->IsWon());
  EXPECT_TRUE(solGame->HasMovesLeft());
  solGame->GetScore();
  EXPECT_EQ(Pile(0)->Size(), SPIDER_RUN_CARDS);
  EXPECT_EQ(solGame->score, 0);
  // A run lying on other cards stays until it is moved whole onto an empty column.
  Lay({{0, "-3C KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H AH"}, {1, "9C"}});
  solGame->AfterMove();
  Settle();
  EXPECT_EQ(Pile(0)->Size(), SPIDER_RUN_CARDS + 1);
  Lay({{0, "KH QH JH 10H 9H 8H 7H 6H 5H 4H 3H 2H AH"}});
  // With the stock emptied as well, removing the run leaves no card in play, which counts as won
  // and ends the game.
  solGame->stock->SetCount(0);
  solGame->AfterMove();
  Settle();
  EXPECT_TRUE(solGame->IsWon());
  EXPECT_TRUE(solGame->gameOver);
}

TEST_F(SpiderTest, MovesAreLeftWhileTheStockHoldsCardsAColumnIsEmptyOrAWholeRunFits) {
  struct Case {
    const char* what;
    Layout layout;
    bool stockHolds;
    bool movesLeft;
  };
  // Every column is filled and the spades are two ranks apart, so no card is one below another and
  // nothing can move. Each case then changes one thing.
  const Layout stuck = {{0, "KS"}, {1, "JS"}, {2, "9S"}, {3, "7S"},
                        {4, "5S"}, {5, "3S"}, {6, "AS"}};
  // Copies the stuck table with one column's cards replaced; an empty string stands for an empty
  // column.
  auto but = [&stuck](int32_t column, const char* cards) {
    Layout layout = stuck;
    for (auto& pile : layout)
      if (pile.first == column) pile.second = cards;
    return layout;
  };
  // The 10H 9C run fits on the JS only when it is the whole face-up run. Under a face-up JD the
  // run starts at the jack and would need a queen, and with the 10H face down the 9C would need a
  // ten.
  const Case cases[] = {
      {"nothing fits", stuck, false, false},
      {"the stock holds cards", stuck, true, true},
      {"an empty column", but(3, ""), false, true},
      {"a card one below a top", but(3, "10D"), false, true},
      {"a whole run fits", but(3, "-KD 10H 9C"), false, true},
      {"only the middle of a run would fit", but(3, "JD 10H 9C"), false, false},
      {"a face-down card never moves", but(3, "-10H 9C"), false, false},
  };
  ASSERT_NE(Open(SOL_SPIDER), nullptr);
  for (const Case& c : cases) {
    Layout layout;
    // Columns with empty text are left out of the layout, which leaves them without cards.
    for (const auto& pile : c.layout)
      if (pile.second[0]) layout.push_back(pile);
    Lay(layout);
    // Lay leaves cards in the stock, and that alone means moves are left, so the stock is emptied
    // after laying.
    if (!c.stockHolds) solGame->stock->SetCount(0);
    EXPECT_EQ(solGame->HasMovesLeft(), c.movesLeft) << c.what;
  }
}

TEST_F(SpiderTest, TheScoreCountsRunsTakenOffAndDescendingFaceUpRuns) {
  struct Case {
    const char* what;
    std::vector<SpiderColumn> columns;
    int32_t home;
    int32_t score;
  };
  // Columns are listed bottom first. A run scores its length from two cards up, so 9 8 | 3 2 1
  // gives 2 + 3 = 5, while single cards add nothing to the 13 already taken off.
  const Case cases[] = {
      {"nothing", {}, 0, 0},
      {"runs taken off", {}, 26, 26},
      {"a run of three from the lowest face-up card",
       {{{9, false}, {8, true}, {7, true}, {6, true}}},
       0,
       3},
      {"a broken run counts in pieces",
       {{{9, true}, {8, true}, {3, true}, {2, true}, {1, true}}},
       0,
       5},
      {"a single card counts nothing", {{{9, true}}, {{5, true}, {9, true}}}, 13, 13},
      {"a face-down card breaks the run", {{{9, false}, {8, false}, {7, true}}}, 0, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ScoreSpiderTable(c.columns, c.home), c.score) << c.what;
  SpiderColumn finished, almost;
  for (int32_t rank = SOL_RANK_KING; rank >= SOL_RANK_ACE; --rank) finished.push_back({rank, true});
  almost = finished;
  // Index 3 is the ten. One face-down card is enough to spoil a run, as is the missing ace in the
  // last check.
  almost[3].faceUp = false;
  EXPECT_TRUE(IsFinishedSpiderRun(finished));
  EXPECT_FALSE(IsFinishedSpiderRun(almost));
  EXPECT_FALSE(IsFinishedSpiderRun(SpiderColumn(finished.begin(), finished.end() - 1)));
}

TEST_F(SpiderTest, ChangingThreeFaceDownDealsAnewOnlyBeforeTheFirstMove) {
  ASSERT_NE(Open(SOL_SPIDER), nullptr);
  SetOption(SPIDER_OPTION_THREE_FACE_DOWN, true);
  solGame->OptionsChanged();
  Settle();
  EXPECT_EQ(Sizes(), std::vector<int32_t>(7, 4));
  // The fourth card of each column comes out of the stock, so the two figures must change
  // together.
  EXPECT_EQ(solGame->stock->GetCount(), SPIDER_STOCK_THREE_DOWN);
  ClickStock();
  Settle();
  SetOption(SPIDER_OPTION_THREE_FACE_DOWN, false);
  solGame->OptionsChanged();
  Settle();
  // The stock deal took the columns from four to five cards. A fresh deal without the option would
  // show three, so five proves the table was kept.
  EXPECT_EQ(Sizes(), std::vector<int32_t>(7, 5));
}

class SpiderSaveTest : public soltest::SolSavingTest<SpiderTest> {};

TEST_F(SpiderSaveTest, ATableWithARunTakenOffComesBackAsItWasSaved) {
  for (int32_t type : {SOL_SPIDER, SOL_TWOPKSPIDER}) {
    ASSERT_NE(Open(type), nullptr);
    // The face-down 9C checks that card faces survive the save, and the finished run checks that
    // cards off the table do.
    Lay({{0, kSpadesKingToTwo}, {1, "-5H AS"}, {2, "-9C 8D"}});
    DragCardTo("AS", 0);
    ASSERT_EQ(solGame->score, SPIDER_RUN_CARDS);
    const auto table = Table();
    const int32_t stockCount = solGame->stock->GetCount();
    const std::vector<uint8_t> saved = SaveRoom();
    ASSERT_EQ(saved.size(), size_t(GetVariantSaveBytes(type)));
    roomSol->RestoreState(saved.data());
    Settle();
    EXPECT_EQ(Table(), table) << type;
    EXPECT_EQ(solGame->score, SPIDER_RUN_CARDS) << type;
    EXPECT_EQ(solGame->stock->GetCount(), stockCount) << type;
    EXPECT_FALSE(Pile(2)->GetCard(0)->IsFaceUp()) << type;
    EXPECT_FALSE(FindCard("KS")->IsVisible()) << type;
    // The drag before the save is not carried over as a move to undo.
    EXPECT_EQ(solGame->deck->moveCounter, 0) << type;
    solShell->SwitchRoom(-1);
  }
}

// The ways to spoil a block whose next positions and common block lie at these offsets.
template <class Damage, std::size_t kPositions, std::size_t kCommon>
std::vector<Damage> Damages() {
  // The offsets are template parameters so that the lambdas can use them without capturing
  // anything. Columns are at least four deep after a stock deal, so blanking slot 1 leaves later
  // cards behind a gap. The score entry claims a run of 13 was taken off when none was.
  return {
      {"a slot naming a card outside the deck", [](auto& s) { s[0] = 0xFE; }},
      {"a card in two slots", [](auto& s) { s[1] = s[25]; }},
      {"a card after an empty slot", [](auto& s) { s[1] = 0xFF; }},
      {"a next position off the table",
       [](auto& s) { s[kPositions] = 0x7F, s[kPositions + 3] = 0x7F; }},
      {"cards off the table that no run explains",
       [](auto& s) { s[kCommon + SOL_BLOCK_SCORE8] = SPIDER_RUN_CARDS; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  };
}

TEST_F(SpiderSaveTest, ADamagedSpideretteBlockIsRefusedWithTheSolitaireMessage) {
  ASSERT_NE(Open(SOL_SPIDER), nullptr);
  // A deal after opening makes the saved table differ from a fresh one and the columns deeper.
  ClickStock();
  Settle();
  ExpectDamagedCopiesRefused(Damages<BlockDamage, 176, kSpiderCommon>());
}

TEST_F(SpiderSaveTest, ADamagedTwoPackBlockIsRefusedWithTheSolitaireMessage) {
  ASSERT_NE(Open(SOL_TWOPKSPIDER), nullptr);
  ClickStock();
  Settle();
  // Same damages as for spiderette, at the offsets of the larger two-pack block.
  ExpectDamagedCopiesRefused(Damages<BlockDamage, 252, kTwoPkCommon>());
}

}  // namespace
