#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "games/rays/model/raysrecord.h"
#include "games/rays/model/raysstate.h"
#include "tests/games/rays/rays_test_host.h"

namespace {

using raystest::TestHost;

// Nodes that stand clear of the spots the tests shoot from.
const std::initializer_list<RaysPoint> kNodes = {{2, 2}, {7, 3}, {4, 6}, {8, 8}};

int32_t Square(RaysPoint p) {
  return p.x + RAYS_GRID_X * p.y;
}

class RaysRulesTest : public ::testing::Test {
 protected:
  RaysRulesTest() : state(host) {}

  // Starts a game on kNodes for each board in play.
  void Start() {
    state.InitState();
    state.NewBoard();
    RaysStateRecord record = state.GetRecord();
    for (int32_t p = 0; p < host.players; ++p) record.boards[p] = raystest::BoardWithNodes(kNodes);
    record.stage = RAYS_GS_SHOOT;
    if (host.players == 2) {
      record.currentPlayer = 0;
      record.turn = 1;
    }
    state.SetRecord(record);
  }
  // The next spot nobody has used on the board of the player on turn.
  RaysSpot FreeSpot() {
    const int32_t p = state.GetCurrentPlayer();
    for (int32_t edge = 0; edge < RAYS_NUMEDGES; ++edge)
      for (int32_t index = 0; index < RAYS_GRID_X; ++index)
        if (!state.GetHasRayBeenFiredFromSpot(p, edge, index)) return {edge, index};
    return {-1, -1};
  }
  // A shot as the player makes it: checked, fired, its animation over.
  RaysShot Fire() {
    const RaysSpot spot = FreeSpot();
    const RaysShot shot = state.CheckShot(state.GetCurrentPlayer(), spot.edge, spot.index);
    if (shot != RaysShot::kAllowed) return shot;
    state.Shoot(state.GetCurrentPlayer(), spot.edge, spot.index);
    EXPECT_EQ(state.GetGameStage(), RAYS_GS_RAYFIRED);
    state.SetGameStage(RAYS_GS_GUESS);
    return shot;
  }
  // The Guess button and the check of the guess, up to the end of the turn and what follows it.
  RaysTurnEnd Guess() {
    EXPECT_EQ(state.GetGameStage(), RAYS_GS_GUESS);
    state.SetGameStage(RAYS_GS_CHECKGUESS);
    if (state.IsReadyToGuess() && state.CheckGuess()) {
      const int32_t p = state.GetCurrentPlayer();
      if (state.GetNumCorrectGuesses(p) == state.GetNumNodes()) state.SetSolved(p, true);
    }
    state.SetGameStage(RAYS_GS_ENDTURN);
    RaysTurnEnd end = state.EndTurn();
    // A turn that cannot go on ends at once, as the room's next step does.
    if (!end.decided && state.GetGameStage() == RAYS_GS_ENDTURN) end = state.EndTurn();
    return end;
  }
  void Mark(RaysPoint p) {
    const RaysClick click = state.LeftClickSquare(state.GetCurrentPlayer(), Square(p));
    EXPECT_EQ(click.message, nullptr);
  }
  // One at a time: each node of kNodes marked and guessed.
  void FindEveryNode() {
    for (const RaysPoint& node : kNodes) {
      Mark(node);
      Guess();
    }
  }

