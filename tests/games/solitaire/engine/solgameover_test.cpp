#include <gtest/gtest.h>

#include <string>

#include "gexlib/gexbutton.h"
#include "gexlib/gextext.h"
#include "tests/games/solitaire/sol_fixture.h"

namespace {

class SolGameOverTest : public soltest::SolitaireTest {
 protected:
  void SetUp() override {
    SolitaireTest::SetUp();
    ASSERT_NE(OpenRoom(), nullptr);
  }
  int32_t Played() { return GetGamesPlayedIn(Block(), SOL_KLONDIKE); }
  int32_t Won() { return GetGamesWonIn(Block(), SOL_KLONDIKE); }
  // Lays out a table one move from its win: every card on the foundations but the king of hearts,
  // which waits on the first column.
  void LayAlmostWon() {
    Lay({{0, "KH"}});
    const char* suits[4] = {"S", "C", "D", "H"};
    const char* ranks[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    solGame->dealing = true;
    for (int32_t f = 0; f < 4; ++f)
      for (int32_t r = 0; r < (f == 3 ? 12 : 13); ++r)
        Game()->piles[soltest::kFirstFoundation + f]->AddCards(
            FindCard((std::string(ranks[r]) + suits[f]).c_str()));
    solGame->dealing = false;
    solGame->stock->SetCount(0);
  }
};

TEST_F(SolGameOverTest, AResignationCountsALossThatCancelTakesBack) {
  const int32_t saves = solShell->saves;
  solGame->newGameButton->Click();
  EXPECT_EQ(Played(), 1);
  EXPECT_EQ(Won(), 0);
  EXPECT_GT(solShell->saves, saves);
  EXPECT_TRUE(solGame->endDisplay->IsVisible());
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_GAME_OVER), 1);
  ASSERT_NE(solGame->newGameDialog, nullptr);
  // A second press of the dialog's parent button while it is up counts nothing more.
  solGame->GameOver(true, false);
  EXPECT_EQ(Played(), 1);
  solGame->newGameDialog->OnButton(SolNewGameDialog::BUTTON_CANCEL);
  EXPECT_EQ(solGame->newGameDialog, nullptr);
  EXPECT_EQ(Played(), 0);
  EXPECT_FALSE(solGame->endDisplay->IsVisible());
  EXPECT_FALSE(solGame->IsBusy());
  // The game goes on, and a later resignation counts again, once.
  solGame->GameOver(true, false);
  EXPECT_EQ(Played(), 1);
}

TEST_F(SolGameOverTest, AWinIsCountedOnceAndUndoReopensTheGame) {
  LayAlmostWon();
  SolCard* king = FindCard("KH");
  RightClick(king->GetOriginX() + 10, king->GetOriginY() + 5);
  Settle();
  ASSERT_TRUE(solGame->IsWon());
  EXPECT_TRUE(solGame->gameOver);
  EXPECT_TRUE(solGame->countedWon);
  EXPECT_EQ(Played(), 1);
  EXPECT_EQ(Won(), 1);
  EXPECT_STREQ(solGame->endDisplay->GetTitleText()->GetText(), "SID_SOLITAIRE_WINNER");
  EXPECT_EQ(solGame->endDisplay->GetView(), SOL_END_DISPLAY_PICTURE + 1);
  // The end of a finished game once more counts nothing.
  solGame->GameOver(false, false);
  EXPECT_EQ(Played(), 1);
  // The dialog after the end: Cancel leaves the result and the display.
  solGame->newGameButton->Click();
  solGame->newGameDialog->OnButton(SolNewGameDialog::BUTTON_CANCEL);
  EXPECT_EQ(Won(), 1);
  EXPECT_TRUE(solGame->endDisplay->IsVisible());
  // Undo after the winning move takes the win back and the game goes on.
  solGame->undoButton->Click();
  Settle();
  EXPECT_EQ(Played(), 0);
  EXPECT_EQ(Won(), 0);
  EXPECT_FALSE(solGame->gameOver);
  EXPECT_FALSE(solGame->endDisplay->IsVisible());
  EXPECT_EQ(king->pile, Game()->piles[0]);
}

TEST_F(SolGameOverTest, NewDealAndSameDealFromTheDialog) {
  const uint8_t firstCard = solGame->dealOrder[0];
  solGame->newGameButton->Click();
  solGame->newGameDialog->OnButton(SolNewGameDialog::BUTTON_SAME_DEAL);
  Settle();
  EXPECT_EQ(solGame->dealOrder[0], firstCard);
  EXPECT_FALSE(solGame->endDisplay->IsVisible());
  EXPECT_EQ(Played(), 1);
  solGame->newGameButton->Click();
  solGame->newGameDialog->OnButton(SolNewGameDialog::BUTTON_NEW_DEAL);
  Settle();
  EXPECT_EQ(Played(), 2);
  EXPECT_TRUE(solGame->NothingToUndo());
}

TEST_F(SolGameOverTest, TheEndDisplayShowsTheScoreAndTheTime) {
  solGame->score = 7;
  solGame->startTime = 100;
  solGame->carriedTime = 0;
  solGame->GameOver(false, false);
  // The end time is the tick of the end; with no end stamped the play time runs to it.
  solGame->endTime = 100 + 3 * 3600 + 5 * 60;
  solGame->GameOver(false, false);
  EXPECT_STREQ(solGame->endDisplay->GetScoreText()->GetText(), "SID_SOLITAIRE_SCORE_FORMAT");
  app.strings.Add({{"SID_SOLITAIRE_SCORE_FORMAT", "Score: %d"},
                   {"SID_SOLITAIRE_TIME_FORMAT", "Time: %d:%02d"}});
  solGame->GameOver(false, false);
  EXPECT_STREQ(solGame->endDisplay->GetScoreText()->GetText(), "Score: 7");
  EXPECT_STREQ(solGame->endDisplay->GetTimeText()->GetText(), "Time: 3:05");
  EXPECT_STREQ(solGame->endDisplay->GetTitleText()->GetText(), "SID_GENERIC_GAMEOVER");
}

TEST_F(SolGameOverTest, ScoredTypesKeepARunningAverage) {
  solGame->UpdateStatistics(SOL_BOWLING, false, 120);
  EXPECT_EQ(GetGamesWonIn(Block(), SOL_BOWLING), 120);
  solGame->UpdateStatistics(SOL_BOWLING, true, 80);
  EXPECT_EQ(GetGamesWonIn(Block(), SOL_BOWLING), 100);
  EXPECT_EQ(GetGamesPlayedIn(Block(), SOL_BOWLING), 2);
  solGame->UpdateStatistics(SOL_KLONDIKE, true, 80);
  EXPECT_EQ(Won(), 1);
  // With nothing kept, taking a result back changes nothing and writes nothing.
  solGame->previousPlayed = solGame->previousWon = -1;
  const int32_t saves = solShell->saves;
  solGame->RestoreStatistics();
  EXPECT_EQ(Played(), 1);
  EXPECT_EQ(solShell->saves, saves);
}

TEST_F(SolGameOverTest, TheFormattedScoreIsPrintedAsItIs) {
  solGame->score = -3;
  char text[16];
  solGame->FormatScore(text, sizeof text);
  EXPECT_STREQ(text, "-3");
  EXPECT_EQ(solGame->GetHandCount(-1), 12);
  EXPECT_EQ(solGame->GetHandCount(SOL_TRITOWERS), 2);
  EXPECT_EQ(solGame->GetAwardId(), 97 + SOL_KLONDIKE);
}

}  // namespace
