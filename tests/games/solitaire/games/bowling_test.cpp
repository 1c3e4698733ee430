/*
 * Plays Bowling in the solitaire room and checks its piles, score sheets, turn marker, sounds and
 * saved block. Tests that need a ball lay cards straight onto the pins and ball piles with Cover
 * and Bowl, then call AfterMove, which lets the game itself decide whether the ball, the frame or
 * the whole game is over. Results are read back from the scoring card, the sheet's marks and the
 * stock count. Time comes from one shared counter that moves only when a test adds to it. The last
 * test needs no room: it looks up the pictures and the strike sound in the archive.
 */
#include "games/solitaire/games/bowling.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/solitaire/model/engine/solsavedata.h"
#include "games/solitaire/model/games/solbowling.h"
#include "gexlib/gextext.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"
#include "gexlib/platform/timer.h"
#include "gexlib/platform/tsprite.h"
#include "tests/games/solitaire/sol_fixture.h"
#include "tests/games/solitaire/sol_save_fixture.h"

namespace {

// Not reset between tests, so a test may rely only on the time it adds, not on the absolute value.
uint32_t clockMs = 0;
uint32_t ReadTestClock() {
  return clockMs;
}

// Fixture with Bowling selected but no room open: each test calls OpenRoom itself, so it can set
// options first.
class BowlingTest : public soltest::VariantGameTest {
 protected:
  void SetUp() override {
    VariantGameTest::SetUp();
    // The clock and both pictures have to be in place before a test opens the room, because the
    // blinking marker and the sheets depend on them.
    SetMillisecondClock(ReadTestClock);
    AddPicture(BOWL_SHEET_PICTURE, cardtest::SolidCels(1, 329, 50));
    AddPicture(BOWL_MARKER_PICTURE, cardtest::SolidCels(1, 329, 50));
    SelectType(SOL_BOWLING);
  }
  void TearDown() override {
    // Takes the test's reader out again, so that later tests do not run on this counter.
    SetMillisecondClock(nullptr);
    VariantGameTest::TearDown();
  }
  // Null when no game is running or when the running game is not Bowling.
  static Bowling* Game() { return dynamic_cast<Bowling*>(solGame); }
  static SolHand* Pile(int32_t index) { return solGame->GetHand(index); }
  // Lays `count` cards the stock still holds on a pile, as if they had been played there.
  static void Cover(int32_t pile, int32_t count) {
    SolHand* hand = Pile(pile);
    // Held true while the cards are laid, and cleared again before the caller runs AfterMove.
    solGame->dealing = true;
    for (int32_t i = 0; i < solGame->deck->Size() && count > 0; ++i) {
      SolCard* card = solGame->deck->GetCard(i);
      // Cards already on a pile are skipped, so repeated calls go on through the deck and never
      // lay a card twice.
      if (card->IsInPlay()) continue;
      hand->AddCards(card);
      card->MoveTo(hand->nextX, hand->nextY);
      card->ShowFace();
      // The cards do not pass through the stock, so its count is lowered by hand to keep stock and
      // table together at 52.
      solGame->stock->SetCount(solGame->stock->GetCount() - 1);
      --count;
    }
    solGame->dealing = false;
  }
  // One ball: `pins` pins covered (counted from pin 0 on) and the ball piles filled so the ball
  // ends.
  static void Bowl(int32_t coveredPins) {
    // The argument is the total covered after the ball, not the pins of this ball: Bowl(6)
    // followed by Bowl(8) covers pins 6 and 7 and so bowls a six and a two. Pins that already hold
    // a card are left alone.
    for (int32_t pin = 0; pin < coveredPins; ++pin)
      if (Pile(pin)->Size() == 0) Cover(pin, 1);
    // With all pins covered the ball ends by itself. Otherwise the ball piles must fill up: the
    // first pile alone ends a first ball, while on a second ball it is already full and the loop
    // moves on to the second pile.
    if (coveredPins < BOWL_PINS) {
      for (int32_t p : {BOWL_FIRST_BALL_PILE, BOWL_SECOND_BALL_PILE}) {
        SolHand* pile = Pile(p);
        if (pile->Size() < pile->capacity) {
          Cover(p, pile->capacity - pile->Size());
          if (p == BOWL_FIRST_BALL_PILE &&
              Game()->GetCard(Game()->GetCurrentBowler()).BallEnds(false, true, false))
            break;
        }
      }
    }
    solGame->AfterMove();
  }
  // A missing, hidden or textless mark reads as an empty string. Frame f uses slots 3f and 3f + 1
  // for its balls and 3f + 2 for its score; the tenth frame has balls in 27 to 29 and its score in
  // 30.
  static std::string Mark(int32_t seat, int32_t slot) {
    gexText* mark = Game()->GetSheet(seat)->GetMark(slot);
    return mark && mark->IsVisible() && mark->GetText() ? mark->GetText() : "";
  }
  static int32_t TablePiles() {
    int32_t cards = 0;
    for (int32_t p = 0; p < BOWL_PILES; ++p) cards += Pile(p)->Size();
    return cards;
  }
};

TEST_F(BowlingTest, ANewGameStartsOnAnEmptyTableWithTheFirstBowlersSheet) {
  // The sheets of the empty seats are laid out too, without asking the shell for a name it has not.
  const std::string reported = cardtest::Reported([this] { ASSERT_NE(OpenRoom(), nullptr); });
  EXPECT_EQ(reported.find("IsPlayerEmpty"), std::string::npos) << reported;
  // A failed ASSERT inside the lambda leaves only the lambda, so the game is checked once more
  // before it is used.
  ASSERT_NE(Game(), nullptr);
  EXPECT_EQ(TablePiles(), 0);
  EXPECT_EQ(solGame->stock->GetCount(), 52);
  EXPECT_EQ(Game()->numBowlers, 1);
  BowlingScoreSheet* sheet = Game()->GetSheet(0);
  EXPECT_TRUE(sheet->GetView()->IsVisible());
  EXPECT_EQ(std::string(sheet->GetName()->GetText()), "Ada");
  EXPECT_FALSE(Game()->GetSheet(1)->GetView()->IsVisible());
  EXPECT_EQ(Game()->GetTurnMarker()->GetX(), sheet->GetOriginX());
  EXPECT_EQ(Game()->GetTurnMarker()->GetY(), sheet->GetOriginY());
  // One bowler: the marker stays shown.
  for (int32_t step = 0; step < 4; ++step) {
    // Each step is longer than the 300 ms blink interval, so a blinking marker would be caught
    // hidden.
    clockMs += 400;
    solGame->Animate();
    EXPECT_TRUE(Game()->GetTurnMarker()->IsVisible());
  }
  EXPECT_TRUE(solGame->NothingToUndo());
}

TEST_F(BowlingTest, ARightClickSendsTheTurnedCardToAPinElseToTheBallPile) {
  ASSERT_NE(OpenRoom(), nullptr);
  solGame->stock->DealCards();
  Settle();
  SolCard* first = Pile(BOWL_FLIP)->GetTopCard();
  ASSERT_NE(first, nullptr);
  // On an empty table the first card turned is sent to the head pin, whatever its rank.
  EXPECT_EQ(solGame->FindFoundationFor(first), 0);
  RightClick(first->GetX() + 30, first->GetY() + 40);
  Settle();
  EXPECT_EQ(Pile(0)->GetTopCard(), first);
  EXPECT_FALSE(solGame->undoButton->IsEnabled()) << "no ball is taken back";
  // A card of the head pin's rank covers it too; one no pin may take goes to the ball pile.
  for (int32_t i = 0; i < solGame->deck->Size(); ++i) {
    SolCard* card = solGame->deck->GetCard(i);
    if (card->IsInPlay()) continue;
    const int32_t pin = solGame->FindFoundationFor(card);
    if (card->GetRank() == first->GetRank()) {
      EXPECT_EQ(pin, 0);
    } else if (card->GetRank() < first->GetRank()) {
      // Pins left of the head pin hold lower ranks: none is left of pin 0.
      EXPECT_EQ(pin, -1) << card->GetRank();
      EXPECT_EQ(solGame->FindTableauFor(card), BOWL_FIRST_BALL_PILE);
    }
  }
  // The card now lies on pin 0, so the search offers it no pin, not even its own.
  EXPECT_EQ(solGame->FindFoundationFor(first), -1) << "a card on a pin stays";
}

TEST_F(BowlingTest, BallsAreCountedMarkedAndScoredFrameByFrame) {
  ASSERT_NE(OpenRoom(), nullptr);
  Bowl(6);
  EXPECT_EQ(Game()->GetCard(0).GetBall(), 1);
  EXPECT_EQ(Mark(0, 0), "6");
  // Six cards on pins and three in the first ball pile, which is full at three without the
  // two-card option.
  EXPECT_EQ(TablePiles(), 6 + 3) << "the rack stands for the second ball";
  Bowl(8);
  EXPECT_EQ(Mark(0, 1), "2");
  EXPECT_EQ(Mark(0, 2), "8");
  EXPECT_EQ(Game()->GetCard(0).GetFrame(), 1);
  EXPECT_EQ(TablePiles(), 0) << "a fresh rack for the next frame";
  EXPECT_EQ(solGame->stock->GetCount(), 52);
  EXPECT_EQ(solGame->deck->moveCounter, 0);
  // The move counter is back at 0 for the new rack, yet NothingToUndo must answer false because a
  // frame has been played.
  EXPECT_FALSE(solGame->NothingToUndo()) << "the first frame is over";
  // A strike: the crash, an X at the frame's second box, no score yet.
  solShell->sounds.clear();
  Bowl(BOWL_PINS);
  EXPECT_EQ(solShell->CountSound(BOWL_STRIKE_SOUND), 1);
  // Slot 3 is the first ball of the second frame, but its X is drawn in the second box; the text
  // is fetched directly so that its position can be checked too.
  gexText* strike = Game()->GetSheet(0)->GetMark(3);
  EXPECT_EQ(std::string(strike->GetText()), "X");
  EXPECT_EQ(strike->GetX(), Game()->GetSheet(0)->GetOriginX() + 71 + 25);
  EXPECT_EQ(Mark(0, 5), "");
  EXPECT_EQ(Game()->GetCard(0).GetFrame(), 2);
  Bowl(3);
  Bowl(5);
  // The strike waits for the next two balls: 8 + 10 + 3 + 2 = 23. The third frame then adds its
  // own five pins, giving 28.
  EXPECT_EQ(Mark(0, 5), "23");
  EXPECT_EQ(Mark(0, 8), "28");
}

TEST_F(BowlingTest, AnAllGutterGameEndsAfterTheTenthFrameWithNoScore) {
  ASSERT_NE(OpenRoom(), nullptr);
  for (int32_t ball = 0; ball < 2 * BOWL_FRAMES; ++ball) {
    // Checked before each ball, so a game that ends too early fails at the ball concerned.
    ASSERT_FALSE(solGame->gameOver) << ball;
    Bowl(0);
  }
  Settle();
  EXPECT_TRUE(solGame->gameOver);
  EXPECT_EQ(solGame->GetFinalScore(), 0);
  EXPECT_FALSE(solGame->IsWon());
  for (int32_t f = 0; f < 9; ++f) EXPECT_EQ(Mark(0, 3 * f + 2), "0") << f;
  EXPECT_EQ(Mark(0, 30), "0");
}

TEST_F(BowlingTest, TwelveStrikesWinWithThreeHundred) {
  ASSERT_NE(OpenRoom(), nullptr);
  solShell->sounds.clear();
  // Nine strikes fill the first nine frames and the tenth takes three, which makes twelve balls.
  for (int32_t ball = 0; ball < 12; ++ball) {
    ASSERT_FALSE(solGame->gameOver) << ball;
    Bowl(BOWL_PINS);
    // The tenth frame sets the pins up afresh after each strike.
    EXPECT_EQ(TablePiles(), 0) << ball;
  }
  Settle();
  EXPECT_TRUE(solGame->gameOver);
  EXPECT_EQ(solGame->GetFinalScore(), 300);
  EXPECT_TRUE(solGame->IsWon());
  EXPECT_EQ(solShell->CountSound(BOWL_STRIKE_SOUND), 12);
  EXPECT_EQ(Mark(0, 27), "X");
  EXPECT_EQ(Mark(0, 29), "X");
  EXPECT_EQ(Mark(0, 30), "300");
}

TEST_F(BowlingTest, HoldingTwoCardsEndsABallAfterTwoMisses) {
  SetOption(0, true);
  ASSERT_NE(OpenRoom(), nullptr);
  EXPECT_EQ(Pile(BOWL_FIRST_BALL_PILE)->capacity, 2);
  EXPECT_EQ(Pile(BOWL_SECOND_BALL_PILE)->capacity, 2);
  // Two cards fill the shortened pile, so the first ball ends although no pin is covered.
  Cover(BOWL_FIRST_BALL_PILE, 2);
  solGame->AfterMove();
  EXPECT_EQ(Game()->GetCard(0).GetBall(), 1);
}

TEST_F(BowlingTest, SeveralBowlersTakeWholeFramesInTurnUnderABlinkingMarker) {
  ASSERT_NE(OpenRoom(), nullptr);
  Game()->numBowlers = 2;
  // The new deal has to keep the bowler count set just before it, and the next ASSERT makes sure
  // that it did.
  solGame->StartNewDeal();
  Settle();
  ASSERT_EQ(Game()->numBowlers, 2);
  // A strike ends the frame with one ball, so the turn passes at once; the second bowler needs two
  // gutter balls to finish theirs.
  Bowl(BOWL_PINS);
  EXPECT_EQ(Game()->GetCurrentBowler(), 1);
  EXPECT_EQ(Game()->GetTurnMarker()->GetY(), Game()->GetSheet(1)->GetOriginY());
  const bool shown = Game()->GetTurnMarker()->IsVisible();
  clockMs += 100;
  solGame->Animate();
  EXPECT_EQ(Game()->GetTurnMarker()->IsVisible(), shown) << "not before 300 ms";
  // Now 350 ms have passed since the first reading, so the marker must have changed over.
  clockMs += 250;
  solGame->Animate();
  EXPECT_NE(Game()->GetTurnMarker()->IsVisible(), shown);
  Bowl(0);
  Bowl(0);
  EXPECT_EQ(Game()->GetCurrentBowler(), 0);
  EXPECT_EQ(Game()->GetCard(1).GetFrame(), 1);
  EXPECT_EQ(Game()->GetCard(0).GetFrame(), 1);
}

class BowlingSaveTest : public soltest::SolSavingTest<BowlingTest> {};

TEST_F(BowlingSaveTest, ABlockComesBackOnItsTableAndDamagedCopiesAreRefused) {
  ASSERT_NE(OpenRoom(), nullptr);
  // AfterMove is not called, so the block is saved in the middle of the first ball, with cards on
  // the table but no mark on the sheet.
  Cover(0, 2);
  Cover(4, 1);
  Cover(BOWL_FIRST_BALL_PILE, 2);
  const std::vector<uint8_t> saved = SaveRoom();
  ASSERT_EQ(saved.size(), 1520u);
  // Byte 152 holds the number of bowlers; the damaged copies below show that 0 and 5 are both
  // refused.
  EXPECT_EQ(saved[152], 1);
  roomSol->RestoreState(saved.data());
  Settle();
  EXPECT_EQ(Pile(0)->Size(), 2);
  EXPECT_EQ(Pile(4)->Size(), 1);
  EXPECT_EQ(Pile(BOWL_FIRST_BALL_PILE)->Size(), 2);
  EXPECT_EQ(Game()->GetCard(0).GetFrame(), 0);
  EXPECT_EQ(Mark(0, 0), "");
  ExpectDamagedCopiesRefused({
      {"no bowler", [](auto& s) { s[152] = 0; }},
      {"five bowlers", [](auto& s) { s[152] = 5; }},
      {"a fifth card on a pin", [](auto& s) { s[4] = s[0], s[0] = 0xFF; }},
      {"a next position off the table", [](auto& s) { s[48] = 0x7F, s[51] = 0x7F; }},
      {"cut short", [](auto& s) { s.pop_back(); }},
  });
}

TEST(BowlingContentTest, TheSheetTheMarkerAndTheStrikeAreInTheArchive) {
  shelltest::TestApplication app;
  // The manager is created and deleted here by hand, and each resource acquired from it is
  // released before that.
  app.poResourceManager = new ResourceManager(nullptr);
  AddArchiveFolder((std::string(VARARU_GAME_DIR) + "/").c_str());
  AddArchiveName("vararu.pod");
  app.poResourceManager->OpenArchives();
  for (int32_t picture : {BOWL_SHEET_PICTURE, BOWL_MARKER_PICTURE}) {
    Resource* resource = app.poResourceManager->Acquire(RESOURCE_TYPE_TEX, picture);
    ASSERT_NE(resource, nullptr) << picture;
    auto* sprite = dynamic_cast<TSprite*>(resource);
    ASSERT_NE(sprite, nullptr) << picture;
    EXPECT_EQ(sprite->GetNumCels(0), 1) << picture;
    app.poResourceManager->Release(resource);
  }
  Resource* strike = app.poResourceManager->Acquire(RESOURCE_TYPE_WAV, BOWL_STRIKE_SOUND);
  EXPECT_NE(strike, nullptr);
  if (strike) app.poResourceManager->Release(strike);
  delete app.poResourceManager;
  app.poResourceManager = nullptr;
  // The folder and name lists outlive the manager, so they are emptied for the tests that follow.
  ClearArchiveFolders();
  ClearArchiveNames();
}

}  // namespace
