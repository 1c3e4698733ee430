/*
 * Checks Slide, where the flip card enters a grid of four rows and six columns, either by a drop
 * into an empty cell or by a button that pushes it in at one end of a row. Three cards of a rank
 * in a column then leave for the foundation rows, and the next stock card turns up. Most tests
 * open the room, lay named cards or deal a stacked deck, make one move, and compare piles, stock
 * count, score and move counter. The move must have settled before anything is read, so the
 * helpers wait for that. The scoring function is also tested by itself, without a table.
 */
#include "games/solitaire/games/slide.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/solitaire/model/games/solslide.h"
#include "tests/games/solitaire/games/classics_fixture.h"

namespace {

using soltest::Layout;

constexpr int32_t kHome = SLIDE_FIRST_FOUNDATION;

class SlideTest : public soltest::ClassicGameTest {
 protected:
  void SetUp() override {
    ClassicGameTest::SetUp();
    SelectType(SOL_SLIDE);
  }
  static Slide* Game() { return dynamic_cast<Slide*>(solGame); }
  // Cells are numbered row by row, so the cell below another is six further on: row 2 starts at
  // cell 12, and column 0 is made of cells 0, 6, 12 and 18.
  static std::vector<std::string> Row(int32_t row) {
    std::vector<std::string> cells;
    for (int32_t k = 0; k < SLIDE_COLUMNS; ++k) cells.push_back(Text(SLIDE_COLUMNS * row + k));
    return cells;
  }
  // Side 0 is the left end of the row and side 1 the right end. A game of Slide must be open, as
  // the button is fetched through it.
  void ClickSlide(int32_t side, int32_t row) {
    Game()->GetSlideButton(side, row)->Click();
    Settle();
  }
  // Every card of the deck not named in the layout, as one pile's text.
  std::string Rest(const Layout& layout) {
    // Tests lay this text on the waste to empty the stock: with seven cards named, the other 45 go
    // to the waste and none are left to draw. The cards are looked up on the open table, so the
    // room must be open first.
    std::vector<SolCard*> named;
    for (const auto& pile : layout)
      for (int32_t n = 0;; ++n) {
        char word[8] = {};
        if (!NthWord(pile.second, n, word)) break;
        named.push_back(FindCard(word));
      }
    static const char* const kRanks[] = {"A", "2", "3",  "4", "5", "6", "7",
                                         "8", "9", "10", "J", "Q", "K"};
    static const char* const kSuits[] = {"S", "C", "D", "H"};
    std::string rest;
    for (const char* suit : kSuits)
      for (const char* rank : kRanks) {
        const std::string text = std::string(rank) + suit;
        SolCard* card = FindCard(text.c_str());
        // Compares the card objects and not the texts, so a card counts as named however the
        // layout spells it, provided FindCard knows it.
        if (std::find(named.begin(), named.end(), card) != named.end()) continue;
        if (!rest.empty()) rest += ' ';
        rest += text;
      }
    return rest;
  }
};

TEST_F(SlideTest, TheDealFillsTheGridAndTurnsTheTwentyFifthCard) {
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(Game(), nullptr);
  StackedDeal();
  // Deck places 51 down to 28 fill the cells in order; none of their columns holds a triple.
  EXPECT_EQ(Row(0), (std::vector<std::string>{"KH", "QH", "JH", "10H", "9H", "8H"}));
  EXPECT_EQ(Row(2), (std::vector<std::string>{"AH", "KD", "QD", "JD", "10D", "9D"}));
  EXPECT_EQ(Row(3), (std::vector<std::string>{"8D", "7D", "6D", "5D", "4D", "3D"}));
  EXPECT_EQ(Text(SLIDE_FLIP), "2D");
  ASSERT_NE(solGame->stock, nullptr);
  // The grid takes 24 cards and the flip pile one, which leaves 27 of the 52.
  EXPECT_EQ(solGame->stock->GetCount(), 27);
  // Beside the flip pile, both under the foundation rows and clear of them.
  EXPECT_EQ(solGame->stock->GetPositionX(), 505);
  EXPECT_EQ(solGame->stock->GetPositionY(), 425);
  EXPECT_TRUE(solGame->NothingToUndo());
  EXPECT_TRUE(solGame->HasMovesLeft());
}

TEST_F(SlideTest, ATripleInTheDealLeavesAtOnceAndCannotBeTakenBack) {
  ASSERT_NE(OpenRoom(), nullptr);
  // Cells 0, 6 and 12 are the first, seventh and thirteenth cards dealt.
  DealPlaced({{0, "5S"}, {6, "5H"}, {12, "5C"}});
  EXPECT_EQ(Text(kHome), "5S 5H 5C");
  for (int32_t cell : {0, 6, 12}) EXPECT_EQ(Text(cell), "") << cell;
  // The first triple scores its rank once, so three fives give 5. It left as part of the deal and
  // not by a move, hence the zero counter and nothing to undo.
  EXPECT_EQ(solGame->GetScore(), 5);
  EXPECT_EQ(solGame->deck->moveCounter, 0);
  EXPECT_TRUE(solGame->NothingToUndo());
}

TEST_F(SlideTest, TheButtonsStandAtBothEndsOfEveryRow) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  const int32_t rowY[SLIDE_ROWS] = {4, 116, 228, 339};
  for (int32_t row = 0; row < SLIDE_ROWS; ++row) {
    SlideButton* left = Game()->GetSlideButton(0, row);
    SlideButton* right = Game()->GetSlideButton(1, row);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(left->GetX(), 13) << row;
    EXPECT_EQ(right->GetX(), 512) << row;
    EXPECT_EQ(left->GetY(), rowY[row]) << row;
    EXPECT_EQ(right->GetY(), rowY[row]) << row;
    EXPECT_EQ(left->GetCel(), 0);
    EXPECT_EQ(right->GetCel(), 1);
  }
  // A second deal keeps the same buttons.
  SlideButton* first = Game()->GetSlideButton(0, 0);
  StackedDeal();
  EXPECT_EQ(Game()->GetSlideButton(0, 0), first);
}

