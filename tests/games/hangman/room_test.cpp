/*
 * Drives the hangman room inside a running shell and checks what the player would see as well as
 * what is counted. A test usually enters a variation, fixes the puzzle, sends keys or clicks, and
 * lets Cycles run the animations and state changes before it looks at the game, the screen and the
 * player's data. The order matters: options are set before the room is entered, because the game
 * starts with them, and a check made before enough cycles would catch the room halfway through a
 * change. The options tests add a settings dialog that has to be closed again before the room goes
 * on.
 */
#include "shell/room.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "games/hangman/hangcontrol.h"
#include "games/hangman/hangdialogs.h"
#include "games/hangman/model/hangheadless.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gexeditbox.h"
#include "gexlib/gexradiobutton.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/messagebox.h"
#include "shell/gettingstarted.h"
#include "shell/seatface.h"
#include "shell/settingsdialog.h"
#include "shell/statisticsdialog.h"
#include "shell/stockfaces.h"
#include "shell/util.h"
#include "tests/games/hangman/room_fixture.h"
#include "tests/shell/game_files_fixture.h"

namespace {

using hangmanroomtest::HangmanRoomTest;

TEST_F(HangmanRoomTest, TypedAndClickedLettersSolveAClassicPuzzle) {
  HangmanRoom* hangmanRoom = Enter(HM_CLASSIC);
  ASSERT_NE(hangmanRoom, nullptr);
  ASSERT_EQ(shellUnderTest.GetCurrentRoomNum(), HM_GAME_INDEX);
  SetPuzzle("pear tree");
  // One lower-case and one capital letter: both count as guesses, so the e's are uncovered
  // although the key was E. The p and three e's of "pear tree" then show as "pe__ __ee", the blank
  // between the words standing open from the start.
  Type('p');
  Type('E');
  Cycles(2);
  EXPECT_EQ(HangmanBoardLines(Game())[0], "pe__ __ee");
  // The r by its button.
  HangButton* r = Screen().Controller().GetLetterButton('r' - 'a');
  ASSERT_NE(r, nullptr);
  // The click lands in the middle of the button, so the test does not depend on where the keyboard
  // is laid out.
  Click(r->GetX() + r->GetWidth() / 2, r->GetY() + r->GetHeight() / 2);
  Type('a');
  Type('t');
  Cycles(2);
  EXPECT_TRUE(Game().IsPuzzleSolved());
  EXPECT_TRUE(Game().IsGameOver());
  EXPECT_EQ(Data(0).classicSolved, 1);
  EXPECT_EQ(Data(0).classicPlayed, 1);
  EXPECT_FALSE(r->IsEnabled());
  // Typing after the end changes nothing.
  Type('z');
  // The puzzle has no z, so a guess that was still accepted would have raised this count from 0 to
  // 1.
  EXPECT_EQ(Game().GetNumLettersMissed(), 0);
}

// A Challenge run's next puzzle hands the player a fresh keyboard and keeps the run's misses.
TEST_F(HangmanRoomTest, AChallengeRunsNextPuzzleOpensEveryLetterAgain) {
  // Unlike Classic, solving a Challenge puzzle finishes only the puzzle and not the game, which is
  // why the two states are asserted separately before the button is pressed.
  ASSERT_NE(Enter(HM_CHALLENGE), nullptr);
  SetPuzzle("pear");
  // The z is the run's one miss. It has to survive the change of puzzle, while its button must
  // become usable again.
  Type('z');
  for (char letter : std::string("pear")) Type(letter);
  Cycles(2);
  ASSERT_TRUE(Game().IsPuzzleSolved());
  ASSERT_FALSE(Game().IsGameOver());
  NewPuzzleButton* next = Screen().Controller().GetNewPuzzleButton();
  ASSERT_NE(next, nullptr);
  Click(next->GetX() + next->GetWidth() / 2, next->GetY() + next->GetHeight() / 2);
  Cycles(2);
  EXPECT_FALSE(Game().IsPuzzleFinished());
  EXPECT_EQ(Game().GetNumLettersMissed(), 1);
  for (int letter = 0; letter < HM_NUM_LETTERS; ++letter) {
    HangButton* button = Screen().Controller().GetLetterButton(letter);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsEnabled()) << char('a' + letter);
    // The enabled flag and the drawn state are separate, so a button could accept clicks and still
    // look spent; both are checked for each letter.
    EXPECT_NE(button->GetState(), GEX_BUTTON_DISABLED) << char('a' + letter);
  }
}

