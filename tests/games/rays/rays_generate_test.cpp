#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "games/rays/model/raysstate.h"
#include "games/rays/model/raystrace.h"
#include "tests/games/rays/rays_test_host.h"

namespace {

using raystest::TestHost;

std::vector<int32_t> NodesOf(RaysState& state, int32_t p) {
  std::vector<int32_t> squares;
  for (int32_t sq = 0; sq < RAYS_GRIDSIZE; ++sq)
    if (state.IsNodeAt(p, sq)) squares.push_back(sq);
  return squares;
}

// The squares the generator's traces name, in the order it placed them.
std::vector<RaysPoint> PlacedNodes(const std::vector<std::string>& traces) {
  std::vector<RaysPoint> placed;
  for (const std::string& line : traces) {
    RaysPoint at;
    if (std::sscanf(line.c_str(), "Generate Board: Added Node at %d, %d", &at.x, &at.y) == 2)
      placed.push_back(at);
  }
  return placed;
}

// The easy boards spread their nodes: none touches another, at most one lies on the outer ring,
// and the rays tell every board from its neighbours.
TEST(RaysGenerateTest, EasyBoardsSpreadTheirNodesAndHaveNoLookAlike) {
  for (int32_t nodes = RAYS_MINNODES; nodes <= RAYS_MAXNODES; ++nodes) {
    for (uint32_t seed = 1; seed <= 150; ++seed) {
      SCOPED_TRACE(testing::Message() << nodes << " nodes, seed " << seed);
      TestHost host(seed);
      host.options.numNodes = nodes;
      RaysState state(host);
      state.InitState();
      state.NewBoard();
      const std::vector<int32_t> squares = NodesOf(state, 0);
      ASSERT_EQ(int32_t(squares.size()), nodes);
      int32_t border = 0;
      for (size_t i = 0; i < squares.size(); ++i) {
        border += RaysState::IsBorderSquare(squares[i]) ? 1 : 0;
        for (size_t j = 0; j < i; ++j) {
          const RaysPoint a = RaysState::IndexToSpot(squares[i]);
          const RaysPoint b = RaysState::IndexToSpot(squares[j]);
          EXPECT_FALSE(std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1);
        }
      }
      EXPECT_LE(border, 1);
      EXPECT_FALSE(HasRaysLookAlike(state.GetRecord().boards[0]));
      EXPECT_EQ(PlacedNodes(host.traces).size() % size_t(nodes), 0u);
      EXPECT_TRUE(host.assertions.empty());
    }
  }
}

// The first pick follows the table's weights: a chi-square test over 15,100 draws (ten degrees of
// freedom; 29.6 is the 0.1% point). The counts stay within each pattern's range.
TEST(RaysGenerateTest, PatternPicksFollowTheirWeights) {
  TestHost host(3607);
  RaysState state(host);
  constexpr int32_t kDraws = 15100;
  int64_t observed[RAYS_NUM_PATTERNS] = {};
  for (int32_t i = 0; i < kDraws; ++i) {
    const RaysPatternPicks picks = state.DrawPatternPicks(RAYS_MAXNODES);
    ASSERT_GE(picks.pattern[0], 0);
    ++observed[picks.pattern[0]];
    ASSERT_LE(picks.count[0] + picks.count[1], RAYS_MAXNODES);
    for (int32_t pick = 0; pick < 2; ++pick) {
      const int32_t row = picks.pattern[pick];
      if (row <= RAYS_PATTERN_RANDOM) continue;
      const RaysBoardPattern& pattern = kRaysBoardPatterns[row];
      const int32_t highest =
          pattern.maxNodes > pattern.minNodes ? pattern.maxNodes - 1 : pattern.minNodes;
      EXPECT_GE(picks.count[pick], pattern.minNodes) << pattern.name;
      EXPECT_LE(picks.count[pick], highest) << pattern.name;
    }
  }
  double chiSquare = 0;
  for (int32_t row = 0; row < RAYS_NUM_PATTERNS; ++row) {
    const double expected = kDraws * kRaysBoardPatterns[row].weight / 151.0;
    chiSquare += (observed[row] - expected) * (observed[row] - expected) / expected;
  }
  EXPECT_LT(chiSquare, 29.6);
}

// The block patterns as a first pick, on an empty board: a line of three, three corners, and the
// centre with three corners, each inside one 3 x 3 block.
TEST(RaysGenerateTest, BlockPatternsKeepTheirShape) {
  int lines = 0, corners = 0, centres = 0;
  for (uint32_t seed = 1; seed <= 12000 && (lines < 5 || corners < 5 || centres < 5); ++seed) {
    TestHost host(seed);
    host.options.difficulty = RAYS_PD_CHALLENGING;
    host.options.numNodes = RAYS_MAXNODES;
    RaysState state(host);
    state.InitState();
    state.NewBoard();
    ASSERT_EQ(state.GetNumNodesSetOnBoard(0), RAYS_MAXNODES) << seed;
    ASSERT_GE(host.traces.size(), 2u);
    const std::string first = host.traces[1];
    const std::vector<RaysPoint> placed = PlacedNodes(host.traces);
    auto spanWithin = [&](size_t count, int32_t span) {
      int32_t minX = 99, maxX = -1, minY = 99, maxY = -1;
      for (size_t i = 0; i < count; ++i) {
        minX = std::min(minX, placed[i].x), maxX = std::max(maxX, placed[i].x);
        minY = std::min(minY, placed[i].y), maxY = std::max(maxY, placed[i].y);
      }
      return maxX - minX < span && maxY - minY < span;
    };
    if (first == "Three in a row, 3 nodes\n") {
      ++lines;
      const int32_t dx = placed[1].x - placed[0].x, dy = placed[1].y - placed[0].y;
      EXPECT_TRUE(std::abs(dx) <= 1 && std::abs(dy) <= 1 && (dx || dy)) << seed;
      EXPECT_EQ(placed[2].x - placed[1].x, dx) << seed;
      EXPECT_EQ(placed[2].y - placed[1].y, dy) << seed;
    } else if (first == "Corners, 3 nodes\n") {
      ++corners;
      EXPECT_TRUE(spanWithin(3, 3)) << seed;
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < i; ++j) {
          EXPECT_EQ((placed[i].x - placed[j].x) % 2, 0) << seed;
          EXPECT_EQ((placed[i].y - placed[j].y) % 2, 0) << seed;
        }
    } else if (first == "Center Three x Three, 4 nodes\n") {
      ++centres;
      EXPECT_TRUE(spanWithin(4, 3)) << seed;
      int inMiddle = 0;
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
          if (i != j && std::abs(placed[i].x - placed[j].x) == 1 &&
              std::abs(placed[i].y - placed[j].y) == 1)
            ++inMiddle;
      // The centre touches each of the three corners diagonally, both ways round.
      EXPECT_EQ(inMiddle, 6) << seed;
    }
  }
  EXPECT_GE(lines, 5);
  EXPECT_GE(corners, 5);
  EXPECT_GE(centres, 5);
}