TEST_F(SlideTest, ASlideShiftsTheRowTowardsItsGapOrPushesTheFarEndCardOut) {
  ASSERT_NE(OpenRoom(), nullptr);
  struct Case {
    const char* what;
    // Several cards written for pile 0 stand for cells 0, 1, 2 and so on, which keeps the full
    // rows short; the loop below spreads them out.
    Layout layout;
    bool allSlides;
    int32_t side;
    // The row after the slide, from left to right.
    std::vector<std::string> row;
    const char* waste;
    // The stock's count after the slide, against before it.
    int32_t stockChange;
  };
  // A slide closes the gap nearest to the end where the card enters: with cell 2 empty and a slide
  // from the right, 4C 5C 6C move one cell left and 9D takes cell 5. A full row loses its far end
  // card instead. That card goes to the waste, or under the stock when its rank is found in the
  // row or on the incoming card. Turning the next card costs the stock one, so a card returned to
  // it makes the change 0. With the all-slides option the card goes to the waste even when it
  // matches.
  const Case cases[] = {
      {"right end, the first gap from the right",
       {{0, "2C"}, {1, "3C"}, {3, "4C"}, {4, "5C"}, {5, "6C"}, {SLIDE_FLIP, "9D"}},
       false,
       1,
       {"2C", "3C", "4C", "5C", "6C", "9D"},
       "",
       -1},
      {"right end, only the first cell empty",
       {{1, "3C"}, {2, "4C"}, {3, "5C"}, {4, "6C"}, {5, "7C"}, {SLIDE_FLIP, "9D"}},
       false,
       1,
       {"3C", "4C", "5C", "6C", "7C", "9D"},
       "",
       -1},
      {"left end, the first gap from the left",
       {{0, "2C"}, {1, "3C"}, {3, "4C"}, {4, "5C"}, {5, "6C"}, {SLIDE_FLIP, "9D"}},
       false,
       0,
       {"9D", "2C", "3C", "4C", "5C", "6C"},
       "",
       -1},
      {"a full row discards a card of no rank there",
       {{0, "2C 3C 4C 5C 6C 7C"}, {SLIDE_FLIP, "9D"}},
       false,
       1,
       {"3C", "4C", "5C", "6C", "7C", "9D"},
       "2C",
       -1},
      {"the left end pushes the last card out",
       {{0, "2C 3C 4C 5C 6C 7C"}, {SLIDE_FLIP, "9D"}},
       false,
       0,
       {"9D", "2C", "3C", "4C", "5C", "6C"},
       "7C",
       -1},
      {"a card matching the row goes under the stock",
       {{0, "2C 3C 4C 5C 6C 2D"}, {SLIDE_FLIP, "9D"}},
       false,
       1,
       {"3C", "4C", "5C", "6C", "2D", "9D"},
       "",
       0},
      {"a card matching the incoming card goes under the stock",
       {{0, "2C 3C 4C 5C 6C 7C"}, {SLIDE_FLIP, "2D"}},
       false,
       1,
       {"3C", "4C", "5C", "6C", "7C", "2D"},
       "",
       0},
      {"with every slide discarded a matching card goes too",
       {{0, "2C 3C 4C 5C 6C 2D"}, {SLIDE_FLIP, "9D"}},
       true,
       1,
       {"3C", "4C", "5C", "6C", "2D", "9D"},
       "2C",
       -1},
  };
  for (const Case& c : cases) {
    // The cells of a row are six single-card piles: lay them one by one.
    Layout layout;
    std::vector<std::string> words;
    for (const auto& pile : c.layout) {
      // A single card for cell 0 is already a proper pile and is passed on as it stands.
      if (pile.first != 0 || std::string(pile.second).find(' ') == std::string::npos) {
        layout.push_back(pile);
        continue;
      }
      for (int32_t n = 0;; ++n) {
        char word[8] = {};
        if (!NthWord(pile.second, n, word)) break;
        words.emplace_back(word);
      }
    }
    // The pointers are taken once `words` has stopped growing; adding to the vector could move the
    // strings and leave earlier pointers dangling.
    for (std::size_t k = 0; k < words.size(); ++k)
      layout.emplace_back(int32_t(k), words[k].c_str());
    // Set in every round, on or off, so that the last case's setting doesn't carry over to the
    // next.
    SetOption(SLIDE_OPTION_ALL_SLIDES, c.allSlides);
    solGame->ReadOptions();
    Lay(layout);
    // Read after laying the table, as the expected change is relative to whatever count the layout
    // leaves.
    const int32_t stockBefore = solGame->stock->GetCount();
    ClickSlide(c.side, 0);
    EXPECT_EQ(Row(0), c.row) << c.what;
    EXPECT_EQ(Text(SLIDE_WASTE), c.waste) << c.what;
    EXPECT_EQ(solGame->stock->GetCount(), stockBefore + c.stockChange) << c.what;
    EXPECT_FALSE(Text(SLIDE_FLIP).empty()) << c.what << ": the next card turned";
    EXPECT_EQ(solGame->deck->moveCounter, 1) << c.what;
    // One undo puts the row, the waste, the flip card and the stock back.
    solGame->Undo();
    Settle();
    // `words` holds the cards of the full rows alone, so the cell-by-cell check covers the cases
    // where a card was pushed out. That card must also be visible again.
    for (std::size_t k = 0; k < words.size(); ++k) {
      EXPECT_EQ(Text(int32_t(k)), words[k]) << c.what << ": cell " << k;
      EXPECT_TRUE(Pile(int32_t(k))->GetTopCard()->IsVisible()) << c.what << ": cell " << k;
    }
    EXPECT_EQ(Text(SLIDE_WASTE), "") << c.what;
    EXPECT_EQ(solGame->stock->GetCount(), stockBefore) << c.what;
    // The slide, the discarded card and the turned card make up one step, so a single undo leaves
    // nothing behind it.
    EXPECT_TRUE(solGame->NothingToUndo()) << c.what;
  }
}

