/*
 * Plays short games on small hand-drawn boards and checks the board, score, undo state, statistics
 * and host requests they lead to. StartOn puts a drawn board into a started game and runs it to
 * the player's turn; ClickTile or SlideTile then begins a move, and RunSteps carries it on while
 * the game keeps cueing itself. A check placed between the two sees the move half done. The last
 * text of a board is row 8, the one above it row 7. The recording host adds up its counts over a
 * whole test, also across a second StartOn.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/games/mahjong/gravity_fixture.h"

namespace gravitytest {
namespace {

using Block = std::array<uint8_t, MJ_GRAVITY_SAVE_BYTES>;

TEST_F(GravityGameTest, AClickOnALargeEnoughGroupTakesItOffAndTheBoardSettles) {
  // The 1s go, the 2 above them falls and the 3 closes up to the left.
  StartOn(BoardOf({"2..", "11.", "113"}));
  game.ClickTile(0, 8);
  RunSteps();
  EXPECT_EQ(state.GetBoard(), BoardOf({"23"}));
  // (4 - 1) x (4 - 1) x 1.5 for the group, 25 for the closing step, 250 / 4 for the colour.
  EXPECT_EQ(state.GetScore(), 13 + 25 + 62);
  // A lone 2 and a lone 3 leave no group to take, so the steps run on to the game's end instead of
  // back to the player.
  EXPECT_EQ(state.GetGameStep(), MJG_STEP_GAME_OVER);
  EXPECT_EQ(host.finalScores, 1);
}

TEST_F(GravityGameTest, ATooSmallGroupKeepsBoardScoreAndUndoAndPlaysItsSound) {
  StartOn(BoardOf({"2....", "11333"}));
  game.ClickTile(2, 8);
  RunSteps();
  const MJGravityState::Board afterMove = state.GetBoard();
  ASSERT_TRUE(state.CanUndo());
  const int16_t score = state.GetScore();
  // The press switches Undo off while the outcome of the click is open. The refused group has to
  // switch it on again, or the earlier move could no longer be taken back.
  game.PressTile();
  EXPECT_FALSE(host.commands[MJG_CMD_UNDO]);
  game.ClickTile(0, 7);  // a lone tile
  RunSteps();
  EXPECT_EQ(state.GetBoard(), afterMove);
  EXPECT_EQ(state.GetScore(), score);
  EXPECT_TRUE(host.commands[MJG_CMD_UNDO]);
  EXPECT_EQ(host.sounds.back(), MJG_SOUND_TOO_SMALL);
}

TEST_F(GravityGameTest, TwoEmptyColumnsCloseInTwoStepsOfTwentyFivePoints) {
  StartOn(BoardOf({"12234", "12234"}));
  game.ClickTile(1, 8);
  ASSERT_EQ(state.GetGameStep(), MJG_STEP_REMOVE_TILES);
  RunSteps();
  EXPECT_EQ(state.GetBoard(), BoardOf({"134", "134"}));
  // 13 for the four 2s, 50 for the 3s and 4s moving left by two columns, 62 for the vanished
  // colour: 125 in all.
  EXPECT_EQ(state.GetScore(), GravityGroupPoints(4, 4) + 2 * 25 + 62);
}

TEST_F(GravityGameTest, EmptyColumnsWithNoTileToTheirRightScoreNothing) {
  StartOn(BoardOf({"23122", "32133"}));
  game.ClickTile(3, 7);
  RunSteps();
  EXPECT_EQ(state.GetScore(), GravityGroupPoints(2, 4));
  game.ClickTile(3, 8);
  RunSteps();
  EXPECT_EQ(state.GetBoard(), BoardOf({"231", "321"}));
  // The second pair empties columns 3 and 4, but nothing stands to their right to move over, so no
  // 25 is added. Other 3s are left, so no colour bonus comes either: 1 + 1 = 2.
  EXPECT_EQ(state.GetScore(), 2 * GravityGroupPoints(2, 4));
}

TEST_F(GravityGameTest, AVanishedColourPaysItsBonusOnceAlsoAfterAnUndo) {
  // Taking off the two 3s makes colour 3 vanish: 250 / 4 = 62.
  StartOn(BoardOf({"112.", "1331", "2222"}));
  ASSERT_EQ(state.GetColorsRemaining(), 3);
  game.ClickTile(1, 7);
  RunSteps();
  EXPECT_EQ(state.GetScore(), 1 + 62);
  EXPECT_EQ(state.GetColorsRemaining(), 2);

  game.Undo();
  EXPECT_EQ(state.GetScore(), 0);
  EXPECT_EQ(state.GetColorsRemaining(), 3);
  EXPECT_TRUE(state.GetUndoUsed());
  EXPECT_FALSE(state.CanUndo());

  // Another move that leaves every colour: no bonus, and the count does not drift.
  game.ClickTile(0, 6);
  RunSteps();
  // The three joined 1s at the top left go for 2 x 2 x 1.5 = 6. The 1 at the right end of row 7 is
  // apart from them and keeps the colour in play.
  EXPECT_EQ(state.GetScore(), GravityGroupPoints(3, 4));
  EXPECT_EQ(state.GetColorsRemaining(), 3);
  // Clearing the colour again pays it once more, since the undo took the first bonus back.
  game.ClickTile(1, 7);
  RunSteps();
  EXPECT_EQ(state.GetColorsRemaining(), 2);
  EXPECT_EQ(state.GetScore(), GravityGroupPoints(3, 4) + 1 + 62);
}

TEST_F(GravityGameTest, AClearedBoardCelebratesOnlyWithoutUndoButCountsAsClearedEitherWay) {
  StartOn(BoardOf({"11"}));
  game.ClickTile(0, 8);
  RunSteps();
  EXPECT_EQ(host.celebrations, 1);
  EXPECT_EQ(host.finalScores, 1);
  EXPECT_EQ(host.regular.gamesPlayed, 1);
  EXPECT_EQ(host.regular.boardsCleared, 1);
  EXPECT_EQ(host.regular.bestScore, 1 + 62);

  StartOn(BoardOf({"1122"}));
  game.ClickTile(0, 8);
  RunSteps();
  game.Undo();
  // The same pair again. The 2s then close up to columns 0 and 1, which is why the next click on
  // this cell takes them.
  game.ClickTile(0, 8);
  RunSteps();
  game.ClickTile(0, 8);
  RunSteps();
  EXPECT_EQ(state.GetNumTilesOnBoard(), 0);
  // Still the one from the first game: the undo costs this game its celebration, though not its
  // place among the cleared boards.
  EXPECT_EQ(host.celebrations, 1);
  EXPECT_EQ(host.finalScores, 2);
  EXPECT_EQ(host.regular.gamesPlayed, 2);
  EXPECT_EQ(host.regular.boardsCleared, 2);

  game.CloseFinalScore();
  RunSteps();
  EXPECT_EQ(host.highScores, 1);
  EXPECT_EQ(host.replays, 1);
}

TEST_F(GravityGameTest, RoyaleGamesCountApartAndTheirLargestGroupIsOfSpecialTiles) {
  options.royale = true;
  StartOn(BoardOf({"4433", "1113"}));
  game.ClickTile(0, 8);  // three ordinary tiles
  RunSteps();
  // None of the three tiles was a special, which is colour 4, so the record stays 0. The three 3s
  // taken last do not raise it either.
  EXPECT_EQ(state.GetLargestGroup(), 0);
  EXPECT_EQ(state.GetScore(), GravityGroupPoints(3, 4) + 62);
  game.ClickTile(0, 8);  // the two specials fell onto the bottom row
  RunSteps();
  EXPECT_EQ(state.GetLargestGroup(), 2);
  // Two specials, two closing steps and the vanished colour.
  EXPECT_EQ(state.GetScore(), GravityGroupPoints(3, 4) + 62 + 100 + 50 + 62);
  game.ClickTile(0, 8);
  RunSteps();
  EXPECT_EQ(host.royale.gamesPlayed, 1);
  EXPECT_EQ(host.royale.largestGroup, 2);
  EXPECT_EQ(host.regular.gamesPlayed, 0);
}

TEST_F(GravityGameTest, ADragTooSmallIsTakenBackWholeAndLeavesNothingToUndo) {
  options.moveableTiles = true;
  const MJGravityState::Board start = BoardOf({"1......", "2.3.133"});
  StartOn(start);
  // The pointer far to the right still moves the tile one column.
  EXPECT_EQ(game.SlideTile(0, 7, 4, 7), MJGravityGame::SlideResult::kHanging);
  EXPECT_EQ(state.GetTileColorFromBoard(1, 7), 1);
  RunSteps();
  // The tile drops into the gap between a 2 and a 3 and joins nothing, so the fall and the slide
  // are both taken back.
  EXPECT_EQ(state.GetBoard(), start);
  EXPECT_EQ(state.GetScore(), 0);
  EXPECT_EQ(state.GetGameStep(), MJG_STEP_WAIT_PLAYER);
  EXPECT_FALSE(state.CanUndo());
  EXPECT_FALSE(state.IsDraggingTile());
}

TEST_F(GravityGameTest, ADraggedTileThatJoinsAGroupTakesItOff) {
  options.moveableTiles = true;
  StartOn(BoardOf({"1...3", "2.113"}));
  EXPECT_EQ(game.SlideTile(0, 7, 1, 7), MJGravityGame::SlideResult::kHanging);
  RunSteps();
  // The column of 3s closes the three empty columns one step at a time.
  EXPECT_EQ(state.GetBoard(), BoardOf({".3", "23"}));
  EXPECT_EQ(state.GetScore(), GravityGroupPoints(3, 4) + 62 + 3 * 25);
  EXPECT_TRUE(state.CanUndo());
  game.Undo();
  // One undo takes back the slide together with the removal it led to.
  EXPECT_EQ(state.GetBoard(), BoardOf({"1...3", "2.113"}));
}

TEST_F(GravityGameTest, ATileUnderAnotherOrAStepIntoAnotherRowIsRefused) {
  options.moveableTiles = true;
  StartOn(BoardOf({"1...", "2.33"}));
  const MJGravityState::Board start = state.GetBoard();
  EXPECT_EQ(game.SlideTile(0, 8, 1, 8), MJGravityGame::SlideResult::kRefused);
  EXPECT_EQ(game.SlideTile(0, 7, 1, 6), MJGravityGame::SlideResult::kRefused);
  EXPECT_EQ(game.SlideTile(0, 7, 0, 7), MJGravityGame::SlideResult::kSame);
  EXPECT_EQ(state.GetBoard(), start);
  EXPECT_TRUE(state.IsUntouched());
}

TEST_F(GravityGameTest, ASaveDuringARemovalHoldsTheBoardBeforeTheClick) {
  StartOn(BoardOf({"2..", "11.", "113"}));
  Block waiting{};
  game.SaveGame(waiting.data());
  // No RunSteps follows before the next save: the removal is under way when that block is written,
  // and it must still equal the one from before the click.
  game.ClickTile(0, 8);
  Block during{};
  game.SaveGame(during.data());
  EXPECT_EQ(during, waiting);

  RecordingHost otherHost;
  MJGravityState other([this] { return options; }, [](int32_t) { return 0; });
  MJGravityGame otherGame(other, otherHost);
  // The host runs the removal and drop sequences through this pointer, so it is set before the
  // game is used.
  otherHost.game = &otherGame;
  ASSERT_TRUE(otherGame.RestoreGame(during.data(), during.size()));
  EXPECT_EQ(other.GetGameStep(), MJG_STEP_WAIT_PLAYER);
  EXPECT_EQ(other.GetBoard(), BoardOf({"2..", "11.", "113"}));
  Block again{};
  otherGame.SaveGame(again.data());
  EXPECT_EQ(again, waiting);

  Block bad = during;
  bad[996] = 12;
  EXPECT_FALSE(otherGame.RestoreGame(bad.data(), bad.size()));
  EXPECT_FALSE(otherGame.RestoreGame(during.data(), during.size() - 1));
  EXPECT_EQ(other.GetBoard(), BoardOf({"2..", "11.", "113"}));
}

}  // namespace
}  // namespace gravitytest