// Two players hide the nodes themselves; the random-board button fills the board being set up by
// the patterns, whatever the difficulty.
TEST(RaysGenerateTest, TwoPlayerBoardsAreHiddenByThePlayers) {
  TestHost host(11);
  host.players = 2;
  RaysState state(host);
  state.InitState();
  state.NewBoard();
  EXPECT_EQ(state.GetGameStage(), RAYS_GS_SETUP);
  EXPECT_EQ(state.GetCurrentPlayer(), 0);
  EXPECT_EQ(state.GetNumNodesSetOnBoard(0), 0);
  EXPECT_EQ(state.GetNumNodesSetOnBoard(1), 0);
  host.traces.clear();
  const RaysClick click = state.RandomBoard();
  EXPECT_EQ(click.sound, RAYS_SOUND_COMPLETE);
  EXPECT_EQ(state.GetNumNodesSetOnBoard(1), host.options.numNodes);
  EXPECT_EQ(state.GetNumNodesSetOnBoard(0), 0);
  ASSERT_FALSE(host.traces.empty());
  EXPECT_EQ(host.traces[0], "Challenge level: Node patterns picked = \n");
  EXPECT_TRUE(state.IsSetUpComplete());
}

// The deals are a contract: the same seed hides the same nodes.
TEST(RaysGenerateTest, SeedsDealTheSameBoards) {
  struct Deal {
    uint32_t seed;
    int32_t difficulty;
    std::vector<int32_t> squares;
  };
  const Deal deals[] = {
      {1, RAYS_PD_EASY, {12, 16, 80, 86}},
      {2, RAYS_PD_EASY, {30, 47, 55, 68}},
      {3, RAYS_PD_CHALLENGING, {0, 1, 72, 88}},
      {4, RAYS_PD_CHALLENGING, {2, 29, 83, 89}},
  };
  for (const Deal& deal : deals) {
    TestHost host(deal.seed);
    host.options.difficulty = deal.difficulty;
    RaysState state(host);
    state.InitState();
    state.NewBoard();
    const std::vector<int32_t> squares = NodesOf(state, 0);
    std::string listed;
    for (int32_t sq : squares) listed += std::to_string(sq) + ", ";
    EXPECT_EQ(squares, deal.squares) << deal.seed << ": " << listed;
  }
}

}  // namespace