  TestHost host;
  RaysState state;
};

TEST_F(RaysRulesTest, TurnsGoRoundTheSeats) {
  state.InitState();
  state.NewBoard();
  EXPECT_EQ(state.GetGameStage(), RAYS_GS_SHOOT);
  EXPECT_EQ(state.GetTurn(), 1);
  EXPECT_EQ(state.GetCurrentPlayer(), 0);
  EXPECT_FALSE(state.PreGame());
  EXPECT_EQ(state.GetNumGamesStarted(), 1);

  host.players = 2;
  state.NewBoard();
  // Player 0 hides the nodes of board 1, then player 1 those of board 0, then turn 1 begins.
  EXPECT_EQ(state.GetGameStage(), RAYS_GS_SETUP);
  EXPECT_EQ(state.GetCurrentPlayer(), 0);
  EXPECT_EQ(state.GetBoardBeingSetUp(), 1);
  state.NextTurn();
  EXPECT_EQ(state.GetCurrentPlayer(), 1);
  EXPECT_EQ(state.GetTurn(), 0);
  state.NextTurn();
  EXPECT_EQ(state.GetCurrentPlayer(), 0);
  EXPECT_EQ(state.GetTurn(), 1);
  EXPECT_EQ(state.GetGameStage(), RAYS_GS_SHOOT);
  state.NextTurn();
  EXPECT_EQ(state.GetCurrentPlayer(), 1);
  EXPECT_EQ(state.GetTurn(), 1);
  state.NextTurn();
  EXPECT_EQ(state.GetCurrentPlayer(), 0);
  EXPECT_EQ(state.GetTurn(), 2);
}

// With the limit, four nodes allow eight rays: the eighth may come from the guessing stage, the
// ninth is refused, and a wrong guess after it loses the game.
TEST_F(RaysRulesTest, TheRayLimitEndsAOnePlayerGame) {
  host.options.guessType = RAYS_GT_ALLATONCE;
  Start();
  for (int32_t ray = 1; ray <= 8; ++ray) {
    ASSERT_EQ(Fire(), RaysShot::kAllowed) << ray;
    EXPECT_EQ(state.GetTurn(), ray);
  }
  EXPECT_EQ(Fire(), RaysShot::kOutOfRays);
  EXPECT_EQ(state.GetLastRayTurn(0), 8);
  for (const RaysPoint& node : {RaysPoint{0, 0}, RaysPoint{7, 3}, RaysPoint{4, 6}, RaysPoint{8, 8}})
    Mark(node);
  const RaysTurnEnd end = Guess();
  EXPECT_TRUE(end.decided);
  EXPECT_EQ(end.sound, RAYS_SOUND_LOSE);
  EXPECT_EQ(end.waitTicks, 120);
  EXPECT_EQ(state.GetGameStage(), RAYS_GS_GAMEOVER);
  EXPECT_EQ(state.GetTurn(), 9);
  EXPECT_EQ(state.GetWinner(), -1);
  // The final markers show as hits and misses.
  EXPECT_TRUE(state.IsGuessed(0, Square({7, 3})));
  EXPECT_TRUE(state.IsGuessed(0, Square({0, 0})));
  EXPECT_EQ(state.GetNumMarkers(0), 0);
  EXPECT_EQ(Fire(), RaysShot::kGameOver);
}

TEST_F(RaysRulesTest, WithoutTheLimitOnlyTheSpotsLimitTheRays) {
  host.options.rayLimit = 0;
  Start();
  for (int32_t ray = 1; ray <= 12; ++ray) ASSERT_EQ(Fire(), RaysShot::kAllowed) << ray;
  EXPECT_FALSE(state.IsRayLimitOn());
}

// One at a time: a hit keeps the player guessing in the same turn, the guessed square is refused
// afterwards, and the last hit solves the board and wins.
TEST_F(RaysRulesTest, OneAtATimeAHitGuessesAgain) {
  Start();
  Fire();
  Mark({2, 2});
  EXPECT_TRUE(state.IsReadyToGuess());
  Guess();
  EXPECT_EQ(state.GetGameStage(), RAYS_GS_GUESS);
  EXPECT_EQ(state.GetTurn(), 1);
  EXPECT_TRUE(state.IsGuessed(0, Square({2, 2})));
  EXPECT_EQ(state.GetNumMarkers(0), 0);
  const RaysClick again = state.LeftClickSquare(0, Square({2, 2}));
  EXPECT_STREQ(again.message, "SID_RAYS_ALREADYGUESSED");
  EXPECT_EQ(again.sound, RAYS_SOUND_REFUSED);
  // The marker moves rather than doubles.
  Mark({1, 1});
  Mark({5, 5});
  EXPECT_EQ(state.GetNumMarkers(0), 1);
  EXPECT_TRUE(state.IsMarkerAt(0, Square({5, 5})));
  // A miss passes the turn.
  Guess();
  EXPECT_EQ(state.GetGameStage(), RAYS_GS_SHOOT);
  EXPECT_EQ(state.GetTurn(), 2);
  Fire();
  for (const RaysPoint& node : {RaysPoint{7, 3}, RaysPoint{4, 6}}) {
    Mark(node);
    Guess();
    EXPECT_EQ(state.GetGameStage(), RAYS_GS_GUESS);
  }
  Mark({8, 8});
  const RaysTurnEnd end = Guess();
  EXPECT_TRUE(end.decided);
  EXPECT_EQ(end.sound, 0);
  EXPECT_EQ(state.GetGameStage(), RAYS_GS_CELEBRATE);
  EXPECT_EQ(state.GetWinner(), 0);
  EXPECT_EQ(state.GetNumCorrectGuesses(0), 4);
}

// All at once: a marker for each node and no more; fewer markers make a skip; a right guess wins.
TEST_F(RaysRulesTest, AllAtOnceTheMarkersAreGuessedTogether) {
  host.options.guessType = RAYS_GT_ALLATONCE;
  host.options.numNodes = RAYS_MAXNODES;
  Start();
  RaysStateRecord record = state.GetRecord();
  record.boards[0].squares[Square({5, 0})] = RAYS_SQ_NODE;
  state.SetRecord(record);
  Fire();
  for (const RaysPoint& node : kNodes) Mark(node);
  EXPECT_FALSE(state.IsReadyToGuess());
  EXPECT_EQ(state.LeftClickSquare(0, Square({5, 0})).sound, RAYS_SOUND_COMPLETE);
  const RaysClick sixth = state.LeftClickSquare(0, Square({9, 9}));
  EXPECT_STREQ(sixth.message, "SID_RAYS_TOOMANYMARKERS");
  EXPECT_EQ(state.GetNumMarkers(0), 5);
  // Bit 2 means nothing before the game is decided.
  record = state.GetRecord();
  record.boards[0].squares[Square({9, 9})] |= RAYS_SQ_GUESSED;
  state.SetRecord(record);
  EXPECT_FALSE(state.IsGuessed(0, Square({9, 9})));
  EXPECT_TRUE(state.IsReadyToGuess());
  const RaysTurnEnd end = Guess();
  EXPECT_TRUE(end.decided);
  EXPECT_EQ(state.GetGameStage(), RAYS_GS_CELEBRATE);
  EXPECT_TRUE(state.IsSolved(0));
}

TEST_F(RaysRulesTest, AGuessWithTooFewMarkersIsASkip) {
  host.options.guessType = RAYS_GT_ALLATONCE;
  Start();
  Fire();
  Mark({2, 2});
  EXPECT_FALSE(state.IsReadyToGuess());
  const RaysTurnEnd end = Guess();
  EXPECT_FALSE(end.decided);
  EXPECT_EQ(state.GetTurn(), 2);
  EXPECT_TRUE(state.IsMarkerAt(0, Square({2, 2})));
}

// Two players: when player 0 solves first player 1 has the rest of the round; a miss then loses,
// a solve of his own ties.
TEST_F(RaysRulesTest, TwoPlayersFinishTheRound) {
  host.players = 2;
  for (bool secondSolves : {false, true}) {
    SCOPED_TRACE(secondSolves);
    Start();
    Fire();
    FindEveryNode();
    EXPECT_TRUE(state.IsSolved(0));
    EXPECT_EQ(state.GetCurrentPlayer(), 1);
    EXPECT_EQ(state.GetGameStage(), RAYS_GS_SHOOT);
    EXPECT_FALSE(state.IsGameDecided());
    ASSERT_EQ(Fire(), RaysShot::kAllowed);
    if (secondSolves) {
      FindEveryNode();
      EXPECT_EQ(state.GetGameStage(), RAYS_GS_GAMEOVER);
      EXPECT_EQ(state.GetWinner(), -1);
    } else {
      Mark({0, 0});
      const RaysTurnEnd end = Guess();
      EXPECT_TRUE(end.decided);
      EXPECT_EQ(end.sound, 0);
      EXPECT_EQ(state.GetGameStage(), RAYS_GS_GAMEOVER);
      EXPECT_EQ(state.GetWinner(), 0);
    }
  }
}

// Only the player on turn shoots, and only in his own board's stages.
TEST_F(RaysRulesTest, ShotsAndClicksOutOfTurnAreRefused) {
  host.players = 2;
  Start();
  EXPECT_EQ(state.CheckShot(1, 0, 0), RaysShot::kCannotShootNow);
  Fire();
  // A second ray in the guessing stage is only for a game alone.
  EXPECT_EQ(state.CheckShot(0, 3, 3), RaysShot::kCannotShootNow);
  EXPECT_EQ(state.CheckShot(0, 0, 0), RaysShot::kCannotShootNow);
  EXPECT_STREQ(state.LeftClickSquare(1, 0).message, "SID_RAYS_WRONGBOARDGUESS");
  EXPECT_STREQ(state.RightClickSquare(1, 0).message, "SID_RAYS_WRONGBOARDMARK");

  host.players = 1;
  Start();
  Fire();
  const RaysSpot used = {0, 0};
  EXPECT_EQ(state.CheckShot(0, used.edge, used.index), RaysShot::kAlreadyShot);
}

TEST_F(RaysRulesTest, TheSetUpHidesTheNodesOnTheOtherBoard) {
  host.players = 2;
  state.InitState();
  state.NewBoard();
  EXPECT_STREQ(state.LeftClickSquare(0, 5).message, "SID_RAYS_WRONGBOARDNODES");
  for (int32_t sq = 0; sq < 3; ++sq)
    EXPECT_EQ(state.LeftClickSquare(1, sq).sound, RAYS_SOUND_NODEPLACED);
  EXPECT_EQ(state.LeftClickSquare(1, 50).sound, RAYS_SOUND_COMPLETE);
  EXPECT_TRUE(state.IsSetUpComplete());
  EXPECT_STREQ(state.LeftClickSquare(1, 60).message, "SID_RAYS_TOOMANYNODES");
  // A node taken back, and a right click, which means nothing in the set-up.
  EXPECT_EQ(state.LeftClickSquare(1, 50).sound, RAYS_SOUND_NODEPLACED);
  EXPECT_FALSE(state.IsSetUpComplete());
  EXPECT_EQ(state.RightClickSquare(1, 7).message, nullptr);
  EXPECT_EQ(state.GetSquareFlags(1, 7), 0);
  EXPECT_TRUE(host.assertions.empty());
}

// Notes: a right click steps none, first, second, none; a right click on a spot notes its line.
TEST_F(RaysRulesTest, NotesAndLineMarks) {
  Start();
  const int32_t sq = Square({3, 5});
  state.RightClickSquare(0, sq);
  EXPECT_TRUE(state.HasFirstNote(0, sq));
  state.RightClickSquare(0, sq);
  EXPECT_TRUE(state.HasSecondNote(0, sq));
  EXPECT_FALSE(state.HasFirstNote(0, sq));
  state.RightClickSquare(0, sq);
  EXPECT_EQ(state.GetSquareFlags(0, sq) & ~RAYS_SQ_NODE, 0);

  // Row 5 from the left spot 5: every square without the second note gets the first; again, and
  // the first notes go.
  state.SetSecondNote(0, Square({6, 5}), true);
  state.MarkLine(0, 1, 5);
  for (int32_t x = 0; x < RAYS_GRID_X; ++x)
    EXPECT_EQ(state.HasFirstNote(0, Square({x, 5})), x != 6) << x;
  state.MarkLine(0, 3, 5);
  for (int32_t x = 0; x < RAYS_GRID_X; ++x) EXPECT_FALSE(state.HasFirstNote(0, Square({x, 5})));
  EXPECT_TRUE(state.HasSecondNote(0, Square({6, 5})));
  // A column from the top.
  state.MarkLine(0, 0, 2);
  for (int32_t y = 0; y < RAYS_GRID_Y; ++y) EXPECT_TRUE(state.HasFirstNote(0, Square({2, y})));
}

// With every spot used and nobody winning, a game alone is lost and a game of two is tied.
TEST_F(RaysRulesTest, EverySpotUsedEndsTheGame) {
  for (int32_t players = 1; players <= 2; ++players) {
    SCOPED_TRACE(players);
    host.players = players;
    host.options.rayLimit = 0;
    Start();
    int32_t rays = 0;
    while (state.GetGameStage() == RAYS_GS_SHOOT && rays < 2 * RAYS_NUMSPOTS + 4) {
      ASSERT_EQ(Fire(), RaysShot::kAllowed);
      ++rays;
      Guess();
    }
    EXPECT_TRUE(state.AreAllSpotsUsed(-1));
    EXPECT_EQ(state.GetGameStage(), RAYS_GS_GAMEOVER);
    EXPECT_EQ(state.GetWinner(), -1);
  }
}

// A finished game counts for every seat; the counters stop at their largest value.
TEST(RaysStatisticsTest, GamesAreCountedPerKind) {
  RaysPlayerData data;
  CountRaysGame(data, false, true, 9);
  CountRaysGame(data, false, false, 5);
  CountRaysGame(data, false, true, 7);
  CountRaysGame(data, true, true, 12);
  CountRaysGame(data, true, false, 3);
  EXPECT_EQ(data.soloPlayed, 3);
  EXPECT_EQ(data.soloWon, 2);
  EXPECT_EQ(data.duoPlayed, 2);
  EXPECT_EQ(data.duoWon, 1);
  EXPECT_EQ(data.quickest, 7);
  data.soloPlayed = INT_MAX;
  data.soloWon = INT_MAX;
  CountRaysGame(data, false, true, 1);
  EXPECT_EQ(data.soloPlayed, INT_MAX);
  EXPECT_EQ(data.soloWon, INT_MAX);
  EXPECT_EQ(data.quickest, 1);
}

}  // namespace
