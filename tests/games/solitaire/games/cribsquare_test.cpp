/*
 * Plays Crib Square through its room, where cards turned from the stock onto the flip pile go into
 * sixteen cells, and checks piles, undo, scores, summary texts and saved bytes. Some tests move
 * the turned card by click or drag; others lay a known square over the opened table and ask the
 * game to score it. The room has to be open before Game() is used, because it casts the global
 * solGame. The save test reuses the same fixture with saving added on top.
 */
#include "games/solitaire/games/cribsquare.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "games/solitaire/model/games/solcribsquare.h"
#include "gexlib/gextext.h"
#include "shell/util.h"
#include "tests/games/solitaire/games/square_fixture.h"
#include "tests/games/solitaire/sol_fixture.h"
#include "tests/games/solitaire/sol_save_fixture.h"

namespace {

using Layout = std::vector<std::pair<int32_t, const char*>>;

// Summary texts are addressed by index: 5 is compared with the pieces of row 0, and 4 with the
// heels line.
constexpr int32_t kRowText = 5;
constexpr int32_t kHeelsText = 4;

// Row 0 is 5 5 5 J; the other rows and the columns hold little.
const Layout kSquare = {{0, "5S"},  {1, "5C"},  {2, "5D"},   {3, "JH"}, {4, "2C"},  {5, "4D"},
                        {6, "8S"},  {7, "KC"},  {8, "9H"},   {9, "QD"}, {10, "3S"}, {11, "AC"},
                        {12, "7D"}, {13, "KH"}, {14, "10C"}, {15, "6S"}};

// The summary text of the listed pieces, one a line.
std::string Summary(const std::vector<std::pair<const char*, int32_t>>& pieces) {
  std::string text;
  for (const auto& [id, points] : pieces) {
    // The newline goes in front of each piece but the first, so the last line ends without one and
    // an empty list gives an empty string.
    if (!text.empty()) text += "\n";
    // A negative count marks a string that is used as it stands; any other count is filled into
    // the string as its one number, as with the nobs line and 1.
    text += points < 0 ? GetShellString(id) : FillNumbers(GetShellString(id), &points, 1);
  }
  return text;
}

class CribSquareTest : public soltest::SquareGameTest<SOL_CRIBSQUARE, CRIB_FLIP> {
 protected:
  static CribSquare* Game() { return dynamic_cast<CribSquare*>(solGame); }
  // The square with `starter` on the flip pile, as the game stands once it is over.
  void LayFinished(const char* starter) {
    Layout layout = kSquare;
    layout.emplace_back(CRIB_FLIP, starter);
    Lay(layout);
    solGame->untouched = false;
    // The finished state is what brings the starter into a line: the scoring test clears this flag
    // again and the same row drops from 29 to 14.
    solGame->gameOver = true;
  }
  static std::string Text(int32_t k) {
    gexText* text = Game()->GetSummaryText(k);
    // A missing text object and a null string both read as "", so an unset box can be compared
    // without a null check in the tests.
    return text && text->GetText() ? text->GetText() : "";
  }
};

TEST_F(CribSquareTest, ANewDealTurnsOneCardAndTheSummaryShowsEmptyBoxesWhenAsked) {
  SetOption(1, true);
  ASSERT_NE(OpenRoom(), nullptr);
  ASSERT_NE(Game(), nullptr);
  ASSERT_NE(Turned(), nullptr);
  EXPECT_TRUE(Turned()->IsFaceUp());
  // One card of the 52 lies turned on the flip pile.
  EXPECT_EQ(solGame->stock->GetCount(), 51);
  EXPECT_EQ(solGame->GetScore(), 0);
  for (int32_t k = 0; k < CRIB_SUMMARY_TEXTS; ++k) {
    EXPECT_TRUE(Game()->GetSummaryText(k)->IsVisible()) << k;
    EXPECT_EQ(Text(k), "") << k;
  }
  // The settings page sets the option and the game's flag together.
  SetOption(1, false);
  Game()->SetShowLineScores(false);
  solGame->OptionsChanged();
  for (int32_t k = 0; k < CRIB_SUMMARY_TEXTS; ++k)
    EXPECT_FALSE(Game()->GetSummaryText(k)->IsVisible()) << k;
}

TEST_F(CribSquareTest, RightClicksDiscardFirstAndWithoutTheDiscardPileFillTheSquare) {
  for (bool noWastePile : {false, true}) {
    SetOption(0, noWastePile);
    ASSERT_NE(OpenRoom(), nullptr);
    // With the discard pile, the first CRIB_WASTE_CAPACITY clicks fill it and the last two go to
    // cells 0 and 1. Without it, the same number of clicks fills cells from 0 upwards.
    for (int32_t n = 0; n < CRIB_WASTE_CAPACITY + 2; ++n) RightClickTurned();
    EXPECT_EQ(Pile(CRIB_WASTE)->Size(), noWastePile ? 0 : CRIB_WASTE_CAPACITY) << noWastePile;
    const int32_t placed = noWastePile ? CRIB_WASTE_CAPACITY + 2 : 2;
    for (int32_t i = 0; i < CRIB_GRID_CELLS; ++i)
      EXPECT_EQ(Pile(i)->Size(), i < placed ? 1 : 0) << noWastePile << " cell " << i;
    EXPECT_EQ(Pile(CRIB_WASTE)->outline->IsVisible(), !noWastePile);
    solShell->SwitchRoom(-1);
  }
}

TEST_F(CribSquareTest, EachUndoTakesBackOnePlacementWithTheCardTurnedAfterIt) {
  ASSERT_NE(OpenRoom(), nullptr);
  SolCard* first = Turned();
  DragTurnedTo(0);
  SolCard* second = Turned();
  DragTurnedTo(5);
  // Undoing the drop on cell 5 must also send back the card turned after it, so that `second` is
  // on top of the flip pile again; the next undo does the same for `first` and restores the stock
  // to 51.
  solGame->Undo();
  Settle();
  EXPECT_EQ(Turned(), second);
  EXPECT_EQ(Pile(5)->Size(), 0);
  EXPECT_EQ(Pile(0)->GetTopCard(), first);
  solGame->Undo();
  Settle();
  EXPECT_EQ(Turned(), first);
  EXPECT_EQ(Pile(0)->Size(), 0);
  EXPECT_EQ(solGame->stock->GetCount(), 51);
}

TEST_F(CribSquareTest, AFinishedSquareScoresItsLinesWithTheStarter) {
  struct Case {
    const char* what;
    const char* starter;
    int32_t rowZero;
    bool heels;
    std::vector<std::pair<const char*, int32_t>> rowZeroText;
  };
  // Row 0 holds three fives and the jack of hearts. With 5H the fifteens give 16, four of a kind
  // 12 and nobs 1, making 29. With JD, six jack-five pairs and the three fives give 14, the pair 2
  // and the three fives 6, making 22. With 4H it is 8 + 6 + 1 = 15.
  const Case cases[] = {
      {"four fives and their jack's suit",
       "5H",
       29,
       false,
       {{"SID_SOLITAIRE_FIFTEEN_SIXTEEN", -1},
        {"SID_SOLITAIRE_FOUR_KIND", -1},
        {"SID_SOLITAIRE_NOBS_FORMAT", 1}}},
      {"a jack turned up",
       "JD",
       22,
       true,
       {{"SID_SOLITAIRE_FIFTEEN_FOURTEEN", -1},
        {"SID_SOLITAIRE_PAIR_TWO", -1},
        {"SID_SOLITAIRE_THREE_KIND", -1}}},
      {"a four of the jack's suit",
       "4H",
       15,
       false,
       {{"SID_SOLITAIRE_FIFTEEN_EIGHT", -1},
        {"SID_SOLITAIRE_THREE_KIND", -1},
        {"SID_SOLITAIRE_NOBS_FORMAT", 1}}},
  };
  SetOption(1, true);
  ASSERT_NE(OpenRoom(), nullptr);
  for (const Case& c : cases) {
    LayFinished(c.starter);
    EXPECT_EQ(Game()->ScoreLine(0).Total(), c.rowZero) << c.what;
    EXPECT_EQ(Game()->HasHeels(), c.heels) << c.what;
    int32_t lines = 0;
    for (int32_t line = 0; line < CRIB_LINES; ++line) lines += Game()->ScoreLine(line).Total();
    // Heels belong to the starter and to no single line, so they are added once to the sum of the
    // lines.
    EXPECT_EQ(solGame->GetScore(), lines + (c.heels ? CRIB_HEELS_POINTS : 0)) << c.what;
    solGame->ShowLineScores();
    EXPECT_EQ(Text(kRowText), Summary(c.rowZeroText)) << c.what;
    if (c.heels) {
      EXPECT_EQ(Text(kHeelsText), GetShellString("SID_SOLITAIRE_HEELS_2POINTS")) << c.what;
    }
  }
  // During play the same row counts its four cards only.
  LayFinished("5H");
  solGame->gameOver = false;
  // Without the starter the fifteens give 8 and the three fives 6; nobs needs a starter to match.
  EXPECT_EQ(Game()->ScoreLine(0).Total(), 14);
}

TEST_F(CribSquareTest, TheSixteenthCardEndsTheGameAndTheEndTestsChangeNothing) {
  ASSERT_NE(OpenRoom(), nullptr);
  Layout layout(kSquare.begin(), kSquare.end() - 1);
  // The last entry is 6S for cell 15. Moving it to the flip pile leaves the table one placement
  // short of the end.
  layout.emplace_back(CRIB_FLIP, kSquare.back().second);
  Lay(layout);
  solGame->untouched = false;
  EXPECT_FALSE(solGame->IsWon());
  DragTurnedTo(CRIB_GRID_CELLS - 1);
  ASSERT_TRUE(solGame->gameOver);
  ASSERT_EQ(Pile(CRIB_FLIP)->Size(), 1) << "the starter";
  const int32_t stockCount = solGame->stock->GetCount();
  SolCard* starter = Turned();
  const bool won = solGame->IsWon();
  EXPECT_EQ(won, solGame->GetScore() >= CRIB_WINNING_SCORE);
  // IsWon is asked twice, and the stock, the starter and the stored score are compared afterwards,
  // because a query that turned a card or scored again would alter the finished game.
  EXPECT_EQ(solGame->IsWon(), won);
  EXPECT_EQ(solGame->stock->GetCount(), stockCount);
  EXPECT_EQ(Turned(), starter);
  EXPECT_EQ(solGame->score, solGame->GetScore());
}

class CribSquareSaveTest : public soltest::SolSavingTest<CribSquareTest> {};

TEST_F(CribSquareSaveTest, ATableComesBackAsItWasSavedAndDamagedCopiesAreRefused) {
  ASSERT_NE(OpenRoom(), nullptr);
  RightClickTurned();
  DragTurnedTo(9);
  const uint8_t turned = Turned()->GetPackedCode();
  const uint8_t placed = Pile(9)->GetTopCard()->GetPackedCode();
  const std::vector<uint8_t> saved = SaveRoom();
  ASSERT_EQ(saved.size(), 1532u);
  roomSol->RestoreState(saved.data());
  Settle();
  EXPECT_EQ(Turned()->GetPackedCode(), turned);
  EXPECT_EQ(Pile(9)->GetTopCard()->GetPackedCode(), placed);
  EXPECT_EQ(Pile(CRIB_WASTE)->Size(), 1);
  // One card is discarded, one placed and one turned, which leaves 49 of 52.
  EXPECT_EQ(solGame->stock->GetCount(), 49);
  // Card codes run from 0 to 51, so 52 is the first one out of range. Byte CRIB_GRID_CELLS holds
  // the turned card, and copying it into a cell makes one card appear twice.
  ExpectDamagedCopiesRefused({
      {"a cell naming card 52", [](auto& s) { s[0] = 52; }},
      {"the turned card also in a cell", [](auto& s) { s[1] = s[CRIB_GRID_CELLS]; }},
      {"a next position off the table", [](auto& s) { s[24] = 0x7F, s[27] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

}  // namespace