TEST_F(SlideTest, APushedOutCardBackInAnEmptyStockTurnsUpAtOnce) {
  ASSERT_NE(OpenRoom(), nullptr);
  const Layout named = {{0, "2C"}, {1, "3C"}, {2, "4C"},         {3, "5C"},
                        {4, "6C"}, {5, "2D"}, {SLIDE_FLIP, "9D"}};
  const std::string rest = Rest(named);
  Layout layout = named;
  layout.emplace_back(SLIDE_WASTE, rest.c_str());
  Lay(layout);
  ASSERT_EQ(solGame->stock->GetCount(), 0);
  // The slide pushes out 2C, which matches the 2D in the row and so goes under the empty stock. It
  // is then the next card to turn, which leaves the stock at 0 again and keeps the game going.
  ClickSlide(1, 0);
  EXPECT_EQ(Text(SLIDE_FLIP), "2C");
  EXPECT_EQ(solGame->stock->GetCount(), 0);
  EXPECT_TRUE(solGame->HasMovesLeft());
  EXPECT_FALSE(solGame->gameOver);
}

TEST_F(SlideTest, SlidingTheLastCardEndsTheGame) {
  ASSERT_NE(OpenRoom(), nullptr);
  const Layout named = {{0, "2C"}, {1, "3C"}, {2, "4C"},         {3, "5C"},
                        {4, "6C"}, {5, "7C"}, {SLIDE_FLIP, "9D"}};
  const std::string rest = Rest(named);
  Layout layout = named;
  layout.emplace_back(SLIDE_WASTE, rest.c_str());
  Lay(layout);
  // Here 2C matches neither the row nor the 9D, so it goes to the waste. The stock has no card to
  // turn, and without a flip card no move is left, though the grid isn't cleared.
  ClickSlide(1, 0);
  EXPECT_EQ(Text(SLIDE_FLIP), "");
  EXPECT_FALSE(solGame->HasMovesLeft());
  EXPECT_TRUE(solGame->gameOver);
  EXPECT_FALSE(solGame->IsWon());
}

