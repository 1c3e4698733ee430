#include <gtest/gtest.h>

#include <string>

#include "games/hangman/hangcontrol.h"
#include "games/hangman/hangheadless.h"
#include "gexlib/gexbutton.h"
#include "gexlib/gexview.h"
#include "tests/games/hangman/room_fixture.h"

namespace {

using hangmanroomtest::HangmanRoomTest;

TEST_F(HangmanRoomTest, TypedAndClickedLettersSolveAClassicPuzzle) {
  HangmanRoom* hangmanRoom = Enter(HM_CLASSIC);
  ASSERT_NE(hangmanRoom, nullptr);
  ASSERT_EQ(shellUnderTest.GetCurrentRoomNum(), HM_GAME_INDEX);
  SetPuzzle("pear tree");
  Type('p');
  Type('E');
  Cycles(2);
  EXPECT_EQ(HangmanBoardLines(Game())[0], "pe__ __ee");
  // The r by its button.
  HangButton* r = Screen().Controller().GetLetterButton('r' - 'a');
  ASSERT_NE(r, nullptr);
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
  EXPECT_EQ(Game().GetNumLettersMissed(), 0);
}

TEST_F(HangmanRoomTest, ThirteenMissesDrawEveryStageOfTheFigureInOrder) {
  struct Case {
    int environment;
  } cases[] = {{HM_BEACH}, {HM_WESTERN}, {HM_WINTER}};
  for (const Case& c : cases) {
    HangmanPlayerData options;
    options.numMisses = 13;
    options.environment = static_cast<uint8_t>(c.environment);
    SetOptions(options);
    Enter(HM_CLASSIC);
    SetPuzzle("quiz");
    const std::string misses = "abcdefghjklmn";
    for (int m = 1; m <= 13; ++m) {
      Type(misses[m - 1]);
      Cycles(200);
      HangController& controller = Screen().Controller();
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
      EXPECT_EQ(controller.GetMissMark(m - 1)->GetCel(),
                controller.GetMissMark(m - 1)->GetLastCel());
    }
    EXPECT_TRUE(Game().IsGameOver());
    EXPECT_TRUE(Screen().Board().IsFullyRevealed()) << "the answer is uncovered";
    EXPECT_EQ(Data(0).classicSolved, 0);
  }
}

TEST_F(HangmanRoomTest, TheMedievalKnightLosesOnTheLastMiss) {
  HangmanPlayerData options;
  options.numMisses = 2;
  options.environment = HM_MEDIEVAL;
  SetOptions(options);
  Enter(HM_CLASSIC);
  SetPuzzle("quiz");
  gexProp* knight = Screen().Controller().GetFigurePart(0);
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

TEST_F(HangmanRoomTest, ShowdownRoundsChangeTheStage) {
  Enter(HM_SHOW);
  EXPECT_EQ(gHangmanRoom->GetPicture(), 5228);
  EXPECT_TRUE(Game().IsNewGameShown());
  NewPuzzleButton* button = Screen().Controller().GetNewPuzzleButton();
  Click(button->GetX() + 20, button->GetY() + 10);
  Cycles(5);
  EXPECT_EQ(Game().GetState().round, 1);
  Game().Solve();
  HangmanSaveState s = Game().SaveState();
  for (int i = 0; s.puzzle[i]; ++i)
    if (HangmanLetterIndex(s.puzzle[i]) >= 0) s.guessed[HangmanLetterIndex(s.puzzle[i])] = 1;
  s.puzzleFinished = 1;
  Game().RestoreState(s);
  Game().OnNewPuzzleButton(false);
  Cycles(3);
  EXPECT_EQ(Game().GetState().round, 2);
  EXPECT_EQ(gHangmanRoom->GetPicture(), 5229);
  EXPECT_EQ(shell->pMainPlane->GetBackgroundView()->GetView(), 5229);
}

}  // namespace
