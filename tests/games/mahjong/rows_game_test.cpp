/*
 * Runs the rows game's rules on a real state but with a fake host, so no room, display or clock is
 * involved. A test draws a grid, puts it in play and calls the game as the room would: clicks,
 * hints, removals and undo. The game changes the shared state and reports to the host, which
 * records the calls for the test to compare. Since the host animates and schedules nothing, the
 * test itself calls Step to move the game from one phase to the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "games/mahjong/model/mjclassicgame.h"
#include "games/mahjong/model/mjrowsgame.h"
#include "tests/games/mahjong/rows_fixture.h"

namespace {

using rowstest::DrawGrid;

// Stands for the room: counts what the game asks for, animates nothing and keeps the statistics.
class FakeRowsHost : public MJRowsHost {
 public:
  // The draw comes from a generator with a fixed seed, so a fresh host gives the same deal in each
  // run.
  int32_t RandomInt(int32_t n) override { return random(n); }
  int32_t GetTicks() override { return ticks; }
  bool IsAutoPlay() override { return autoPlay; }
  int32_t GetTileSet() override { return 0; }
  // The request is counted but not carried out: the phase stays where it is until the test calls
  // Step.
  void ScheduleStep() override { ++steps; }
  void EnableCommand(int32_t command, bool enabled) override { commands[command] = enabled; }
  void PlayWav(int32_t sound) override { sounds.push_back(sound); }
  void ShowMessage(const char* textId) override { messages.push_back(textId); }
  void Refresh() override {}
  void StopAnimations() override {}
  bool IsBusy() override { return false; }
  // The pair is kept in the order the game passes it. Nothing moves, so the next Step stands for
  // the end of the animation.
  void AnimatePairRemoval(int32_t first, int32_t second) override {
    removed.push_back({first, second});
  }
  void ClearMatchedPair() override {}
  void StartCompaction() override { ++compactions; }
  void StartComputerDrag() override { ++computerDrags; }
  void ShowSlideArrow(int32_t /*tile*/, int32_t dir) override { arrow = dir; }
  void HideSlideArrow() override { arrow = MJR_DIR_NONE; }
  void PlayWinAnimation() override { ++wins; }
  void ShowScore(bool /*continueToPlayAgain*/) override { ++scores; }
  void ShowPlayAgain() override { ++playAgains; }
  void LeaveGame() override {}
  // The game gets the host's own record, so a test can preset the counts before a call and read
  // the result from the same place.
  MJRowsStatistics* GetStatistics() override { return &statistics; }
  void SaveStatistics() override { ++saves; }

  rowstest::SeededRandom random{1};
  // This clock moves only when a test changes it, which makes elapsed times exact.
  int32_t ticks = 1000;
  bool autoPlay = false;
  int32_t steps = 0, compactions = 0, computerDrags = 0, wins = 0, scores = 0, playAgains = 0;
  int32_t saves = 0;
  int32_t arrow = MJR_DIR_NONE;
  // Reading a command that was not set yet gives false, because the map adds a default entry.
  std::map<int32_t, bool> commands;
  std::vector<int32_t> sounds;
  std::vector<std::string> messages;
  std::vector<std::array<int32_t, 2>> removed;
  MJRowsStatistics statistics;
};

// The game is declared after the state and the host it is built on, so it is constructed last and
// destroyed first.
class RowsGameTest : public testing::Test {
 protected:
  RowsGameTest() { state.SetSkill(SKILL_BEGINNER); }

  // A grid drawn for the game, in play.
  void Play(const std::string& picture) {
    // Restart comes before the drawing, which then replaces the tiles and keeps them as the
    // initial deal. Setting the play phase directly skips the deal step, so the grid stays as
    // drawn.
    state.Restart(false);
    DrawGrid(state, picture);
    state.SetNoGameInPlay(false);
    state.SetPhase(MJRPHASE_PLAY);
  }

  MJRowsState state;
  FakeRowsHost host;
  MJRowsGame game{state, host};
};

