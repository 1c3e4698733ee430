// The ball step: serves, contacts and their priority, bounces, the paddle's powers, lost balls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "games/zanbolt/model/zanboltstate.h"
#include "tests/games/zanbolt/zanbolt_fixture.h"

namespace {

using zanbolttest::PlayWorld;

TEST(ZanboltServeTest, TheBallStartsBelowTheBlocksHeadingDown) {
  // 90 + 0 - 0 lies on the down axis and is pushed to 96 + 2; 98 is too steep and is drawn again:
  // 90 + 40 - 5 = 125 stays.
  PlayWorld world;
  world.host.Script({0, 0, 2, 40, 5});
  world.state.ServeBall();
  const ZanboltBall& ball = world.Ball();
  EXPECT_EQ(ball.state, ZANBOLT_BALLSTATE_MOVING);
  EXPECT_DOUBLE_EQ(ball.angle, 125);
  EXPECT_DOUBLE_EQ(ball.x, (36 + 603) / 2.0);
  EXPECT_DOUBLE_EQ(ball.y, (36 + 536) / 2.0);

  for (uint32_t seed = 1; seed <= 200; ++seed) {
    PlayWorld seeded;
    seeded.host.Reseed(seed);
    seeded.state.ServeBall();
    const double angle = seeded.Ball().angle;
    EXPECT_TRUE(angle > 18 && angle < 162 && !(angle > 80 && angle < 100)) << seed << " " << angle;
  }
}

TEST(ZanboltServeTest, ServesBelowTheLowestBlockNearTheCentre) {
  // A block low over the middle of the field: its bounds end at 36 + 300 + 9.5.
  static constexpr int32_t table[] = {1100, 283, 300, 0, -1};
  PlayWorld world(table);
  world.state.ServeBall();
  EXPECT_DOUBLE_EQ(world.Ball().y, 36 + 300 + 9.5 + 23);
}

// One sub-step of a ball moving up-right at 315 into the top wall, by sector.
TEST(ZanboltContactTest, TheTopWallMirrorsTheBallWithTheSectorsJitter) {
  const struct { int32_t level, jitter; } cases[] = {{1, 20}, {13, 9}, {25, 16}, {37, 5}};
  for (const auto& c : cases) {
    PlayWorld world(zanbolttest::kNoBlocks, c.level);
    world.World().ballSpeed = 0.25;
    world.PutBall(300, 41.1, 315);
    world.host.Script({3, 1});
    world.state.StepBalls();
    EXPECT_DOUBLE_EQ(world.Ball().angle, 47) << c.level;
    ASSERT_GE(world.host.limits.size(), 2u);
    EXPECT_EQ(world.host.limits[0], c.jitter);
    EXPECT_EQ(world.host.limits[1], c.jitter);
    EXPECT_EQ(world.host.minor, std::vector<int32_t>{ZANBOLT_SOUND_WALL});
    EXPECT_EQ(world.Ball().flashTicks, 5);
  }
}

TEST(ZanboltContactTest, AWallMeetingTheBallWithABlockWinsOverIt) {
  // The ball touches the block's top right corner and the top wall in the same sub-step.
  PlayWorld world;
  ZanboltBlock& block = world.PutBlock(0, 1100, 200, 46.5);
  world.World().ballSpeed = 0.1;  // one sub-step
  world.PutBall(200 + 18.5 + 3, 41.0, 300);
  world.state.StepBalls();
  EXPECT_EQ(block.state, 1);
  EXPECT_EQ(block.hits, 0);
  EXPECT_EQ(world.host.minor, std::vector<int32_t>{ZANBOLT_SOUND_WALL});
  EXPECT_LT(world.Ball().angle, 180);  // sent down, off the wall
}

TEST(ZanboltContactTest, AFireBallBreaksThroughButIndestructibleBlocksTurnIt) {
  {
    PlayWorld world;
    ZanboltBlock& block = world.PutBlock(0, 1100, 300, 200);
    world.World().ballSpeed = 1;
    world.PutBall(300, 200 + 9.5 + 5.1, 260, ZANBOLT_BALL_FIRE);
    world.state.StepBalls();
    EXPECT_EQ(block.state, 5);  // breaks at its next step
    EXPECT_DOUBLE_EQ(world.Ball().angle, 260);
    EXPECT_EQ(world.host.queued, std::vector<int32_t>{ZANBOLT_SOUND_FIRE_HIT});
  }
  {
    PlayWorld world;
    ZanboltBlock& block = world.PutBlock(0, 1400, 300, 200);
    world.World().ballSpeed = 1;
    world.PutBall(300, 200 + 11.5 + 5.1, 260, ZANBOLT_BALL_FIRE);
    world.state.StepBalls();
    EXPECT_EQ(block.state, 5);  // shaken, and back to 1 after its reaction
    // Mirrored off the bottom; a turn of 160 degrees takes no jitter.
    EXPECT_DOUBLE_EQ(world.Ball().angle, 100);
    EXPECT_EQ(world.host.minor, std::vector<int32_t>{ZANBOLT_SOUND_NO_DAMAGE});
  }
}

TEST(ZanboltContactTest, AHeavyBallTakesThreeHitsAtOnce) {
  PlayWorld world;
  world.Paddle().mode = ZANBOLT_PADDLE_HEAVY;
  ZanboltBlock& block = world.PutBlock(0, 4114, 300, 200);
  world.World().ballSpeed = 1;
  // The pentagon's bottom edge lies 13.5 below its centre.
  world.PutBall(300, 200 + 13.5 + 5.1, 260, ZANBOLT_BALL_HEAVY);
  world.state.StepBalls();
  EXPECT_EQ(block.state, 7);
  EXPECT_EQ(block.hits, 3);
  EXPECT_EQ(world.state.gameState.score, 150);
  EXPECT_EQ(world.host.queued, std::vector<int32_t>{ZANBOLT_SOUND_HEAVY_HIT});
  EXPECT_GT(world.Ball().angle, 0);
  EXPECT_LT(world.Ball().angle, 180);  // bounced back down
}

TEST(ZanboltContactTest, ACurveBallDriftsWithThePaddlesLag) {
  // The input moved the paddle's target 30 right of the point that follows it: a curve ball
  // moving up is pushed 15 sideways in the tick, a quarter unit at a time.
  PlayWorld world;
  ZanboltPaddle& paddle = world.Paddle();
  paddle.mode = ZANBOLT_PADDLE_CURVE;
  paddle.targetX = paddle.lagX + 30;
  world.PutBall(200, 300, 270, ZANBOLT_BALL_CURVE);
  world.state.MovePaddle();
  EXPECT_DOUBLE_EQ(world.Ball().drift, 15);
  world.state.StepBalls();
  EXPECT_NEAR(world.Ball().x, 215, 1e-9);
  EXPECT_NEAR(world.Ball().y, 296, 1e-9);
  // Outside the curve mode it is a normal ball again.
  paddle.mode = ZANBOLT_PADDLE_NORMAL;
  world.state.StepBalls();
  EXPECT_EQ(world.Ball().kind, ZANBOLT_BALL_NORMAL);
}

TEST(ZanboltContactTest, ADudBallMakesABlockFlashAndScoresNothing) {
  PlayWorld world;
  ZanboltBlock& block = world.PutBlock(0, 1100, 300, 200);
  world.World().ballSpeed = 1;
  ZanboltBall& ball = world.PutBall(300, 200 + 9.5 + 5.1, 260, ZANBOLT_BALL_DUD);
  ball.dudHits = 3;
  world.state.StepBalls();
  EXPECT_EQ(block.state, 9);
  EXPECT_EQ(block.hits, 0);
  EXPECT_EQ(world.state.gameState.score, 0);
  EXPECT_EQ(ball.dudHits, 2);
  EXPECT_EQ(world.host.minor.front(), ZANBOLT_SOUND_NO_DAMAGE);
}

TEST(ZanboltContactTest, AReleasedCreatureCannotBeHitInItsFirstThirtyTicks) {
  PlayWorld world;
  world.state.ReleaseObstacle(15, 300, 300);
  ZanboltObstacle& creature = world.World().obstacles[0];
  ASSERT_EQ(creature.kind, 15);
  EXPECT_EQ(creature.ballCooldown[0], 30);
  // A ball inside it, heading up and out through its top.
  world.World().ballSpeed = 4;
  world.PutBall(300, 300, 250);
  for (int32_t tick = 0; tick < 29; ++tick) {
    world.state.StepBalls();
    ASSERT_EQ(creature.state, ZANBOLT_OBSTACLESTATE_STANDING) << tick;
  }
  EXPECT_GT(creature.ballCooldown[0], 0);
  // Once its time is over, a ball sent back at it destroys it.
  creature.ballCooldown[0] = 0;
  world.PutBall(300, 300 + 17 + 5.5, 270);
  world.state.StepBalls();
  EXPECT_EQ(creature.state, ZANBOLT_OBSTACLESTATE_ENDING);
}

TEST(ZanboltContactTest, TheFirstOfTwoBallsLostOnlyFreesItsSlot) {
  PlayWorld world;
  world.World().ballSpeed = 1;
  world.PutBall(100, 530.5, 80, ZANBOLT_BALL_NORMAL, 0);
  world.PutBall(300, 200, 250, ZANBOLT_BALL_NORMAL, 1);
  world.state.StepBalls();
  EXPECT_EQ(world.Ball(0).state, ZANBOLT_BALLSTATE_NONE);
  EXPECT_EQ(world.World().phase, ZANBOLT_PHASE_PLAY);
  EXPECT_EQ(world.state.gameState.lives, 3);

  world.PutBall(100, 530.5, 80, ZANBOLT_BALL_NORMAL, 1);
  world.Paddle().mode = ZANBOLT_PADDLE_WIDE;
  world.state.StepBalls();
  EXPECT_EQ(world.World().phase, ZANBOLT_PHASE_WIND_DOWN);
  EXPECT_EQ(world.World().timer, 120);
  EXPECT_EQ(world.state.gameState.lives, 2);
  EXPECT_EQ(world.Paddle().mode, ZANBOLT_PADDLE_NORMAL);
  EXPECT_EQ(world.Paddle().shownMode, ZANBOLT_PADDLE_WIDE);
  EXPECT_EQ(world.host.queued, std::vector<int32_t>{ZANBOLT_SOUND_BALL_LOST});
}

TEST(ZanboltPaddleTest, TwoHeldBallsAreReleasedTogetherAndNoneCaughtForEightTicks) {
  PlayWorld world;
  world.Paddle().mode = ZANBOLT_PADDLE_CATCH;
  for (int32_t i = 0; i < 2; ++i)
    world.PutBall(300 + 10 * i, 480, 270, ZANBOLT_BALL_NORMAL, i).state = ZANBOLT_BALLSTATE_HELD;
  world.state.StepBalls();
  EXPECT_EQ(world.Ball(0).state, ZANBOLT_BALLSTATE_MOVING);
  EXPECT_EQ(world.Ball(1).state, ZANBOLT_BALLSTATE_MOVING);
  EXPECT_EQ(world.Paddle().catchCooldown, 8);
  EXPECT_EQ(world.host.queued, std::vector<int32_t>{ZANBOLT_SOUND_RELEASE});
}

// A ball falling onto the middle of the paddle in each mode.
TEST(ZanboltPaddleTest, ThePaddlesPowersActOnTheBallItMeets) {
  const struct {
    int32_t mode;
    int32_t balls, kind, dudHits, modeAfter;
    bool held;
  } cases[] = {
      {ZANBOLT_PADDLE_NORMAL, 1, ZANBOLT_BALL_NORMAL, 0, ZANBOLT_PADDLE_NORMAL, false},
      {ZANBOLT_PADDLE_CATCH, 1, ZANBOLT_BALL_NORMAL, 0, ZANBOLT_PADDLE_CATCH, true},
      {ZANBOLT_PADDLE_SPLIT, 3, ZANBOLT_BALL_NORMAL, 0, ZANBOLT_PADDLE_NORMAL, false},
      {ZANBOLT_PADDLE_FIRE, 1, ZANBOLT_BALL_FIRE, 0, ZANBOLT_PADDLE_NORMAL, false},
      {ZANBOLT_PADDLE_DUD_WIDE, 1, ZANBOLT_BALL_DUD, 25, ZANBOLT_PADDLE_WIDE, false},
      {ZANBOLT_PADDLE_DUD_NARROW, 1, ZANBOLT_BALL_DUD, 25, ZANBOLT_PADDLE_NARROW, false},
      {ZANBOLT_PADDLE_HEAVY, 1, ZANBOLT_BALL_HEAVY, 0, ZANBOLT_PADDLE_HEAVY, false},
  };
  for (const auto& c : cases) {
    PlayWorld world;
    ZanboltPaddle& paddle = world.Paddle();
    paddle.mode = c.mode;
    world.World().ballSpeed = 1;
    double top = 0;
    const ZanboltPolygon& arch = ZanboltPaddle::GetPolygon(c.mode);
    for (int32_t p = 0; p < arch.count; ++p) top = std::min(top, arch.points[size_t(p)].y);
    world.PutBall(paddle.x + 3, paddle.y + top - 5.2, 95);
    world.state.StepBalls();
    EXPECT_EQ(world.state.CountBalls(), c.balls) << c.mode;
    const ZanboltBall& ball = world.Ball();
    EXPECT_EQ(ball.kind, c.kind) << c.mode;
    EXPECT_EQ(ball.dudHits, c.dudHits) << c.mode;
    EXPECT_EQ(ball.state == ZANBOLT_BALLSTATE_HELD, c.held) << c.mode;
    EXPECT_GT(ball.angle, 180) << c.mode;  // always sent up
    EXPECT_EQ(paddle.mode, c.modeAfter) << c.mode;
    if (c.modeAfter != c.mode) {
      EXPECT_EQ(paddle.shownMode, c.mode);
      EXPECT_EQ(paddle.changeTicks, 6);
    }
    EXPECT_EQ(world.host.queued.front(), ZANBOLT_SOUND_PADDLE) << c.mode;
  }
}

TEST(ZanboltPaddleTest, APaddleLandingOnABallMeetsItWhereItIs) {
  // The paddle moved onto a ball that is already inside its arch: the ball does not move on
  // through it but leaves upwards.
  PlayWorld world;
  ZanboltPaddle& paddle = world.Paddle();
  world.World().ballSpeed = 4;
  world.PutBall(paddle.x + 20, paddle.y - 6, 60);
  world.state.StepBalls();
  EXPECT_GT(world.Ball().angle, 180);
  EXPECT_LT(world.Ball().y, paddle.y - 6);
  EXPECT_EQ(world.Ball().state, ZANBOLT_BALLSTATE_MOVING);
}

TEST(ZanboltContactTest, ABallMovingAlongASegmentKeepsItsStep) {
  // Inside the reach of the block's bottom and moving parallel to it: the old and new distances
  // are equal, and the step stays a quarter unit instead of becoming a division by zero.
  PlayWorld world;
  world.PutBlock(0, 1400, 300, 200);
  world.World().ballSpeed = 0.25;
  world.PutBall(300, 200 + 13.5 + 4, 0);
  world.host.Script({0, 0, 0});
  world.state.StepBalls();
  EXPECT_DOUBLE_EQ(world.Ball().x, 300.25);
  EXPECT_DOUBLE_EQ(world.Ball().y, 200 + 13.5 + 4);
}

TEST(ZanboltSpeedTest, LevelSpeedsAndTheirCaps) {
  const struct {
    int32_t skill, level, done;
    double before;
    bool keepFaster;
    double speed;
  } cases[] = {
      {0, 12, 3, 0, true, 4.0},     // skill 0 always 4
      {1, 1, 0, 0, true, 4.0},      // 4 + 0
      {1, 5, 1, 0, true, 5.35},     // 4 + 0.6 + 0.75
      {1, 12, 3, 0, true, 5.5},     // capped
      {2, 12, 3, 0, true, 7.0},     // 4 + 1.65 + 2.25 capped at 7
      {2, 2, 0, 6.5, true, 6.5},    // a faster speed stays
      {2, 2, 0, 6.5, false, 4.15},  // but not after a lost ball
  };
  for (const auto& c : cases) {
    PlayWorld world(zanbolttest::kNoBlocks, c.level, c.skill);
    for (int32_t s = 0; s < c.done; ++s) world.state.gameState.sectorDone[s] = 1;
    world.World().ballSpeed = c.before;
    world.state.SetLevelSpeed(c.keepFaster);
    EXPECT_NEAR(world.World().ballSpeed, c.speed, 1e-12) << c.skill << " " << c.level;
  }
  PlayWorld world;
  world.World().ballSpeed = 10;
  world.state.SpeedUpPill();
  EXPECT_DOUBLE_EQ(world.World().ballSpeed, 11.5);
  world.state.SlowDownPill();
  EXPECT_DOUBLE_EQ(world.World().ballSpeed, 9.2);
  world.World().ballSpeed = 5;
  world.state.SlowDownPill();
  EXPECT_DOUBLE_EQ(world.World().ballSpeed, 4);
}

}  // namespace
