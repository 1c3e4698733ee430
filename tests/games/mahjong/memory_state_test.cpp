/*
 * Drives the memory game's state through whole turns, rounds and games without a screen, and
 * checks the deal, pairing, scoring, turn order, winner, timings and saved blocks. The state asks
 * a fake host for seats, options and random numbers, so a test sets the host first and then calls
 * NewRound to deal on the chosen grid. PlayTurn performs one turn in a fixed order of calls, and
 * PerfectPlayer chooses the tiles for it. The fixture's constructor runs InitState and NewGame for
 * one player; a test that seats two and plays on runs both again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "games/mahjong/model/mjmemorysettings.h"
#include "games/mahjong/model/mjmemorystate.h"

namespace {

// The shell around the state: seats, options, a seeded chance and the sounds played.
class FakeHost : public MJMemoryHost {
 public:
  int32_t GetNumPlayersInGame() override { return players; }
  bool IsSeatOccupied(int32_t seat) override { return seat < players; }
  MJMemoryOptions GetOptions() override { return options; }
  int32_t RandomInt(int32_t n) override {
    // The distribution needs its lower bound no higher than its upper, so n of 0 or 1 returns 0
    // without drawing. For n = 6 the result is 0 to 5.
    return n <= 1 ? 0 : int32_t(std::uniform_int_distribution<int32_t>(0, n - 1)(random));
  }
  void PlayWav(int32_t sound) override { sounds.push_back(sound); }

  // Changes the options only: tiles already dealt stay as they are until the next NewRound.
  void SetGrid(int32_t kind) {
    options.columns = MJM_GRID_COLUMNS[kind];
    options.rows = MJM_GRID_ROWS[kind];
  }

  int32_t players = 1;
  MJMemoryOptions options;
  // The fixed seed repeats the same sequence of draws on every run.
  std::mt19937 random{1};
  std::vector<int32_t> sounds;
};

// The shuffle makes places unpredictable, so the values are sorted and two grids compare equal
// when they hold the same faces the same number of times.
std::vector<int32_t> GridValues(const MJMemoryState& state) {
  std::vector<int32_t> values;
  for (int32_t y = 0; y < state.GetNumRows(); ++y)
    for (int32_t x = 0; x < state.GetNumColumns(); ++x)
      values.push_back(state.GetTileValue({x, y}));
  std::sort(values.begin(), values.end());
  return values;
}

// Turns two tiles over and ends the turn as the game's scripts do.
bool PlayTurn(MJMemoryState& state, MJMemoryTile a, MJMemoryTile b) {
  state.SetTileSelected(a, true);
  state.SetTileSelected(b, true);
  // The check reads the selection, so both tiles must be up before it. A miss leaves the
  // selection, the step and the change of turn to RecordMiss.
  if (!state.SelectedTilesMatch()) {
    state.RecordMiss();
    return false;
  }
  state.RecordMatch();
  state.MatchTiles(a, b);
  state.ClearSelection();
  // The next step is asked for only after the match is counted and the tiles are gone, because it
  // depends on whether this pair was the last one or reached the goal.
  state.SetGameStep(state.GetStepAfterMatch());
  return true;
}

// A player who remembers every face seen and plays the best known strategy: a known pair first;
// else an unseen tile, then its seen partner, or another unseen tile.
class PerfectPlayer {
 public:
  explicit PerfectPlayer(MJMemoryState& state) : state_(state) {}

  // Plays the turn; true for a match.
  bool Turn() {
    std::vector<MJMemoryTile> unseen;
    // Holds at most one tile for each group, because a second seen tile of a group ends the scan
    // with a match. Keyed by group rather than face, so 35 and 37 count as partners.
    std::map<int32_t, MJMemoryTile> seenByGroup;
    for (int32_t y = 0; y < state_.GetNumRows(); ++y) {
      for (int32_t x = 0; x < state_.GetNumColumns(); ++x) {
        const MJMemoryTile tile{x, y};
        if (state_.IsTileRemoved(tile)) continue;
        // The index uses a row width of 6 on every grid, so tile (1, 2) is entry 13 even on a 4 x
        // 4 grid.
        if (!seen_[size_t(y * 6 + x)]) {
          unseen.push_back(tile);
          continue;
        }
        const int32_t group = MatchGroupOfFace(state_.GetTileValue(tile));
        auto known = seenByGroup.find(group);
        if (known != seenByGroup.end()) return PlayTurn(state_, known->second, tile);
        seenByGroup[group] = tile;
      }
    }
    // Needs a grid with tiles left. No known pair was found, so the partner of any seen tile is
    // still unseen and the list cannot be empty.
    const MJMemoryTile first = unseen[0];
    See(first);
    // The face is looked up only after the tile is marked as seen, so the choice never rests on a
    // tile the player has not turned over.
    auto partner = seenByGroup.find(MatchGroupOfFace(state_.GetTileValue(first)));
    if (partner != seenByGroup.end()) return PlayTurn(state_, first, partner->second);
    // The first tile has no seen partner, so its partner is also in the unseen list and a second
    // entry exists.
    const MJMemoryTile second = unseen[1];
    See(second);
    // If the second tile pairs with one seen earlier, this turn is still a miss; the scan finds
    // that pair at the start of the next turn.
    return PlayTurn(state_, first, second);
  }

 private:
  void See(MJMemoryTile tile) { seen_[size_t(tile.y * 6 + tile.x)] = true; }

  MJMemoryState& state_;
  // Starts all false and is never reset, so each new deal needs a new player; an old one would
  // treat unseen tiles as known.
  std::array<bool, MJ_MEMORY_CELLS> seen_{};
};

class MemoryStateTest : public ::testing::Test {
 protected:
  MemoryStateTest() : state(host) {
    state.InitState();
    state.NewGame();
  }

  // The host is declared before the state because members are built in this order and the state's
  // constructor is handed the host.
  FakeHost host;
  MJMemoryState state;
};

TEST_F(MemoryStateTest, EachGridDealsItsPairTableAndLeavesTheRestEmpty) {
  struct Case {
    int32_t kind;
    std::vector<int32_t> pairs;  // dealt twice each
    std::vector<int32_t> singles;
  };
  // Each row fills its grid exactly: 6 pairs and 4 singles make 16, 8 pairs and 8 singles make 24,
  // 14 pairs and 8 singles make 36.
  const Case cases[] = {
      {MJM_GRID_4X4, {1, 14, 27, 28, 32, 34}, {35, 36, 37, 38}},
      {MJM_GRID_6X4, {3, 9, 10, 16, 20, 24, 33, 34}, {35, 36, 37, 38, 39, 40, 41, 42}},
      {MJM_GRID_6X6,
       {2, 5, 8, 12, 15, 18, 19, 22, 25, 29, 31, 32, 33, 34},
       {35, 36, 37, 38, 39, 40, 41, 42}},
  };
  for (const Case& c : cases) {
    host.SetGrid(c.kind);
    state.NewRound();
    std::vector<int32_t> expected = c.singles;
    for (int32_t value : c.pairs) expected.insert(expected.end(), {value, value});
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(GridValues(state), expected) << "grid " << c.kind;
    // Walks all cells of the 6-wide store, not just the grid in play, so cells beyond its columns
    // or rows are checked to be 0.
    for (int32_t cell = 0; cell < MJ_MEMORY_CELLS; ++cell) {
      const MJMemoryTile tile{cell % 6, cell / 6};
      if (tile.x >= state.GetNumColumns() || tile.y >= state.GetNumRows()) {
        EXPECT_EQ(state.GetTileValue(tile), 0) << "grid " << c.kind << " cell " << cell;
      }
    }
    EXPECT_EQ(state.GetNumTilesLeft(), int32_t(expected.size()));
  }
}

TEST_F(MemoryStateTest, BonusTilesMatchWithinTheirGroup) {
  struct Case {
    int32_t a, b;
    bool match;
  };
  // Faces 35 to 38 form one group and 39 to 42 another, so 38 and 39 are neighbours that do not
  // match. Other faces match only themselves.
  const Case cases[] = {{35, 36, true},  {35, 37, true}, {38, 35, true},  {39, 42, true},
                        {38, 39, false}, {14, 14, true}, {14, 15, false}, {34, 35, false}};
  for (const Case& c : cases) {
    state.ClearTiles();
    state.SetTileValue({0, 0}, c.a);
    state.SetTileValue({3, 3}, c.b);
    state.SetTileSelected({0, 0}, true);
    state.SetTileSelected({3, 3}, true);
    EXPECT_EQ(state.SelectedTilesMatch(), c.match) << c.a << " and " << c.b;
  }
  state.SetTileSelected({0, 0}, false);
  EXPECT_FALSE(state.SelectedTilesMatch()) << "one tile up is no pair";
}

TEST_F(MemoryStateTest, TheSelectionHoldsTheFirstTwoInRowOrder) {
  MJMemoryTile first, second;
  state.GetSelectedTiles(&first, &second);
  // A place with no selected tile reads as (-1, -1).
  EXPECT_EQ(first, (MJMemoryTile{-1, -1}));
  EXPECT_EQ(second, (MJMemoryTile{-1, -1}));
  // The lower tile is selected first, yet comes back second: the order of selection is not kept.
  state.SetTileSelected({3, 2}, true);
  state.SetTileSelected({1, 0}, true);
  state.GetSelectedTiles(&first, &second);
  EXPECT_EQ(first, (MJMemoryTile{1, 0}));
  EXPECT_EQ(second, (MJMemoryTile{3, 2}));
  EXPECT_EQ(state.CountSelectedTiles(), 2);
}

TEST_F(MemoryStateTest, ScoreCountsMatchesMissesAndTripletsByGrid) {
  struct Case {
    int32_t kind, matches, turns, triplets, score;
  };
  // Misses are turns less matches. On 4 x 4 a match gives 4, a miss costs 2 and a triplet adds 6;
  // on 6 x 4 these are 8, 4 and 12; on 6 x 6 they are 14, 7 and 21. The perfect game is 18 * 14 +
  // 6 * 21 = 378.
  const Case cases[] = {
      {MJM_GRID_6X6, 18, 18, 6, 378},  // the perfect game
      {MJM_GRID_4X4, 8, 10, 2, 8 * 4 - 2 * 2 + 2 * 6},
      {MJM_GRID_6X4, 12, 15, 1, 12 * 8 - 3 * 4 + 12},
      {MJM_GRID_4X4, 8, 30, 0, 32 - 22 * 2},  // many misses: below zero
      {MJM_GRID_6X6, 18, 41, 0, 18 * 14 - 23 * 7},
      {MJM_GRID_6X6, 18, 19, 5, 252 - 7 + 105},
  };
  for (const Case& c : cases) {
    // No new deal follows, so the score has to take its weights from the grid in the options.
    host.SetGrid(c.kind);
    state.SetMatches(0, c.matches);
    state.SetTurns(0, c.turns);
    state.SetTriplets(0, c.triplets);
    EXPECT_EQ(state.GetScore(), c.score)
        << "grid " << c.kind << ", " << c.matches << " for " << c.turns;
  }
  // Guards the table itself: one row must stay below zero, to show that the score is not held at
  // 0.
  EXPECT_LT(cases[3].score, 0);
}

TEST_F(MemoryStateTest, APerfectSixBySixGameScores378WithSixTriplets) {
  host.SetGrid(MJM_GRID_6X6);
  state.NewRound();
  // Every pair turned over straight away, as a player who knew the grid would.
  for (int32_t pair = 0; pair < 18; ++pair) {
    // A negative x means no tile found yet, and the loop below stops once it is set.
    MJMemoryTile first{-1, -1};
    for (int32_t cell = 0; cell < MJ_MEMORY_CELLS && first.x < 0; ++cell)
      if (!state.IsTileRemoved({cell % 6, cell / 6})) first = {cell % 6, cell / 6};
    MJMemoryTile second{-1, -1};
    // Runs to the end and keeps the last partner found. A bonus tile may have up to three, and any
    // of them will do.
    for (int32_t cell = 0; cell < MJ_MEMORY_CELLS; ++cell) {
      const MJMemoryTile tile{cell % 6, cell / 6};
      if (!(tile == first) && !state.IsTileRemoved(tile) &&
          MemoryValuesMatch(state.GetTileValue(first), state.GetTileValue(tile)))
        second = tile;
    }
    ASSERT_TRUE(PlayTurn(state, first, second));
    // Pairs count from 0, so 17 is the last; with no miss in the game it leads to the celebration
    // step.
    EXPECT_EQ(state.GetGameStep(), pair < 17 ? MJM_STEP_WAIT_FLIP : MJM_STEP_PERFECT_GAME);
  }
  EXPECT_TRUE(state.IsGameOver());
  // Every third match of an unbroken run makes a triplet, so a run of 18 gives 6.
  EXPECT_EQ(state.GetTriplets(0), 6);
  EXPECT_EQ(state.GetLongestRunThisGame(0), 18);
  EXPECT_EQ(state.GetLongestRun(0), 18);
  EXPECT_EQ(state.GetScore(), 378);
  EXPECT_EQ(std::count(host.sounds.begin(), host.sounds.end(), MJSOUND_MEMORY_TRIPLET), 6);
  EXPECT_EQ(state.GetWinner(), 0);
}

TEST_F(MemoryStateTest, AMissEndsTheRunAndAnEndedGameWithMissesSkipsTheCelebration) {
  host.SetGrid(MJM_GRID_4X4);
  state.NewRound();
  PerfectPlayer player(state);
  while (!state.IsGameOver()) player.Turn();
  // This player has to discover the grid, so misses occur; the seeded deal keeps the outcome
  // repeatable.
  EXPECT_GT(state.GetMisses(0), 0);
  EXPECT_EQ(state.GetMatches(0), 8);
  // The first turn is begun by the deal and each miss begins another: 8 matches with 4 misses give
  // 5. GetTurns differs, as it also counts the matches.
  EXPECT_EQ(state.GetTurnsBegun(), state.GetMisses(0) + 1) << "a match keeps the turn";
  EXPECT_EQ(state.GetGameStep(), MJM_STEP_GAME_OVER);
}

TEST_F(MemoryStateTest, TwoPlayersPlayGridAfterGridTakingTurnsAtStarting) {
  host.players = 2;
  host.options.pairsToWin = 20;
  host.SetGrid(MJM_GRID_4X4);
  // The constructor set the state up for one player, so it is set up again now that two are
  // seated.
  state.InitState();
  state.NewGame();
  std::vector<int32_t> starters;
  while (!state.IsGameOver()) {
    state.NewRound();
    starters.push_back(state.GetRoundStarter());
    EXPECT_EQ(state.GetCurrentPlayer(), state.GetRoundStarter());
    // One player object moves for both seats, so they share what has been seen. It is made anew
    // for each grid because the tiles have changed.
    PerfectPlayer player(state);
    // The goal can be reached in the middle of a grid, so both the end of the game and an empty
    // grid stop the loop.
    while (!state.IsGameOver() && !state.AllTilesRemoved()) {
      const int32_t before = state.GetCurrentPlayer();
      const bool matched = player.Turn();
      // A match keeps the turn; a miss passes it.
      EXPECT_EQ(state.GetCurrentPlayer(), matched ? before : 1 - before);
    }
  }
  // 20 pairs take at least three grids of eight.
  ASSERT_GE(starters.size(), 3u);
  // The starter must alternate whoever made the last match on the grid before.
  for (size_t i = 1; i < starters.size(); ++i) EXPECT_NE(starters[i], starters[i - 1]);
  EXPECT_EQ(state.GetRoundNumber(), int32_t(starters.size()));
  const int32_t winner = state.GetWinner();
  ASSERT_TRUE(winner == 0 || winner == 1);
  EXPECT_GE(state.GetMatches(winner), 20);
  EXPECT_EQ(state.GetStepAfterMatch(), MJM_STEP_GAME_OVER);
  EXPECT_EQ(state.GetTriplets(0) + state.GetTriplets(1), 0) << "triplets count alone only";
}

TEST_F(MemoryStateTest, TheWinnerOfTwoPlayersIsTheOneWithMoreMatchesOrATie) {
  host.players = 2;
  host.options.pairsToWin = 40;
  struct Case {
    int32_t matches0, matches1, winner;
  };
  // 255 means nobody has reached the goal yet, even at 39 all, and 2 means a tie at or above it.
  const Case cases[] = {{39, 39, 255}, {40, 12, 0}, {7, 41, 1}, {40, 40, 2}};
  for (const Case& c : cases) {
    state.SetMatches(0, c.matches0);
    state.SetMatches(1, c.matches1);
    EXPECT_EQ(state.GetWinner(), c.winner) << c.matches0 << " to " << c.matches1;
  }
}

TEST_F(MemoryStateTest, EveryThirdRoundOfTwoPlayersWithPeekIsABlackout) {
  struct Case {
    int32_t players;
    bool peek;
    int32_t round;
    bool blackout;
  };
  // A blackout needs all three: two players, peek switched on and a round number divisible by 3.
  const Case cases[] = {{2, true, 1, false}, {2, true, 3, true}, {2, true, 5, false},
                        {2, true, 6, true},  {2, true, 9, true}, {2, false, 3, false},
                        {1, true, 3, false}, {1, true, 6, false}};
  for (const Case& c : cases) {
    host.players = c.players;
    host.options.peek = c.peek;
    state.SetRoundNumber(c.round);
    EXPECT_EQ(state.IsBlackoutRound(), c.blackout)
        << c.players << " players, peek " << c.peek << ", round " << c.round;
  }
}

TEST(MemoryTimesTest, PeekShortensEveryThirdRoundAndFlipsFollowTheSpeed) {
  // The time drops by 60 ticks for every three full rounds and stops at 60: round 5 gives 300 - 60
  // = 240, round 11 gives 300 - 180 = 120, and round 40 is held at 60.
  const std::pair<int32_t, int32_t> peeks[] = {{1, 300}, {2, 300}, {3, 240},  {5, 240}, {6, 180},
                                               {8, 180}, {9, 120}, {11, 120}, {12, 60}, {40, 60}};
  for (const auto& [round, ticks] : peeks) EXPECT_EQ(MemoryPeekTicks(round), ticks) << round;
  // Each step of speed adds 10 ticks to a base of 30.
  EXPECT_EQ(MemoryFlipTicks(0), 30);
  EXPECT_EQ(MemoryFlipTicks(5), 80);
  EXPECT_EQ(MemoryFlipTicks(10), 130);
}

TEST_F(MemoryStateTest, APerfectMemoryTakesAboutThreeMinusTwoLnTwoTurnsAPair) {
  host.SetGrid(MJM_GRID_6X6);
  constexpr int32_t kGames = 2000;
  constexpr double kPairs = 18;
  double turns = 0;
  for (int32_t game = 0; game < kGames; ++game) {
    // A seed of its own gives each game a different deal while the average stays the same from run
    // to run.
    host.random.seed(uint32_t(game + 1));
    // Counts must start from zero here, because the turns of each game are added to the sum below.
    state.NewGame();
    state.NewRound();
    PerfectPlayer player(state);
    while (!state.IsGameOver()) player.Turn();
    ASSERT_EQ(state.GetMatches(0), 18);
    turns += state.GetTurns(0);
  }
  // The known expectation for n pairs, (3 - 2 ln 2) n + 7/8 - 2 ln 2, within a fraction of a
  // turn: a shuffle that favoured some places, or turns counted wrong, would move it further.
  const double expected = (3 - 2 * std::log(2.0)) * kPairs + 7.0 / 8 - 2 * std::log(2.0);
  // For 18 pairs the formula gives about 28.54 turns.
  EXPECT_NEAR(turns / kGames, expected, 0.3) << "turns a game";
  // The constant part of the formula is left out here: 28.54 / 18 is about 1.585 against 1.614, a
  // gap of 0.028 that the wider tolerance has to cover.
  EXPECT_NEAR(turns / kGames / kPairs, 3 - 2 * std::log(2.0), 0.05) << "turns a pair";
}

TEST_F(MemoryStateTest, ASnapshotRestoresByteForByte) {
  host.SetGrid(MJM_GRID_6X4);
  state.NewRound();
  PerfectPlayer player(state);
  for (int32_t i = 0; i < 5; ++i) player.Turn();
  // Turns the corner tile up only if it is still on the grid, since a removed tile cannot also be
  // face up.
  state.SetTileSelected({0, 0}, !state.IsTileRemoved({0, 0}));
  state.SetUntouched(false);
  // Snapshot returns the bytes last written by TakeSnapshot, so the state must be taken again
  // after every change.
  state.TakeSnapshot();
  const auto saved = state.Snapshot();

  FakeHost otherHost;
  otherHost.SetGrid(MJM_GRID_6X4);
  MJMemoryState restored(otherHost);
  restored.InitState();
  // Starts at a value that is no grid, so the check below proves that Restore filled it in.
  int32_t grid = -1;
  ASSERT_TRUE(restored.Restore(saved.data(), &grid));
  EXPECT_EQ(grid, MJM_GRID_6X4);
  // Writes the block afresh from the restored fields, so comparing the bytes covers the whole
  // state and not just the values read below.
  restored.TakeSnapshot();
  EXPECT_EQ(restored.Snapshot(), saved);
  EXPECT_EQ(restored.GetMatches(0), state.GetMatches(0));
  EXPECT_EQ(restored.GetTurns(0), state.GetTurns(0));
}

TEST_F(MemoryStateTest, ARestoredGameKeepsTheGridItWasDealtOn) {
  host.SetGrid(MJM_GRID_6X6);
  state.NewRound();
  state.TakeSnapshot();
  FakeHost otherHost;  // 4 x 4 in its options
  MJMemoryState restored(otherHost);
  int32_t grid = -1;
  ASSERT_TRUE(restored.Restore(state.Snapshot().data(), &grid));
  EXPECT_EQ(grid, MJM_GRID_6X6);
}

TEST_F(MemoryStateTest, AHostileSavedBlockIsRefusedAndChangesNothing) {
  host.SetGrid(MJM_GRID_4X4);
  state.NewRound();
  PerfectPlayer player(state);
  player.Turn();
  state.TakeSnapshot();
  const auto good = state.Snapshot();
  // Offsets: 12 untouched, 13 player on turn, 14 round starter, 16 run, 20 step, 24 cells (value,
  // removed, selected), 168 player 0's matches, turns, triplets.
  struct Case {
    const char* what;
    std::size_t offset;
    std::vector<uint8_t> bytes;
  };
  // A cell takes 4 bytes and a row 6 cells, so 24 + 4 * 4 is cell (4, 0), just outside the 4 x 4
  // grid. Three triplets would need 9 matches, and the grid has 8 pairs.
  const Case cases[] = {
      {"untouched flag 2", 12, {2}},
      {"player on turn who is not seated", 13, {1}},
      {"no player on turn after the deal", 13, {255}},
      {"round starter not seated", 14, {1}},
      {"negative run", 16, {0xFF, 0xFF}},
      {"step past the last", 20, {9, 0, 0, 0}},
      {"negative step", 20, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"negative round", 4, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"a face no set has", 24, {43, 0}},
      {"a face the deal does not hold", 24, {5, 0}},
      {"removed flag 7", 26, {7}},
      {"a tile outside the grid", 24 + 4 * 4, {1, 0}},
      {"an empty cell removed", 24 + 4 * 4 + 2, {1}},
      {"negative matches", 168, {0xFF, 0xFF}},
      {"more matches than turns", 168, {50, 0}},
      {"more triplets than runs allow", 172, {3, 0}},
  };
  for (const Case& c : cases) {
    // Every case starts from the good block and damages one field, so a refusal can only come from
    // that field.
    auto bad = good;
    std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + std::ptrdiff_t(c.offset));
    FakeHost otherHost;
    MJMemoryState target(otherHost);
    target.InitState();
    target.TakeSnapshot();
    // Taken before the attempt, so that a Restore which failed after changing some fields would
    // show up in the comparison.
    const auto before = target.Snapshot();
    EXPECT_FALSE(target.Restore(bad.data(), nullptr)) << c.what;
    target.TakeSnapshot();
    EXPECT_EQ(target.Snapshot(), before) << c.what;
  }
  // Three tiles face up, or one both up and removed.
  auto three = good;
  // Byte 3 of a cell is its selected flag; a turn never has more than two tiles up.
  for (int32_t cell : {0, 1, 2}) three[24 + 4 * size_t(cell) + 3] = 1;
  FakeHost otherHost;
  MJMemoryState target(otherHost);
  EXPECT_FALSE(target.Restore(three.data(), nullptr));
  // The same state accepts the good block after a refusal, so a failed Restore does not spoil it.
  EXPECT_TRUE(target.Restore(good.data(), nullptr));
  EXPECT_FALSE(target.Restore(nullptr, nullptr));
}

TEST(MemorySettingsTest, TheBlockReadsBackAndOutOfRangeOptionsReadAsDefaults) {
  std::array<uint8_t, MJ_MEMORY_SETTINGS_BYTES> block{};
  WriteDefaultMemorySettings(block.data());
  MJMemorySettings value = ReadMemorySettings(block.data());
  EXPECT_EQ(value.options.columns, 4);
  EXPECT_EQ(value.options.rows, 4);
  EXPECT_EQ(value.options.pairsToWin, 20);
  EXPECT_EQ(block[0], 4) << "the memory game's type";
  value.options = {1, true, 60, 6, 4};
  // The average comes from 40 points over 3 games, 13.33, cut to 13.
  value.statistics = {3, -12, 9, 40, 5, 2};
  WriteMemorySettings(value, block.data());
  const MJMemorySettings back = ReadMemorySettings(block.data());
  EXPECT_EQ(back.options.tileSet, 1);
  EXPECT_TRUE(back.options.peek);
  EXPECT_EQ(back.options.pairsToWin, 60);
  EXPECT_EQ(back.options.columns, 6);
  EXPECT_EQ(back.options.rows, 4);
  EXPECT_EQ(back.statistics.soloBestScore, -12);
  EXPECT_EQ(MemoryAverageScore(back.statistics), 13);

  struct Case {
    std::size_t offset;
    std::vector<uint8_t> bytes;
  };
  // Offset 4 is the tile set, 10 the pairs to win, 12 the columns and 14 the rows. In the third
  // case 4 and 6 are each a known size, but 4 columns by 6 rows is no grid.
  const Case hostile[] = {{10, {21, 0}}, {12, {5, 0}}, {12, {4, 0, 6, 0}}, {4, {7, 0, 0, 0}}};
  for (const Case& c : hostile) {
    auto bad = block;
    std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + std::ptrdiff_t(c.offset));
    const MJMemoryOptions options = ReadMemorySettings(bad.data()).options;
    EXPECT_TRUE(MemoryGridKind(options.columns, options.rows) >= 0);
    // Accepts the default 20 or the 60 stored above, but never the damaged 21.
    EXPECT_TRUE(options.pairsToWin == 20 || options.pairsToWin == 60) << c.offset;
    EXPECT_TRUE(options.tileSet == 0 || options.tileSet == 1);
    EXPECT_TRUE((options.columns == 4 && options.rows == 4) ||
                (options.columns == 6 && (options.rows == 4 || options.rows == 6)))
        << c.offset;
  }
  // The cases above damaged copies, so this block still holds the options written earlier.
  ClearMemoryStatistics(block.data());
  EXPECT_EQ(ReadMemorySettings(block.data()).statistics.soloGames, 0);
  EXPECT_EQ(ReadMemorySettings(block.data()).options.pairsToWin, 60) << "options stay";
}

}  // namespace
