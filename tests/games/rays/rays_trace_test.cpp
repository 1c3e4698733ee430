#include <gtest/gtest.h>

#include <vector>

#include "games/rays/model/raysstate.h"
#include "games/rays/model/raystrace.h"
#include "tests/games/rays/rays_test_host.h"

namespace {

using raystest::BoardWithNodes;

struct TraceCase {
  const char* what;
  std::vector<RaysPoint> nodes;
  RaysSpot from;
  int32_t result;
  int32_t events;
  int32_t steps;
  RaysSpot exit;  // for a ray that leaves
  std::vector<RaysRayNode> acting;
};

RaysBoard Board(const std::vector<RaysPoint>& nodes) {
  RaysBoard board;
  for (const RaysPoint& node : nodes) board.squares[node.x + RAYS_GRID_X * node.y] = RAYS_SQ_NODE;
  return board;
}

// The rules' own examples: turning away from a node diagonally ahead, stopping at one ahead or
// between two, stopping before the entry, and two turns.
TEST(RaysTraceTest, RaysFollowTheDeflectionRules) {
  const std::vector<RaysPoint> two = {{6, 2}, {3, 4}};
  const TraceCase cases[] = {
      {"turns left at (5, 1)", two, {0, 5}, 1, 1, 7, {1, 1}, {{1, 26}}},
      {"the same ray backwards", two, {1, 1}, 1, 1, 7, {0, 5}, {{5, 26}}},
      {"stopped by the node ahead", two, {0, 3}, -1, 1, 4, {}, {{3, 43}}},
      {"turns right at (7, 1)", two, {0, 7}, 1, 1, 4, {3, 1}, {{1, 26}}},
      {"stopped between two nodes", {{3, 4}, {5, 4}}, {0, 4}, -1, 1, 4, {}, {{3, 43}, {3, 45}}},
      {"stopped before entering: beside it", {{1, 0}}, {0, 0}, -1, 1, 0, {}, {{-1, 1}}},
      {"stopped before entering: on it", {{1, 0}}, {0, 1}, -1, 1, 0, {}, {{-1, 1}}},
      {"stopped before entering: other side", {{1, 0}}, {0, 2}, -1, 1, 0, {}, {{-1, 1}}},
      {"enters and is stopped at once", {{1, 0}}, {1, 0}, -1, 1, 1, {}, {{0, 1}}},
      {"turns on its entry square", {{4, 1}}, {0, 5}, 1, 1, 5, {3, 0}, {{0, 14}}},
      {"turns twice", {{4, 1}, {8, 1}}, {0, 5}, 1, 2, 3, {0, 7}, {{0, 14}, {2, 18}}},
      {"crosses an empty grid", {}, {2, 6}, 1, 0, 10, {0, 6}, {}},
  };
  for (const TraceCase& c : cases) {
    SCOPED_TRACE(c.what);
    RaysPoint path[RAYS_MAX_PATH];
    RaysRayNode acting[RAYS_MAX_RAY_NODES];
    int32_t count = 0;
    const RaysTrace trace = TraceRay(Board(c.nodes), c.from.edge, c.from.index, path, RAYS_MAX_PATH,
                                     acting, RAYS_MAX_RAY_NODES, &count);
    EXPECT_EQ(trace.result, c.result);
    EXPECT_EQ(trace.events, c.events);
    EXPECT_EQ(trace.steps, c.steps);
    if (c.result == 1) {
      EXPECT_EQ(trace.exit.edge, c.exit.edge);
      EXPECT_EQ(trace.exit.index, c.exit.index);
    }
    ASSERT_EQ(count, int32_t(c.acting.size()));
    for (int32_t i = 0; i < count; ++i) {
      EXPECT_EQ(acting[i].step, c.acting[size_t(i)].step) << i;
      EXPECT_EQ(acting[i].square, c.acting[size_t(i)].square) << i;
    }
  }
  // The first example's path square by square.
  RaysPoint path[RAYS_MAX_PATH];
  TraceRay(Board(two), 0, 5, path, RAYS_MAX_PATH, nullptr, 0, nullptr);
  const RaysPoint expected[7] = {{5, 0}, {5, 1}, {4, 1}, {3, 1}, {2, 1}, {1, 1}, {0, 1}};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(path[i].x, expected[i].x) << i;
    EXPECT_EQ(path[i].y, expected[i].y) << i;
  }
}

