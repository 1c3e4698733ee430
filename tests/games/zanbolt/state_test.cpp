// The world's phases and timers, level set-up with its pill swaps, scores and the lights.
#include <gtest/gtest.h>

#include <vector>

#include "games/zanbolt/model/zanboltstate.h"
#include "tests/games/zanbolt/zanbolt_fixture.h"

namespace {

using zanbolttest::LevelsOf;
using zanbolttest::PlayWorld;
using zanbolttest::ScriptedHost;

// A level table holds four numbers for each block, its type, x, y and pill code, and ends with -1.
// This one has a single block without a pill, enough to keep a level from counting as cleared.
constexpr int32_t kOneBlock[] = {1100, 300, 60, 0, -1};

// The wait is over only on the step after the timer has run out: ZANBOLT_SERVE_TICKS steps give no
// ball and the next one serves it.
TEST(ZanboltPhaseTest, TheServeWaitsItsTicksAndFireCutsIt) {
  PlayWorld world(kOneBlock);
  world.state.EnterPlay(ZANBOLT_SERVE_TICKS);
  for (int32_t tick = 0; tick < ZANBOLT_SERVE_TICKS; ++tick) world.state.Step();
  EXPECT_EQ(world.state.CountBalls(), 0);
  world.state.Step();
  EXPECT_EQ(world.state.CountBalls(), 1);

  // Entering play again starts a new wait even though a ball is already out, so Fire has a long
  // timer to cut down to 15.
  world.state.EnterPlay(ZANBOLT_SERVE_TICKS);
  world.state.Fire();
  EXPECT_EQ(world.World().timer, 15);
  world.state.Fire();  // below 16 fire no longer cuts the wait
  EXPECT_EQ(world.World().timer, 15);
}

// A sector spans twelve levels but only six are played. Play begins at 12 * sector + 1 plus two
// for each sector already done, so sector 2 with two done starts at 25 + 4 = 29. With three done,
// sector 3 runs from 43 to 48 and just reaches the last level.
TEST(ZanboltPhaseTest, EachSectorIsPlayedForSixLevelsFromItsStartingLevel) {
  const struct {
    int32_t sector;
    std::vector<int32_t> done;
    int32_t firstLevel;
  } cases[] = {
      {0, {}, 1},
      {1, {0}, 13 + 2},
      {2, {0, 3}, 25 + 4},
      {3, {0, 1, 2}, 37 + 6},
  };
  for (const auto& c : cases) {
    // Host and levels are declared before the state that is built from them, so they are destroyed
    // after it.
    ScriptedHost host;
    const ZanboltLevelSet levels = LevelsOf(kOneBlock);
    ZanboltState state(host, levels);
    state.Init();
    for (int32_t s : c.done) state.gameState.sectorDone[s] = 1;
    state.EnterSectorChoice(15);
    state.EnterSectorStart(80, c.sector);
    // The 80 ticks pass with no level set, and the step after them sets up the first one.
    for (int32_t tick = 0; tick < 80; ++tick) state.Step();
    EXPECT_EQ(state.gameState.worldState.level, 0);
    state.Step();
    EXPECT_EQ(state.gameState.worldState.level, c.firstLevel) << c.sector;
    EXPECT_EQ(state.gameState.worldState.phase, ZANBOLT_PHASE_LEVEL_INTRO);
    // The full 240 shows that the step that enters the intro does not also count it down.
    EXPECT_EQ(state.gameState.worldState.timer, 240);
    EXPECT_EQ(host.paddleController, state.gameState.controller);
    // Sets up the levels directly instead of playing them. The last level depends on the sectors
    // done as well as on the number: with one done, sector 1 ends at level 20.
    for (int32_t level = c.firstLevel; level < c.firstLevel + 6; ++level) {
      state.SetupLevel(level, false);
      EXPECT_EQ(state.IsSectorsLastLevel(), level == c.firstLevel + 5) << level;
    }
  }
}

// Level 6 is the last of sector 0 when no sector is done, while level 12 is its last when the
// three others are. Its 3000 points are four times the 750 of the row above, because points grow
// with the sectors already done.
TEST(ZanboltPhaseTest, AClearedLevelLeadsOnToTheNextLevelTheSectorScreenOrTheWin) {
  const struct {
    int32_t level;
    std::vector<int32_t> done;
    int32_t phase, nextLevel, score, sound;
  } cases[] = {
      {1, {}, ZANBOLT_PHASE_LEVEL_INTRO, 2, 500, ZANBOLT_SOUND_LEVEL_CLEARED},
      {6, {}, ZANBOLT_PHASE_SECTOR_DONE, 0, 750, ZANBOLT_SOUND_SECTOR_CLEARED},
      {12, {1, 2, 3}, ZANBOLT_PHASE_GAME_WON, 0, 3000, ZANBOLT_SOUND_SECTOR_CLEARED},
  };
  for (const auto& c : cases) {
    PlayWorld world(kOneBlock, c.level);
    for (int32_t s : c.done) world.state.gameState.sectorDone[s] = 1;
    // Marking the only block gone by hand clears the level without a hit, so the score checked at
    // the end is the clearing bonus alone.
    world.Block(0).state = ZANBOLT_BLOCKSTATE_GONE;
    world.PutBall(300, 300, 45);
    world.state.Step();
    EXPECT_EQ(world.World().phase, ZANBOLT_PHASE_WIND_DOWN) << c.level;
    EXPECT_EQ(world.host.queued.front(), c.sound) << c.level;
    // The bound keeps the test from hanging if the wind-down never ends. The phase check after it
    // would then fail.
    for (int32_t tick = 0; tick < 120 && world.World().phase == ZANBOLT_PHASE_WIND_DOWN; ++tick)
      world.state.Step();
    EXPECT_EQ(world.World().phase, c.phase) << c.level;
    EXPECT_EQ(world.World().level, c.nextLevel) << c.level;
    EXPECT_EQ(world.state.gameState.score, c.score) << c.level;
  }
}

// The timer alone does not end a wind-down. With a creature left on the field it runs on below
// zero, here to 120 - 200 = -80, and once the field is empty 15 more ticks pass before the next
// step moves on.
TEST(ZanboltPhaseTest, AWindDownWaitsForTheFieldThenFifteenTicksMore) {
  PlayWorld world(kOneBlock);
  world.state.EnterWindDown(ZANBOLT_WIND_DOWN_TICKS);
  ZanboltObstacle& creature = world.World().obstacles[0];
  creature.kind = 15;
  creature.state = ZANBOLT_OBSTACLESTATE_STANDING;
  creature.x = 300;
  creature.y = 250;
  // The position is set by hand, so the bounds have to be worked out again from it.
  creature.ComputeBounds();
  for (int32_t tick = 0; tick < 200; ++tick) world.state.Step();
  EXPECT_EQ(world.World().phase, ZANBOLT_PHASE_WIND_DOWN);
  EXPECT_EQ(world.World().timer, 120 - 200);
  creature.state = ZANBOLT_OBSTACLESTATE_FREE;
  for (int32_t tick = 0; tick < 15; ++tick) world.state.Step();
  EXPECT_EQ(world.World().phase, ZANBOLT_PHASE_WIND_DOWN);
  world.state.Step();
  // The ball was lost: play again with a new serve wait (less this tick).
  EXPECT_EQ(world.World().phase, ZANBOLT_PHASE_PLAY);
  EXPECT_EQ(world.World().timer, ZANBOLT_SERVE_TICKS - 1);

  // With no lives left, the same wind-down leads to the end of the game instead of a new serve.
  // The field is already empty and the timer is 0, so a single step is enough.
  world.state.gameState.lives = 0;
  world.state.EnterWindDown(0);
  world.state.Step();
  EXPECT_EQ(world.World().phase, ZANBOLT_PHASE_GAME_OVER);
  EXPECT_EQ(world.host.gameEnds, 1);
  EXPECT_EQ(world.host.paddleController, -1);
}

// Level and blocks survive, while the score goes back to 0 and the lives to 5. The skill may be
// changed after the game over but not once play has been taken up again.
TEST(ZanboltPhaseTest, ContinuingAfterAGameOverKeepsTheField) {
  PlayWorld world(kOneBlock, 3, 0);
  world.state.gameState.score = 1234;
  world.state.gameState.lives = 0;
  world.state.EndGame(false);
  ASSERT_EQ(world.World().phase, ZANBOLT_PHASE_GAME_OVER);
  EXPECT_TRUE(world.state.CanChangeSkill());
  world.state.StartNewGame(true);
  EXPECT_EQ(world.World().phase, ZANBOLT_PHASE_PLAY);
  EXPECT_EQ(world.World().timer, ZANBOLT_SERVE_TICKS);
  EXPECT_EQ(world.World().level, 3);
  EXPECT_EQ(world.Block(0).state, 1);
  EXPECT_EQ(world.state.gameState.score, 0);
  EXPECT_EQ(world.state.gameState.lives, 5);
  EXPECT_EQ(world.state.gameState.continued, 1);
  EXPECT_FALSE(world.state.CanChangeSkill());
}

TEST(ZanboltPhaseTest, PausingAndResumingKeepTheTimerAndRelabelThePause) {
  PlayWorld world(kOneBlock);
  world.World().timer = 42;
  world.state.PausePlay();
  EXPECT_EQ(world.World().phase, ZANBOLT_PHASE_PAUSED_PLAY);
  EXPECT_EQ(world.host.paddleController, -1);
  EXPECT_EQ(world.host.pauseLabel, ZanboltHost::PauseLabel::kResume);
  world.state.Step();  // nothing moves while paused
  EXPECT_EQ(world.World().timer, 42);
  // -1 asks for play to go on with the timer it had, here 42, where a value such as
  // ZANBOLT_SERVE_TICKS would start a new wait.
  world.state.EnterPlay(-1);
  EXPECT_EQ(world.World().timer, 42);
  EXPECT_TRUE(world.host.pauseEnabled);
  EXPECT_EQ(world.host.pauseLabel, ZanboltHost::PauseLabel::kPause);
}

// Each row scores one event in a fresh world, so the total is exactly that event's points. Some
// events give nothing at skill 1: a caught pill stays at 0 even with three sectors done, since
// multiplying does not help.
TEST(ZanboltScoreTest, PointsGrowWithTheSectorsDoneAndTheSkill) {
  const struct {
    int32_t skill, done, event, points;
  } cases[] = {
      {0, 0, ZANBOLT_SCORE_BLOCK_HIT, 10},          {2, 3, ZANBOLT_SCORE_BLOCK_HIT, 1000},
      {1, 0, ZANBOLT_SCORE_OBSTACLE_RELEASED, 250}, {1, 1, ZANBOLT_SCORE_LEVEL_CLEARED, 1000},
      {2, 0, ZANBOLT_SCORE_SECTOR_CLEARED, 3750},   {0, 2, ZANBOLT_SCORE_CREATURE_DESTROYED, 600},
      {1, 0, ZANBOLT_SCORE_BOMB_DESTROYED, 0},      {1, 3, ZANBOLT_SCORE_PILL_CAUGHT, 0},
  };
  for (const auto& c : cases) {
    PlayWorld world(kOneBlock, 1, c.skill);
    for (int32_t s = 0; s < c.done; ++s) world.state.gameState.sectorDone[s] = 1;
    world.state.AddScore(c.event);
    EXPECT_EQ(world.state.gameState.score, c.points) << c.skill << " " << c.done << " " << c.event;
  }
}

// Skill 2 leaves the pills alone, skill 1 swaps codes 5 and 4, and skill 0 also swaps 9. Each code
// is counted by itself: in the level 4 row the second 5 and the first and third 4 change, which
// one running count over all five pills could not give. What replaces a 9 depends on the level:
// 11, 6 or 10 in these rows.
TEST(ZanboltLevelTest, EasierSkillsSwapEveryOtherHarshPill) {
  const struct {
    int32_t skill, level;
    std::vector<int32_t> codes, placed;
  } cases[] = {
      {0, 2, {5, 5, 5}, {1, 5, 1}},  // L 1: the first fast pill is already swapped
      {2, 2, {5, 5, 5, 4, 4, 9, 9}, {5, 5, 5, 4, 4, 9, 9}},
      {1, 1, {5, 5, 4, 4}, {5, 1, 4, 3}},
      {1, 4, {5, 5, 4, 4, 4}, {5, 1, 3, 4, 3}},  // L 3: narrow first, fast second
      {0, 2, {9, 9, 9}, {11, 9, 11}},
      {0, 3, {9, 9}, {9, 6}},
      {0, 6, {9, 9}, {10, 9}},
      {1, 2, {9, 9}, {9, 9}},
  };
  for (const auto& c : cases) {
    // The table is declared before the world that reads it, so its data outlives that world. The
    // closing -1 is needed because only a bare pointer is passed on, with no length.
    std::vector<int32_t> table;
    for (size_t i = 0; i < c.codes.size(); ++i)
      table.insert(table.end(), {1100, int32_t(40 + 60 * i), 60, c.codes[i]});
    table.push_back(-1);
    PlayWorld world(table.data(), c.level, c.skill);
    for (size_t i = 0; i < c.placed.size(); ++i)
      EXPECT_EQ(world.Block(int32_t(i)).pill, c.placed[i]) << c.skill << " " << c.level << " " << i;
  }
}

TEST(ZanboltLevelTest, SetUpPlacesBlocksHalvesAndAnEmptyField) {
  // Types 1109 and 2110 split into halves. Each takes the two slots after its own for them, hidden
  // until needed, so the fourth block of the table lands in slot 7, not 3.
  static constexpr int32_t table[] = {1100, 22, 75, 0,    1109, 100, 75, 0, 2110,
                                      200,  75, 0,  1101, 300,  75,  0,  -1};
  PlayWorld world(table);
  // Table positions are relative to the field, whose corner adds 36 each way: 22 + 36 = 58 and 75
  // + 36 = 111.
  EXPECT_DOUBLE_EQ(world.Block(0).x, 58);
  EXPECT_DOUBLE_EQ(world.Block(0).y, 111);
  const struct {
    int32_t slot, type, state;
  } slots[] = {{0, 1100, 1},
               {1, 1109, 1},
               {2, 1119, ZANBOLT_BLOCKSTATE_HIDDEN},
               {3, 1120, ZANBOLT_BLOCKSTATE_HIDDEN},
               {4, 2110, 1},
               {5, 2121, ZANBOLT_BLOCKSTATE_HIDDEN},
               {6, 2122, ZANBOLT_BLOCKSTATE_HIDDEN},
               {7, 1101, 1},
               {8, 0, ZANBOLT_BLOCKSTATE_GONE}};
  for (const auto& s : slots) {
    EXPECT_EQ(world.Block(s.slot).state, s.state) << s.slot;
    // A slot that is gone has no type worth checking, but its index and animation seed are still
    // set, as the checks below show.
    if (s.type) {
      EXPECT_EQ(world.Block(s.slot).type, s.type) << s.slot;
    }
    EXPECT_EQ(world.Block(s.slot).index, s.slot);
    EXPECT_GE(world.Block(s.slot).animSeed, 5);
    EXPECT_LE(world.Block(s.slot).animSeed, 104);
  }
  // A parent finds its halves by slot number, and they start out at its own x.
  EXPECT_EQ(world.Block(1).childIndex[0], 2);
  EXPECT_EQ(world.Block(1).childIndex[1], 3);
  EXPECT_DOUBLE_EQ(world.Block(3).x, world.Block(1).x);

  // Puts something of each sort on the field and moves and widens the paddle, so that the set-up
  // of level 0 has something to clear away and put back.
  world.PutBall(300, 300, 45);
  world.World().powerpills[0].state = 1;
  world.World().obstacles[0].state = ZANBOLT_OBSTACLESTATE_STANDING;
  world.Paddle().x = 100;
  world.Paddle().mode = ZANBOLT_PADDLE_WIDE;
  world.state.SetupLevel(0, true);
  EXPECT_EQ(world.state.CountBalls() + world.state.CountPowerPills() +
                world.state.CountObstacles(0) + world.state.CountBlocksLeft(),
            0);
  EXPECT_DOUBLE_EQ(world.Paddle().x, (36 + 603) / 2.0);
  EXPECT_DOUBLE_EQ(world.Paddle().y, 505);
  EXPECT_EQ(world.Paddle().mode, ZANBOLT_PADDLE_NORMAL);
  EXPECT_DOUBLE_EQ(world.World().ballSpeed, 4.0);
}

// With twelve levels to a sector, level 30 gives sector 29 / 12 = 2 and place 29 % 12 + 1 = 6.
// Level 0 has its own sector number, 5, and a level past 48 gives -1.
TEST(ZanboltQueryTest, SectorsSensitivityAndCheckedCopies) {
  const int32_t levels[][3] = {{0, 5, 0},  {1, 0, 1},  {12, 0, 12},
                               {13, 1, 1}, {30, 2, 6}, {48, 3, 12}};
  for (const auto& [level, sector, inSector] : levels) {
    EXPECT_EQ(ZanboltState::GetSector(level), sector) << level;
    EXPECT_EQ(ZanboltState::GetLevelInSector(level), inSector) << level;
  }
  EXPECT_EQ(ZanboltState::GetSector(49), -1);
  EXPECT_EQ(ZanboltState::GetLevelInSector(49), 0);

  PlayWorld world(kOneBlock);
  const double factors[] = {1.0, 1.75, 2.5};
  for (int32_t sensitivity = 0; sensitivity < 3; ++sensitivity) {
    world.state.gameState.sensitivity = sensitivity;
    EXPECT_DOUBLE_EQ(world.state.GetSensitivityFactor(), factors[sensitivity]);
  }
  // Slot 3 with the slots before it free, so a count that stopped at the first free slot would
  // miss it.
  world.World().obstacles[3].state = ZANBOLT_OBSTACLESTATE_STANDING;
  world.World().obstacles[3].kind = 7;
  EXPECT_EQ(world.state.CountObstaclesOfKind(7), 1);
  EXPECT_EQ(world.state.CountObstacles(ZANBOLT_OBSTACLECATEGORY_SPACE_EFFECT), 1);
  EXPECT_EQ(world.state.GetObstacle(3).kind, 7);
  EXPECT_EQ(world.state.GetBlock(0).type, 1100);
  EXPECT_EQ(world.state.GetBall(0).state, ZANBOLT_BALLSTATE_NONE);
  // A slot outside the array is reported and gives an empty one.
  EXPECT_EQ(world.state.GetBlock(ZANBOLT_MAX_BLOCKS).state, ZANBOLT_BLOCKSTATE_GONE);
  EXPECT_EQ(world.state.GetBall(-1).state, ZANBOLT_BALLSTATE_NONE);
  EXPECT_EQ(world.state.GetPowerPill(ZANBOLT_MAX_POWERPILLS).state, 0);
  EXPECT_EQ(world.state.GetLaserShot(1).state, 0);
  EXPECT_EQ(world.state.GetObstacle(30).state, ZANBOLT_OBSTACLESTATE_FREE);
}

// An unknown type uses up its four numbers but no slot, so type 1101 moves up to slot 1. An
// unknown level falls back to level 1.
TEST(ZanboltLevelTest, UnknownTypesAndLevelsAreReportedAndLeftOut) {
  static constexpr int32_t table[] = {1100, 40, 60, 0, 9999, 100, 60, 0, 1101, 160, 60, 0, -1};
  PlayWorld world(table);
  EXPECT_EQ(world.Block(0).type, 1100);
  EXPECT_EQ(world.Block(1).type, 1101);
  EXPECT_EQ(world.Block(2).state, ZANBOLT_BLOCKSTATE_GONE);
  world.state.SetupLevel(49, false);
  EXPECT_EQ(world.World().level, 1);
  EXPECT_EQ(ZanboltState::GetSector(world.World().level), 0);
}

TEST(ZanboltLightsTest, TheSectorScreensLightsCrossFadeUpAfterAGame) {
  ScriptedHost host;
  const ZanboltLevelSet levels = LevelsOf(kOneBlock);
  ZanboltState state(host, levels);
  state.Init();
  ZanboltWorldState& w = state.gameState.worldState;
  // Played, so the lights went off; the sector screen lights one of them again.
  state.EnterLevelIntro(240);
  EXPECT_EQ(w.fadeDown, 1);
  // Emptying the field draws its 150 animation seeds first.
  host.script.assign(ZANBOLT_MAX_BLOCKS, 0);
  // Scripted draws are used in order, so this 2, which picks the light, must come after exactly
  // one draw for each block slot.
  host.script.push_back(2);
  state.EnterSectorChoice(15);
  EXPECT_EQ(w.lights[2], 255);
  EXPECT_EQ(w.fadeDown, 0);
  // After a minute a cross-fade starts: the draw of 1 in 60 succeeds, then light 0 of the others.
  w.lightTicks = 60;
  host.Script({0, 0});
  state.Step();
  ASSERT_EQ(w.fadingLight, 0);
  int32_t ticks = 0;
  // Runs until the cross-fade reports its end or the limit is reached. Each light has to stay
  // between -1, fully off, and 255 on every step, not only at the end.
  for (; ticks < 2000 && w.fadingLight >= 0; ++ticks) {
    state.Step();
    for (int32_t light : w.lights) {
      ASSERT_GE(light, -1);
      ASSERT_LE(light, 255);
    }
  }
  // Tells a finished fade from a loop that ran into its limit. The two lights have then changed
  // places: 0 is full and 2 is off.
  EXPECT_EQ(w.fadingLight, -1);
  EXPECT_EQ(w.lights[0], 255);
  EXPECT_EQ(w.lights[2], -1);
}

}  // namespace
