#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "games/mahjong/model/mjclassicdriver.h"
#include "gexlib/platform/random.h"
#include "tests/games/mahjong/classic_fixture.h"

namespace {

constexpr int32_t kHour = 60 * 60 * 60;

bool Saw(const std::vector<int32_t>& sounds, int32_t sound) {
  return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

class GameTest : public testing::Test {
 protected:
  void SetUp() override { mahjongtest::CopyBuiltInLayouts(); }
  void TearDown() override { mahjongtest::RemoveLayoutFolder(); }

  static MJDriverSettings Settings(const std::string& layout, uint32_t seed) {
    MJDriverSettings settings;
    settings.options.layoutName = layout;
    settings.seed = seed;
    return settings;
  }
  static MJHeadlessGame Make(const MJDriverSettings& settings) {
    return MJHeadlessGame(mahjongtest::GameLayoutFiles(),
                          mahjongtest::MahjongText("SID_MAHJONG_CLASSIC"), settings);
  }
};

// Plays at least `ticks` ticks, then on to the start of a turn; fails when the game ends first.
void PlayIntoATurn(MJHeadlessGame& game, int ticks) {
  for (int tick = 0;
       tick < ticks || game.State().GetGamePhase() != MJPHASE_PLAY || game.Game().IsBusy();
       ++tick) {
    ASSERT_LT(game.State().GetGamePhase(), MJPHASE_SCORE);
    game.Tick();
  }
}

// Replays a deal as repeated hints play it, on the rules alone: true when the board clears.
bool HintsClear(const MahjongLayout& layout, uint32_t seed) {
  Random random(seed);
  MJMahjongState state;
  MahjongLayoutCommon rules(state);
  DealFaces(state.Tiles(), int32_t(layout.places.size()),
            [&](int32_t n) { return int32_t(random.NextBelow(uint32_t(n))); });
  rules.PlaceLayoutTiles(layout, false);
  while (true) {
    state.ClearSelection();
    if (!rules.FindMatch()) break;
    state.SetTileStatus(state.GetSelectedTile(0), 1);
    state.SetTileStatus(state.GetSelectedTile(1), 1);
  }
  return state.CountTilesRemaining() == 0;
}

// On every built-in layout, a deal that hints can clear is cleared by the headless game through
// its phases: a clean solo win with its celebration, recorded as won.
TEST_F(GameTest, HintPlayClearsEveryBuiltInLayoutWhereAWinExists) {
  const MahjongLayoutFiles files = mahjongtest::GameLayoutFiles();
  int layouts = 0;
  for (int32_t n = 0; n < MAHJONG_BUILTIN_LAYOUTS; ++n) {
    MahjongLayout layout;
    if (files.ReadLayoutFile(files.GetBuiltInLayoutPath(n), layout) != MahjongLayoutFault::kNone)
      continue;
    ++layouts;
    uint32_t seed = 1;
    while (seed <= 1000 && !HintsClear(layout, seed)) ++seed;
    ASSERT_LE(seed, 1000u) << layout.name << ": no deal of 1,000 is cleared by hints";
    MJDriverSettings settings = Settings(layout.name, seed);
    settings.thinkTicks = 2;
    MJHeadlessGame game = Make(settings);
    ASSERT_TRUE(game.PlayToReplay(kHour)) << layout.name;
    EXPECT_EQ(game.State().CountTilesRemaining(), 0) << layout.name << ", seed " << seed;
    EXPECT_TRUE(game.CelebrationPlayed()) << layout.name;
    EXPECT_EQ(int(game.Matches().size()), int(layout.places.size()) / 2);
    game.Game().LeaveAfterGame();
    EXPECT_EQ(game.Statistics(0).soloWon, 1) << layout.name;
  }
  EXPECT_GE(layouts, 24);
}

// An untimed game goes through every phase in order, and each pair removed is two free tiles
// that match.
TEST_F(GameTest, AnUntimedGameStepsThroughItsPhases) {
  MJHeadlessGame game = Make(Settings("Classic", 7));
  ASSERT_TRUE(game.PlayToReplay(kHour));
  const std::vector<int32_t>& phases = game.PhasesStepped();
  ASSERT_GE(phases.size(), 6u);
  EXPECT_EQ(std::vector<int32_t>(phases.begin(), phases.begin() + 4),
            (std::vector<int32_t>{MJPHASE_CHOOSE_LAYOUT, MJPHASE_DEAL, MJPHASE_PLAY,
                                  MJPHASE_PAIR_REMOVED}));
  EXPECT_EQ(std::vector<int32_t>(phases.end() - 2, phases.end()),
            (std::vector<int32_t>{MJPHASE_SCORE, MJPHASE_REPLAY}));
  for (const MJDriverMatch& match : game.Matches())
    EXPECT_TRUE(FacesMatch(match.firstFace, match.secondFace)) << match.number;
  EXPECT_EQ(game.SoundsPlayed().front(), MJSOUND_DEAL[0]);
  EXPECT_EQ(game.Game().CountAvailableMatches(), 0);
  EXPECT_GT(game.State().CountTilesRemaining(), 0);
  EXPECT_TRUE(Saw(game.SoundsPlayed(), MJSOUND_STUCK[0]));
  EXPECT_FALSE(game.Game().IsReplayChoiceEnabled(MJReplayChoice::kUndo) &&
               game.State().GetMatchesMade() == 0);
}

// A game helped by the hint command is cleared without the celebration, but counts as won.
TEST_F(GameTest, ABoardClearedWithHintsEndsWithTheCheckSoundAndStillCountsAsWon) {
  const MahjongLayoutFiles files = mahjongtest::GameLayoutFiles();
  MahjongLayout layout;
  ASSERT_EQ(files.ReadLayoutFile(files.GetBuiltInLayoutPath(4), layout), MahjongLayoutFault::kNone);
  uint32_t seed = 1;
  while (!HintsClear(layout, seed)) ++seed;
  MJDriverSettings settings = Settings(layout.name, seed);
  settings.useHintCommand = true;
  MJHeadlessGame game = Make(settings);
  ASSERT_TRUE(game.PlayToReplay(kHour));
  EXPECT_EQ(game.State().CountTilesRemaining(), 0);
  EXPECT_FALSE(game.CelebrationPlayed());
  EXPECT_TRUE(Saw(game.SoundsPlayed(), MJSOUND_CLEARED));
  EXPECT_EQ(game.State().GetHintsUsed(), int(layout.places.size()) / 2);
  EXPECT_FALSE(game.Game().IsReplayChoiceEnabled(MJReplayChoice::kShuffleRemaining));
  game.Game().ChooseReplay(MJReplayChoice::kSameLayoutNewDeal);
  EXPECT_EQ(game.Statistics(0).soloGames, 1);
  EXPECT_EQ(game.Statistics(0).soloWon, 1);
  EXPECT_EQ(game.Statistics(0).soloStreak, 1);
}

// A timed solo game ends when the clock runs out, free pairs or not.
TEST_F(GameTest, ATimedSoloGameEndsWhenItsClockRunsOut) {
  MJDriverSettings settings = Settings("Classic", 3);
  settings.options.timer = true;
  settings.options.secondsPerTurn = 15;
  settings.thinkTicks = 2;
  MJHeadlessGame game = Make(settings);
  game.Enter();
  // The player makes a few pairs, then stops at the start of a turn.
  ASSERT_NO_FATAL_FAILURE(PlayIntoATurn(game, 400));
  const int32_t made = game.State().GetMatchesMade();
  ASSERT_GT(made, 0);
  EXPECT_EQ(game.MessagesShown(), std::vector<std::string>{"SID_MAHJONG_TIMEDGAME"});
  ASSERT_TRUE(game.Game().HasAvailableMatch());
  int32_t ticks = 0;
  while (game.State().Player(0).status != MJPLAYER_DONE && ticks < 16 * 60) {
    game.Game().TimerTick(0);
    ++ticks;
  }
  EXPECT_LE(ticks, 15 * 60 + 1);
  EXPECT_EQ(game.State().Player(0).clock, MJ_CLOCK_TIME_UP);
  for (int tick = 0; tick < 10; ++tick) game.Tick();
  EXPECT_TRUE(Saw(game.SoundsPlayed(), MJSOUND_STUCK[0]));
  EXPECT_FALSE(Saw(game.SoundsPlayed(), MJSOUND_TIME_UP));
  EXPECT_GE(game.State().GetGamePhase(), MJPHASE_SCORE);
  EXPECT_EQ(game.State().GetMatchesMade(), made);
}

// Two players: the one who never moves runs out of time turn after turn, with the turn-up sound
// and a second's pause; the other removes a pair in each of his turns and wins.
TEST_F(GameTest, TwoPlayersTakeTurnsUnderTheClock) {
  MJDriverSettings settings = Settings("Butterfly", 5);
  settings.players = 2;
  settings.idleSeat = 1;
  settings.options.secondsPerTurn = 15;
  MJHeadlessGame game = Make(settings);
  ASSERT_TRUE(game.PlayToReplay(kHour));
  EXPECT_TRUE(game.Game().UseTimer());
  EXPECT_TRUE(Saw(game.SoundsPlayed(), MJSOUND_TIME_UP));
  for (const MJDriverMatch& match : game.Matches()) EXPECT_EQ(match.seat, 0);
  const MJMahjongState& state = game.State();
  EXPECT_EQ(state.Player(0).matches, state.GetMatchesMade());
  EXPECT_EQ(state.Player(1).matches, 0);
  // Seat 1 used its whole turn each time.
  EXPECT_EQ(state.Player(1).timeSpent % 15, 0);
  EXPECT_GT(state.Player(1).timeSpent, 0);
  EXPECT_EQ(state.GetWinner(2), 0);
  EXPECT_FALSE(game.Game().IsReplayChoiceEnabled(MJReplayChoice::kShuffleRemaining));
  EXPECT_FALSE(game.Game().IsReplayChoiceEnabled(MJReplayChoice::kUndo));
  game.Game().LeaveAfterGame();
  EXPECT_EQ(game.Statistics(0).challengeWon, 1);
  EXPECT_EQ(game.Statistics(1).challengeGames, 1);
  EXPECT_EQ(game.Statistics(1).challengeWon, 0);
  EXPECT_TRUE(game.LeftGame());
}

TEST(WinnerTest, MoreMatchesWinAndEqualMatchesGoToTheFasterPlayer) {
  struct Case {
    int matchesA, secondsA, matchesB, secondsB, winner;
  };
  const Case cases[] = {{10, 300, 10, 250, 1},
                        {10, 250, 10, 300, 0},
                        {10, 300, 10, 300, -1},
                        {11, 900, 10, 100, 0},
                        {3, 10, 4, 999, 1}};
  for (const Case& c : cases) {
    MJMahjongState state;
    state.Player(0).matches = c.matchesA;
    state.Player(0).timeSpent = c.secondsA;
    state.Player(1).matches = c.matchesB;
    state.Player(1).timeSpent = c.secondsB;
    EXPECT_EQ(state.GetWinner(2), c.winner) << c.matchesA << "/" << c.secondsA;
  }
}

// A tie counts as tied for both players, and the solo streak runs up with wins and down with
// losses.
TEST_F(GameTest, StatisticsCountTiesForBothAndStreaks) {
  MJDriverSettings two = Settings("Classic", 1);
  two.players = 2;
  MJHeadlessGame challenge = Make(two);
  challenge.State().Player(0).matches = challenge.State().Player(1).matches = 4;
  challenge.Game().RecordStatistics();
  EXPECT_EQ(challenge.Statistics(0).challengeTied, 1);
  EXPECT_EQ(challenge.Statistics(1).challengeTied, 1);
  EXPECT_EQ(challenge.Statistics(0).challengeWon + challenge.Statistics(1).challengeWon, 0);

  MJHeadlessGame solo = Make(Settings("Classic", 1));
  const std::array<bool, 5> won = {true, true, false, false, true};
  const std::array<int, 5> streak = {1, 2, -1, -2, 1};
  for (std::size_t game = 0; game < won.size(); ++game) {
    solo.State().SetMatchesMade(won[game] ? 72 : 30);
    for (int i = 0; i < MAHJONG_MAXTILES; ++i)
      solo.State().SetTileStatus(i, won[game] ? 1 : MAHJONG_STATUS_ON_BOARD);
    solo.State().SetTileFace(0, 1);
    solo.Game().RecordStatistics();
    EXPECT_EQ(solo.Statistics(0).soloStreak, streak[game]) << game;
  }
  EXPECT_EQ(solo.Statistics(0).soloGames, 5);
  EXPECT_EQ(solo.Statistics(0).soloWon, 3);
  EXPECT_DOUBLE_EQ(solo.Statistics(0).soloAverageMatches, (72 * 3 + 30 * 2) / 5.0);
}

// A reshuffled game is recorded once, at its end, as not won and with the pairs it ended with:
// neither the reshuffle nor the dead end before it counts.
TEST_F(GameTest, AReshuffledGameIsRecordedOnceAtItsEndAsNotWon) {
  MJHeadlessGame game = Make(Settings("Classic", 7));
  ASSERT_TRUE(game.PlayToReplay(kHour));
  ASSERT_TRUE(game.Game().IsReplayChoiceEnabled(MJReplayChoice::kShuffleRemaining));
  ASSERT_TRUE(game.Game().IsReplayChoiceEnabled(MJReplayChoice::kUndo));
  const int32_t matches = game.State().GetMatchesMade();
  ASSERT_TRUE(game.Replay(MJReplayChoice::kShuffleRemaining, kHour));
  EXPECT_EQ(game.Statistics(0).soloGames, 0) << "the game goes on";
  EXPECT_EQ(game.State().GetUndoFloor(), matches);
  EXPECT_EQ(game.State().GetReshufflesUsed(), 1);
  while (game.State().CountTilesRemaining() > 0 &&
         game.Game().IsReplayChoiceEnabled(MJReplayChoice::kShuffleRemaining))
    ASSERT_TRUE(game.Replay(MJReplayChoice::kShuffleRemaining, kHour));
  const int32_t finalMatches = game.State().GetMatchesMade();
  EXPECT_GT(finalMatches, matches) << "pairs taken after the reshuffle";
  game.Game().ChooseReplay(MJReplayChoice::kSameLayoutNewDeal);
  EXPECT_EQ(game.Statistics(0).soloGames, 1);
  EXPECT_EQ(game.Statistics(0).soloWon, 0);
  EXPECT_EQ(game.Statistics(0).soloStreak, -1);
  EXPECT_DOUBLE_EQ(game.Statistics(0).soloAverageMatches, finalMatches);
  game.Game().LeaveAfterGame();
  EXPECT_EQ(game.Statistics(0).soloGames, 2) << "the next game, left at once";
}

// Undo at the end counts as a hint and is not recorded then; it takes back one pair.
TEST_F(GameTest, UndoFromTheReplayDialogTakesBackOnePairAsAHint) {
  MJHeadlessGame game = Make(Settings("Classic", 7));
  ASSERT_TRUE(game.PlayToReplay(kHour));
  const int32_t matches = game.State().GetMatchesMade();
  game.Game().ChooseReplay(MJReplayChoice::kUndo);
  EXPECT_EQ(game.State().GetMatchesMade(), matches - 1);
  EXPECT_EQ(game.State().GetHintsUsed(), 1);
  EXPECT_EQ(game.State().Player(0).undos, 1);
  EXPECT_EQ(game.Statistics(0).soloGames, 0);
  EXPECT_EQ(game.State().GetGamePhase(), MJPHASE_NEXT_TURN);
}

// A game saved in the middle of a timed turn goes on after the restore with the same selection,
// clock and matches, and plays to its end.
TEST_F(GameTest, ARestoredGameGoesOnWhereItWasSaved) {
  MJDriverSettings settings = Settings("Classic", 11);
  settings.options.timer = true;
  MJHeadlessGame game = Make(settings);
  game.Enter();
  ASSERT_NO_FATAL_FAILURE(PlayIntoATurn(game, 300));
  int32_t free = 0;
  while (!game.Game().IsTileFree(free)) ++free;
  game.Game().ClickTile(free);
  ASSERT_EQ(game.State().GetSelectedTile(0), free);
  std::array<uint8_t, MJ_STATE_BYTES> block;
  game.Game().SaveGame(block.data());

  MJHeadlessGame restored = Make(settings);
  ASSERT_TRUE(restored.Game().RestoreGame(block.data(), block.size()));
  EXPECT_EQ(restored.State().GetMatchesMade(), game.State().GetMatchesMade());
  EXPECT_EQ(restored.State().GetSelectedTile(0), game.State().GetSelectedTile(0));
  EXPECT_EQ(restored.State().Player(0).clock, game.State().Player(0).clock);
  EXPECT_EQ(restored.State().Player(0).matches, game.State().Player(0).matches);
  EXPECT_FALSE(restored.Game().IsPaused(0));
  std::array<uint8_t, MJ_STATE_BYTES> again;
  restored.Game().SaveGame(again.data());
  EXPECT_EQ(again, block);
  restored.Game().TimerTick(0);
  EXPECT_EQ(restored.State().Player(0).clock, game.State().Player(0).clock - 1);
  for (int tick = 0; tick < kHour && restored.State().GetGamePhase() < MJPHASE_SCORE; ++tick)
    restored.Tick();
  EXPECT_GE(restored.State().GetGamePhase(), MJPHASE_SCORE);
}

// No clock runs while a new game's layout is being chosen.
TEST_F(GameTest, ANewGameStopsTheClocksUntilItsFirstTurn) {
  MJDriverSettings settings = Settings("Classic", 2);
  settings.options.timer = true;
  MJHeadlessGame game = Make(settings);
  game.Enter();
  ASSERT_NO_FATAL_FAILURE(PlayIntoATurn(game, 300));
  ASSERT_FALSE(game.Game().IsPaused(0));
  game.Game().RequestNewGame();
  const int16_t clock = game.State().Player(0).clock;
  for (int tick = 0; tick < 2000; ++tick) game.Game().TimerTick(0);
  EXPECT_EQ(game.State().Player(0).clock, clock);
  EXPECT_EQ(game.State().GetGamePhase(), MJPHASE_CHOOSE_LAYOUT);
}

TEST_F(GameTest, WithoutAnyLayoutTheGameSaysSoAndIsLeft) {
  mahjongtest::RemoveLayoutFolder();
  MJHeadlessGame game = Make(Settings("Classic", 1));
  EXPECT_FALSE(game.PlayToReplay(kHour));
  EXPECT_EQ(game.MessagesShown(), std::vector<std::string>{"SID_MAHJONG_NOLAYOUTS"});
  EXPECT_TRUE(game.LeftGame());
  // Nothing of a game was half begun: what is left saves and restores.
  std::array<uint8_t, MJ_STATE_BYTES> block;
  game.Game().SaveGame(block.data());
  EXPECT_TRUE(Make(Settings("Classic", 1)).Game().RestoreGame(block.data(), block.size()));
}

}  // namespace