TEST_F(RowsGameTest, AFreshDealOffersAMatchAndStartsTheClicksAtTheSkill) {
  // A single Step from the deal phase fills the grid and opens play: 128 spots less 12 left empty
  // make 116 tiles.
  state.SetPhase(MJRPHASE_DEAL);
  game.Step();
  EXPECT_EQ(state.GetPhase(), MJRPHASE_PLAY);
  EXPECT_FALSE(state.IsNoGameInPlay());
  EXPECT_EQ(state.GetClicksLeft(), 3);
  EXPECT_EQ(state.CountRemainingTiles(), MJR_GRID_SPOTS - 12);
  EXPECT_EQ(host.sounds, std::vector<int32_t>{MJSOUND_DEAL[0]});
  EXPECT_FALSE(host.commands[MJRCMD_UNDO]);
  EXPECT_TRUE(host.commands[MJRCMD_FIND_MATCH]);
}

TEST_F(RowsGameTest, TheHintOffersSlidesInTurnBeforeAnyClickPair) {
  Play(rowstest::kSlidesGrid);
  // The second round shows that the hint goes back to the first slide after the eighth. The b pair
  // is not offered while slides exist, although it could be clicked away.
  for (int32_t round = 0; round < 2; ++round)
    for (const MJRowsSlideOption& option : rowstest::kSlidesGridOptions) {
      const int32_t cheats = state.GetNumCheats();
      game.ComputerFindMatch();
      EXPECT_EQ(state.GetNumCheats(), cheats + 2);
      EXPECT_EQ(state.GetSelected(0), option.tile);
      EXPECT_EQ(state.GetSelected(1), option.partner);
      EXPECT_EQ(state.GetSlideDir(), option.dir);
      EXPECT_EQ(host.arrow, option.dir);
    }
  // The last hint was a slide, so removing its pair asks the host for a computer drag instead of
  // the removal of a click pair.
  game.RemoveSelectedPair();
  EXPECT_EQ(host.computerDrags, 1);
}

TEST_F(RowsGameTest, WithoutSlidesTheHintWalksTheClickPairsAndStartsOver) {
  // A full grid leaves no tile room to slide; only the tiles at the rows' ends are free.
  Play(
      "azzzzzzzzzzzzzzb"
      "czzzzzzzzzzzzzzd"
      "ezzzzzzzzzzzzzzf"
      "gzzzzzzzzzzzzzzh"
      "izzzzzzzzzzzzzzj"
      "kzzzzzzzzzzzzzzl"
      "mzzzzzzzzzzzzzzn"
      "azzzzzzzzzzzzzzb");
  // Guards the case itself: a single possible slide would be offered first and the click pairs
  // below would not be reached.
  ASSERT_EQ(state.CountAllSlideMatches(nullptr), 0);
  game.ComputerFindMatch();
  EXPECT_EQ(state.GetSelected(0), 0);
  EXPECT_EQ(state.GetSelected(1), 112);
  EXPECT_EQ(state.GetSlideDir(), MJR_DIR_NONE);
  game.ComputerFindMatch();
  EXPECT_EQ(state.GetSelected(0), 15);
  EXPECT_EQ(state.GetSelected(1), 127);
  // After the last pair the search finds nothing, clears the hint and starts again from the first.
  const int32_t cheats = state.GetNumCheats();
  game.ComputerFindMatch();
  // One press covers both the failed search and the new start, and adds 3 cheats where a slide
  // hint adds 2.
  EXPECT_EQ(state.GetNumCheats(), cheats + 3);
  EXPECT_EQ(state.GetSelected(0), 0);
  EXPECT_EQ(state.GetSelected(1), 112);
  // The hinted click pair goes and costs a click.
  game.RemoveSelectedPair();
  ASSERT_EQ(host.removed.size(), 1u);
  // A beginner starts with 3 clicks. The phase then waits in pair removed until the next Step.
  EXPECT_EQ(state.GetClicksLeft(), 2);
  EXPECT_EQ(state.GetPhase(), MJRPHASE_PAIR_REMOVED);
}

