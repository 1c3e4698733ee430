#include "games/solitaire/games/belcastle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "games/solitaire/model/games/solbelcastle.h"
#include "tests/games/solitaire/games/classics_fixture.h"
#include "tests/support/program_folder.h"

namespace {

using soltest::Layout;

class BelCastleTest : public soltest::ClassicGameTest {
 protected:
  void SetUp() override {
    ClassicGameTest::SetUp();
    SelectType(SOL_BELCASTLE);
  }
  void SetInSuit(bool on) {
    SetOption(BC_OPTION_IN_SUIT, on);
    solGame->OptionsChanged();
    Settle();
  }
  // A deal of a shuffle of its own, the same on every run.
  void DealShuffled(uint32_t seed) {
    std::vector<uint8_t> order;
    for (int32_t i = 0; i < 52; ++i) order.push_back(StackedPacked(i));
    std::mt19937 generator(seed);
    std::shuffle(order.begin(), order.end(), generator);
    DealOrder(order);
  }
};

TEST_F(BelCastleTest, TheAcesStartTheFoundationsAndTheRowsGetSixFaceUpCardsEach) {
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(dynamic_cast<BelCastle*>(solGame), nullptr);
  for (const uint32_t seed : {1u, 2u, 3u}) {
    DealShuffled(seed);
    EXPECT_EQ(Text(BC_FIRST_FOUNDATION), "AS") << seed;
    EXPECT_EQ(Text(BC_FIRST_FOUNDATION + 1), "AC") << seed;
    EXPECT_EQ(Text(BC_FIRST_FOUNDATION + 2), "AD") << seed;
    EXPECT_EQ(Text(BC_FIRST_FOUNDATION + 3), "AH") << seed;
    EXPECT_EQ(solGame->GetScore(), 4) << seed;
    for (int32_t row = 0; row < BC_ROWS; ++row) {
      ASSERT_EQ(Pile(row)->Size(), BC_DEALT_PER_ROW) << seed << "/" << row;
      for (int32_t k = 0; k < BC_DEALT_PER_ROW; ++k) {
        EXPECT_TRUE(Pile(row)->GetCard(k)->IsFaceUp()) << seed << "/" << row;
        EXPECT_EQ(Pile(row)->GetCard(k)->GetX(), Pile(row)->baseX + 17 * k) << seed << "/" << row;
      }
    }
  }
  // After the aces the deal goes round the rows: the deck's other cards in their order.
  StackedDeal();
  EXPECT_EQ(Text(0), "KH 5H 9D KC 5C 9S");
  EXPECT_EQ(Text(7), "6H 10D 2D 6C 10S 2S");
  EXPECT_EQ(solGame->stock, nullptr);
}

TEST_F(BelCastleTest, RowsBuildDownWhateverTheSuitAndTheFoundationsUpByTheOption) {
  ASSERT_NE(OpenRoom(), nullptr);
  const int32_t spades = BC_FIRST_FOUNDATION;
  const Layout aces = {{spades, "AS"}, {spades + 1, "AC"}, {spades + 2, "AD"}, {spades + 3, "AH"}};
  const auto with = [&aces](const Layout& rows) {
    Layout layout = aces;
    layout.insert(layout.end(), rows.begin(), rows.end());
    return layout;
  };
  ExpectDrops({
      {"one rank lower of another suit", with({{0, "9S"}, {1, "8H"}}), "8H", 0, 0},
      {"two ranks lower", with({{0, "9S"}, {1, "7H"}}), "7H", 0, 1},
      {"an emptied row takes a king", with({{1, "5C KH"}}), "KH", 0, 0},
      {"an emptied row refuses a queen", with({{1, "5C QH"}}), "QH", 0, 1},
      {"a row of thirteen takes no more",
       with({{0, "KS QH JS 10H 9S 8H 7S 6H 5S 4H 3S 2C 3C"}, {1, "2D"}}), "2D", 0, 1},
      {"a card under the top one stays", with({{0, "9S 5D"}, {1, "10H"}}), "9S", 1, 0},
      {"a two of hearts on the ace of spades", with({{0, "2H"}}), "2H", spades, spades},
      {"a three on an ace", with({{0, "3S"}}), "3S", spades, 0},
      {"a foundation card never leaves", with({{1, "2S"}}), "AS", 1, spades},
  });
  SetInSuit(true);
  ExpectDrops({
      {"in suit: a two of hearts on the ace of spades", with({{0, "2H"}}), "2H", spades, 0},
      {"in suit: a two of spades on its ace", with({{0, "2S"}}), "2S", spades, spades},
  });
}

TEST_F(BelCastleTest, TheSuitOptionChangesTheFoundationsAtOnceWithoutANewDeal) {
  ASSERT_NE(OpenRoom(), nullptr);
  DealShuffled(7);
  const auto dealt = Codes();
  SetInSuit(true);
  EXPECT_EQ(Codes(), dealt);
  EXPECT_EQ(Pile(BC_FIRST_FOUNDATION)->buildRule, BUILD_UP_IN_SUIT);
  SetInSuit(false);
  EXPECT_EQ(Pile(BC_FIRST_FOUNDATION + 3)->buildRule, BUILD_UP);
}

TEST_F(BelCastleTest, MovesLeftLooksAtTheFoundationsTheRowsAndKingsForEmptyRows) {
  ASSERT_NE(OpenRoom(), nullptr);
  const int32_t spades = BC_FIRST_FOUNDATION;
  // Every row holds a card, none fits another or a foundation.
  const Layout stuck = {{spades, "AS"}, {spades + 1, "AC"}, {spades + 2, "AD"}, {spades + 3, "AH"},
                        {0, "5S"},      {1, "5C"},          {2, "5D"},          {3, "5H"},
                        {4, "9S"},      {5, "9C"},          {6, "9D"},          {7, "QH"}};
  // The stuck table with rows 6 and 7 laid out otherwise ("" empty).
  auto but = [&stuck](const char* row6, const char* row7) {
    Layout layout;
    for (const auto& entry : stuck)
      if (entry.first != 6 && entry.first != 7) layout.push_back(entry);
    if (row6[0]) layout.emplace_back(6, row6);
    if (row7[0]) layout.emplace_back(7, row7);
    return layout;
  };
  ExpectMovesLeft({
      {"nothing plays", stuck, false},
      {"a two goes on an ace", but("9D", "2H"), true},
      {"a row's card one lower", but("9D", "8H"), true},
      {"an empty row and no king", but("9D", ""), false},
      {"a king and no empty row", but("9D", "KH"), false},
      {"a lone king and an empty row", but("", "KH"), true},
  });
  SetInSuit(true);
  ExpectMovesLeft({
      {"in suit: a two of hearts on the ace of spades only",
       {{spades, "AS"}, {spades + 1, "AC"}, {0, "2H"}, {1, "5C"}},
       false},
  });
}

class BelCastleSaveTest : public soltest::ClassicSaveTest {
 protected:
  void SetUp() override {
    ClassicSaveTest::SetUp();
    SelectType(SOL_BELCASTLE);
  }
};

TEST_F(BelCastleSaveTest, ATableComesBackAsSavedAndDamagedCopiesAreRefused) {
  ASSERT_NE(OpenRoom(), nullptr);
  StackedDeal();
  // The rows end with the spades nine to two, from row 0 to row 7.
  DragCardTo("3S", 5);
  ASSERT_EQ(Text(5), "8H QD 4D 8C QS 4S 3S");
  RightClickCard("2S");
  ASSERT_EQ(Text(BC_FIRST_FOUNDATION), "AS 2S");
  ExpectRestoredAsSaved(BC_SAVE_BYTES, BC_COMMON_OFFSET);
  ExpectDamagedCopiesRefused({
      {"a slot naming card 52", [](auto& s) { s[52] = 52; }},
      {"a card in two slots", [](auto& s) { s[52 + 13] = s[52]; }},
      {"a card after an empty slot", [](auto& s) { s[52 + 1] = 0xFF; }},
      {"a card in play in no pile", [](auto& s) { s[0] = 0xFF; }},
      {"a next position off the table", [](auto& s) { s[156] = 0x7F, s[159] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

// Debian's fc-solve, a solver nobody here wrote, plays each of a fixed set of deals by its own
// rules for the game; every solution it finds is replayed move by move on the table through
// drag and drop, and must end in a won game.
class BelCastleSolverTest : public BelCastleTest {
 protected:
  static std::string CardText(SolCard* card) {
    static const char kRanks[] = " A23456789TJQK";
    static const char kSuits[] = "SCDH";
    return std::string(1, kRanks[card->GetRank()]) + kSuits[card->GetSuit()];
  }
  // The table in fc-solve's board form: the foundations' top cards, then each row bottom first.
  static std::string Board() {
    std::string board = "Foundations:";
    for (int32_t f = 0; f < BC_FOUNDATIONS; ++f) {
      const std::string top = CardText(Pile(BC_FIRST_FOUNDATION + f)->GetTopCard());
      board += std::string(" ") + top[1] + "-" + top[0];
    }
    board += "\n";
    for (int32_t row = 0; row < BC_ROWS; ++row) {
      for (int32_t k = 0; k < Pile(row)->Size(); ++k)
        board += (k ? " " : "") + CardText(Pile(row)->GetCard(k));
      board += "\n";
    }
    return board;
  }
  // fc-solve's moves for the board, empty when it finds no solution within its step limit.
  static std::vector<std::string> Solve(const std::string& board) {
    const std::string path = testsupport::WriteProgramFile("board.txt", board);
    const std::string command =
        "fc-solve --game beleaguered_castle --empty-stacks-filled-by kings -mi 2000 -m " + path +
        " 2>/dev/null";
    std::vector<std::string> moves;
    FILE* out = popen(command.c_str(), "r");
    if (!out) return moves;
    bool solved = false;
    char line[256];
    while (std::fgets(line, sizeof line, out)) {
      const std::string text(line);
      if (text.rfind("Move ", 0) == 0) moves.push_back(text);
      solved = solved || text.find("This game is solveable.") != std::string::npos;
    }
    pclose(out);
    if (!solved) moves.clear();
    return moves;
  }
  // One of fc-solve's moves on the table; false when the table refuses it.
  bool Play(const std::string& move) {
    int32_t from = -1, to = -1, count = 0;
    if (std::sscanf(move.c_str(), "Move a card from stack %d to the foundations", &from) == 1) {
      SolCard* card = Pile(from)->GetTopCard();
      if (!card) return false;
      for (int32_t f = 0; f < BC_FOUNDATIONS; ++f) {
        SolHand* foundation = Pile(BC_FIRST_FOUNDATION + f);
        if (!foundation->CanAccept(card)) continue;
        DragOnto(card, foundation);
        return card->pile == foundation;
      }
      return false;
    }
    // With no free cells and only kings on empty rows, fc-solve moves one card at a time.
    if (std::sscanf(move.c_str(), "Move %d cards from stack %d to stack %d", &count, &from, &to) ==
            3 &&
        count == 1) {
      SolCard* card = Pile(from)->GetTopCard();
      if (!card) return false;
      DragOnto(card, Pile(to));
      return card->pile == Pile(to);
    }
    return false;
  }
};

TEST_F(BelCastleSolverTest, EverySolutionFcSolveFindsForTwoHundredDealsWinsOnTheTable) {
  if (std::system("command -v fc-solve >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "fc-solve is not installed (Debian package freecell-solver-bin): the "
                    "deals cannot be checked against it";
  ASSERT_NE(OpenRoom(), nullptr);
  SetInSuit(true);
  int32_t solved = 0;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    DealShuffled(seed);
    const std::vector<std::string> moves = Solve(Board());
    if (moves.empty()) continue;
    ++solved;
    for (std::size_t m = 0; m < moves.size(); ++m) {
      ASSERT_FALSE(solGame->gameOver) << "deal " << seed << " ended before move " << m;
      ASSERT_TRUE(Play(moves[m])) << "deal " << seed << " move " << m << ": " << moves[m]
                                  << Board();
    }
    EXPECT_TRUE(solGame->IsWon()) << "deal " << seed;
    EXPECT_TRUE(solGame->gameOver) << "deal " << seed;
  }
  // Few deals of this game can be won; the set holds some fc-solve solves within its limit.
  EXPECT_GT(solved, 0);
}

}  // namespace
