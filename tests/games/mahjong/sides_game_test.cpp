// Zozeviv Orudi's game without a screen: the room playing by itself under every rule, clicks and
// hints, a stuck board, the end of a cleared board, undo across a reshuffle, the statistics and a
// saved game restored.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "games/mahjong/model/mahjongsidesgame.h"
#include "tests/games/mahjong/sides_fixture.h"

namespace {

using sidestest::PlaceBoard;
using sidestest::SeededDraw;

// The room, the display and the shell as the game sees them: a step scheduled runs at the next
// tick, a removal ends at the next tick, the dialogs are noted.
class HeadlessSides : public MJSidesHost {
 public:
  // random_ holds a function that points at draw_, so draw_ has to be declared before it and the
  // host must stay where it was built; a moved host would still draw through the old object.
  explicit HeadlessSides(uint32_t seed = 1) : draw_(seed), random_(draw_.Function()) {}

  MJSidesOptions GetSidesOptions() override { return options; }
  bool IsAutoPlay() override { return autoPlay; }
  int32_t RandomInt(int32_t n) override { return random_(n); }
  int32_t GetTicks() override { return ticks; }
  void ScheduleStep() override { scheduled = true; }
  void EnableCommand(int32_t command, bool enabled) override {
    // The cast gives both arms of the conditional the type void. Enabling twice lists a command
    // twice, but disabling takes out all its entries.
    enabled ? enabledCommands.push_back(command)
            : (void)enabledCommands.erase(
                  std::remove(enabledCommands.begin(), enabledCommands.end(), command),
                  enabledCommands.end());
  }
  void PlayWav(int32_t sound) override { sounds.push_back(sound); }
  void ShowMessage(const char* textId) override { messages.emplace_back(textId); }
  void Refresh() override {}
  void StopAnimations() override {}
  void AnimateRemoval(int32_t, int32_t) override { scheduled = true; }
  void PlayWinAnimation() override {
    ++celebrations;
    scheduled = true;
  }
  // Dialogs are counted and not answered. Nothing is scheduled for them here, so a test has to
  // answer in the player's place, with OnScoreClosed or ChooseReplay.
  void ShowScoreDialog() override { ++scoreDialogs; }
  void ShowPlayAgainDialog() override { ++playAgainDialogs; }
  void LeaveGame() override { left = true; }
  MJSidesStatistics* GetStatistics() override { return &statistics; }
  void SaveStatistics() override { ++statisticsSaved; }

  bool IsEnabled(int32_t command) const {
    return std::find(enabledCommands.begin(), enabledCommands.end(), command) !=
           enabledCommands.end();
  }

  MJSidesOptions options;
  bool autoPlay = false;
  int32_t ticks = 1;
  bool scheduled = false;
  std::vector<int32_t> enabledCommands;
  std::vector<int32_t> sounds;
  std::vector<std::string> messages;
  int32_t celebrations = 0, scoreDialogs = 0, playAgainDialogs = 0, statisticsSaved = 0;
  bool left = false;
  MJSidesStatistics statistics;

 private:
  SeededDraw draw_;
  MahjongRandom random_;
};

class SidesGameTest : public testing::Test {
 protected:
  SidesGameTest() : state(host), game(state, host) {}

  // Runs the scheduled steps as the room script would, one a tick.
  void RunSteps(int32_t maxTicks = 1000) {
    // Ends when no further step is scheduled, that is when the game waits for a click or a dialog;
    // maxTicks ends a run that would go on scheduling for ever.
    for (int32_t i = 0; i < maxTicks && host.scheduled; ++i) {
      // Cleared before Step, because Step may schedule the next one; cleared afterwards, that
      // request would be lost.
      host.scheduled = false;
      ++host.ticks;
      game.Step();
    }
  }
  void Deal() {
    RunStepsFromOpening();
    ASSERT_EQ(state.GetPhase(), MJSPHASE_PLAY);
  }
  void RunStepsFromOpening() {
    host.scheduled = true;
    RunSteps();
  }
  // The board of a finished deal replaced by these tiles, in play.
  void PlayOn(const std::vector<sidestest::BoardTile>& tiles) {
    // Deals first, so that the phase and the counters are those of a game in play, then swaps the
    // tiles. The selection refers to tiles by record number and could point into the old board,
    // hence the clearing.
    Deal();
    PlaceBoard(state, tiles);
    state.ClearSelection();
  }
  // Clicks two tiles and runs the removal to the next wait.
  void ClickPair(int32_t a, int32_t b) {
    game.OnTileClicked(a);
    game.OnTileClicked(b);
    RunSteps();
  }