TEST_F(RowsGameTest, ClicksSelectFreeTilesDropTheSelectionAndMatchPairs) {
  Play(
      "................"
      "................"
      "................"
      "................"
      "................"
      "................"
      "................"
      "aca.a...........");
  game.OnTileClicked(113);  // c stands between two tiles
  EXPECT_EQ(state.GetSelected(0), -1);
  game.OnTileClicked(112);
  EXPECT_EQ(state.GetSelected(0), 112);
  game.OnTileClicked(112);
  EXPECT_EQ(state.GetSelected(0), -1);
  game.OnTileClicked(114);
  game.OnTileClicked(116);
  // The tile clicked last comes first in the pair. Tile 114 is free although c stands on its left,
  // because spot 115 on its right is empty.
  EXPECT_EQ(host.removed, (std::vector<std::array<int32_t, 2>>{{116, 114}}));
  EXPECT_EQ(state.GetClicksLeft(), 2);
  // The sound of the spent click is held back until the Step that follows the removal.
  EXPECT_TRUE(state.IsClickSoundPending());
  EXPECT_TRUE(game.CanUndo());
  game.Step();  // the removal has ended
  EXPECT_FALSE(state.IsClickSoundPending());
  EXPECT_EQ(host.sounds.back(), MJRSOUND_CLICK_SPENT);
  EXPECT_EQ(state.GetPhase(), MJRPHASE_CHECK);
  game.Undo();
  EXPECT_EQ(state.GetClicksLeft(), 3);
  EXPECT_EQ(state.CountRemainingTiles(), 4);
  EXPECT_EQ(state.GetMatchesFound(), 0);
  // Undo goes back one move: the first call returned the click, both tiles and the match, so the
  // second finds nothing and shows a message.
  game.Undo();
  EXPECT_EQ(host.messages, std::vector<std::string>{"SID_MJROWS_NOUNDOS"});
}

TEST_F(RowsGameTest, AnEmptyLineAfterARemovalClosesUpBeforeTheBoardIsChecked) {
  const char* kLastPair =
      "................"
      "................"
      "................"
      "................"
      "................"
      "................"
      "................"
      "aa..............";
  Play(kLastPair);
  game.OnTileClicked(112);
  game.OnTileClicked(113);
  game.Step();
  EXPECT_EQ(state.GetPhase(), MJRPHASE_CHECK);
  // The whole board is empty, so there is nothing to close up and the next Step can end the game.
  EXPECT_EQ(host.compactions, 0);
  game.Step();
  EXPECT_EQ(state.GetPhase(), MJRPHASE_OVER);
  // No hint was asked for: the clean win's celebration.
  EXPECT_EQ(host.wins, 1);

  // The same with a hint: the board is cleared, but without the celebration.
  Play(kLastPair);
  game.ComputerFindMatch();
  game.RemoveSelectedPair();
  game.Step();
  game.Step();
  EXPECT_EQ(host.wins, 1);
  EXPECT_EQ(host.sounds.back(), MJSOUND_CLEARED);

  Play(
      "................"
      "................"
      "................"
      "................"
      "................"
      "................"
      "b..............."
      "aa..............");
  game.OnTileClicked(112);
  game.OnTileClicked(113);
  game.Step();
  // The b in row 6 is still on the board above the emptied row 7, so the lines close up first. The
  // phase stays at pair removed, which puts off the check until that movement is over.
  EXPECT_EQ(host.compactions, 1);
  EXPECT_EQ(state.GetPhase(), MJRPHASE_PAIR_REMOVED);
}