TEST_F(SlideTest, OnlyTheFlipCardMovesAndOnlyIntoAnEmptyCell) {
  ASSERT_NE(OpenRoom(), nullptr);
  // The last two numbers are the pile dropped on and the pile where the card must then lie. Cell 7
  // is the second cell of row 1, so the flip card may go to any row and not just next to other
  // cards. The 2C stays in cell 0 although cell 1 is free.
  ExpectDrops({
      {"the flip card into an empty cell", {{0, "2C"}, {SLIDE_FLIP, "9D"}}, "9D", 7, 7},
      {"the flip card onto a full cell", {{0, "2C"}, {SLIDE_FLIP, "9D"}}, "9D", 0, SLIDE_FLIP},
      {"the flip card onto the waste",
       {{SLIDE_WASTE, "2C"}, {SLIDE_FLIP, "9D"}},
       "9D",
       SLIDE_WASTE,
       SLIDE_FLIP},
      {"the flip card onto a foundation row", {{SLIDE_FLIP, "9D"}}, "9D", kHome, SLIDE_FLIP},
      {"a grid card into an empty cell", {{0, "2C"}, {SLIDE_FLIP, "9D"}}, "2C", 1, 0},
  });
  // A right click sends the flip card to the first empty cell.
  Lay({{0, "2C"}, {1, "3C"}, {SLIDE_FLIP, "9D"}});
  RightClickCard("9D");
  // Cells 0 and 1 are taken, which makes cell 2 the first empty one.
  EXPECT_EQ(PileOf(FindCard("9D")), 2);
  EXPECT_EQ(solGame->deck->moveCounter, 1);
  EXPECT_FALSE(Text(SLIDE_FLIP).empty());
}