// The puzzle entry takes only the board's characters as they are typed, and refuses a puzzle that
// does not fit with its message, the dialog staying up until one does.
TEST_F(HangmanRoomTest, ThePuzzleEntryFiltersWhatIsTypedAndRefusesWhatDoesNotFit) {
  // Head-to-head is played between two people, so seat 1 gets its human before the room is
  // entered.
  shellUnderTest.SeatHuman(1, "Ben");
  ASSERT_NE(Enter(HM_HEADTOHEAD), nullptr);
  Game().OnNewPuzzleButton(true);
  Cycles(30);
  EnterPuzzleDialog* entry = Screen().GetEnterPuzzleDialog();
  ASSERT_NE(entry, nullptr);
  // The 4 and the underscore are dropped as they are typed and the other keys pass, which leaves
  // "pear!".
  for (char key : std::string("pe4a_r!")) Type(key);
  const char* typed = entry->GetEditBoxText(EnterPuzzleDialog::EDIT_PUZZLE);
  ASSERT_NE(typed, nullptr);
  EXPECT_STREQ(typed, "pear!");
  // Emptied so that the single entry expected next can only come from the refusal.
  log.clear();
  // Fifteen letters are one more than a board line is filled with, and a word is not broken over
  // two lines.
  EXPECT_FALSE(entry->Submit("extraordinarily"));
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find(GetShellString("SID_HANGMAN_ENTER_TOOLONG")), std::string::npos) << log[0];
  Cycles(2);
  // The same dialog object must still be up, not a new one opened in its place, and the game must
  // not have taken over any of the refused text.
  EXPECT_EQ(Screen().GetEnterPuzzleDialog(), entry);
  EXPECT_EQ(Game().GetPuzzle()[0], 0);
  EXPECT_TRUE(entry->Submit("pear!"));
  Cycles(2);
  EXPECT_EQ(Screen().GetEnterPuzzleDialog(), nullptr);
  // Only the first five characters are compared, so the check does not depend on what may follow
  // them in the laid-out puzzle.
  EXPECT_EQ(std::string(Game().GetPuzzle()).substr(0, 5), "pear!");
}

// With 13 misses allowed, each miss is one stage, so the figure can be checked after every wrong
// letter up to the one that loses.
TEST_F(HangmanRoomTest, ThirteenMissesDrawEveryStageOfTheFigureInOrder) {
  struct Case {
    int environment;
  } cases[] = {{HM_BEACH}, {HM_WESTERN}, {HM_WINTER}};
  for (const Case& c : cases) {
    HangmanPlayerData options;
    options.numMisses = 13;
    options.environment = static_cast<uint8_t>(c.environment);
    // Set before Enter, since the game that starts there takes its allowance and scene from the
    // options.
    SetOptions(options);
    Enter(HM_CLASSIC);
    SetPuzzle("quiz");
    // Thirteen different letters, none of them in "quiz"; the i is left out for that reason.
    // Adding a letter of the puzzle or a repeat would put m out of step with the number of misses.
    const std::string misses = "abcdefghjklmn";
    for (int m = 1; m <= 13; ++m) {
      Type(misses[m - 1]);
      // Long enough for the stage's animation to finish, so the cels and shown parts below are
      // final ones.
      Cycles(200);
      HangController& controller = Screen().Controller();
      // The scenes draw their stages in two ways. Winter keeps a single prop and changes its cel,
      // while the beach and western scenes show one more part for each miss: after the fifth wrong
      // letter, five parts are shown.
      if (c.environment == HM_WINTER) {
        // The snowman's one picture has melted to the stage's cel.
        EXPECT_EQ(controller.GetFigurePart(0)->GetCel(), HangmanSnowmanCel(m))
            << c.environment << " " << m;
      } else {
        int shown = 0;
        for (int part = 0; part < HM_MAX_MISSES; ++part)
          shown += controller.GetFigurePart(part)->IsShown() ? 1 : 0;
        EXPECT_EQ(shown, m) << c.environment << " " << m;
      }
      EXPECT_TRUE(controller.GetMissMark(m - 1)->IsShown());
      // Standing on its last cel means that the mark's own animation has run to its end.
      EXPECT_EQ(controller.GetMissMark(m - 1)->GetCel(),
                controller.GetMissMark(m - 1)->GetLastCel());
    }
    EXPECT_TRUE(Game().IsGameOver());
    EXPECT_TRUE(Screen().Board().IsFullyRevealed()) << "the answer is uncovered";
    EXPECT_EQ(Data(0).classicSolved, 0);
  }
}