TEST_F(RowsGameTest, StatisticsCountStreaksAndTheMostClicksLeft) {
  const struct {
    int32_t streakBefore;
    bool won;
    int32_t streakAfter;
  } cases[] = {{0, true, 1},   {3, true, 4},   {-2, true, 1},
               {0, false, -1}, {2, false, -1}, {-3, false, -4}};
  // A streak counts wins upward and losses downward, and a change of result starts it anew: after
  // -2 a win gives 1, after 2 a loss gives -1. An empty grid stands for a win, a single tile for a
  // loss.
  for (const auto& c : cases) {
    Play(c.won ? "................................................................"
                 "................................................................"
               : "a..............................................................."
                 "................................................................");
    host.statistics = {};
    host.statistics.streak = c.streakBefore;
    // The best score starts below the beginner's 3 unused clicks, so it rises to 3 in each case,
    // lost games included.
    host.statistics.bestScore = 2;
    game.RecordStatistics();
    EXPECT_EQ(host.statistics.streak, c.streakAfter) << c.streakBefore << " " << c.won;
    EXPECT_EQ(host.statistics.gamesPlayed, 1);
    EXPECT_EQ(host.statistics.gamesWon, c.won ? 1 : 0);
    EXPECT_EQ(host.statistics.bestScore, 3);
  }
  state.SetSkill(SKILL_CHILD);
  game.RecordStatistics();
  EXPECT_EQ(host.statistics.bestScore, 3) << "practice's unlimited clicks are no score";
}

TEST_F(RowsGameTest, AClearedBoardOffersOnlyANewOrTheSameDeal) {
  Play(
      "................................................................"
      "................................................................");
  EXPECT_TRUE(game.IsPlayAgainEnabled(MJRowsPlayAgain::kNewDeal));
  EXPECT_TRUE(game.IsPlayAgainEnabled(MJRowsPlayAgain::kSameDeal));
  EXPECT_FALSE(game.IsPlayAgainEnabled(MJRowsPlayAgain::kShuffleRemaining));
  EXPECT_FALSE(game.IsPlayAgainEnabled(MJRowsPlayAgain::kUndo));
  Play(
      "ab.............................................................."
      "...............................................................b");
  // Three tiles are left, so a shuffle is offered. No pair has been taken since the grid was
  // drawn, so there is nothing to undo.
  EXPECT_TRUE(game.IsPlayAgainEnabled(MJRowsPlayAgain::kShuffleRemaining));
  EXPECT_FALSE(game.IsPlayAgainEnabled(MJRowsPlayAgain::kUndo));
  game.ChoosePlayAgain(MJRowsPlayAgain::kShuffleRemaining);
  EXPECT_EQ(state.GetNumReshuffles(), 1);
  EXPECT_EQ(state.GetPhase(), MJRPHASE_CHECK);
  EXPECT_EQ(host.statistics.gamesPlayed, 1);  // recorded once, as a loss, at the first reshuffle
  game.ChoosePlayAgain(MJRowsPlayAgain::kShuffleRemaining);
  EXPECT_EQ(host.statistics.gamesPlayed, 1);
}

TEST_F(RowsGameTest, ASavedGameComesBackByteForByteWithoutItsUndo) {
  state.SetPhase(MJRPHASE_DEAL);
  game.Step();
  game.ComputerFindMatch();
  state.SaveUndoSnapshot();
  // 3723 seconds at 60 ticks each, or 1 hour, 2 minutes and 3 seconds. Saving stores this elapsed
  // time in the state.
  host.ticks += 3723 * 60;
  std::array<uint8_t, MJR_STATE_BYTES> saved{}, again{};
  game.SaveState(saved.data());
  EXPECT_EQ(state.GetElapsedTicks(), 3723 * 60);

  MJRowsState otherState;
  otherState.SetSkill(SKILL_BEGINNER);
  FakeRowsHost otherHost;
  // The second clock shows another time, so the elapsed time can match only if it is carried over
  // as a length and not as a clock reading.
  otherHost.ticks = 50000;
  MJRowsGame other(otherState, otherHost);
  // The receiving game is given a snapshot of its own, so the check below shows that restoring
  // drops it.
  otherState.SaveUndoSnapshot();
  ASSERT_TRUE(other.RestoreState(saved.data(), saved.size()));
  EXPECT_FALSE(other.CanUndo());
  EXPECT_EQ(other.GetElapsedTicks(), 3723 * 60);
  other.SaveState(again.data());
  EXPECT_EQ(again, saved);

  // A phase out of range makes the whole block fail, and RestoreState reports that by returning
  // false.
  saved[MJR_STATE_PHASE] = 9;
  EXPECT_FALSE(other.RestoreState(saved.data(), saved.size()));
}

}  // namespace