  // The order counts: members are built as they are declared, and state needs host while game
  // needs both.
  HeadlessSides host;
  MJSidesState state;
  MJSidesGame game;
};

struct AutoPlayCase {
  const char* name;
  MJSidesOptions options;
};

class SidesAutoPlayTest : public testing::TestWithParam<AutoPlayCase> {};

// With TileAutoPlay the game finds and removes pair after pair and deals again after each game,
// without a dialog; every removal takes two matching tiles that were free.
TEST_P(SidesAutoPlayTest, PlaysTwentyGamesByItself) {
  HeadlessSides host(17);
  host.options = GetParam().options;
  host.autoPlay = true;
  MJSidesState state(host);
  MJSidesGame game(state, host);
  host.scheduled = true;
  int32_t gamesEnded = 0, pairs = 0, cleared = 0;
  for (int32_t tick = 0; tick < 200000 && gamesEnded < 20; ++tick) {
    // In auto play a tick without a scheduled step means a game that stands still, since no player
    // comes to move it on.
    ASSERT_TRUE(host.scheduled) << "the game waits for nothing";
    const int32_t phase = state.GetPhase();
    if (phase == MJSPHASE_PLAY_AGAIN) {
      ++gamesEnded;
      // Each match takes two tiles and raises the stamp by one: after 10 matches 20 tiles are
      // gone, and the remaining ones make up the full number.
      EXPECT_EQ(state.CountRemainingTiles() + 2 * state.Fields().matchStamp, state.GetNumTiles());
      cleared += state.CountRemainingTiles() == 0 ? 1 : 0;
    }
    const int32_t stamp = state.Fields().matchStamp;
    host.scheduled = false;
    ++host.ticks;
    game.Step();
    // The stamp rising by one in a step that began in play marks a pair just taken. The selection
    // still names the two tiles, because it is cleared at a later step.
    if (state.Fields().matchStamp == stamp + 1 && phase == MJSPHASE_PLAY) {
      ++pairs;
      const MahjongTileRecord& a = state.GetTile(state.Fields().selected[0]);
      const MahjongTileRecord& b = state.GetTile(state.Fields().selected[1]);
      EXPECT_TRUE(FacesMatch(a.face, b.face));
      // A removed tile carries the number of the match that took it: with the stamp at 0 before,
      // the first pair gets 1.
      EXPECT_EQ(a.status, stamp + 1);
      EXPECT_EQ(b.status, stamp + 1);
    }
  }
  EXPECT_EQ(gamesEnded, 20);
  EXPECT_GT(pairs, 20 * 10);
  EXPECT_EQ(host.scoreDialogs + host.playAgainDialogs, 0);
  EXPECT_EQ(host.celebrations, 0) << "the hints it takes rule the celebration out";
  EXPECT_EQ(host.statistics.gamesPlayed, 0) << "only a player's games are counted";
  // Goes into the test report and is not checked, since how many boards come out empty depends on
  // the draws.
  RecordProperty("cleared", cleared);
}

// The four values fill MJSidesOptions by position, so a change in the order of its fields would
// change what these cases test.
const AutoPlayCase kAutoPlayCases[] = {
    {"OppositeOnly", {false, MJS_MR_OPPONLY, false, 0}},
    {"SameSide", {false, MJS_MR_SAMESIDE, false, 0}},
    {"WhenFree", {false, MJS_MR_WHENFREE, false, 1}},
    {"TwoLevels", {true, MJS_MR_OPPONLY, true, 0}},
};
INSTANTIATE_TEST_SUITE_P(Rules, SidesAutoPlayTest, testing::ValuesIn(kAutoPlayCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SidesGameTest, TheDealPlaysItsSoundAndWaitsForThePlayer) {
  host.options.tileSet = 1;
  Deal();
  EXPECT_EQ(host.sounds, std::vector<int32_t>{3101});
  EXPECT_FALSE(state.Fields().noGameInPlay);
  EXPECT_TRUE(host.IsEnabled(MJSCMD_FIND_MATCH));
  EXPECT_FALSE(host.IsEnabled(MJSCMD_UNDO));
  EXPECT_FALSE(host.scheduled);
}

// Tiles 0-2 of face 3 in the top row: 0 open up and left, 1 only up, 2 up and right, so that only
// 0 and 2 match. Tile 3 of face 7 under the first, tile 4 shut in by 1, 3, 5 and 6.
const std::vector<sidestest::BoardTile> kSmallBoard = {{2, 2, 6, 3},  {6, 2, 6, 3}, {10, 2, 6, 3},
                                                       {2, 4, 6, 7},  {6, 4, 6, 9}, {6, 6, 6, 8},
                                                       {10, 4, 6, 12}};

TEST_F(SidesGameTest, ClicksSelectDropAndMoveTheSelection) {
  PlayOn(kSmallBoard);
  EXPECT_FALSE(state.IsFree(4));
  game.OnTileClicked(4);
  EXPECT_EQ(state.GetSelected(0), -1) << "a tile without an open side is not taken";
  game.OnTileClicked(0);
  EXPECT_EQ(state.GetSelected(0), 0);
  game.OnTileClicked(0);
  EXPECT_EQ(state.GetSelected(0), -1) << "the selected tile clicked again is let go";
  game.OnTileClicked(0);
  game.OnTileClicked(1);
  EXPECT_EQ(state.GetSelected(0), 1) << "a tile that does not fit takes the selection";
  game.OnTileClicked(3);
  EXPECT_EQ(state.GetSelected(0), 3) << "so does a tile of another face";
  EXPECT_EQ(state.Fields().matchStamp, 0);
  // Lets tile 3 go, so that the hint starts without a selection. The hint then fills both places
  // with 0 and 2, the one pair on this board.
  game.OnTileClicked(3);
  game.ComputerFindMatch();
  ASSERT_EQ(state.GetSelected(1), 2);
  game.OnTileClicked(0);
  EXPECT_EQ(state.GetSelected(0), 0) << "after a hint a click starts a new selection";
  EXPECT_EQ(state.GetSelected(1), -1);
  // Tile 2 fits tile 0, so this click takes the pair at once: both tiles carry status 1 before a
  // step has run, and the game stays busy until RunSteps has ended the removal.
  game.OnTileClicked(2);
  EXPECT_TRUE(game.IsBusy());
  EXPECT_EQ(state.GetPhase(), MJSPHASE_PAIR_REMOVED);
  EXPECT_EQ(state.GetTile(0).status, 1);
  EXPECT_EQ(state.GetTile(2).status, 1);
  RunSteps();
  EXPECT_FALSE(game.IsBusy());
  EXPECT_EQ(state.GetPhase(), MJSPHASE_PLAY_AGAIN) << "the tiles left offer no pair";
  EXPECT_EQ(state.Fields().matchesFound, 1);
  EXPECT_EQ(state.GetSelected(0), -1);
}

TEST_F(SidesGameTest, EachHintCountsAndAPairShownIsRemovedByTheCommand) {
  PlayOn(kSmallBoard);
  game.ComputerFindMatch();
  game.ComputerFindMatch();
  EXPECT_EQ(state.Fields().numCheats, 2);
  EXPECT_EQ(state.GetSelected(0), 0);
  EXPECT_EQ(state.GetSelected(1), 2);
  game.RemoveSelectedPair();
  RunSteps();
  EXPECT_EQ(state.GetTile(0).status, 1);
  EXPECT_EQ(state.GetTile(2).status, 1);
}

TEST_F(SidesGameTest, ABoardWithoutAPairEndsWithTheStuckSoundAndTheScore) {
  PlayOn({{2, 2, 6, 3}, {6, 2, 6, 3}, {4, 16, 6, 9}, {8, 16, 6, 10}});
  ClickPair(0, 1);
  EXPECT_EQ(state.GetPhase(), MJSPHASE_PLAY_AGAIN);
  EXPECT_EQ(host.sounds.back(), 3020);
  EXPECT_EQ(host.scoreDialogs, 1);
  game.OnScoreClosed();
  RunSteps();
  EXPECT_EQ(host.playAgainDialogs, 1);
  EXPECT_TRUE(game.IsReplayChoiceEnabled(MJSidesReplayChoice::kShuffleRemaining));
  EXPECT_TRUE(game.IsReplayChoiceEnabled(MJSidesReplayChoice::kUndo));
}

// The last two tiles, one on the other: no reshuffle of two faces can make them a pair.
TEST_F(SidesGameTest, AReshuffleIsOfferedOnlyWhileTwoTilesAreFree) {
  host.options.twoLevel = true;
  PlayOn({{8, 4, 6, 3}, {8, 4, 5, 3}, {20, 8, 6, 7}, {24, 8, 6, 7}});
  // Takes the loose pair. What is left is tile 0 at z 6 on tile 1 at z 5, with the same x and y,
  // and tile 1 is not free while it is covered.
  ClickPair(2, 3);
  ASSERT_EQ(state.GetPhase(), MJSPHASE_PLAY_AGAIN) << "the covered tile cannot be matched";
  EXPECT_EQ(state.CountFreeTiles(), 1);
  EXPECT_FALSE(game.IsReplayChoiceEnabled(MJSidesReplayChoice::kShuffleRemaining));
  EXPECT_TRUE(game.IsReplayChoiceEnabled(MJSidesReplayChoice::kUndo));
  game.Undo();
  EXPECT_EQ(state.CountFreeTiles(), 3);
  EXPECT_TRUE(game.IsReplayChoiceEnabled(MJSidesReplayChoice::kShuffleRemaining));
}

TEST_F(SidesGameTest, ACleanClearIsCelebratedAndWonAndTheReplayOffersOnlyDeals) {
  PlayOn({{2, 2, 6, 3}, {6, 2, 6, 3}});
  ClickPair(0, 1);
  EXPECT_EQ(host.celebrations, 1);
  RunSteps();
  EXPECT_EQ(host.scoreDialogs, 1);
  game.OnScoreClosed();
  RunSteps();
  // No tile is left to shuffle, and undo is closed although a pair was taken: a cleared board ends
  // the game for good.
  for (const auto choice : {MJSidesReplayChoice::kShuffleRemaining, MJSidesReplayChoice::kUndo})
    EXPECT_FALSE(game.IsReplayChoiceEnabled(choice));
  EXPECT_TRUE(game.IsReplayChoiceEnabled(MJSidesReplayChoice::kNewDeal));
  EXPECT_TRUE(game.IsReplayChoiceEnabled(MJSidesReplayChoice::kSameDeal));
  game.ChooseReplay(MJSidesReplayChoice::kNewDeal);
  EXPECT_EQ(host.statistics.gamesPlayed, 1);
  EXPECT_EQ(host.statistics.gamesWon, 1);
  EXPECT_EQ(host.statistics.streak, 1);
  EXPECT_EQ(host.statistics.totalMatches, 1);
  RunSteps();
  EXPECT_EQ(state.GetPhase(), MJSPHASE_PLAY) << "a new deal follows";
}

TEST_F(SidesGameTest, AClearAfterAHintHasNoCelebrationButStillCountsAsWon) {
  PlayOn({{2, 2, 6, 3}, {6, 2, 6, 3}});
  game.ComputerFindMatch();
  game.RemoveSelectedPair();
  RunSteps();
  EXPECT_EQ(host.celebrations, 0);
  EXPECT_EQ(host.sounds.back(), MJSSOUND_CLEARED);
  EXPECT_EQ(host.scoreDialogs, 1);
  game.OnScoreClosed();
  RunSteps();
  // Leaving counts the finished game just as choosing a new deal does. The hint costs the
  // celebration but not the win.
  game.LeaveAfterGame();
  EXPECT_TRUE(host.left);
  EXPECT_EQ(host.statistics.gamesWon, 1);
}

TEST_F(SidesGameTest, UndoStopsAtTheReshuffleAndIsDisabledWithItsLastPair) {
  // Three pairs, each the top and the foot of a column; a pair of 11s that never fit (one open
  // only upwards, the other up and right) between three tiles of their own faces.
  PlayOn({{2, 2, 6, 3},
          {2, 16, 6, 3},
          {6, 2, 6, 4},
          {6, 16, 6, 4},
          {10, 2, 6, 5},
          {10, 16, 6, 5},
          {20, 2, 6, 11},
          {24, 2, 6, 11},
          {20, 4, 6, 12},
          {24, 4, 6, 13},
          {16, 2, 6, 14}});
  // The stamp goes to 2 with these two pairs, back to 1 with the undo, then over 2 to 3 with the
  // second pair taken again and the third. The five tiles then left offer no pair.
  ClickPair(0, 1);
  ClickPair(2, 3);
  ASSERT_EQ(state.Fields().matchStamp, 2);
  EXPECT_TRUE(state.CanUndo());
  game.Undo();
  EXPECT_EQ(state.Fields().matchStamp, 1);
  EXPECT_EQ(state.GetTile(2).status, MAHJONG_STATUS_ON_BOARD);
  EXPECT_EQ(state.Fields().numUndos, 1);
  EXPECT_EQ(state.Fields().matchesFound, 1);
  ClickPair(2, 3);
  ClickPair(4, 5);
  ASSERT_EQ(state.GetPhase(), MJSPHASE_PLAY_AGAIN) << "stuck";
  game.OnScoreClosed();
  RunSteps();
  ASSERT_EQ(host.playAgainDialogs, 1);
  game.ChooseReplay(MJSidesReplayChoice::kShuffleRemaining);
  // The floor has moved up to the stamp, 3. Undo needs a stamp above the floor, so the three pairs
  // taken before the reshuffle stay gone.
  EXPECT_EQ(state.Fields().undoFloor, 3);
  EXPECT_EQ(host.statistics.gamesPlayed, 0) << "the game goes on after its reshuffle";
  RunSteps();
  EXPECT_FALSE(state.CanUndo());
  game.Undo();
  EXPECT_EQ(host.messages, std::vector<std::string>{"SID_MJSIDES_NOUNDOS"});
  EXPECT_EQ(state.Fields().matchStamp, 3);
  // Runs when the reshuffle led back into play; a game that has ended again has no pair for the
  // hint to show.
  if (state.GetPhase() == MJSPHASE_PLAY) {
    const int32_t cheats = state.Fields().numCheats;
    game.ComputerFindMatch();
    const int32_t a = state.GetSelected(0), b = state.GetSelected(1);
    ASSERT_GE(b, 0);
    game.RemoveSelectedPair();
    RunSteps();
    // Listed by hand, so that the command is sure to be enabled and its absence below shows that
    // UndoLastMatch switched it off.
    host.enabledCommands.push_back(MJSCMD_UNDO);
    EXPECT_TRUE(game.UndoLastMatch());
    EXPECT_FALSE(host.IsEnabled(MJSCMD_UNDO)) << "nothing more to undo";
    EXPECT_EQ(state.GetTile(a).status, MAHJONG_STATUS_ON_BOARD);
    EXPECT_EQ(state.GetTile(b).status, MAHJONG_STATUS_ON_BOARD);
    // Undo puts the tiles back but not the hint: numCheats keeps the one taken above.
    EXPECT_EQ(state.Fields().numCheats, cheats + 1);
  }
  // Counted once, at its end, as lost and with the pairs it ended with.
  const int32_t matches = state.Fields().matchesFound;
  game.LeaveAfterGame();
  EXPECT_EQ(host.statistics.gamesPlayed, 1);
  EXPECT_EQ(host.statistics.streak, -1);
  EXPECT_EQ(host.statistics.totalMatches, matches);
}

// A positive streak counts wins and a negative one losses. A result of the other kind starts a new
// run: a win after -2 gives 1, not -1.
TEST(SidesStatistics, TheStreakCountsRunsOfWinsAndLosses) {
  const struct {
    int32_t before;
    bool won;
    int32_t after;
  } cases[] = {{0, true, 1},   {3, true, 4},   {-2, true, 1},
               {0, false, -1}, {2, false, -1}, {-2, false, -3}};
  for (const auto& c : cases) {
    HeadlessSides host;
    MJSidesState state(host);
    MJSidesGame game(state, host);
    // Status 1 marks both tiles as taken by the first match, which leaves an empty board and so a
    // win; status 0 leaves both standing, a loss. RecordStatistics judges by the state as it is,
    // without a deal or a step before it.
    PlaceBoard(state, {{2, 2, 6, 3, c.won ? 1 : 0}, {6, 2, 6, 3, c.won ? 1 : 0}});
    state.Fields().matchesFound = c.won ? 1 : 0;
    host.statistics.streak = c.before;
    game.RecordStatistics();
    EXPECT_EQ(host.statistics.streak, c.after) << c.before << (c.won ? " won" : " lost");
    EXPECT_EQ(host.statistics.gamesWon, c.won ? 1 : 0);
    EXPECT_EQ(host.statisticsSaved, 1);
  }
}

TEST_F(SidesGameTest, ASavedGameComesBackWithItsPhaseBoardCountersAndClock) {
  Deal();
  game.ComputerFindMatch();
  game.RemoveSelectedPair();
  RunSteps();
  game.ComputerFindMatch();
  host.ticks += 3600;
  std::array<uint8_t, MJSIDES_STATE_BYTES> saved{};
  // Brings elapsedTicks up to the host's present tick before the block is written, which is why
  // the field holds the 3600 ticks afterwards.
  game.SaveState(saved.data());
  EXPECT_GE(state.Fields().elapsedTicks, 3600);

  HeadlessSides other;
  MJSidesState restoredState(other);
  MJSidesGame restored(restoredState, other);
  // A tick count unrelated to the first host's: the clock has to go on from the saved time,
  // whatever the new host's ticks happen to be.
  other.ticks = 50000;
  ASSERT_TRUE(restored.RestoreState(saved.data(), saved.size()));
  std::array<uint8_t, MJSIDES_STATE_BYTES> again{};
  restoredState.Save(again.data());
  EXPECT_EQ(again, saved);
  EXPECT_EQ(restoredState.GetPhase(), MJSPHASE_PLAY);
  EXPECT_EQ(restoredState.Fields().matchesFound, 1);
  EXPECT_EQ(restoredState.Fields().numCheats, 2);
  EXPECT_TRUE(other.scheduled) << "the step resumes at the saved phase";
  other.ticks += 60;
  EXPECT_EQ(restored.GetElapsedTicks(), state.Fields().elapsedTicks + 60);
  // The pair the hint showed is still there to take.
  restored.RemoveSelectedPair();
  EXPECT_EQ(restoredState.Fields().matchStamp, 2);

  // The block was accepted above, so the phase alone causes the refusal. The game has since moved
  // on to stamp 2 while the block holds 1, so a stamp loaded by mistake would show.
  saved[MJS_BLOCK_PHASE] = 9;
  EXPECT_FALSE(restored.RestoreState(saved.data(), saved.size()));
  EXPECT_EQ(restoredState.Fields().matchStamp, 2) << "a refused block changes nothing";
}

// Saved while a pair is taken off: the pair is still the selection, and the restored game clears
// it at its next step and plays on.
TEST_F(SidesGameTest, AGameSavedDuringARemovalRestoresAndPlaysOn) {
  Deal();
  game.ComputerFindMatch();
  const int32_t first = state.GetSelected(0);
  // No RunSteps follows: the removal has begun but not ended, and this is the moment to be saved.
  game.RemoveSelectedPair();
  ASSERT_EQ(state.GetPhase(), MJSPHASE_PAIR_REMOVED);
  ASSERT_EQ(state.GetTile(first).status, 1);
  std::array<uint8_t, MJSIDES_STATE_BYTES> saved{};
  game.SaveState(saved.data());

  HeadlessSides other;
  MJSidesState restoredState(other);
  MJSidesGame restored(restoredState, other);
  ASSERT_TRUE(restored.RestoreState(saved.data(), saved.size()));
  // The selected tile already has status 1, yet the block is accepted, because its phase says that
  // the removal is under way.
  EXPECT_EQ(restoredState.GetSelected(0), first);
  restored.Step();
  EXPECT_EQ(restoredState.GetSelected(0), -1);
  EXPECT_EQ(restoredState.Fields().matchesFound, 1);

  // Outside a removal a removed tile is no selection to keep.
  saved[MJS_BLOCK_PHASE] = MJSPHASE_PLAY;
  EXPECT_FALSE(restored.RestoreState(saved.data(), saved.size()));
}

}  // namespace