TEST_F(SlideTest, TriplesLeaveInColumnOrderAndOneUndoTakesThemBackWithTheMove) {
  ASSERT_NE(OpenRoom(), nullptr);
  // Column 0 waits for a four, column 1 for a three; the left slide brings both.
  const Layout layout = {{0, "4S"}, {6, "4H"},  {1, "3S"},
                         {7, "3H"}, {12, "3C"}, {SLIDE_FLIP, "4C"}};
  Lay(layout);
  // 4C enters at cell 12 and pushes 3C on to cell 13, which completes columns 0 and 1 in the same
  // slide. Column 0 is cleared first, so the fours come before the threes.
  ClickSlide(0, 2);
  EXPECT_EQ(Text(kHome), "4S 4H 4C 3S 3H 3C");
  for (int32_t cell : {0, 1, 6, 7, 12, 13}) EXPECT_EQ(Text(cell), "") << cell;
  // The order on the foundation decides the score: the fours count once and the threes twice, 10
  // in all. The other way round it would be 3 + 2 * 4 = 11.
  EXPECT_EQ(solGame->GetScore(), 4 + 2 * 3);
  // The slide counts one and the removal one more, even with two triples leaving together.
  EXPECT_EQ(solGame->deck->moveCounter, 2);
  solGame->Undo();
  Settle();
  EXPECT_EQ(Text(kHome), "");
  // The layout includes the flip pile, so this also checks that 4C is back there and not in the
  // row.
  for (const auto& [cell, card] : layout) EXPECT_EQ(Text(cell), card) << cell;
  EXPECT_TRUE(solGame->NothingToUndo());

  // Four of a rank in a column: the upper three leave, the fourth stays.
  Lay({{0, "7S"}, {6, "7H"}, {18, "7C"}, {SLIDE_FLIP, "7D"}});
  // The drop fills column 0 with 7S, 7H, 7D and 7C from top to bottom. The triple is taken from
  // the top, so the card just dropped leaves and the 7C below it stays.
  DragCardTo("7D", 12);
  EXPECT_EQ(Text(kHome), "7S 7H 7D");
  EXPECT_EQ(Text(18), "7C");
  EXPECT_EQ(solGame->deck->moveCounter, 2);
}

TEST_F(SlideTest, TheButtonsWaitForAFlipCardAndForTheBatchToEnd) {
  ASSERT_NE(OpenRoom(), nullptr);
  Lay({{0, "2C"}});
  // No flip card has been laid, so the click has nothing to push in and must not count as a move.
  ClickSlide(1, 0);
  EXPECT_EQ(Text(0), "2C");
  EXPECT_EQ(solGame->deck->moveCounter, 0);
  Lay({{0, "2C"}, {SLIDE_FLIP, "9D"}});
  // Raised by hand to hold the table in the state where cards are still being removed. It is
  // lowered again straight after the click, so that the rest of the test runs on an ordinary
  // table.
  solGame->runRemoved = true;
  ClickSlide(1, 0);
  solGame->runRemoved = false;
  EXPECT_EQ(Text(SLIDE_FLIP), "9D");
  EXPECT_EQ(Text(5), "");
}

TEST_F(SlideTest, AFinishedGameIsWonWithThreeHundredPoints) {
  ASSERT_NE(OpenRoom(), nullptr);
  const char* const kNine = "AS AH AC 2S 2H 2C 3S 3H 3C";
  const char* const kSix = "4S 4H 4C 5S 5H 5C";
  struct Case {
    const char* what;
    Layout layout;
    int32_t score;
    bool won;
  };
  // A triple's weight is its place in the whole sequence, counted on from row to row. Nine triples
  // from aces to nines give 1 * 1 + 2 * 2 + ... + 9 * 9 = 285, short of the three hundred needed;
  // the tens add 10 * 10 and win with 385. A row need not be full for the count to go on: after
  // one triple of kings the next row starts at weight 2.
  const Case cases[] = {
      {"nine triples",
       {{kHome, kNine},
        {kHome + 1, "4S 4H 4C 5S 5H 5C 6S 6H 6C"},
        {kHome + 2, "7S 7H 7C 8S 8H 8C 9S 9H 9C"}},
       285,
       false},
      {"ten triples",
       {{kHome, kNine},
        {kHome + 1, "4S 4H 4C 5S 5H 5C 6S 6H 6C"},
        {kHome + 2, "7S 7H 7C 8S 8H 8C 9S 9H 9C"},
        {kHome + 3, "10S 10H 10C"}},
       385,
       true},
      {"kings first score 13", {{kHome, "KS KH KC"}, {kHome + 1, kSix}}, 13 + 2 * 4 + 3 * 5, false},
      {"kings third score 39", {{kHome, kSix}, {kHome + 1, "KS KH KC"}}, 4 + 2 * 5 + 3 * 13, false},
  };
  for (const Case& c : cases) {
    Lay(c.layout);
    // Laying a few cards can leave others in the stock, so it is emptied by hand. With no flip
    // card either, no move is left and the score alone decides the win.
    solGame->stock->SetCount(0);
    EXPECT_FALSE(solGame->HasMovesLeft()) << c.what;
    EXPECT_EQ(solGame->GetScore(), c.score) << c.what;
    EXPECT_EQ(solGame->IsWon(), c.won) << c.what;
  }
  Lay({{kHome, kNine}, {SLIDE_FLIP, "KD"}});
  solGame->stock->SetCount(0);
  // One flip card is enough to keep the game open, even with an empty stock.
  EXPECT_TRUE(solGame->HasMovesLeft()) << "the flip card";
  EXPECT_FALSE(solGame->IsWon());
}