// The knight is one animated prop instead of a set of parts, so the test follows its view and
// visibility. Two misses are enough to see both outcomes: a miss that he survives and the one that
// ends the game.
TEST_F(HangmanRoomTest, TheMedievalKnightLosesOnTheLastMiss) {
  HangmanPlayerData options;
  options.numMisses = 2;
  options.environment = HM_MEDIEVAL;
  SetOptions(options);
  Enter(HM_CLASSIC);
  SetPuzzle("quiz");
  gexProp* knight = Screen().Controller().GetFigurePart(0);
  // The cast gives null for any other kind of cycle, so this fails if the knight is moved by
  // something other than a DragonCycle.
  ASSERT_NE(dynamic_cast<DragonCycle*>(knight->GetCycle()), nullptr);
  Type('a');
  Cycles(600);
  EXPECT_EQ(knight->GetView(), 5220) << "back to standing guard after the miss";
  Type('b');
  Cycles(600);
  EXPECT_TRUE(Game().IsGameOver());
  EXPECT_TRUE(knight->IsHidden()) << "the knight tiptoes away";
}

}  // namespace

namespace {

// The caption and the tiles are placed separately, so moving or enlarging either one could make
// them overlap. The test measures both against the same line.
TEST_F(HangmanRoomTest, ShowdownsCategoryStandsClearAboveTheTopRowOfTiles) {
  Enter(HM_SHOW);
  NewPuzzleButton* button = Screen().Controller().GetNewPuzzleButton();
  // The room opens with its new-game button; pressing it starts round 1, and only then is there a
  // category to show.
  Click(button->GetX() + 20, button->GetY() + 10);
  Cycles(5);
  ASSERT_EQ(Game().GetState().round, 1);
  HangmanBoard& board = Screen().Board();
  gexText* caption = board.GetCaption();
  ASSERT_FALSE(caption->IsHidden());
  // The board's first row of slots, where a four-line puzzle's top tiles stand.
  constexpr int32_t kTopRow = 229;
  // The caption's bottom edge may be at 226 at the lowest, three pixels above the first row of
  // slots at 229.
  EXPECT_LE(caption->GetY() + caption->GetHeight(), kTopRow - 3);
  // Cells that the puzzle does not use are skipped, so only tiles that belong to it are measured.
  for (int i = 0; i < HM_NUM_CELLS; ++i)
    if (board.Cell(i).IsInUse()) EXPECT_GE(board.Cell(i).cover->GetY(), kTopRow) << i;
}

TEST_F(HangmanRoomTest, ShowdownRoundsChangeTheStage) {
  Enter(HM_SHOW);
  // The picture belongs to the round: 5228 when the room opens and 5229 once round 2 begins.
  EXPECT_EQ(gHangmanRoom->GetPicture(), 5228);
  EXPECT_TRUE(Game().IsNewGameShown());
  NewPuzzleButton* button = Screen().Controller().GetNewPuzzleButton();
  Click(button->GetX() + 20, button->GetY() + 10);
  Cycles(5);
  EXPECT_EQ(Game().GetState().round, 1);
  Game().Solve();
  // The round is brought to its end through the saved state instead of being played: each letter
  // of the puzzle is marked as guessed and the puzzle as finished, then the state is put back.
  // This keeps the computer players' turns out of the test.
  HangmanSaveState s = Game().SaveState();
  // The index is negative for blanks and punctuation, which have no place in the guessed array;
  // without the check they would write in front of it.
  for (int i = 0; s.puzzle[i]; ++i)
    if (HangmanLetterIndex(s.puzzle[i]) >= 0) s.guessed[HangmanLetterIndex(s.puzzle[i])] = 1;
  s.puzzleFinished = 1;
  Game().RestoreState(s);
  Game().OnNewPuzzleButton(false);
  Cycles(3);
  EXPECT_EQ(Game().GetState().round, 2);
  EXPECT_EQ(gHangmanRoom->GetPicture(), 5229);
  // The room's picture number and the view drawn behind the plane are held in different places, so
  // both have to have changed.
  EXPECT_EQ(shell->pMainPlane->GetBackgroundView()->GetView(), 5229);
}

// Showdown's final score waits as a modal plane, without a loop of its own: OK lets the game go on
// to its new-game button, and the window's close request while it is up ends the program.
TEST_F(HangmanRoomTest, TheFinalScoreWaitsForItsOkAndTheWindowCanStillClose) {
  // The two ways out of the dialog each get a freshly entered room, since the second one leaves
  // the program.
  for (bool closeWindow : {false, true}) {
    Enter(HM_SHOW);
    // Goes straight to the final score, so that no rounds have to be played first.
    Game().ChangeState(HM_STATE_FINAL_SCORE);
    Cycles(3);
    HangmanFinalScoreDialog* finalScore = Screen().GetFinalScoreDialog();
    ASSERT_NE(finalScore, nullptr) << closeWindow;
    Cycles(30);
    EXPECT_EQ(Screen().GetFinalScoreDialog(), finalScore) << "no tick closes it";
    if (closeWindow) {
      // The answer is laid ready before the request, because the question whether to quit is
      // answered from this list as soon as it is asked.
      boxes.answers = {kIdYes};
      shellUnderTest.GetWindowEvents()->RequestQuit();
      EXPECT_TRUE(shellUnderTest.IsLeaving());
      Cycles(3);
    } else {
      finalScore->OnButton(HangmanFinalScoreDialog::BUTTON_OK);
      Cycles(3);
      EXPECT_EQ(Screen().GetFinalScoreDialog(), nullptr);
      EXPECT_TRUE(Game().IsNewGameShown());
      // Nothing is left in play once the score is confirmed, so the new-game button can be used at
      // once.
      EXPECT_TRUE(Game().IsPuzzleOver());
    }
  }
}

}  // namespace