// Read backwards, a ray is the ray from its exit; so no ray ever leaves by its own spot.
TEST(RaysTraceTest, EveryRayReadBackwardsIsTheRayFromItsExit) {
  raystest::TestHost host(20250);
  for (int board = 0; board < 20000; ++board) {
    RaysBoard nodes;
    const int32_t count = RAYS_MINNODES + host.RandomInt(2);
    for (int32_t placed = 0; placed < count;) {
      const int32_t sq = host.RandomInt(RAYS_GRIDSIZE);
      if (nodes.squares[sq]) continue;
      nodes.squares[sq] = RAYS_SQ_NODE;
      ++placed;
    }
    for (int32_t spot = 0; spot < RAYS_NUMSPOTS; ++spot) {
      RaysPoint path[RAYS_MAX_PATH];
      const int32_t edge = spot / RAYS_GRID_X, index = spot % RAYS_GRID_X;
      const RaysTrace ray = TraceRay(nodes, edge, index, path, RAYS_MAX_PATH, nullptr, 0, nullptr);
      if (ray.result != 1) continue;
      ASSERT_FALSE(ray.exit.edge == edge && ray.exit.index == index) << board << " " << spot;
      RaysPoint back[RAYS_MAX_PATH];
      const RaysTrace reverse =
          TraceRay(nodes, ray.exit.edge, ray.exit.index, back, RAYS_MAX_PATH, nullptr, 0, nullptr);
      ASSERT_EQ(reverse.result, 1) << board << " " << spot;
      ASSERT_EQ(reverse.exit.edge, edge) << board << " " << spot;
      ASSERT_EQ(reverse.exit.index, index) << board << " " << spot;
      ASSERT_EQ(reverse.events, ray.events) << board << " " << spot;
      ASSERT_EQ(reverse.steps, ray.steps) << board << " " << spot;
      for (int32_t i = 0; i < ray.steps; ++i) {
        ASSERT_EQ(back[i].x, path[ray.steps - 1 - i].x) << board << " " << spot;
        ASSERT_EQ(back[i].y, path[ray.steps - 1 - i].y) << board << " " << spot;
      }
    }
  }
}

