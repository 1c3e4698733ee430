// Obstacles: spawning into a quiet field, bombs, wanderers, the wind-down, and the animation rules
// that move obstacles on.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "games/zanbolt/model/zanboltstate.h"
#include "tests/games/zanbolt/zanbolt_fixture.h"

namespace {

using zanbolttest::PlayWorld;

// Places obstacles in chosen slots of a small world, runs a single rule of the game state on them
// and compares the result with exact numbers. The fixture's host stands in for chance and sound:
// tests script the values it draws, then read back the limits asked for and the sounds queued. A
// rule is called directly instead of through a whole tick, so a test that needs time to pass has
// to repeat the calls itself.
constexpr int32_t kOneBlock[] = {1100, 300, 60, 0, -1};

// The slot is reset first so nothing from an earlier use remains, and the bounds are computed
// last, from the final kind, state and position. Angle and speed keep their defaults. The
// reference points into the live world, so what a caller sets through it is what the rules see.
ZanboltObstacle& PutObstacle(PlayWorld& world, int32_t slot, int32_t kind, int32_t state, double x,
                             double y) {
  ZanboltObstacle& o = world.World().obstacles[slot];
  o = ZanboltObstacle();
  o.kind = kind;
  o.state = state;
  o.x = x;
  o.y = y;
  o.ComputeBounds();
  return o;
}

// A draw is made only once quietTicks has reached 240 and the timer has fallen to -240. The
// expected limits fit 9600 - 5 * quietTicks with a floor of 200: 240 gives 8400, 1000 gives 4600,
// and 2000 would give -400 and so gives 200. A smaller limit makes the winning draw likelier.
TEST(ZanboltSpawnTest, AQuietFieldTriesASpawnWithAChanceGrowingWithTheQuiet) {
  const struct {
    int32_t quietTicks, timer;
    bool drawn;
    int32_t limit;
  } cases[] = {
      {239, -240, false, 0},  // not quiet long enough
      {240, -239, false, 0},  // the serve was too recent
      {240, -240, true, 8400}, {1000, -240, true, 4600},
      {2000, -240, true, 200},  // never below 200
  };
  for (const auto& c : cases) {
    PlayWorld world(kOneBlock);
    world.World().quietTicks = c.quietTicks;
    world.World().timer = c.timer;
    // The scripted 1 loses the draw, so the limit can be checked without an obstacle entering.
    world.host.Script({1});
    world.state.SpawnObstacle();
    EXPECT_EQ(!world.host.limits.empty(), c.drawn) << c.quietTicks;
    if (c.drawn) {
      EXPECT_EQ(world.host.limits[0], c.limit) << c.quietTicks;
    }
    EXPECT_EQ(world.state.CountObstacles(0), 0);
  }
}

// The first draw of 0 wins the spawn and the last one picks the side: 0 enters from the left
// heading right, 1 from the right heading left. Level 1 starts with 4 side spawns; kinds 1, 3 and
// 4 use one up here, while kind 2 leaves the count alone.
TEST(ZanboltSpawnTest, TheDrawsPickTheKindAndItsSide) {
  const struct {
    int32_t skill;
    std::initializer_list<int32_t> draws;
    int32_t kind;
    double angle;
    int32_t sideSpawnsLeft;
  } cases[] = {
      // At skill 2 an armoured drifter enters when the first four draws fail.
      {2, {0, 0, 1, 1, 1, 1, 0}, 2, 0, 4},
      {1, {0, 0, 0, 1}, 4, 180, 3},
      {1, {0, 0, 1, 0, 0}, 3, 0, 3},
      {0, {0, 1, 1, 1, 0, 1}, 1, 180, 3},
  };
  for (const auto& c : cases) {
    PlayWorld world(kOneBlock, 1, c.skill);
    world.World().quietTicks = 240;
    world.World().timer = -240;
    world.host.script.assign(c.draws);
    world.state.SpawnObstacle();
    const ZanboltObstacle& o = world.World().obstacles[0];
    EXPECT_EQ(o.kind, c.kind) << c.skill;
    EXPECT_EQ(o.state, ZANBOLT_OBSTACLESTATE_MOVING);
    EXPECT_DOUBLE_EQ(o.angle, c.angle);
    // The obstacle starts just outside the field, with its inner edge exactly on the wall: its
    // right edge at 36 or its left edge at 603.
    EXPECT_DOUBLE_EQ(o.x, c.angle == 0 ? 36 - o.outerRight : 603 - o.outerLeft);
    EXPECT_EQ(world.World().sideSpawnsLeft, c.sideSpawnsLeft);
    EXPECT_EQ(world.host.loopsStarted, std::vector<int32_t>{ZANBOLT_SOUND_HUM});
    // An emptied script shows that the spawn made exactly the listed number of draws; an added or
    // dropped draw would shift the meaning of those after it.
    EXPECT_TRUE(world.host.script.empty());
  }
  const std::pair<int32_t, int32_t> spawnsByLevel[] = {{1, 4}, {2, 8}, {3, 10}, {12, 10}};
  for (const auto& [level, spawns] : spawnsByLevel) {
    PlayWorld world(kOneBlock, level);
    EXPECT_EQ(world.World().sideSpawnsLeft, spawns) << level;
  }
}

TEST(ZanboltBombTest, ABombOnTheLaserPaddlePutsItBackToNormalAndExplodes) {
  PlayWorld world;
  ZanboltPaddle& paddle = world.Paddle();
  paddle.mode = ZANBOLT_PADDLE_LASER;
  // The bomb starts 25 above the paddle and falls 10 in the step, as y grows downwards and 90
  // degrees points down.
  ZanboltObstacle& bomb =
      PutObstacle(world, 0, 5, ZANBOLT_OBSTACLESTATE_MOVING, paddle.x, paddle.y - 25);
  bomb.angle = 90;
  bomb.speed = 10;
  world.state.StepDrifters();
  EXPECT_EQ(paddle.mode, ZANBOLT_PADDLE_NORMAL);
  // The mode changes at once, but the picture lags: shownMode keeps the laser while changeTicks
  // starts from 6.
  EXPECT_EQ(paddle.shownMode, ZANBOLT_PADDLE_LASER);
  EXPECT_EQ(paddle.changeTicks, 6);
  EXPECT_EQ(bomb.state, ZANBOLT_OBSTACLESTATE_ENDING);
  EXPECT_GE(bomb.explosionStyle, 1);
  EXPECT_EQ(world.host.queued, std::vector<int32_t>{ZANBOLT_SOUND_EXPLOSION});
}

TEST(ZanboltCreatureTest, AHeavyBallsBlastReachesTheNearestBlock) {
  // A heavy ball's three points destroy the creature and leave two for the block 80 away: the
  // first hits it, the second finishes its reaction into breaking. The block 100 away is spared.
  PlayWorld world;
  world.PutBlock(0, 1100, 300, 380);
  world.PutBlock(1, 1100, 300, 200);
  PutObstacle(world, 0, 15, ZANBOLT_OBSTACLESTATE_STANDING, 300, 300);
  world.state.HitObstacle(0, 3, true);
  EXPECT_EQ(world.World().obstacles[0].state, ZANBOLT_OBSTACLESTATE_ENDING);
  EXPECT_EQ(world.host.queued, std::vector<int32_t>{ZANBOLT_SOUND_CREATURE_DESTROYED});
  EXPECT_EQ(world.state.gameState.score, 1000 + 50);
  EXPECT_EQ(world.Block(0).state, ZANBOLT_BLOCKSTATE_BREAKING);
  // State 1 is a whole block at rest, so neither point reached it.
  EXPECT_EQ(world.Block(1).state, 1);
}

TEST(ZanboltCreatureTest, AWandererTurnsAwayFromTheWallItWouldTouch) {
  PlayWorld world;
  ZanboltObstacle& o = PutObstacle(world, 0, 16, ZANBOLT_OBSTACLESTATE_MOVING, 36 + 32.3, 250);
  o.speed = 0.5;
  o.angle = 180;
  world.host.Script({5, 2});
  world.state.StepCreatures();
  // The step that would touch the wall is not taken. Only the heading changes, from straight left
  // to 3 degrees, which is almost straight right.
  EXPECT_DOUBLE_EQ(o.x, 36 + 32.3);
  EXPECT_DOUBLE_EQ(o.angle, 3);
}

// Speeds are tripled on entry, so hurrying the field again on resuming would take the bomber from
// 4.5 to 13.5. Running the same check after both entries catches that.
TEST(ZanboltWindDownTest, TheWindDownHurriesTheFieldOnceEvenAcrossAPause) {
  PlayWorld world(kOneBlock);
  world.Paddle().mode = ZANBOLT_PADDLE_LASER;
  ZanboltPowerPill& pill = world.World().powerpills[0];
  pill.state = 1;
  pill.fallSpeed = 2;
  world.World().lasershots[0].state = 1;
  ZanboltObstacle& bomber = PutObstacle(world, 0, 1, ZANBOLT_OBSTACLESTATE_MOVING, 300, 300);
  bomber.speed = 1.5;
  ZanboltObstacle& drifter = PutObstacle(world, 1, 3, ZANBOLT_OBSTACLESTATE_MOVING, 300, 350);
  drifter.speed = 1;
  PutObstacle(world, 2, 5, ZANBOLT_OBSTACLESTATE_MOVING, 200, 300);
  PutObstacle(world, 3, 7, ZANBOLT_OBSTACLESTATE_STANDING, 400, 300);
  PutObstacle(world, 4, 15, ZANBOLT_OBSTACLESTATE_STANDING, 500, 300);
  world.state.EnterWindDown(120);
  // The captured references are to live slots, so the second call reads the values after the pause
  // and not copies from the first.
  const auto check = [&world, &pill, &bomber, &drifter](const char* when) {
    EXPECT_DOUBLE_EQ(pill.fallSpeed, 5) << when;
    EXPECT_EQ(world.World().lasershots[0].state, 2) << when;
    EXPECT_EQ(bomber.state, ZANBOLT_OBSTACLESTATE_LEAVING) << when;
    EXPECT_DOUBLE_EQ(bomber.speed, 4.5) << when;
    EXPECT_DOUBLE_EQ(drifter.speed, 3) << when;
    EXPECT_EQ(world.World().obstacles[2].state, ZANBOLT_OBSTACLESTATE_ENDING) << when;
    EXPECT_EQ(world.World().obstacles[3].state, ZANBOLT_OBSTACLESTATE_CLOSING) << when;
    EXPECT_EQ(world.World().obstacles[4].state, ZANBOLT_OBSTACLESTATE_VANISHING) << when;
  };
  check("entered");
  // 77 differs from the 120 given on entry, so a resume that restarted the timer would show.
  // Passing -1 keeps the timer as it stands.
  world.World().timer = 77;
  world.state.PauseWindDown();
  EXPECT_EQ(world.World().phase, ZANBOLT_PHASE_PAUSED_WIND_DOWN);
  world.state.EnterWindDown(-1);
  EXPECT_EQ(world.World().phase, ZANBOLT_PHASE_WIND_DOWN);
  EXPECT_EQ(world.World().timer, 77);
  check("resumed");
}

// The animation rules run before each world step; the world counts stateTicks.
void Animate(PlayWorld& world, ZanboltObstacle& o, int32_t ticks) {
  // The count is raised after the rules have run, so from 0 the first call sees 0 and the seventh
  // sees 6.
  for (int32_t tick = 0; tick < ticks; ++tick) {
    world.state.AdvanceObstacleAnimations();
    ++o.stateTicks;
  }
}

// The first step needs one call more than the later ones. Kind 9 sees counts 0 to 5 in six calls
// and stays at 0, then turns to 1 when the seventh sees 6. The count then restarts inside that
// call and is raised to 1 after it, so six more calls reach facing 2. Kind 12 goes from 1 through
// 0 to 7, two steps instead of six the other way round.
TEST(ZanboltAnimationTest, WalkersTurnAStepAtATimeTowardsTheFacingTheyWant) {
  const struct {
    int32_t kind, facing, wanted;
    std::vector<std::pair<int32_t, int32_t>> ticksThenFacing;
  } cases[] = {
      // Clockwise, a step every 6 ticks.
      {9, 0, 2, {{6, 0}, {1, 1}, {6, 2}}},
      // Counter-clockwise, 12 ticks at an odd facing and 6 at an even one.
      {12, 1, 7, {{12, 1}, {1, 0}, {7, 7}}},
  };
  for (const auto& c : cases) {
    PlayWorld world;
    ZanboltObstacle& o = PutObstacle(world, 0, c.kind, ZANBOLT_OBSTACLESTATE_WALKING, 300, 300);
    o.facing = c.facing;
    o.wantedFacing = c.wanted;
    for (const auto& [ticks, facing] : c.ticksThenFacing) {
      Animate(world, o, ticks);
      EXPECT_EQ(o.facing, facing) << c.kind;
    }
  }
}

TEST(ZanboltAnimationTest, AppearingCreaturesStartWalkingAtTheEndOfTheirAnimation) {
  const struct {
    int32_t kind, lastTick, state;
  } cases[] = {{10, 113, ZANBOLT_OBSTACLESTATE_WALKING},
               {12, 17, ZANBOLT_OBSTACLESTATE_WALKING},
               {13, 56, ZANBOLT_OBSTACLESTATE_STANDING}};
  for (const auto& c : cases) {
    PlayWorld world;
    ZanboltObstacle& o = PutObstacle(world, 0, c.kind, ZANBOLT_OBSTACLESTATE_APPEARING, 300, 300);
    // One tick before the end nothing may change yet; at lastTick the state moves on and its count
    // restarts at 0, so the next state is timed from its own beginning.
    o.stateTicks = c.lastTick - 1;
    world.state.AdvanceObstacleAnimations();
    EXPECT_EQ(o.state, ZANBOLT_OBSTACLESTATE_APPEARING) << c.kind;
    o.stateTicks = c.lastTick;
    world.state.AdvanceObstacleAnimations();
    EXPECT_EQ(o.state, c.state) << c.kind;
    EXPECT_EQ(o.stateTicks, 0) << c.kind;
  }
}

TEST(ZanboltAnimationTest, AJumpWithNowhereToGoStaysAndStillReappears) {
  PlayWorld world;
  ZanboltBlock& everywhere = world.PutBlock(0, 1100, 300, 300);
  // Bounds of 0 to 800 make this one block overlap the whole field, so no place the jump tries can
  // be free.
  everywhere.boundLeft = everywhere.boundTop = 0;
  everywhere.boundRight = everywhere.boundBottom = 800;
  ZanboltObstacle& o = PutObstacle(world, 0, 14, ZANBOLT_OBSTACLESTATE_JUMPING, 320, 250);
  o.stateTicks = 41;
  world.state.AdvanceObstacleAnimations();
  EXPECT_EQ(o.state, ZANBOLT_OBSTACLESTATE_APPEARING);
  EXPECT_DOUBLE_EQ(o.x, 320);
  EXPECT_DOUBLE_EQ(o.y, 250);
  // Each try draws an x and a y, which makes 40 draws for 20 places. The cap on tries is what lets
  // the jump end when the field is full.
  EXPECT_EQ(world.host.limits.size(), 40u);  // twenty places tried
}

TEST(ZanboltAnimationTest, ASpaceEffectSwallowsCarriesAndThrowsOutABall) {
  PlayWorld world;
  world.World().ballSpeed = 4;
  PutObstacle(world, 0, 7, ZANBOLT_OBSTACLESTATE_STANDING, 300, 300);
  // The ball starts just below the effect and heads up at speed 4, so a single ball step brings it
  // into reach.
  world.PutBall(300, 300 + 15 + 6, 270);
  world.state.StepBalls();
  ZanboltObstacle& o = world.World().obstacles[0];
  ASSERT_EQ(world.Ball().state, ZANBOLT_BALLSTATE_CAPTURED);
  ASSERT_EQ(o.state, ZANBOLT_OBSTACLESTATE_SWALLOWING);
  bool moved = false;
  int32_t ticks = 0;
  // The cap of 400 turns a ball that is never released into a failed test instead of an endless
  // loop. Unlike Animate, the loop does not touch stateTicks; the two calls it makes have to move
  // the effect on by themselves.
  for (; ticks < 400 && world.Ball().state == ZANBOLT_BALLSTATE_CAPTURED; ++ticks) {
    world.state.AdvanceObstacleAnimations();
    if (o.state == ZANBOLT_OBSTACLESTATE_CARRYING && !moved) {
      moved = true;
      // It carried the ball to its new place.
      EXPECT_DOUBLE_EQ(world.Ball().x, o.x);
      EXPECT_DOUBLE_EQ(world.Ball().y, o.y);
    }
    world.state.StepDrifters();
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(world.Ball().state, ZANBOLT_BALLSTATE_MOVING);
  EXPECT_EQ(o.state, ZANBOLT_OBSTACLESTATE_STANDING);
  // The cooldown is kept per ball, and the effect is standing again while ball 0 is still close to
  // it.
  EXPECT_EQ(o.ballCooldown[0], 10);
}

}  // namespace