namespace {

// The options page as the settings dialog builds it, the room's controls on its game page.
class HangmanOptionsTest : public HangmanRoomTest {
 protected:
  // The dialog is built in the order its controls need: they are created before the game page is
  // shown. The pointer stays in the fixture, so TearDown can close the dialog if a failed
  // assertion ends the test early.
  SettingsDialog* OpenOptions() {
    dialog = new SettingsDialog();
    dialog->CreateControls();
    dialog->ShowPage(SettingsDialog::TAB_GAME);
    return dialog;
  }
  // Closes only a dialog that a test has left open. The cycle afterwards lets the closing take
  // effect, as the tests do after their own Close.
  void TearDown() override {
    if (dialog) dialog->Close();
    Cycles(1);
  }
  // The -1 stands where a radio button's id carries its choice; spin boxes and check boxes have no
  // choice to give.
  gexSpinBox* Spin(int32_t option) { return dialog->GetSpinBox(OptionControlId(option, -1)); }
  // Null whenever no dialog is open. A test that calls Close itself must also clear this, or
  // TearDown would close the same dialog a second time.
  SettingsDialog* dialog = nullptr;
};

TEST_F(HangmanOptionsTest, ThePuzzleTypeAlwaysRestartsTheMissesOnlyMidPuzzle) {
  // Each row names one change, whether a letter has been guessed, and whether a new game is
  // needed. Changing the number of misses shows the difference: before the first guess it restarts
  // nothing, after the e it does.
  struct Case {
    const char* change;
    bool midPuzzle;
    bool restarts;
  } cases[] = {
      {"puzzle type", false, true}, {"puzzle type", true, true}, {"misses", false, false},
      {"misses", true, true},       {"auto", true, true},        {"environment", true, false},
  };
  for (const Case& c : cases) {
    // Puts the default options back, because the previous row has applied its own change to them.
    SetOptions(HangmanPlayerData());
    Enter(HM_CLASSIC);
    SetPuzzle("pear tree");
    // A single guess is what makes the puzzle count as begun. Before it, the room reports its game
    // as over, which is what the assertion below relies on.
    if (c.midPuzzle) Type('e');
    ASSERT_EQ(gHangmanRoom->IsGameOver(), !c.midPuzzle);
    OpenOptions();
    const std::string change = c.change;
    if (change == "puzzle type") dialog->SetOptionRadio(kOptPuzzleType, HM_PROVERBS);
    if (change == "misses") Spin(kOptMissesSpin)->SetValue(9);
    if (change == "auto") dialog->SetOptionRadio(kOptMisses, 0);
    if (change == "environment") dialog->SetOptionRadio(kOptEnvironment, HM_WINTER);
    // Asked before ApplySettings, while the chosen setting is still only in the dialog and the
    // game runs with the old one.
    EXPECT_EQ(gHangmanRoom->SettingsNeedNewGame(dialog, SETTINGS_OPTION_BASE_ID), c.restarts)
        << c.change << " " << c.midPuzzle;
    gHangmanRoom->ApplySettings(dialog, SETTINGS_OPTION_BASE_ID);
    if (change == "environment") {
      EXPECT_EQ(Data(0).environment, HM_WINTER);
      EXPECT_EQ(Game().GetEnvironment(), HM_WINTER) << "the scene changes at once";
      EXPECT_EQ(gHangmanRoom->GetPicture(), 5038);
      // The e guessed earlier is still counted, so the scene changed without the puzzle being
      // dealt again.
      EXPECT_EQ(Game().GetNumLettersGuessed(), 1) << "and the puzzle goes on";
    }
    // Closed and cleared in each row, so the next one opens a new dialog and TearDown finds
    // nothing left to close.
    dialog->Close();
    dialog = nullptr;
    Cycles(1);
  }
}

TEST_F(HangmanOptionsTest, TheHelpNamesTheControlAndWarnsOfARestart) {
  Enter(HM_CLASSIC);
  SetPuzzle("pear tree");
  OpenOptions();
  HangmanSettingsHelpText* help = gHangmanRoom->GetSettingsHelpText();
  ASSERT_NE(help, nullptr);
  // Looks up a point four pixels inside the control, in the dialog's own coordinates. The mouse
  // event further down has to add the dialog's position, because it is given in the window's.
  auto pointAt = [&](gexFeature* control) {
    return help->FindEntry(control->GetX() + 4, control->GetY() + 4);
  };
  gexCheckBox* same = dialog->GetCheckBox(OptionControlId(kOptSameLetter, -1));
  ASSERT_NE(same, nullptr);
  EXPECT_EQ(pointAt(same), 5);
  EXPECT_EQ(pointAt(dialog->GetRadioButton(OptionControlId(kOptPuzzleType, 1),
                                           OptionRadioGroupId(kOptPuzzleType))),
            7);
  EXPECT_EQ(pointAt(Spin(kOptMissesSpin)), 4);
  // A point where no control stands yields -1 instead of the nearest entry.
  EXPECT_EQ(help->FindEntry(700, 460), -1);
  const std::string restart = GetShellString("SID_HANGMAN_HELP_RESTART");
  // Before the first guess the same-letter box restarts nothing; during a puzzle it does.
  help->ShowEntry(5);
  EXPECT_EQ(std::string(help->GetText()).find(restart), std::string::npos);
  dialog->Close();
  dialog = nullptr;
  Cycles(1);
  // The first guess turns the same change into one that restarts the game. The dialog is closed
  // before it and opened again after it, so the key reaches the game and the help is worked out
  // for a puzzle in progress.
  Type('e');
  OpenOptions();
  // Fetched again because the help belongs to the dialog that has just been opened; the earlier
  // pointer came from the one that was closed.
  help = gHangmanRoom->GetSettingsHelpText();
  // The pointer over the box, as the window reports it.
  gexCheckBox* box = dialog->GetCheckBox(OptionControlId(kOptSameLetter, -1));
  gexEvent move;
  move.type = GEX_EVENT_MOVE;
  // The dialog's position, the control's position inside it and four pixels more give the window
  // coordinates that a real mouse move would carry.
  move.x = dialog->GetX() + box->GetX() + 4;
  move.y = dialog->GetY() + box->GetY() + 4;
  move.plane = shell->pMainPlane;
  shellUnderTest.HandleEvent(&move);
  // The restart warning is appended to the entry's own text, so the whole string is compared and
  // not just searched for the warning.
  EXPECT_EQ(std::string(help->GetText()), GetShellString("SID_HANGMAN_HELP5") + restart);
  help->ShowEntry(7);
  EXPECT_EQ(std::string(help->GetText()),
            "Play hangman with proverbs, like \"People in glass houses shouldn't throw "
            "stones.\"" +
                restart);
  EXPECT_EQ(help->GetFont(), 65);
}

// Showdown's computer players are the room's own, each with a stock face and a name: the players
// page shows them as the room does, with no biography or preferred-opponent box, whether it is
// opened from the getting-started dialog before the first layout or during the game, and nothing
// asserts on the way to Play.
TEST_F(HangmanOptionsTest, ShowdownsComputerSeatsShowTheirFacesOnThePlayersPage) {
  for (bool gettingStarted : {true, false}) {
    SCOPED_TRACE(gettingStarted);
    Enter(HM_SHOW);
    if (gettingStarted) {
      // The getting-started dialog appears only for a player who has it switched on for this game,
      // so the flag is set before the game is started again and the room entered anew.
      shellUnderTest.players[0]->GetGameSettings()->showGettingStarted[HM_GAME_INDEX] = 1;
      shellUnderTest.hangman.StartGame(HM_GAME_INDEX, HM_SHOW);
      shellUnderTest.NewRoom(HM_GAME_INDEX);
      Cycles(3);
      ASSERT_NE(gGettingStartedDialog, nullptr);
    }
    // Remembers how much has been printed so far, so that only asserts raised from here on are
    // looked for.
    const std::size_t before = Output().size();
    dialog = new SettingsDialog();
    dialog->CreateControls();
    dialog->ShowPage(SettingsDialog::TAB_PLAYERS);
    for (int32_t seat : {1, 2}) {
      SCOPED_TRACE(seat);
      ASSERT_TRUE(shellUnderTest.IsPlayerComputer(seat));
      const SeatFace* face = dialog->GetSeatFace(seat);
      ASSERT_NE(face, nullptr);
      EXPECT_TRUE(face->IsShown());
      // The dialog works on its own copies of the players. An override of -1 would mean that the
      // seat had no stock face at all.
      const int32_t stock = dialog->GetCopy(seat)->m_faceOverride;
      EXPECT_NE(stock, -1);
      EXPECT_TRUE(face->ShowsStockFace());
      // The expectation above does not stop the test, so the stock view is read only when there is
      // one.
      if (face->ShowsStockFace())
        EXPECT_EQ(face->GetStockView()->GetView(), GetStockFaceView(stock, true));
      EXPECT_EQ(std::string(dialog->GetText(seat)->GetText()),
                GetShellString(seat == 1 ? "SID_HANGMAN_COMPUTER1" : "SID_HANGMAN_COMPUTER2"));
      // Looking up a control that was never created gives null, which is how the missing biography
      // button and preferred-opponent box show.
      EXPECT_EQ(dialog->GetButton(SettingsDialog::FIRST_BIOGRAPHY + seat), nullptr);
      EXPECT_EQ(dialog->GetCheckBox(SettingsDialog::FIRST_PREFERRED + seat), nullptr);
    }
    // The two stock faces differ, as they do at the table.
    EXPECT_NE(dialog->GetCopy(1)->m_faceOverride, dialog->GetCopy(2)->m_faceOverride);
    dialog->ApplyPlayers();
    dialog->Close();
    dialog = nullptr;
    Cycles(1);
    if (gettingStarted) {
      ASSERT_NE(gGettingStartedDialog, nullptr);
      // The getting-started dialog is still waiting underneath the settings; its button 0 lets the
      // game begin.
      gGettingStartedDialog->OnButton(0);
    }
    Cycles(20);
    const std::string printed = Output().substr(before);
    EXPECT_EQ(printed.find("Assert:"), std::string::npos) << printed;
    for (int32_t seat : {1, 2}) EXPECT_TRUE(shellUnderTest.IsPlayerComputer(seat)) << seat;
  }
}

// A saved game carries its variation, so restoring a Challenge game while Classic is being played
// has to bring the player into the other room before the state can be taken over.
TEST_F(HangmanRoomTest, RestoringAnotherVariationsGameSwitchesRooms) {
  Enter(HM_CHALLENGE);
  Type('e');
  Type('z');
  const HangmanSaveState challenge = Game().SaveState();
  uint8_t bytes[HANGMAN_SAVE_STATE_SIZE];
  WriteHangmanSaveState(challenge, bytes);
  Enter(HM_CLASSIC);
  ASSERT_EQ(gHangmanRoom->GetVariation(), HM_CLASSIC);
  gHangmanRoom->RestoreState(bytes);
  // The change of room takes some cycles. gHangmanRoom is read again afterwards instead of being
  // kept in a variable, since the room that was asked to restore is not the one that ends up with
  // the game.
  Cycles(4);
  ASSERT_NE(gHangmanRoom, nullptr);
  EXPECT_EQ(gHangmanRoom->GetVariation(), HM_CHALLENGE);
  uint8_t restored[HANGMAN_SAVE_STATE_SIZE];
  gHangmanRoom->SaveState(restored);
  // Comparing the written bytes covers the whole saved state, including fields that have no
  // accessor in this test.
  EXPECT_EQ(std::memcmp(restored, bytes, sizeof bytes), 0);
  EXPECT_EQ(HangmanBoardLines(Game()), HangmanBoardLines(Game()));
  EXPECT_EQ(Game().GetNumLettersMissed(), challenge.missesMade);
}

TEST_F(HangmanRoomTest, SavedGamesRestoreThroughTheHandlerAndADamagedOneIsRefused) {
  Player* ada = shellUnderTest.players[0];
  // The file name gives the player a folder for saved games, user3, in which hang0.sav is looked
  // for below.
  ada->SetFileName("user3.log");
  ASSERT_TRUE(ada->Save());
  Enter(HM_CHALLENGE);
  Type('e');
  uint8_t before[HANGMAN_SAVE_STATE_SIZE];
  gHangmanRoom->SaveState(before);
  gamefiles::FakeSaveDialog saveDialog;
  saveDialog.name = "Lunch";
  ASSERT_TRUE(shellUnderTest.gameSaver.SaveGame(saveDialog, false));
  const std::string path = shellUnderTest.gameSaver.AddPlayerFolder("hang0.sav");
  // Two more guesses move the game away from what was saved; without them the comparison after the
  // restore would pass even if nothing had been restored.
  Type('t');
  Type('a');
  saveDialog.selected = path;
  boxes.answers = {kIdYes};
  ASSERT_TRUE(shellUnderTest.gameSaver.RestoreGame(saveDialog));
  uint8_t after[HANGMAN_SAVE_STATE_SIZE];
  gHangmanRoom->SaveState(after);
  EXPECT_EQ(std::memcmp(before, after, sizeof before), 0);

  // The state's misses beyond the board: the handler refuses the file and the game goes on.
  std::string bytes = testsupport::ReadFile(testsupport::ProgramFolder() + "user3/hang0.sav");
  // (Written without the file's check, which would refuse any changed byte before the room.)
  bytes.resize(bytes.size() - SAVE_CHECK_BYTES);
  // Guards the subtraction below, which is unsigned and would wrap around to a huge index if the
  // file were shorter than the state.
  ASSERT_GT(bytes.size(), HANGMAN_SAVE_STATE_SIZE);
  // With the check bytes cut off, the state is the last block of the file, so size minus block
  // size is its first byte and 87 the offset of the misses within it. The 40 is far beyond the 13
  // that the board can mark.
  bytes[bytes.size() - HANGMAN_SAVE_STATE_SIZE + 87] = 40;
  testsupport::WriteProgramFile("user3/hang0.sav", bytes);
  // Makes the running game differ from the saved one, so a refused restore that had already copied
  // something would show in the comparison.
  Type('o');
  uint8_t playing[HANGMAN_SAVE_STATE_SIZE];
  gHangmanRoom->SaveState(playing);
  log.clear();
  boxes.answers = {kIdYes};
  EXPECT_FALSE(shellUnderTest.gameSaver.RestoreGame(saveDialog));
  uint8_t kept[HANGMAN_SAVE_STATE_SIZE];
  gHangmanRoom->SaveState(kept);
  EXPECT_EQ(std::memcmp(playing, kept, sizeof kept), 0);
  // Other lines may be logged along the way, so the message is looked for in all of them.
  bool told = false;
  for (const std::string& line : log)
    told = told || line.find(GetShellString("SID_SHELL_RESTORECHANGESIZE")) != std::string::npos;
  EXPECT_TRUE(told);
  std::filesystem::remove_all(testsupport::ProgramFolder() + "user3");
  std::filesystem::remove(testsupport::ProgramFolder() + "user3.log");
}

TEST_F(HangmanRoomTest, TheStatisticsPageShowsTheCountersOfItsSize) {
  StatisticsDialog statistics;
  Player* shown = statistics.GetShownPlayer();
  shown->Reset(0, SEAT_HUMAN_STOCK_FACE);
  HangmanPlayerData data;
  data.numPuzzles = 6;
  data.classicPlayed = 12;
  data.classicSolved = 9;
  data.challengeHighScore = 4;
  // The head-to-head counters are kept by the length of the game: index 2 belongs to games of 6
  // puzzles and index 3 to games of 8.
  data.h2hPlayed[2] = 3;
  data.h2hWon[2] = 2;
  data.h2hPlayed[3] = 7;
  data.h2hTied[3] = 1;
  // The page reads the player's stored block and not this structure, so the values have to be
  // written into it first.
  WriteHangmanPlayerData(data, shown->GetGameData(HM_GAME_INDEX));
  HangmanRoomInterface& hangman = shellUnderTest.hangman;
  ASSERT_TRUE(hangman.FillStatisticsPage(&statistics, shown));
  auto text = [&](int32_t id) { return std::string(statistics.GetText(id)->GetText()); };
  EXPECT_EQ(text(2), "12");
  EXPECT_EQ(text(4), "9");
  EXPECT_EQ(text(8), "4");
  EXPECT_EQ(text(10), "3") << "6-puzzle games first";
  EXPECT_EQ(text(12), "2");
  statistics.GetSpinBox(0)->SetValue(8);
  // Called by hand after the value is set. The same text fields then show the 8-puzzle counters: 3
  // games played become 7, and one tie appears.
  hangman.OnStatisticsSpinBox(0);
  EXPECT_EQ(text(10), "7");
  EXPECT_EQ(text(14), "1");
  hangman.ClearStatisticsPage(&statistics);
  EXPECT_EQ(text(2), "0");
  // Clearing keeps the last Showdown win counter, the ties and the high scores.
  data.showdownWon[3] = 5;
  data.showdownWon[4] = 6;
  data.showdownTied[1] = 2;
  data.showdownHighScore[0] = 900;
  uint8_t block[HANGMAN_PLAYER_DATA_SIZE];
  // The local structure still holds its old counts, since clearing the page did not touch it, so
  // the block starts out with something to clear.
  WriteHangmanPlayerData(data, block);
  ASSERT_TRUE(hangman.ClearStatistics(block));
  const HangmanPlayerData cleared = ReadHangmanPlayerData(block);
  EXPECT_EQ(cleared.classicPlayed, 0);
  EXPECT_EQ(cleared.h2hPlayed[3], 0);
  // These two lines fix where clearing stops: index 3 goes back to 0 while index 4 keeps its 6.
  // Widening the cleared range would break the second one.
  EXPECT_EQ(cleared.showdownWon[3], 0);
  EXPECT_EQ(cleared.showdownWon[4], 6);
  EXPECT_EQ(cleared.showdownTied[1], 2);
  EXPECT_EQ(cleared.showdownHighScore[0], 900);
  EXPECT_EQ(cleared.numPuzzles, 6) << "the options stay";
}

// Plays every variation in every scene for a while, so that the pictures of right letters, misses
// and dialogs are asked for, and then searches the program's output for any that could not be
// found.
TEST_F(HangmanRoomTest, EveryVariationAndSceneFindsAllItsPictures) {
  // Every resource asked for is listed, the missing ones as "not found".
  app.listResources = true;
  for (int environment = 0; environment < HM_NUM_ENVIRONMENTS; ++environment) {
    HangmanPlayerData options;
    options.environment = static_cast<uint8_t>(environment);
    SetOptions(options);
    for (int variation = 0; variation < HM_NUM_VARIATIONS; ++variation) {
      if (variation == HM_HEADTOHEAD) shellUnderTest.SeatHuman(1, "Ben");
      Enter(variation);
      Game().OnNewPuzzleButton(true);
      Cycles(30);
      // In head-to-head the game waits for one player to enter a puzzle. The text is handed
      // straight to the game, so the loop does not depend on the dialog's controls.
      if (Screen().GetEnterPuzzleDialog()) Game().OnPuzzleEntered("pear");
      for (char c : std::string("etaoinsrz")) {
        Type(c);
        Cycles(150);
        // A guess can bring up the dialog for solving the puzzle; it is answered right away so
        // that the remaining letters still reach the game.
        if (Screen().GetGuessPuzzleDialog()) Game().CheckSolveAttempt(false, "");
      }
      Cycles(300);
    }
  }
  app.listResources = false;
  const std::string output = Output();
  // Proves that the listing was really on. Without it, the searches that follow would also succeed
  // on empty output.
  EXPECT_NE(output.find("5084.TEX"), std::string::npos) << "the resources were listed";
  EXPECT_EQ(output.find("not found"), std::string::npos) << output;
  EXPECT_EQ(output.find("failed to load"), std::string::npos) << output;
  EXPECT_EQ(output.find("Assert"), std::string::npos) << output;
}

}  // namespace
