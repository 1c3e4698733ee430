/*
 * Drives the behaviour shared by the arcade tables (score digits, countdown, standings,
 * resignation and the end-round button) through a test game living in an opened room. The tests
 * write round, total and secondsLeft straight into solGame, or trigger a click or menu command,
 * then advance time with Cycles or Settle before looking at views, sounds and counters. Time
 * matters because digits turn and dialogs appear over several ticks. A last test on the plain
 * fixture compares how two game types total the same pile.
 */
#include <gtest/gtest.h>

#include <string>

#include "gexlib/gextext.h"
#include "tests/games/solitaire/sol_fixture.h"

namespace {

using soltest::TestArcade;

// The type is chosen before the room opens, so the first deal is already an arcade one. A failed
// ASSERT in SetUp keeps the test body from running, so the tests may use solGame without a null
// check.
class SolArcadeTest : public soltest::SolitaireTest {
 protected:
  void SetUp() override {
    SolitaireTest::SetUp();
    SelectType(SOL_ZIP);
    ASSERT_NE(OpenRoom(), nullptr);
  }
  // Casts the current solGame at each call instead of keeping a pointer. The cast gives null if
  // the table is not a TestArcade.
  TestArcade* Arcade() { return dynamic_cast<TestArcade*>(solGame); }
  // The number the two countdown digits show.
  int32_t Shown() { return solGame->tensDigit->GetCel() * 10 + solGame->unitsDigit->GetCel(); }
};

TEST_F(SolArcadeTest, TheScoreDigitsOfANegativeScoreAndOfZero) {
  // Digits are stored from the units up: -1250 puts 0, 5, 2, 1 into entries 0 to 3 and hides
  // entries 4 and 5. The sign is not a digit but a view of its own.
  solGame->ShowArcadeScore(-1250);
  const int32_t cels[4] = {0, 5, 2, 1};
  for (int32_t k = 0; k < 6; ++k) {
    EXPECT_EQ(solGame->scoreDigits[k]->IsVisible(), k < 4) << k;
    if (k < 4) {
      EXPECT_EQ(solGame->scoreDigits[k]->GetCel(), cels[k]) << k;
    }
  }
  EXPECT_TRUE(solGame->minusSign->IsVisible());
  // The sign moves with the length of the number: the leading digit stands at 676 - 3 * 14 = 634,
  // and the minus one digit width of 14 further left, at 620.
  EXPECT_EQ(solGame->minusSign->GetX(), 620);
  EXPECT_EQ(solGame->minusSign->GetCel(), SOL_DIGIT_MINUS_CEL);
  EXPECT_EQ(solGame->scoreDigits[3]->GetX(), 676 - 3 * 14);
  solGame->ShowArcadeScore(0);
  // Zero still needs one visible digit, so the units stay on show while all the others are hidden.
  EXPECT_TRUE(solGame->scoreDigits[0]->IsVisible());
  EXPECT_EQ(solGame->scoreDigits[0]->GetCel(), 0);
  for (int32_t k = 1; k < 6; ++k) EXPECT_FALSE(solGame->scoreDigits[k]->IsVisible()) << k;
  EXPECT_FALSE(solGame->minusSign->IsVisible());
}

// The first second falls at once, every further one after 60 ticks; the hurry ticking starts at
// nine seconds and the round ends once, with the buzzer.
TEST_F(SolArcadeTest, TheCountdownTicksSecondsAndEndsTheRoundOnce) {
  ASSERT_EQ(solGame->secondsLeft, 90);
  EXPECT_EQ(Shown(), 90);
  EXPECT_EQ(solGame->round, 1);
  EXPECT_EQ(solGame->roundView->GetCel(), 0);
  solGame->StartArcadeCountdown();
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_START), 1);
  Cycles(SOL_CLOCK_TICKS_PER_CEL + 2);
  EXPECT_EQ(solGame->secondsLeft, 89);
  // Only the units digit is compared here. The tens digit is still in the middle of its turn, so
  // Shown() would not yet have to read 89.
  EXPECT_EQ(solGame->unitsDigit->GetCel(), 9);
  // The tens digit turns from 9 down to 8.
  EXPECT_NE(solGame->tensDigit->GetCycle(), nullptr);
  // Ten seconds on, and the few ticks the tens digit takes to turn.
  Cycles(60 * 10 + 10);
  EXPECT_EQ(solGame->secondsLeft, 79);
  EXPECT_EQ(Shown(), 79);
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_HURRY), 0);
  // Takes back the 10 spare ticks waited above, so that exactly 80 seconds have passed since 89
  // was reached: 89 - 80 = 9.
  Cycles(60 * 70 - 10);
  EXPECT_EQ(solGame->secondsLeft, 9);
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_HURRY), 1);
  EXPECT_EQ(Arcade()->roundsEnded, 0);
  // Nine seconds are left, so eleven more run past zero; the further five seconds below show that
  // a stopped clock ends no second round.
  Cycles(60 * 11);
  EXPECT_EQ(Arcade()->roundsEnded, 1);
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_TIME_UP), 1);
  EXPECT_EQ(solGame->clock->GetCycle(), nullptr);
  EXPECT_EQ(Shown(), 0);
  Cycles(60 * 5);
  EXPECT_EQ(Arcade()->roundsEnded, 1);
  EXPECT_EQ(solShell->CountSound(SOL_SOUND_HURRY), 1);
  // The round's end showed the standings.
  ASSERT_NE(solGame->standingsDialog, nullptr);
  EXPECT_STREQ(solGame->standingsDialog->GetText(SolArcadeStandingsDialog::TEXT_TITLE)->GetText(),
               "SID_SOLITAIRE_ROUNDOVER");
}