// Shooting records the entry and the exit with the turn; a used spot is refused and a trial run
// records nothing, whatever the spot.
TEST(RaysTraceTest, ShootingRecordsBothSpotsOnce) {
  raystest::TestHost host;
  RaysState state(host);
  raystest::StartOnBoard(state, {{6, 2}, {3, 4}});
  state.ShootRay(0, 0, 5);
  EXPECT_EQ(state.GetGameStage(), RAYS_GS_RAYFIRED);
  const RaysSpotRecord entry = state.GetSpotRecord(0, 0, 5);
  const RaysSpotRecord exit = state.GetSpotRecord(0, 1, 1);
  EXPECT_EQ(entry.kind, 1);
  EXPECT_EQ(exit.kind, 0);
  for (const RaysSpotRecord& spot : {entry, exit}) {
    EXPECT_EQ(spot.events, 1);
    EXPECT_EQ(spot.result, 1);
    EXPECT_EQ(spot.turn, 1);
  }
  RaysSpot fired, out;
  EXPECT_TRUE(state.FindSpotByTurn(0, 1, &fired, &out, false));
  EXPECT_EQ(fired.edge, 0);
  EXPECT_EQ(fired.index, 5);
  EXPECT_EQ(out.edge, 1);
  EXPECT_EQ(out.index, 1);
  EXPECT_EQ(state.GetLastRayTurn(0), 1);

  const RaysStateRecord before = state.GetRecord();
  EXPECT_TRUE(host.assertions.empty());
  state.ShootRay(0, 1, 1);
  EXPECT_EQ(host.assertions, std::vector<std::string>{"false"});
  EXPECT_EQ(state.GetSpotRecord(0, 1, 1).kind, 0);

  // A trial run from a used spot gives the path again and records nothing.
  RaysPoint path[RAYS_MAX_PATH];
  const RaysTrace trial = state.ShootRay(0, 1, 1, path, RAYS_MAX_PATH);
  EXPECT_EQ(trial.steps, 7);
  EXPECT_EQ(path[0].x, 0);
  EXPECT_EQ(path[0].y, 1);
  state.ShootRay(0, 0, 3, path, RAYS_MAX_PATH);
  EXPECT_EQ(state.GetSpotTurn(0, 0, 3), 0);
  EXPECT_EQ(before.boards[0].spots[0][3].turn, 0);

  // A stopped ray has no exit: its turn names its entry twice.
  state.SetTurn(2);
  state.ShootRay(0, 0, 3);
  EXPECT_TRUE(state.FindSpotByTurn(0, 2, &fired, &out, false));
  EXPECT_EQ(out.edge, 0);
  EXPECT_EQ(out.index, 3);
  EXPECT_FALSE(state.FindSpotByTurn(0, 2, nullptr, nullptr, true));
  EXPECT_FALSE(state.FindSpotByTurn(0, 3, nullptr, nullptr, false));
}

// The caller's buffers get no more than their room; the counts stay the ray's own.
TEST(RaysTraceTest, PathAndNodeListWritesStayWithinTheirRoom) {
  const RaysBoard board = BoardWithNodes({{4, 1}, {8, 1}});
  struct Guarded {
    RaysPoint path[2];
    RaysPoint fence{-9, -9};
    RaysRayNode nodes[1];
    RaysRayNode nodeFence{-9, -9};
  } guarded;
  int32_t count = 0;
  const RaysTrace trace = TraceRay(board, 0, 5, guarded.path, 2, guarded.nodes, 1, &count);
  EXPECT_EQ(trace.steps, 3);
  EXPECT_EQ(count, 2);
  EXPECT_EQ(guarded.fence.x, -9);
  EXPECT_EQ(guarded.nodeFence.step, -9);
  EXPECT_EQ(guarded.path[1].x, 6);
  EXPECT_EQ(guarded.nodes[0].square, 14);
}

// What a player sees of each spot: the exits, straight or bent, and the stops; a board with a
// look-alike one node's move away is found.
TEST(RaysTraceTest, SignaturesAndLookAlikes) {
  const RaysSignature empty = ComputeRaysSignature(RaysBoard());
  for (int32_t spot = 0; spot < RAYS_NUMSPOTS; ++spot) {
    const int32_t opposite = RAYS_GRID_X * ((spot / RAYS_GRID_X + 2) % 4) + spot % RAYS_GRID_X;
    EXPECT_EQ(empty[size_t(spot)], opposite) << spot;
  }
  const RaysSignature twoTurns = ComputeRaysSignature(BoardWithNodes({{4, 1}, {8, 1}}));
  EXPECT_EQ(twoTurns[5], 7 + RAYS_NUMSPOTS);
  EXPECT_EQ(twoTurns[7], 5 + RAYS_NUMSPOTS);
  EXPECT_EQ(ComputeRaysSignature(BoardWithNodes({{1, 0}}))[1], RAYS_OUTCOME_STOPPED);
  // Two nodes beside a corner hide it from every ray: a node there may as well be in another such
  // corner.
  EXPECT_TRUE(HasRaysLookAlike(BoardWithNodes({{0, 1}, {1, 0}, {9, 8}, {8, 9}, {0, 0}})));
  EXPECT_FALSE(HasRaysLookAlike(BoardWithNodes({{2, 2}, {7, 3}, {4, 6}, {8, 8}})));
}

}  // namespace
