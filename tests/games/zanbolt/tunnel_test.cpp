// No speed carries a ball through a block: balls at the top speed, bounced with every jitter the
// generator gives, against sealed rows of the thinnest and oddest outlines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "games/zanbolt/model/zanboltstate.h"
#include "tests/games/zanbolt/zanbolt_fixture.h"

namespace {

using zanbolttest::PlayWorld;

// Even-odd test on the block's outline about its centre.
bool Inside(const ZanboltBlock& block, double x, double y) {
  const ZanboltPolygon& outline = block.GetPolygon();
  bool inside = false;
  for (int32_t i = 0, j = outline.count - 1; i < outline.count; j = i++) {
    const ZanboltPoint a{block.x + outline.points[size_t(i)].x,
                         block.y + outline.points[size_t(i)].y};
    const ZanboltPoint b{block.x + outline.points[size_t(j)].x,
                         block.y + outline.points[size_t(j)].y};
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

TEST(ZanboltTunnelTest, BallsAtTopSpeedNeverPassThroughASealedRow) {
  const struct {
    int32_t type;
    double spacing;  // centres this far apart overlap the outlines
  } rows[] = {{2100, 38}, {2101, 18}, {1100, 34}, {4100, 30}, {3108, 22}, {2119, 36}, {4109, 20}};
  for (const auto& row : rows) {
    PlayWorld world;
    world.host.Reseed(uint32_t(row.type));
    const double rowY = 200;
    int32_t count = 0;
    for (double x = 36 - 10; x < 603 + 10 + row.spacing && count < ZANBOLT_MAX_BLOCKS;
         x += row.spacing)
      world.PutBlock(count++, row.type, x, rowY);
    // Passing through would put a ball above the row's top edge.
    double rowTop = rowY;
    for (int32_t b = 0; b < count; ++b) rowTop = std::min(rowTop, world.Block(b).boundTop);
    for (int32_t i = 0; i < ZANBOLT_MAX_BALLS; ++i)
      world.PutBall(100 + 200 * i, 400, 250 + 20 * i, ZANBOLT_BALL_NORMAL, i);
    for (int32_t tick = 0; tick < 1500; ++tick) {
      world.World().ballSpeed = 20;
      world.state.StepBalls();
      for (int32_t i = 0; i < ZANBOLT_MAX_BALLS; ++i) {
        ZanboltBall& ball = world.Ball(i);
        if (!ball.IsValid()) {
          world.PutBall(100 + 200 * i, 400, 260 + 7 * (tick % 3), ZANBOLT_BALL_NORMAL, i);
          continue;
        }
        ASSERT_GT(ball.y, rowTop) << row.type << " ball " << i << " tick " << tick;
        for (int32_t b = 0; b < count; ++b)
          ASSERT_FALSE(Inside(world.Block(b), ball.x, ball.y)) << row.type << " tick " << tick;
      }
      // The row takes every hit and stays.
      for (int32_t b = 0; b < count; ++b) {
        world.Block(b).state = 1;
        world.Block(b).hits = 0;
        world.Block(b).stateTimer = 0;
        world.Block(b).ComputeBounds();
      }
      world.Paddle().mode = ZANBOLT_PADDLE_WIDE;
    }
  }
}

}  // namespace