TEST_F(SolArcadeTest, TheStandingsShowTheRoundAndLeadToTheNextOne) {
  solGame->secondsLeft = 12;
  // The seconds left pay only for a deal played out.
  EXPECT_EQ(solGame->ArcadeTimeBonus(), 0);
  // With the deal played out, each second left pays 10 points: 12 seconds give 120.
  Arcade()->cleared = true;
  EXPECT_EQ(solGame->ArcadeTimeBonus(), 120);
  Arcade()->roundScore = 400;
  solGame->total = 1000;
  // The round score and the time bonus both go into the running total: 1000 + 400 + 120 = 1520.
  solGame->EndArcadeRound(false);
  EXPECT_EQ(solGame->total, 1520);
  Settle();
  SolArcadeStandingsDialog* standings = solGame->standingsDialog;
  ASSERT_NE(standings, nullptr);
  EXPECT_STREQ(standings->GetText(SolArcadeStandingsDialog::TEXT_BONUS)->GetText(), "120");
  EXPECT_STREQ(standings->GetText(SolArcadeStandingsDialog::TEXT_ROUND)->GetText(), "400");
  EXPECT_STREQ(standings->GetText(SolArcadeStandingsDialog::TEXT_TOTAL)->GetText(), "1520");
  // Entry 3 is the thousands digit, so the table's own score display has already moved to 1520 as
  // well.
  EXPECT_EQ(solGame->scoreDigits[3]->GetCel(), 1);
  // The round's end counts nothing while the game goes on.
  EXPECT_EQ(GetGamesPlayedIn(Block(), SOL_ZIP), 0);
  standings->GetButton(SolArcadeStandingsDialog::BUTTON_OK)->Click();
  EXPECT_EQ(solGame->standingsDialog, nullptr);
  Settle();
  EXPECT_EQ(solGame->round, 2);
  EXPECT_EQ(solGame->roundView->GetCel(), 1);
  EXPECT_EQ(solGame->secondsLeft, 90);
  solGame->secondsLeft = 0;
  EXPECT_EQ(solGame->ArcadeTimeBonus(), 0);
}

TEST_F(SolArcadeTest, AResignationEndsTheGameAndCountsIt) {
  solGame->total = 25000;
  // The answer has to be waiting before the command is sent, since the resignation already stands
  // when OnMenuCommand returns, before any Settle.
  boxes.answers = {6};
  roomSol->OnMenuCommand(CMD_NEW, -1);
  EXPECT_TRUE(roomSol->HasResigned());
  Settle();
  EXPECT_EQ(GetGamesPlayedIn(Block(), SOL_ZIP), 1);
  // The total without a time bonus: the deal was not played out.
  EXPECT_EQ(GetArcadeBestIn(Block(), SOL_ZIP), 25000);
  ASSERT_NE(solGame->standingsDialog, nullptr);
  EXPECT_TRUE(solGame->standingsDialog->EndsGame());
  // The new deal after a finished game starts no high-score show for a resigning player.
  solGame->standingsDialog->GetButton(SolArcadeStandingsDialog::BUTTON_OK)->Click();
  Settle();
  EXPECT_FALSE(roomSol->HasResigned());
  EXPECT_FALSE(roomSol->IsHighScoreAttractMode());
}

