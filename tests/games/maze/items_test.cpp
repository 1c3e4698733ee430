/*
 * Checks the item rules of GorlanState: which codes and names a theme knows, what a round may
 * place, how long speeds and powers last, and how taken objects animate and rearm. Most tests
 * build a VessikGame from a seed, a player count, a skill and a theme, then question its state
 * directly. The timer test builds its state on a host of its own instead, because it has to see
 * the calls that the state makes back to the host when an effect ends.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/games/maze/furnish_fixture.h"

namespace {

TEST(GorlanItems, RecordsBelongToTheirTheme) {
  struct Case {
    int32_t theme;
    int32_t code;
    bool found;
  };
  // Code 105 belongs to the Greek theme and 205 to the Haunted one, so each is looked up in both.
  // Codes -1 and 1000 lie off either end and must be refused, while 0 does have a record.
  const Case cases[] = {{MAZE_MT_GREEK, 105, true},  {MAZE_MT_HAUNTED, 105, false},
                        {MAZE_MT_GREEK, 205, false}, {MAZE_MT_HAUNTED, 205, true},
                        {MAZE_MT_HAUNTED, 19, true}, {MAZE_MT_GREEK, 0, true},
                        {MAZE_MT_GREEK, 20, false},  {MAZE_MT_HAUNTED, 212, false},
                        {MAZE_MT_GREEK, -1, false},  {MAZE_MT_GREEK, 1000, false}};
  for (const Case& c : cases) {
    VessikGame game(1, 1, 1, c.theme);
    GorlanItemRecord record;
    EXPECT_EQ(game.state.GetItemRecord(c.code, record), c.found) << c.code;
    if (c.found) {
      EXPECT_EQ(record.code, c.code);
    }
  }
}

TEST(GorlanItems, NamesLeadToCodesOfTheTheme) {
  struct Case {
    int32_t theme;
    const char* name;
    int32_t code;
  };
  // The same name can lead to a code in one theme and to -1 in the other, as "Cyclops" does.
  // "Item" and "Nothing" give -1 here, just as an unknown name would.
  const Case cases[] = {{MAZE_MT_GREEK, "Cyclops", 101},
                        {MAZE_MT_HAUNTED, "Cyclops", -1},
                        {MAZE_MT_HAUNTED, "Axe Corridor", 211},
                        {MAZE_MT_GREEK, "Teleport", 19},
                        {MAZE_MT_GREEK, "Item", -1},
                        {MAZE_MT_GREEK, "Nothing", -1}};
  for (const Case& c : cases) {
    VessikGame game(1, 1, 1, c.theme);
    EXPECT_EQ(game.state.GetItemTypeByName(c.name), c.code) << c.name;
    // The way back from code to name is tried for hits alone, since -1 stands for no item.
    if (c.code > 0) {
      EXPECT_EQ(game.state.GetItemName(c.code), c.name);
    }
  }
}

TEST(GorlanItems, RoundListsHoldOneBonusAndOnlyWhatTheRoundAllows) {
  // Two themes, two player counts, five levels and ten seeds make 200 lists, all at skill 2.
  for (int32_t theme : {MAZE_MT_GREEK, MAZE_MT_HAUNTED}) {
    for (int32_t players : {1, 2}) {
      for (int32_t level = 0; level <= 4; ++level) {
        for (uint32_t seed = 1; seed <= 10; ++seed) {
          VessikGame game(seed, players, 2, theme);
          int32_t codes[MAZE_MAX_OBJECTS_IN_ROUND];
          int32_t count = game.state.GetItemsToPlace(codes, level);
          // Asserted, because count bounds the loop below and a larger value would read past the
          // end of codes.
          ASSERT_LE(count, MAZE_MAX_OBJECTS_IN_ROUND);
          int32_t bonuses = 0;
          for (int32_t i = 0; i < count; ++i) {
            int32_t code = codes[i];
            // Bonuses are recognised as a range of codes, so the codes from the small to the large
            // bonus must stay consecutive, with no other item numbered between them.
            bonuses += code >= MAZE_I_SMALL_BONUS && code <= MAZE_I_LARGE_BONUS ? 1 : 0;
            if (players == 1) {
              EXPECT_FALSE(game.state.IsItemForOpponent(code)) << code;
            }
            // Levels 0 and 1 must not offer a weapon. From level 2 on it may turn up, but nothing
            // here demands it.
            if (level < 2) {
              EXPECT_NE(code, MAZE_I_WEAPON);
            }
            EXPECT_NE(code, MAZE_I_PLANT_FOOD);
            EXPECT_NE(code, MAZE_I_KEY);
          }
          EXPECT_EQ(bonuses, 1);
        }
      }
    }
  }
}

TEST(GorlanItems, SpeedEffectsAndPowersLastByItemAndSkill) {
  struct Speed {
    int32_t code;
    int32_t effect;
    int32_t ticks;
  };
  // Codes 5 and 9 last 600 ticks, 7 and 10 last 420. With the second argument true the item no
  // longer matters and all four last 180.
  for (const Speed& c :
       {Speed{5, 2, 600}, Speed{9, 8, 600}, Speed{7, -1, 420}, Speed{10, -1, 420}}) {
    EXPECT_EQ(GorlanState::GetSpeedEffectForItem(c.code), c.effect) << c.code;
    EXPECT_EQ(GorlanState::GetSpeedEffectDuration(c.code, false), c.ticks) << c.code;
    EXPECT_EQ(GorlanState::GetSpeedEffectDuration(c.code, true), 180) << c.code;
  }
  struct Power {
    int32_t code;
    int32_t skill;
    int32_t ticks;
  };
  // Code 12 shrinks from 600 to 420 to 300 ticks as the skill rises, while 205 keeps its 600 at
  // skills 1 and 3. The skill comes from the game, so each case needs a game of its own.
  const Power powers[] = {{12, 1, 600}, {12, 2, 420},  {12, 3, 300},  {13, 1, 420},
                          {13, 3, 240}, {204, 2, 300}, {205, 1, 600}, {205, 3, 600}};
  for (const Power& c : powers) {
    VessikGame game(1, 1, c.skill, MAZE_MT_HAUNTED);
    EXPECT_EQ(game.state.GetPowerDuration(c.code), c.ticks) << c.code << " skill " << c.skill;
  }
  EXPECT_EQ(GorlanState::GetPowerForItem(204), MAZE_POWER_GHOST);
}

TEST(GorlanItems, StopIsFollowedBySlowBeforeNormalSpeed) {
  // Notes which player's power or knock-out ended. Players count from 0, so -1 means that the call
  // has not come.
  struct EndsHost : KeyedHost {
    EndsHost() : KeyedHost(1, MAZE_ROOM_VESSIK, 1) {}
    void EndPower(int32_t p) override { endedPower = p; }
    void EndKnockOutDisplay(int32_t p) override { endedKnockOut = p; }
    int32_t endedPower = -1;
    int32_t endedKnockOut = -1;
  };
  EndsHost host;
  GorlanState state(host);
  state.SetPlayerSpeed(0, MAZE_SPEED_STOPPED);
  state.SetPlayerSpeedTicks(0, 420);
  state.SetPlayerPower(0, MAZE_POWER_STRONG);
  state.SetPlayerPowerTicks(0, 2);
  state.SetPlayerKOTicks(0, 1, true);
  int32_t ticks = 0;
  // Counts updates until the speed changes by itself. The knock-out (1 tick) and the power (2
  // ticks) run out early in the same loop, so their end calls are checked after it.
  while (state.GetPlayerSpeed(0) == MAZE_SPEED_STOPPED) {
    state.UpdatePlayerTimers();
    ++ticks;
  }
  EXPECT_EQ(ticks, 420);
  EXPECT_EQ(state.GetPlayerSpeed(0), MAZE_SPEED_SLOW);
  EXPECT_EQ(host.endedPower, 0);
  EXPECT_EQ(host.endedKnockOut, 0);
  EXPECT_FALSE(state.IsPlayerKOShown(0));
  // Cleared so that the count below covers the slow phase alone.
  host.soundsPlayed = 0;
  while (state.GetPlayerSpeed(0) == MAZE_SPEED_SLOW) {
    state.UpdatePlayerTimers();
    ++ticks;
  }
  // 420 stopped ticks plus 180 slow ones.
  EXPECT_EQ(ticks, 600);
  EXPECT_EQ(state.GetPlayerSpeed(0), MAZE_SPEED_NORMAL);
  EXPECT_EQ(host.lastSound, 3602026);
  EXPECT_EQ(host.soundsPlayed, 1);
}

TEST(GorlanItems, TakenObjectsGlowTowardTheirTarget) {
  VessikGame game(1, 2, 2, MAZE_MT_GREEK);
  GorlanState& state = game.state;
  GorlanObjectAnimation table;
  ASSERT_TRUE(state.GetObjectAnimation(MAZE_I_STOP_YOU, table));
  GorlanObject object;
  object.item = MAZE_I_STOP_YOU;
  object.state = MAZE_OS_GLOWING;
  EXPECT_TRUE(state.StartObjectAnimation(object, true, 1));
  EXPECT_EQ(object.animation.currentCel, table.trigger.firstCel);
  EXPECT_EQ(object.animation.lastCel, table.trigger.firstCel);  // acts on the opponent
  EXPECT_EQ(object.animation.targetPlayer, 1);
  EXPECT_EQ(state.GetAnimatingObjectCount(), 1);
  // An object already animating does not start an idle run.
  EXPECT_FALSE(state.StartObjectAnimation(object, false, -1));
  // The second reset finds the animation already stopped and must not count it off again, or the
  // number of animating objects would fall from 1 to -1.
  state.ResetObjectAnimation(object.animation, true);
  state.ResetObjectAnimation(object.animation, true);
  EXPECT_EQ(state.GetAnimatingObjectCount(), 0);
  EXPECT_EQ(object.animation.currentCel, -1);
}

TEST(GorlanItems, RearmingObjectsAreTheTablesUntilSpent) {
  VessikGame game(1, 1, 2, MAZE_MT_GREEK);
  GorlanState& state = game.state;
  state.ResetGrid(false);
  struct Case {
    int32_t item;
    int32_t state;
    bool rearming;
  };
  // A speed-up rearms until it is spent, and a trap door counts as rearming even while it rests.
  // The Item and the Oracle do not rearm, though active.
  const Case cases[] = {{MAZE_I_SPEEDUP_ME, MAZE_OS_ACTIVE, true},
                        {MAZE_I_SPEEDUP_ME, MAZE_OS_SPENT, false},
                        {MAZE_I_TRAP_DOOR, MAZE_OS_RESTING, true},
                        {MAZE_I_ITEM, MAZE_OS_ACTIVE, false},
                        {MAZE_I_ORACLE, MAZE_OS_ACTIVE, false}};
  for (const Case& c : cases) {
    state.SetMazeGridCellItem(2, 2, c.item);
    state.SetObjectState(2, 2, c.state);
    EXPECT_EQ(state.IsRearmingObject(2, 2), c.rearming) << c.item;
  }
}

TEST(GorlanItems, EveryPlacedCodeHasCelRanges) {
  for (int32_t theme : {MAZE_MT_GREEK, MAZE_MT_HAUNTED}) {
    VessikGame game(1, 2, 2, theme);
    for (int32_t code = 1; code <= MAZE_I_LASTITEM; ++code) {
      GorlanItemRecord record;
      // Skips gaps in the numbering and codes of the other theme, so cel ranges are demanded just
      // where a record exists.
      if (!game.state.GetItemRecord(code, record)) continue;
      GorlanObjectAnimation animation;
      EXPECT_TRUE(game.state.GetObjectAnimation(code, animation)) << code;
      EXPECT_EQ(animation.code, code);
    }
  }
}

}  // namespace
