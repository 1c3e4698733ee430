/*
 * Plays the rows game in its real room inside a test shell, using posted keys, mouse events and
 * clicks on dialog buttons. SetUp seats a player and saves the file, EnterAndDeal opens the room
 * and runs it until the player may move, and each Cycle then lets the shell handle input and
 * advance the game. Results are read from the global room, state and display pointers, and from
 * the player file once a game is recorded. Input takes effect only through a Cycle, so tests post
 * events first, then cycle, then check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/mahjong/mjrowsdisplay.h"
#include "games/mahjong/mjrowsroom.h"
#include "gexlib/gexlist.h"
#include "gexlib/gextext.h"
#include "shell/player.h"
#include "tests/games/mahjong/rows_fixture.h"
#include "tests/shell/game_room_fixture.h"

namespace {

using RowsTestShell = roomtest::OneGameShell<MJRowsRoomInterface>;

// The game room tests' shell with Deruvaz Izad as game 11 and a signed-in beginner without
// animations, so that every removal and slide ends within a few ticks.
class RowsRoomTest : public roomtest::GameRoomTest<RowsTestShell> {
 protected:
  RowsRoomTest()
      : GameRoomTest(MJR_GAME_INDEX, MJR_GAME_NUMBER, "games/mahjong/content/strings/3605000.txt") {
  }

  // The order matters: the player must be seated before the settings can be reached, and the file
  // name and settings must be in place before Save, so that the stored file matches the player in
  // memory.
  void SetUp() override {
    GameRoomTest::SetUp();
    // The menu's texts are the mahjong family's, in Redived Izivi's table.
    app.strings.Add(testsupport::TableTexts("games/mahjong/content/strings/3005000.txt"));
    shellUnderTest.SeatHuman(0, "Ada");
    Player* player = shellUnderTest.players[0];
    shellUnderTest.registration.SetDefaultGameData(player->GetGameData(MJR_GAME_INDEX));
    player->GetGameSettings()->showGettingStarted[MJR_GAME_INDEX] = 0;
    player->GetGameSettings()->animationsOn = 0;
    player->SetFileName("user70.log");
    ASSERT_TRUE(player->Save());
  }

  // Loads the file into a separate player, so the result shows what was really saved and not what
  // the seated player holds in memory.
  MJRowsBlock StoredBlock() {
    Player read;
    EXPECT_TRUE(read.Load(shellUnderTest.players[0]->GetFileName()));
    return ReadRowsBlock(read.GetGameData(MJR_GAME_INDEX));
  }
  void EnterAndDeal() {
    shellUnderTest.NewRoom(MJR_GAME_INDEX);
    shellUnderTest.Cycle();
    ASSERT_NE(mjRowsRoom, nullptr);
    ASSERT_TRUE(RunUntilPlay());
  }
  // Runs until the player may move (true), or the game is over.
  bool RunUntilPlay(int32_t ticks = 600) {
    // The phase is tested before cycling, so a room already at rest returns at once without a
    // tick. Being in the play phase is not enough while the display is still busy. False also
    // covers running out of ticks.
    for (int32_t i = 0; i < ticks; ++i) {
      if (mjRowsState->GetPhase() == MJRPHASE_PLAY && !mjRowsDisplay->IsBusy()) return true;
      if (mjRowsState->GetPhase() >= MJRPHASE_OVER) return false;
      shellUnderTest.Cycle();
    }
    return false;
  }
  // A point on the face of the tile at a grid spot.
  static void PointAt(int32_t spot, int32_t* x, int32_t* y) {
    // The offsets lead from the tile picture's corner into its grid cell: spot 0 gives 139 + 22 =
    // 161 and 163 + 20 = 183, inside the cell from (151, 163) to (182, 204). The plane's position
    // is added because mouse events use canvas coordinates.
    const MJRowsPoint at = MJRowsGridToScreen(spot);
    *x = at.x + 22 + shell->pMainPlane->GetX();
    *y = at.y + 20 + shell->pMainPlane->GetY();
  }
};

TEST_F(RowsRoomTest, AGamePlayedByHintsEndsWithItsDialogsAndStatistics) {
  EnterAndDeal();
  EXPECT_EQ(mjRowsState->CountRemainingTiles(), MJR_GRID_SPOTS - 12);
  EXPECT_EQ(mjRowsState->GetClicksLeft(), 3);
  int32_t moves = 0;
  // A move takes at least two of the 116 tiles, so a game has at most 58 of them. The limit of 200
  // merely keeps a stuck game from looping forever.
  for (; moves < 200 && mjRowsState->GetPhase() == MJRPHASE_PLAY; ++moves) {
    Key('m');
    shellUnderTest.Cycle();
    ASSERT_GE(mjRowsState->GetSelected(0), 0) << "move " << moves;
    ASSERT_GE(mjRowsState->GetSelected(1), 0) << "move " << moves;
    // Read before Enter is pressed, so that the check at the end of the loop can tell that this
    // move made a match.
    const int32_t matches = mjRowsState->GetMatchesFound();
    Key(13);
    shellUnderTest.Cycle();
    // A slide whose tile could meet two tiles waits for the player's choice: take the first.
    for (int32_t i = 0; i < 400 && mjRowsState->GetPhase() != MJRPHASE_PLAY &&
                        mjRowsState->GetPhase() < MJRPHASE_OVER;
         ++i) {
      // The partner the hint selected is chosen, or spot 0 if no second tile is selected any more.
      // Without an answer the game would stay at this choice until the loop runs out.
      if (mjRowsState->IsMultiMatchPending() && mjRowsDisplay->GetDragScript())
        mjRowsDisplay->GetDragScript()->Choose(
            mjRowsState->GetSelected(1) >= 0 ? mjRowsState->GetSelected(1) : 0);
      shellUnderTest.Cycle();
    }
    // The result is ignored because false is expected after the last move; the loop's condition
    // then ends the play.
    RunUntilPlay();
    EXPECT_GT(mjRowsState->GetMatchesFound(), matches) << "move " << moves;
  }
  ASSERT_GE(mjRowsState->GetPhase(), MJRPHASE_OVER);
  for (int32_t i = 0; i < 1200 && !mjRowsRoom->GetScoreDialog(); ++i) shellUnderTest.Cycle();
  ASSERT_NE(mjRowsRoom->GetScoreDialog(), nullptr);
  Click(mjRowsRoom->GetScoreDialog()->GetButton(MJRowsScoreDialog::BUTTON_OK));
  for (int32_t i = 0; i < 20 && !mjRowsRoom->GetReplayDialog(); ++i) shellUnderTest.Cycle();
  ASSERT_NE(mjRowsRoom->GetReplayDialog(), nullptr);
  EXPECT_GE(roomtest::NarrowestButtonGap(mjRowsRoom->GetReplayDialog()), 6)
      << "OK and Leave stand apart";
  // Both values are taken before Leave is clicked, because that closes the room they come from.
  const int32_t found = mjRowsState->GetMatchesFound();
  const bool won = mjRowsState->IsWon();
  Click(mjRowsRoom->GetReplayDialog()->GetButton(MJRowsReplayDialog::BUTTON_LEAVE));
  shellUnderTest.Cycle();
  EXPECT_EQ(mjRowsRoom, nullptr);
  const MJRowsStatistics stats = StoredBlock().statistics;
  EXPECT_EQ(stats.gamesPlayed, 1);
  EXPECT_EQ(stats.totalMatches, found);
  // Hints keep the celebration away, but a grid cleared without a reshuffle counts as won.
  EXPECT_EQ(stats.gamesWon, won ? 1 : 0);
  EXPECT_EQ(stats.streak, won ? 1 : -1);
}

// Find a Match and Remove Pair pressed while the last slide's tiles still move are not lost: they
// are carried out, in order, once the tiles come to rest.
TEST_F(RowsRoomTest, KeysPressedWhileTilesMoveAreCarriedOutWhenTheyRest) {
  EnterAndDeal();
  Key('m');
  shellUnderTest.Cycle();
  ASSERT_GE(mjRowsState->GetSelected(1), 0);
  Key(13);
  shellUnderTest.Cycle();
  // The test means something only if the keys below arrive during the movement, so a slide that
  // has already ended fails here.
  ASSERT_TRUE(mjRowsState->GetPhase() != MJRPHASE_PLAY || mjRowsDisplay->IsBusy())
      << "the slide is on its way";
  const int32_t matches = mjRowsState->GetMatchesFound();
  // Both keys are posted before the next Cycle. Their order has to be kept too, since Remove Pair
  // acts on the pair that Find a Match selects.
  Key('m');
  Key(13);
  shellUnderTest.Cycle();
  bool secondMove = false;
  for (int32_t i = 0; i < 2000 && mjRowsState->GetPhase() < MJRPHASE_OVER; ++i) {
    if (mjRowsState->IsMultiMatchPending() && mjRowsDisplay->GetDragScript())
      mjRowsDisplay->GetDragScript()->Choose(
          mjRowsState->GetSelected(1) >= 0 ? mjRowsState->GetSelected(1) : 0);
    shellUnderTest.Cycle();
    secondMove = secondMove || mjRowsState->GetMatchesFound() > matches;
    if (secondMove && mjRowsState->GetPhase() == MJRPHASE_PLAY && !mjRowsDisplay->IsBusy()) break;
  }
  EXPECT_TRUE(secondMove) << "the hint kept during the slide was shown and its move made";
}

TEST_F(RowsRoomTest, ATileDraggedOntoAMatchTakesItAway) {
  EnterAndDeal();
  std::vector<MJRowsSlideOption> options;
  ASSERT_GT(mjRowsState->CountAllSlideMatches(&options), 0);
  const MJRowsSlideOption& option = options.front();
  // The spot where the tile comes to rest beside its partner, which is not the partner's own spot.
  // The drag below ends there.
  const int32_t stop = mjRowsState->FindSlideStop(option.tile, option.partner, option.dir);
  const int32_t before = mjRowsState->CountRemainingTiles();
  int32_t x = 0, y = 0;
  PointAt(option.tile, &x, &y);
  PostMouseMoveEvent(x, y);
  PostMouseButtonEvent(Canvas(), x, y, false, true);
  shellUnderTest.Cycle();
  // The pointer moves one spot at a time with a Cycle after each, so the drag passes through the
  // spots between as a player's would. Step gives a negative spot beyond the grid's edge, which
  // ends the loop.
  for (int32_t spot = MJRowsState::Step(option.tile, option.dir); spot >= 0;
       spot = MJRowsState::Step(spot, option.dir)) {
    PointAt(spot, &x, &y);
    PostMouseMoveEvent(x, y);
    shellUnderTest.Cycle();
    if (spot == stop) break;
  }
  PostMouseButtonEvent(Canvas(), x, y, false, false);
  ResetEventBuilders();
  shellUnderTest.Cycle();
  // If the tile stops beside two matches, the choice is answered with the partner of the option
  // being tested.
  for (int32_t i = 0; i < 400 && mjRowsState->IsMultiMatchPending(); ++i) {
    mjRowsDisplay->GetDragScript()->Choose(option.partner);
    shellUnderTest.Cycle();
  }
  RunUntilPlay();
  // The slide must take away at least two tiles. The exact count is left open here, but the undo
  // below has to bring back the number from before the drag.
  EXPECT_LE(mjRowsState->CountRemainingTiles(), before - 2);
  EXPECT_TRUE(mjRowsState->CanUndo());
  Key(26);  // Ctrl+Z
  shellUnderTest.Cycle();
  EXPECT_EQ(mjRowsState->CountRemainingTiles(), before);
  EXPECT_FALSE(mjRowsState->CanUndo());
}

// A tile whose destination has a match above and below it waits for the player to click one of
// them; a click elsewhere keeps the choice open.
TEST_F(RowsRoomTest, ATileBetweenTwoMatchesWaitsForThePlayersChoice) {
  EnterAndDeal();
  // A dealt grid cannot be counted on to offer this choice, so it is drawn in a separate state and
  // brought into the room as a saved game.
  MJRowsState drawn;
  drawn.SetSkill(SKILL_BEGINNER);
  drawn.Restart(false);
  // The a at spot 16 is dragged to 18, between the a tiles at 2 and 34. The h and i keep rows 1
  // and 2 from becoming empty when their a tiles go, so neither row closes up.
  rowstest::DrawGrid(drawn,
                     "..a............."
                     "a..............h"
                     "..a............i"
                     "bb.............."
                     "cc.............."
                     "dd.............."
                     "ee.............."
                     "ff..............");
  drawn.SetNoGameInPlay(false);
  drawn.SetPhase(MJRPHASE_PLAY);
  std::vector<uint8_t> block(MJR_STATE_BYTES);
  drawn.Save(block.data());
  mjRowsRoom->RestoreState(block.data());
  ASSERT_TRUE(RunUntilPlay());

  int32_t x = 0, y = 0;
  PointAt(16, &x, &y);
  PostMouseMoveEvent(x, y);
  PostMouseButtonEvent(Canvas(), x, y, false, true);
  shellUnderTest.Cycle();
  // Spot 17 is passed on the way, and the button is released at 18.
  for (int32_t spot : {17, 18}) {
    PointAt(spot, &x, &y);
    PostMouseMoveEvent(x, y);
    shellUnderTest.Cycle();
  }
  PostMouseButtonEvent(Canvas(), x, y, false, false);
  ResetEventBuilders();
  RunTicks(5);
  ASSERT_TRUE(mjRowsState->IsMultiMatchPending());
  ASSERT_NE(mjRowsDisplay->GetDragScript(), nullptr);

  // Spot 100 is row 6, column 4, an empty place right of the two e tiles.
  PointAt(100, &x, &y);
  // ClickAt takes a point relative to the plane, so the plane's position that PointAt added is
  // taken off again.
  ClickAt(shell->pMainPlane, x - shell->pMainPlane->GetX(), y - shell->pMainPlane->GetY());
  RunTicks(5);
  EXPECT_TRUE(mjRowsState->IsMultiMatchPending()) << "not one of the two";
  PointAt(34, &x, &y);
  ClickAt(shell->pMainPlane, x - shell->pMainPlane->GetX(), y - shell->pMainPlane->GetY());
  RunUntilPlay();
  EXPECT_FALSE(mjRowsState->IsMultiMatchPending());
  // The clicked match at 34 goes together with the dragged tile, while the other one at spot 2
  // stays.
  EXPECT_TRUE(mjRowsState->IsOnBoard(2));
  EXPECT_FALSE(mjRowsState->IsOnBoard(34));
  EXPECT_EQ(mjRowsState->GetMatchesFound(), 1);
}

TEST_F(RowsRoomTest, ASavedGameRestoresAsItWasAndADamagedOneStartsAnew) {
  EnterAndDeal();
  Key('m');
  shellUnderTest.Cycle();
  Key(13);
  // These ticks let the slide begin. RunUntilPlay alone could return at once, because the phase
  // may still be play right after the key.
  RunTicks(5);
  RunUntilPlay();
  ASSERT_TRUE(mjRowsState->CanUndo());
  std::vector<uint8_t> saved(size_t(mjRowsRoom->GetSaveStateSize()));
  EXPECT_EQ(saved.size(), MJR_STATE_BYTES);
  mjRowsRoom->SaveState(saved.data());
  mjRowsRoom->RestoreState(saved.data());
  // The move made above could be undone until now, so this shows that the restore itself drops the
  // undo.
  EXPECT_FALSE(mjRowsState->CanUndo()) << "a restored game has no move to take back";
  std::vector<uint8_t> again(saved.size());
  mjRowsRoom->SaveState(again.data());
  EXPECT_EQ(again, saved);

  // A tile takes five bytes, and the second holds its horizontal place, twice the column. Tile 3
  // belongs at 6, so 9 cannot be right and the block is refused.
  saved[MJR_STATE_TILES + 5 * 3 + 1] = 9;  // a tile off its place
  mjRowsRoom->RestoreState(saved.data());
  const std::vector<std::string> asked = Boxes();
  ASSERT_FALSE(asked.empty());
  EXPECT_NE(asked.back().find("cannot be played on"), std::string::npos);
  EXPECT_TRUE(RunUntilPlay());
  // The new deal replaces the old game completely: no matches and the full 116 tiles, with no
  // dialog to answer first.
  EXPECT_EQ(mjRowsState->GetMatchesFound(), 0);
  EXPECT_EQ(mjRowsState->CountRemainingTiles(), MJR_GRID_SPOTS - 12);
}

TEST_F(RowsRoomTest, WithAutoPlayTheRoomPlaysGameAfterGameByItself) {
  app.ini.SetInt("TileAutoPlay", 1);
  testing::internal::CaptureStderr();
  shellUnderTest.NewRoom(MJR_GAME_INDEX);
  int32_t games = 0, lastPhase = -1;
  for (int32_t tick = 0; tick < 40000 && games < 3; ++tick) {
    shellUnderTest.Cycle();
    // The state may not exist during the first ticks, before the room has opened.
    if (!mjRowsState) continue;
    const int32_t phase = mjRowsState->GetPhase();
    // The phase stays at over for more than one tick, so a game is counted only on the tick that
    // enters it.
    if (phase == MJRPHASE_OVER && lastPhase != MJRPHASE_OVER) ++games;
    lastPhase = phase;
  }
  const std::string output = testing::internal::GetCapturedStderr();
  EXPECT_EQ(games, 3);
  EXPECT_EQ(output.find("Assert:"), std::string::npos) << output.substr(0, 2000);
  EXPECT_EQ(mjRowsRoom->GetScoreDialog(), nullptr);
}

// The final score writes the game's length as every tile game does: minutes over seconds.
TEST_F(RowsRoomTest, TheScoreDialogsTimeIsWrittenAsEveryTileGamesIs) {
  EnterAndDeal();
  RunTicks(90);
  // The time is read just before the dialog opens with no Cycle between, so both work from the
  // same elapsed ticks.
  const int32_t seconds = mjRowsGame->GetElapsedTicks() / 60;
  mjRowsRoom->ShowScore(false);
  ASSERT_NE(mjRowsRoom->GetScoreDialog(), nullptr);
  std::vector<std::string> texts;
  gexList& list = mjRowsRoom->GetScoreDialog()->GetRegistry(gexPlane::REGISTRY_TEXT);
  for (int32_t i = 0; i < list.Size(); ++i)
    if (auto* text = dynamic_cast<gexText*>(list.At(i))) texts.emplace_back(text->GetText());
  const MahjongPlayTime time = FormatMahjongPlayTime(seconds);
  EXPECT_EQ(time.minutes, "0 mins");
  EXPECT_NE(std::find(texts.begin(), texts.end(), time.minutes), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), time.seconds), texts.end());
}

TEST_F(RowsRoomTest, ThePlayersBlockKeepsItsOptionsAndClearsOnlyItsCounts) {
  uint8_t block[MJR_BLOCK_BYTES];
  ASSERT_TRUE(shellUnderTest.registration.SetDefaultGameData(block));
  MJRowsBlock value = ReadRowsBlock(block);
  EXPECT_TRUE(value.slideIndicator);
  EXPECT_EQ(value.skill, SKILL_BEGINNER);
  EXPECT_EQ(value.tileSet, 0);
  value.skill = SKILL_EXPERT;
  value.tileSet = 1;
  // Counts that differ from zero are stored, so that the clearing below has something to remove
  // while skill and tile set must survive it.
  value.statistics = {5, 2, 40, -3, 7};
  WriteRowsBlock(value, block);
  ASSERT_TRUE(shellUnderTest.registration.ClearStatistics(block));
  const MJRowsBlock cleared = ReadRowsBlock(block);
  EXPECT_EQ(cleared.skill, SKILL_EXPERT);
  EXPECT_EQ(cleared.tileSet, 1);
  EXPECT_EQ(cleared.statistics.gamesPlayed, 0);
  EXPECT_EQ(cleared.statistics.bestScore, 0);
  // A block from outside: a skill out of range reads as the beginner's, a count below zero as 0.
  block[4] = 9;
  // Four 0xFF bytes are -1 as a signed 32-bit number, which is read as 0 games played.
  block[12] = 0xFF, block[13] = 0xFF, block[14] = 0xFF, block[15] = 0xFF;
  EXPECT_EQ(ReadRowsBlock(block).skill, SKILL_BEGINNER);
  EXPECT_EQ(ReadRowsBlock(block).statistics.gamesPlayed, 0);
}

}  // namespace
