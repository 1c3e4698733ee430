#include <gtest/gtest.h>

#include "tests/games/solitaire/arcade/slotgame_fixture.h"

namespace {

class SlotRoundsTest : public soltest::SlotGameTest {};

// Just below and exactly at the continue threshold after round 2, the last round, and the winning
// totals: TakeTwo is won after any round, ElevenUp only after the last.
TEST_F(SlotRoundsTest, RoundEndsAndAdvancesByTheThresholds) {
  const struct {
    int32_t type, round, total;
    bool over, won;
    int32_t nextRound, nextTotal;
  } cases[] = {
      {SOL_TAKETWO, 1, 5000, false, false, 2, 5000},
      {SOL_TAKETWO, 2, 79999, true, false, 1, 0},
      {SOL_TAKETWO, 2, 80000, false, false, 3, 80000},
      {SOL_TAKETWO, 2, 125000, false, true, 3, 125000},
      {SOL_TAKETWO, 3, 119999, true, false, 1, 0},
      {SOL_TAKETWO, 3, 120000, true, true, 1, 0},
      {SOL_ELEVENUP, 1, 0, false, false, 2, 0},
      {SOL_ELEVENUP, 2, 79999, true, false, 1, 0},
      {SOL_ELEVENUP, 2, 80000, false, false, 3, 80000},
      {SOL_ELEVENUP, 2, 125000, false, false, 3, 125000},
      {SOL_ELEVENUP, 3, 119999, true, false, 1, 0},
      {SOL_ELEVENUP, 3, 120000, true, true, 1, 0},
  };
  for (const auto& c : cases) {
    if (!solGame || GetSolitaireGameType() != c.type) {
      solShell->SwitchRoom(-1);
      delete solGame;
      SelectType(c.type);
      ASSERT_NE(OpenRoom(), nullptr);
    }
    solGame->round = c.round;
    solGame->total = c.total;
    // An untouched deal with the clock run out adds nothing.
    solGame->secondsLeft = 0;
    solGame->EndArcadeRound(false);
    EXPECT_EQ(solGame->gameOver, c.over) << c.type << " " << c.round << " " << c.total;
    EXPECT_EQ(solGame->round, c.over ? 3 : c.round);
    EXPECT_EQ(solGame->IsWon(), c.won) << c.type << " " << c.round << " " << c.total;
    solGame->ReadOptions();
    EXPECT_EQ(solGame->round, c.nextRound) << c.type << " " << c.round << " " << c.total;
    EXPECT_EQ(solGame->total, c.nextTotal);
    solGame->gameOver = false;
  }
}

// Resigning in round 1 adds the round's score and time bonus, ends the game and counts it once.
TEST_F(SlotRoundsTest, ResigningEndsTheGameWithTheRoundsScore) {
  SelectType(SOL_ELEVENUP);
  ASSERT_NE(OpenRoom(), nullptr);
  Redeal({10, 10, 10, 10, 8, 8, 8, 4, 8, 1, 1, 1, 2, 1, 1, 1, 1, 3, 1, 1, 5, 6, 7});
  ClickSlot(20);
  ClickSlot(21);
  const int32_t score = solGame->GetArcadeRoundScore();
  ASSERT_EQ(score, 1500 + 200);
  // The wall still stands: the seconds left earn no bonus.
  const int32_t bonus = solGame->ArcadeTimeBonus();
  EXPECT_EQ(bonus, 0);
  solGame->EndArcadeRound(true);
  EXPECT_EQ(solGame->total, score + bonus);
  EXPECT_TRUE(solGame->gameOver);
  // A second end (the clock, another resign) adds nothing.
  solGame->EndArcadeRound(true);
  EXPECT_EQ(solGame->total, score + bonus);
  Cycles(3);
  EXPECT_EQ(GetSolitaireGamesPlayed(SOL_ELEVENUP), 1);
  EXPECT_EQ(GetArcadeBest(SOL_ELEVENUP), score + bonus);
  ASSERT_NE(solGame->standingsDialog, nullptr);
}

}  // namespace