TEST_F(SolArcadeTest, TheStandingsTitleFollowsTheRoundAndTheMark) {
  struct Case {
    int32_t type, round, total;
    bool won;
    const char* title;
  };
  // The rows sit on both sides of each type's threshold. Fun after round 3 is over with 119999 but
  // goes on with 130000, while Zip after round 4 is over whatever the total, that being its last
  // round.
  const Case cases[] = {
      {SOL_TAKETWO, 2, 79999, false, "SID_GENERIC_GAMEOVER"},
      {SOL_TRITOWERS, 2, 49999, false, "SID_GENERIC_GAMEOVER"},
      {SOL_ZIP, 3, 29999, false, "SID_GENERIC_GAMEOVER"},
      {SOL_FUN, 3, 119999, false, "SID_GENERIC_GAMEOVER"},
      {SOL_ZIP, 2, 10, false, "SID_SOLITAIRE_ROUNDOVER"},
      {SOL_FUN, 3, 130000, false, "SID_SOLITAIRE_ROUNDOVER"},
      {SOL_TRITOWERS, 3, 80000, true, "SID_SOLITAIRE_WINNER"},
      {SOL_ZIP, 4, 20000, false, "SID_GENERIC_GAMEOVER"},
  };
  for (const Case& c : cases) {
    // Select the type first and fill in the state afterwards, so that round, total and won land in
    // the game the title is then read from.
    SelectType(c.type);
    solGame->round = c.round;
    solGame->total = c.total;
    Arcade()->won = c.won;
    EXPECT_STREQ(SolArcadeStandingsDialog::GetTitleKey(true), c.title) << c.type << c.round;
    // With false the title stays the round-over one in every row, even where the total is short or
    // the game is won.
    EXPECT_STREQ(SolArcadeStandingsDialog::GetTitleKey(false), "SID_SOLITAIRE_ROUNDOVER");
  }
  SelectType(SOL_ZIP);
}

TEST_F(SolArcadeTest, ArcadeTablesHaveNoUndoAndAnEndRoundButton) {
  EXPECT_FALSE(solGame->undoButton->IsVisible());
  EXPECT_EQ(solGame->newGameButton->GetView(), SOL_ARCADE_NEW_GAME_PICTURE);
  EXPECT_FALSE(roomSol->IsMenuItemEnabled(SOL_CMD_UNDO));
  // The button is enabled by hand so that the click counts. On an arcade table it ends the round,
  // which roundsEnded shows.
  solGame->newGameButton->Enable();
  solGame->newGameButton->Click();
  EXPECT_EQ(Arcade()->roundsEnded, 1);
}

// The card-count total of a pile of the Klondike-like table, counted as Fun counts it too.
using BlackjackTest = soltest::SolitaireTest;

TEST_F(BlackjackTest, TheBlackjackTotalOfAPile) {
  ASSERT_NE(OpenRoom(), nullptr);
  struct Case {
    const char* cards;
    int32_t total, funTotal;
  };
  // An ace counts 11 where that fits and 1 otherwise: two aces and a nine make 11 + 1 + 9 = 21,
  // king, queen and ace 10 + 10 + 1 = 21. Above 21 Klondike keeps the plain sum, such as 25, while
  // Fun counts the pile as 0.
  const Case cases[] = {
      {"AS AD 9C", 21, 21}, {"KS QH AD", 21, 21}, {"KS QH 5D", 25, 0}, {"10S 6H 7D", 23, 0}};
  for (const Case& c : cases) {
    Lay({{0, c.cards}});
    EXPECT_EQ(solGame->BlackjackTotal(Game()->piles[0]), c.total) << c.cards;
    SelectType(SOL_FUN);
    EXPECT_EQ(solGame->BlackjackTotal(Game()->piles[0]), c.funTotal) << c.cards;
    // Back to Klondike, so that the next row is laid out and counted under that type first.
    SelectType(SOL_KLONDIKE);
  }
}

}  // namespace
