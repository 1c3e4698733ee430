#include <gtest/gtest.h>

#include <vector>

#include "games/solitaire/model/engine/solplayerdata.h"
#include "games/solitaire/model/engine/solsavedata.h"
#include "gexlib/platform/littleendian.h"
#include "tests/games/solitaire/arcade/arcade_fixture.h"

namespace {

using ArcadeRoundsTest = soltest::ArcadeGameTest;

TEST_F(ArcadeRoundsTest, MissingTheMarkAfterRoundTwoEndsTheGameAndANewOneStarts) {
  Open(SOL_TRITOWERS, "");
  Stack("", 1, 49999);
  ASSERT_EQ(solGame->round, 2);
  ASSERT_EQ(solGame->total, 49999);
  solGame->secondsLeft = 0;
  solGame->EndArcadeRound(false);
  EXPECT_EQ(solGame->total, 49999);
  EXPECT_EQ(solGame->round, 3);
  EXPECT_TRUE(solGame->gameOver);
  Settle();
  EXPECT_EQ(GetGamesPlayedIn(Block(), SOL_TRITOWERS), 1);
  EXPECT_EQ(GetGamesWonIn(Block(), SOL_TRITOWERS), 0);
  EXPECT_EQ(GetArcadeBestIn(Block(), SOL_TRITOWERS), 49999);
  ASSERT_NE(Standings(), nullptr);
  EXPECT_TRUE(Standings()->EndsGame());
  CloseStandings();
  EXPECT_EQ(solGame->round, 1);
  EXPECT_EQ(solGame->total, 0);
  EXPECT_EQ(solGame->GetHand(0)->Size(), 28);
}

TEST_F(ArcadeRoundsTest, ReachingTheMarkExactlyPlaysTheLastRound) {
  Open(SOL_ZIP, "");
  Stack("", 2, 30000);
  ASSERT_EQ(solGame->round, 3);
  solGame->secondsLeft = 0;
  EXPECT_TRUE(roomSol->IsMenuItemEnabled(CMD_SAVE));
  solGame->EndArcadeRound(false);
  EXPECT_FALSE(solGame->gameOver);
  // The ended round's score is in the total: it is saved no more.
  EXPECT_FALSE(roomSol->IsMenuItemEnabled(CMD_SAVE));
  Settle();
  EXPECT_EQ(GetGamesPlayedIn(Block(), SOL_ZIP), 0);
  CloseStandings();
  EXPECT_EQ(solGame->round, 4);
  EXPECT_EQ(solGame->total, 30000);
  EXPECT_EQ(solGame->roundView->GetCel(), 3);
}

TEST_F(ArcadeRoundsTest, AWonGameCelebratesThenCountsTheWin) {
  Open(SOL_FUN, "");
  Stack("", 3, 170000);
  solGame->secondsLeft = 0;
  solGame->EndArcadeRound(false);
  EXPECT_TRUE(solGame->IsWon());
  Cycles(1);
  Settle();
  EXPECT_EQ(GetGamesWonIn(Block(), SOL_FUN), 1);
  ASSERT_NE(Standings(), nullptr);
  EXPECT_STREQ(Standings()->GetText(SolArcadeStandingsDialog::TEXT_TITLE)->GetText(),
               "SID_SOLITAIRE_WINNER");
}

// The finished game's total takes its place in the type's table of the "solarc" file.
TEST_F(ArcadeRoundsTest, AFinishedGameEntersTheHighScoreTable) {
  Open(SOL_TRITOWERS, "");
  Stack("", 2, 99999);
  solGame->secondsLeft = 0;
  solGame->EndArcadeRound(false);
  Settle();
  EXPECT_EQ(GetGamesWonIn(Block(), SOL_TRITOWERS), 1);
  EXPECT_EQ(solShell->highScoreRanks[0], 0);
  EXPECT_EQ(solShell->GetRoomInterface(SOL_GAME_INDEX)->GetSeatScore(0), 99999);
}

TEST_F(ArcadeRoundsTest, ResigningAddsTheRoundAndEndsAndCountsTheGame) {
  Open(SOL_ZIP, "8S");
  DragFlipTo(4, 0);
  boxes.answers = {6};
  roomSol->OnMenuCommand(CMD_NEW, -1);
  EXPECT_TRUE(solGame->gameOver);
  // The deal was not played out: the seconds left earn no bonus.
  EXPECT_EQ(solGame->total, 8 + 100);
  Settle();
  EXPECT_EQ(GetGamesPlayedIn(Block(), SOL_ZIP), 1);
  // A second end, from the standings' table, adds nothing.
  solGame->EndArcadeRound(false);
  EXPECT_EQ(solGame->total, 8 + 100);
  CloseStandings();
  EXPECT_EQ(solGame->round, 1);
  EXPECT_EQ(solGame->total, 0);
}

// End Round before anything was played pays nothing for the seconds left: the time bonus is for a
// deal played out, and an empty round must never beat real play.
TEST_F(ArcadeRoundsTest, EndingARoundAtOncePaysNoTimeBonus) {
  for (const int32_t type : {SOL_TRITOWERS, SOL_FUN, SOL_ZIP}) {
    Open(type, "");
    ASSERT_GT(solGame->secondsLeft, 0) << type;
    ASSERT_NE(solGame->newGameButton, nullptr);
    solGame->newGameButton->Click();
    EXPECT_EQ(solGame->ArcadeTimeBonus(), 0) << type;
    EXPECT_EQ(solGame->total, solGame->GetArcadeRoundScore()) << type;
    EXPECT_LE(solGame->total, 0) << type;
    Settle();
    ASSERT_NE(Standings(), nullptr) << type;
    EXPECT_STREQ(Standings()->GetText(SolArcadeStandingsDialog::TEXT_BONUS)->GetText(), "0");
    // The standings tell the mark the game must reach, and how far the total is from it.
    EXPECT_EQ(SolArcadeStandingsDialog::GetMarkText().find("SID_SOLITAIRE_MARK_AHEAD_FORMAT"), 0u)
        << type;
    CloseStandings();
    solShell->SwitchRoom(-1);
  }
}

// A round saved with its clock run down goes on with one second, whatever the type.
TEST_F(ArcadeRoundsTest, ARestoreWithNoSecondsLeftGivesOne) {
  struct Case {
    int32_t type, secondsOffset;
  };
  const Case cases[] = {{SOL_TRITOWERS, 304}, {SOL_FUN, 124}, {SOL_ZIP, 108}};
  for (const Case& c : cases) {
    Open(c.type, "");
    solGame->secondsLeft = 0;
    std::vector<uint8_t> saved = SaveRoom();
    EXPECT_EQ(LoadLEInt32(saved.data() + c.secondsOffset), 0) << c.type;
    ASSERT_TRUE(RestoreRoom(saved)) << c.type;
    EXPECT_EQ(solGame->secondsLeft, 1) << c.type;
    EXPECT_EQ(solGame->unitsDigit->GetCel(), 1) << c.type;
    solShell->SwitchRoom(-1);
  }
}

TEST_F(ArcadeRoundsTest, AnArcadeTableTakesEveryPressAsASingleClick) {
  EXPECT_TRUE(solShell->GetDoubleClicks());
  Open(SOL_TRITOWERS, "");
  EXPECT_FALSE(solShell->GetDoubleClicks());
  solShell->SwitchRoom(-1);
  EXPECT_TRUE(solShell->GetDoubleClicks());
}

}  // namespace