TEST(SlideScoreTest, EachTripleWeighsByItsPlaceUpToThirteen) {
  const std::vector<int32_t> fourteenAces(14, 1);
  struct Case {
    std::vector<int32_t> ranks;
    int32_t score;
  };
  // An empty list must score 0 without its pointer being read, since data() of an empty vector may
  // be null. In the last case the weights 1 to 13 add up to 91, and the fourteenth ace again
  // weighs 13, giving 104.
  const Case cases[] = {{{}, 0}, {{13}, 13}, {{1, 1, 13}, 1 + 2 + 39}, {fourteenAces, 91 + 13}};
  for (const Case& c : cases)
    EXPECT_EQ(GetSlideScore(c.ranks.data(), int32_t(c.ranks.size())), c.score) << c.score;
}

class SlideSaveTest : public soltest::ClassicSaveTest {
 protected:
  void SetUp() override {
    ClassicSaveTest::SetUp();
    SelectType(SOL_SLIDE);
  }
};

TEST_F(SlideSaveTest, ATableComesBackAsItWasSaved) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // A slide into a full row: the row moves, a card is discarded and the next one turned.
  dynamic_cast<Slide*>(solGame)->GetSlideButton(1, 0)->Click();
  Settle();
  // KH was the first card dealt and is pushed out from the left end. No other king is in the row
  // and the incoming card is 2D, so it lands on the waste, which gives the saved table a card
  // there.
  ASSERT_EQ(Text(SLIDE_WASTE), "KH");
  ExpectRestoredAsSaved(SLIDE_SAVE_BYTES, SLIDE_COMMON_OFFSET);
  // A triple on its foundation row, laid there by play.
  Lay({{0, "4S"}, {6, "4H"}, {1, "2C"}, {SLIDE_FLIP, "4C"}});
  // Cell 12 completes column 0 under the 4S and 4H, so the table saved next has a foundation row
  // filled by play.
  DragCardTo("4C", 12);
  ASSERT_EQ(Text(kHome), "4S 4H 4C");
  ExpectRestoredAsSaved(SLIDE_SAVE_BYTES, SLIDE_COMMON_OFFSET);
}

TEST_F(SlideSaveTest, ADamagedBlockIsRefusedWithTheSolitaireMessage) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // Copying byte 0 to another place keeps a valid card number, so those copies can be refused only
  // because a card lies in two places. The number 60 lies beyond the 52 cards of the deck.
  ExpectDamagedCopiesRefused({
      {"a cell naming card 60", [](auto& s) { s[0] = 60; }},
      {"a card in two cells", [](auto& s) { s[1] = s[0]; }},
      {"a flip card that lies in a cell too", [](auto& s) { s[69] = s[0]; }},
      {"a next position off the table", [](auto& s) { s[124] = 0x7F, s[127] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

}  // namespace
