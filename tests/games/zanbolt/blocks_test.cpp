// Hits on blocks, their state sequences and spill-over, the power pills and the laser shot.
#include <gtest/gtest.h>

#include "games/zanbolt/model/zanboltstate.h"
#include "tests/games/zanbolt/zanbolt_fixture.h"

namespace {

using zanbolttest::PlayWorld;

// A hit block counts as much of the damage as it has hits left and may pass the rest on. With
// damage 3, a one-hit block keeps 1 and a neighbour 50 away takes 2; at 50 points a hit, that
// makes 150. The fire ball's 99 breaks a two-hit block for 100 points and spills nothing.
TEST(ZanboltBlockHitTest, DamageSubHitsSpillOverAndPoints) {
  const struct {
    const char* what;
    int32_t type, damage;
    double neighbourDistance;  // a class-8 block this far to the right
    // In these cases a reaction state is 4 plus the hits taken, so two spilled hits leave the
    // neighbour in 6. A dud hit counts nothing and shows as 9.
    int32_t state, hits, score, neighbourState;
  } cases[] = {
      {"one hit of three points spills two", 1100, 3, 50, 5, 1, 150, 6},
      {"a neighbour 60 away takes nothing", 1100, 3, 60, 5, 1, 50, 1},
      {"a heavy ball takes a four-hit block down three", 4114, 3, 50, 7, 3, 150, 1},
      {"a fire ball breaks a two-hit block at once", 1300, 99, 50, 6, 2, 100, 1},
      {"a dud ball only makes it flash", 1100, 0, 50, 9, 0, 0, 1},
      {"an indestructible block takes no points", 1400, 1, 50, 5, 1, 0, 1},
  };
  for (const auto& c : cases) {
    PlayWorld world;
    world.PutBlock(0, c.type, 200, 200);
    // The neighbour is a four-hit block, so it can take both spilled hits and still be reacting
    // rather than breaking.
    world.PutBlock(1, 4114, 200 + c.neighbourDistance, 200);
    world.state.HitBlock(0, c.damage, true);
    EXPECT_EQ(world.Block(0).state, c.state) << c.what;
    EXPECT_EQ(world.Block(0).hits, c.hits) << c.what;
    EXPECT_EQ(world.state.gameState.score, c.score) << c.what;
    EXPECT_EQ(world.Block(1).state, c.neighbourState) << c.what;
  }
}

TEST(ZanboltBlockHitTest, AThreeHitBlockBreaksAtItsThirdHitAndItsOutlineFollows) {
  PlayWorld world;
  ZanboltBlock& block = world.PutBlock(0, 4109, 200, 200);
  // Its usual outline reaches 12.5 left of the centre, the one of its last hit 26.5.
  EXPECT_DOUBLE_EQ(block.boundLeft, 200 - 12.5);
  const int32_t expected[][2] = {{5, 15}, {6, 15}, {7, 3}};
  // No step is run between the hits, so the second and third land while the block is still
  // reacting to the one before. Each still counts and restarts the timer, with 3 instead of 15 for
  // the last.
  for (const auto& [state, timer] : expected) {
    world.state.HitBlock(0, 1, true);
    EXPECT_EQ(block.state, state);
    EXPECT_EQ(block.stateTimer, timer);
    if (state == 7) {
      EXPECT_DOUBLE_EQ(block.boundLeft, 200 - 26.5);
    }
  }
  EXPECT_EQ(block.hits, 3);
  // The third reaction ends in breaking: a hit now finds it gone.
  world.state.AdvanceBlockState(0, false);
  EXPECT_EQ(block.state, ZANBOLT_BLOCKSTATE_BREAKING);
  // The score of 150 checked at the end is three hits at 50, so this fourth one must add nothing.
  world.state.HitBlock(0, 1, true);
  EXPECT_EQ(block.state, ZANBOLT_BLOCKSTATE_BREAKING);
  world.state.AdvanceBlockState(0, false);
  world.state.AdvanceBlockState(0, false);
  EXPECT_EQ(block.state, ZANBOLT_BLOCKSTATE_GONE);
  EXPECT_EQ(world.state.gameState.score, 150);
}

TEST(ZanboltBlockHitTest, ASplittingBlockRevealsItsHalvesAndBreakingReleasesItsPill) {
  // Each block is four numbers, type, x, y and pill code, and -1 ends the table. The splitting
  // block's halves take indices 1 and 2, which makes the second entry block 3.
  static constexpr int32_t table[] = {1105, 100, 100, 0, 1100, 200, 100, 11, -1};
  PlayWorld world(table);
  ASSERT_EQ(world.Block(1).state, ZANBOLT_BLOCKSTATE_HIDDEN);
  world.state.HitBlock(0, 1, true);  // 1 -> 5
  world.state.AdvanceBlockState(0, false);
  EXPECT_EQ(world.Block(0).state, ZANBOLT_BLOCKSTATE_SPLITTING);
  world.state.AdvanceBlockState(0, false);
  EXPECT_EQ(world.Block(0).state, ZANBOLT_BLOCKSTATE_GONE);
  EXPECT_EQ(world.Block(1).state, 1);
  EXPECT_EQ(world.Block(2).state, 1);

  // Code 11 is an extra life while lives are below 10, else a heavy ball.
  world.state.gameState.lives = 10;
  world.state.HitBlock(3, 1, true);
  world.state.AdvanceBlockState(3, false);
  // The code is cleared once the pill is out. Codes are normally one above the kind, so 11 would
  // give kind 10, the extra life; at ten lives it gives kind 9 instead.
  EXPECT_EQ(world.Block(3).pill, 0);
  const ZanboltPowerPill& pill = world.World().powerpills[0];
  EXPECT_EQ(pill.state, 1);
  EXPECT_EQ(pill.kind, 9);
  EXPECT_DOUBLE_EQ(pill.x, world.Block(3).x);
  EXPECT_DOUBLE_EQ(pill.fallSpeed, 2);
}

TEST(ZanboltBlockHitTest, ABreakingReleaserScoresAndLetsItsCreatureOut) {
  PlayWorld world;
  world.PutBlock(0, 1500, 200, 200);
  world.state.HitBlock(0, 1, true);
  EXPECT_EQ(world.host.queued, std::vector<int32_t>{ZANBOLT_SOUND_RELEASER_HIT});
  world.state.AdvanceBlockState(0, false);
  const ZanboltObstacle& creature = world.World().obstacles[0];
  EXPECT_EQ(creature.kind, 9);
  EXPECT_EQ(creature.state, ZANBOLT_OBSTACLESTATE_WALKING);
  // The hit brings the usual 50 points, and the breaking releaser adds 250.
  EXPECT_EQ(world.state.gameState.score, 50 + 250);
  EXPECT_EQ(world.Block(0).obstacleKind, 0);
}

TEST(ZanboltPillTest, PillsChangeThePaddleAsTheirKindSays) {
  const struct {
    int32_t modeBefore, kind, modeAfter, sound, changeTicks;
  } cases[] = {
      {ZANBOLT_PADDLE_WIDE, 0, ZANBOLT_PADDLE_NORMAL, ZANBOLT_SOUND_PILL, 3},
      {ZANBOLT_PADDLE_NORMAL, 0, ZANBOLT_PADDLE_NORMAL, 0, 0},  // already normal: silent
      {ZANBOLT_PADDLE_NORMAL, 1, ZANBOLT_PADDLE_CATCH, ZANBOLT_SOUND_PILL, 12},
      {ZANBOLT_PADDLE_NORMAL, 2, ZANBOLT_PADDLE_WIDE, ZANBOLT_SOUND_PILL_WIDE, 3},
      {ZANBOLT_PADDLE_WIDE, 2, ZANBOLT_PADDLE_WIDE, 0, 0},
      {ZANBOLT_PADDLE_NORMAL, 3, ZANBOLT_PADDLE_NARROW, ZANBOLT_SOUND_PILL_NARROW, 3},
      {ZANBOLT_PADDLE_NORMAL, 5, ZANBOLT_PADDLE_LASER, ZANBOLT_SOUND_PILL, 3},
      {ZANBOLT_PADDLE_WIDE, 8, ZANBOLT_PADDLE_DUD_WIDE, ZANBOLT_SOUND_PILL, 3},
      {ZANBOLT_PADDLE_NARROW, 8, ZANBOLT_PADDLE_DUD_NARROW, ZANBOLT_SOUND_PILL, 3},
      {ZANBOLT_PADDLE_DUD, 8, ZANBOLT_PADDLE_DUD, 0, 0},
      {ZANBOLT_PADDLE_NORMAL, 9, ZANBOLT_PADDLE_HEAVY, ZANBOLT_SOUND_PILL, 3},
      {ZANBOLT_PADDLE_NORMAL, 11, ZANBOLT_PADDLE_CURVE, ZANBOLT_SOUND_PILL, 3},
  };
  for (const auto& c : cases) {
    // A fresh world for each case keeps the mode, the change ticks and the queued sounds of one
    // pill out of the next.
    PlayWorld world;
    world.Paddle().mode = c.modeBefore;
    world.state.ApplyPowerPill(c.kind);
    EXPECT_EQ(world.Paddle().mode, c.modeAfter) << c.kind;
    EXPECT_EQ(world.Paddle().changeTicks, c.changeTicks) << c.kind;
    // A sound of 0 in the table stands for an empty queue, so a pill that changes nothing must
    // also stay silent.
    EXPECT_EQ(world.host.queued, c.sound ? std::vector<int32_t>{c.sound} : std::vector<int32_t>{})
        << c.kind;
  }
  // Kind 10 leaves the table out because it acts on the lives, 3 at the start, and not on the
  // paddle.
  PlayWorld world;
  world.state.ApplyPowerPill(10);
  EXPECT_EQ(world.state.gameState.lives, 4);
  // Code 0 means the block holds no pill, hence -1 rather than kind 0, which is a real pill that
  // resets the paddle.
  EXPECT_EQ(world.state.PillKindFromCode(0), -1);
  EXPECT_EQ(world.state.PillKindFromCode(12), 11);
}

TEST(ZanboltPillTest, APillFallingOntoThePaddleIsCaughtOnlyInPlay) {
  for (const int32_t timer : {0, 20}) {
    PlayWorld world;
    world.World().timer = timer;
    ZanboltPowerPill& pill = world.World().powerpills[0];
    pill.state = 1;
    // Kind 2 widens a normal paddle, so the mode alone tells whether the pill was caught.
    pill.kind = 2;
    pill.x = world.Paddle().x;
    pill.y = world.Paddle().y - 12 - 8;
    world.state.StepPowerPills();
    if (timer == 0) {
      EXPECT_EQ(pill.state, 0);
      EXPECT_EQ(world.Paddle().mode, ZANBOLT_PADDLE_WIDE);
    } else {
      // During the serve wait the pill falls through.
      EXPECT_EQ(pill.state, 5);
      EXPECT_EQ(world.Paddle().mode, ZANBOLT_PADDLE_NORMAL);
    }
  }
}

TEST(ZanboltLaserTest, AShotFliesUpHitsTheFirstBlockAndGoesWithTheLaser) {
  PlayWorld world;
  ZanboltPaddle& paddle = world.Paddle();
  paddle.mode = ZANBOLT_PADDLE_LASER;
  ZanboltBlock& block = world.PutBlock(0, 1100, paddle.x, 400);
  world.state.Fire();
  EXPECT_EQ(world.host.queued, std::vector<int32_t>{ZANBOLT_SOUND_LASER});
  EXPECT_EQ(paddle.laserCooldown, 12);
  world.state.Fire();  // cooling down
  EXPECT_EQ(world.host.queued.size(), 1u);
  const ZanboltLaserShot& shot = world.World().lasershots[0];
  // The limit of ten ticks makes a shot that misses fail the check below instead of looping
  // forever.
  for (int32_t tick = 0; tick < 10 && shot.state == 1; ++tick) world.state.StepLaserShots();
  EXPECT_EQ(shot.state, 2);
  EXPECT_EQ(block.state, 5);
  // Fired the moment the paddle leaves laser mode, a shot is gone at the next tick.
  world.state.StepLaserShots();
  // The spent shot has to run out first, because the next Fire is expected to reuse slot 0, which
  // the reference still points to.
  world.state.StepLaserShots();
  world.state.StepLaserShots();
  // Without this reset the second shot could be refused, as the one fired during the cooldown was.
  paddle.laserCooldown = 0;
  world.state.Fire();
  ASSERT_EQ(shot.state, 1);
  paddle.mode = ZANBOLT_PADDLE_NORMAL;
  world.state.StepLaserShots();
  EXPECT_EQ(shot.state, 0);
}

}  // namespace
