/*
 * Checks the rules of play by putting players, items and monsters on a small maze and calling the
 * rules object as the room would. Most tests make one call, such as EnterCell or ThrowWeapon, and
 * then compare the state, the scores and the recorded display, sound and room calls. Effects that
 * take time are driven by repeated updates, and loops that wait for an outcome have an upper
 * bound, so a rule that never finishes fails a check instead of hanging. Tables of cases build a
 * new RulesMaze for each row, so no row inherits anything from the one before.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/games/maze/rules_fixture.h"

namespace {

constexpr int32_t kItemSound = 3602010;
// The exit sound checked here belongs to the Greek theme, which is the theme RulesMaze uses when
// none is given.
constexpr int32_t kExitOpenGreek = 3602230;
constexpr int32_t kRoundEndSound = 3602003;

TEST(GorlanRules, EnteringACellAppliesItsItemGroup) {
  struct Case {
    const char* name;
    int32_t item;
    int32_t players;
    int32_t theme;
    bool flying;
    // What the item leaves: the object's state, the taker's and the opponent's score.
    int32_t objectState;
    int32_t takerScore;
    int32_t opponentScore;
  };
  // Both players start with 100 points, so the scores show the change directly: the medium bonus
  // gives 300, the black cat takes 20 from the opponent and nothing from the taker. An object
  // still in the active state was not taken.
  const Case cases[] = {
      {"bonus", MAZE_I_MEDIUM_BONUS, 2, MAZE_MT_GREEK, false, MAZE_OS_GLOWING, 400, 100},
      {"weapon", MAZE_I_WEAPON, 2, MAZE_MT_GREEK, false, MAZE_OS_GLOWING, 125, 100},
      {"speed you", MAZE_I_SPEEDUP_YOU, 2, MAZE_MT_GREEK, false, MAZE_OS_GLOWING, 125, 100},
      {"black cat you", MAZE_I_BLACK_CAT_YOU, 2, MAZE_MT_HAUNTED, false, MAZE_OS_GLOWING, 100, 80},
      {"flying over a speed item", MAZE_I_SPEEDUP_ME, 2, MAZE_MT_GREEK, true, MAZE_OS_ACTIVE, 100,
       100},
      {"Neptune", MAZE_I_NEPTUNE, 2, MAZE_MT_GREEK, false, MAZE_OS_GLOWING, 125, 100},
      {"a code no rule takes", MAZE_I_KEY, 2, MAZE_MT_GREEK, false, MAZE_OS_ACTIVE, 100, 100},
  };
  for (const Case& c : cases) {
    RulesMaze m(MAZE_ROOM_VESSIK, c.players, 1, c.theme);
    if (c.item == MAZE_I_BLACK_CAT_YOU) m.PutMonster(0, MAZE_I_DOCTOR, 5, 5);
    m.PutPlayer(0, 1, 1);
    m.PutPlayer(1, 8, 8);
    for (int32_t p = 0; p < 2; ++p) m.state.SetPlayerScore(p, 100);
    // The power is set together with a motion to the right, so the player is flying through the
    // cell and the speed item under him stays where it is.
    if (c.flying) {
      m.state.SetPlayerPower(0, MAZE_POWER_FLY);
      m.state.SetPlayerMotion(0, MAZE_DIR_RIGHT, true);
    }
    m.PutItem(1, 1, c.item);
    m.game.EnterCell(0, 1, 1);
    GorlanObject object;
    m.state.GetMazeGridCellObject(1, 1, object);
    EXPECT_EQ(object.state, c.objectState) << c.name;
    EXPECT_EQ(m.Score(0), c.takerScore) << c.name;
    EXPECT_EQ(m.Score(1), c.opponentScore) << c.name;
  }
}

TEST(GorlanRules, AnItemForTheOpponentActsOnTheOpponent) {
  RulesMaze m(MAZE_ROOM_VESSIK, 2);
  m.PutPlayer(0, 1, 1);
  m.PutPlayer(1, 6, 6);
  // The item is named from the taker's side: player 0 picks it up and player 1 is stopped.
  m.PutItem(1, 1, MAZE_I_STOP_YOU);
  m.game.EnterCell(0, 1, 1);
  EXPECT_EQ(m.state.GetPlayerSpeed(0), MAZE_SPEED_NORMAL);
  EXPECT_EQ(m.state.GetPlayerSpeed(1), MAZE_SPEED_STOPPED);
  GorlanObject object;
  m.state.GetMazeGridCellObject(1, 1, object);
  EXPECT_EQ(object.animation.targetPlayer, 1);
  // Stopped for 420 ticks, then slow for 180.
  for (int32_t t = 0; t < 420; ++t) m.state.UpdatePlayerTimers();
  EXPECT_EQ(m.state.GetPlayerSpeed(1), MAZE_SPEED_SLOW);
  EXPECT_EQ(m.state.GetPlayerSpeedTicks(1), 180);
  // The indicator goes beside the opponent.
  ASSERT_EQ(m.display.indicators.size(), 1u);
  EXPECT_EQ(m.display.indicators[0].first, 1);
}

TEST(GorlanRules, TheLastItemOpensTheExitWithItsOwnSoundOnly) {
  for (int32_t items : {1, 2}) {
    RulesMaze m;
    m.PutPlayer(0, 1, 1);
    m.PutItem(1, 1, MAZE_I_ITEM);
    // Taken in the middle of an idle run of its picture.
    m.state.GetCell(1, 1)->object.animation.currentCel = 1;
    // The count is set by hand to match the running picture. The check for 0 at the end then shows
    // that taking the Item gave this count back.
    m.state.SetAnimatingObjectCount(1);
    if (items == 2) m.PutItem(4, 4, MAZE_I_ITEM);
    // Taking an Item sets the round clock back to 0, whether or not it was the last one; starting
    // at 500 makes that visible.
    m.state.SetRoundTime(500);
    m.game.EnterCell(0, 1, 1);
    const bool last = items == 1;
    EXPECT_EQ(m.state.GetMazeGridCellItem(1, 1), MAZE_I_NONE);
    EXPECT_EQ(m.state.GetRoundTime(), 0);
    EXPECT_EQ(m.display.exitShown, last ? 1 : 0);
    // The two sounds exclude each other: the last Item plays the exit sound, and any earlier one
    // plays the Item sound.
    EXPECT_EQ(m.host.Played(kExitOpenGreek), last);
    EXPECT_EQ(m.host.Played(kItemSound), !last);
    EXPECT_EQ(m.Score(), 100);
    // The Item's cell is empty at once: nothing is left to glow or to count as animating.
    EXPECT_EQ(m.state.GetAnimatingObjectCount(), 0);
  }
}

TEST(GorlanRules, TheFleeceBlocksEveryKnockOut) {
  RulesMaze m(MAZE_ROOM_VESSIK, 2);
  m.OpenAll();
  m.PutMonster(0, MAZE_I_HYDRA, 8, 8);
  m.PutPlayer(0, 1, 1);
  m.PutPlayer(1, 3, 3);
  m.PutItem(1, 1, MAZE_I_FLEECE);
  m.game.EnterCell(0, 1, 1);
  // The Fleece is kept as a very large number of shields, and each blocked blow uses one up. The
  // two blows below therefore leave 49999 and then 49998.
  EXPECT_EQ(m.state.GetPlayerShields(0), 50000);
  EXPECT_EQ(m.Score(0), 500);
  // A Strong opponent meeting the Fleece's keeper only wears a shield.
  m.state.SetPlayerPower(1, MAZE_POWER_STRONG);
  m.PutPlayer(1, 1, 1);
  m.game.CheckPlayersMeet();
  EXPECT_EQ(m.state.GetPlayerKOTicks(0), 0);
  EXPECT_EQ(m.state.GetPlayerShields(0), 49999);
  // So does a weapon thrown at the keeper.
  m.state.SetPlayerSafeTicks(0, 0);
  m.state.SetPlayerPower(1, MAZE_POWER_NONE);
  // Player 1 stands three cells below the keeper in the same column, and the open maze leaves the
  // way up clear.
  m.PutPlayer(1, 1, 4);
  m.state.SetPlayerWeapons(1, 1);
  m.game.ThrowWeapon(1, MAZE_DIR_UP);
  // A direction of 0 means that nothing is in flight, so the loop ends when the weapon has struck
  // or stopped, and after 40 updates at the latest.
  for (int32_t t = 0; t < 40 && m.state.GetPlayerProjectileDirection(1) != 0; ++t) {
    m.game.UpdateProjectiles();
  }
  EXPECT_EQ(m.state.GetPlayerKOTicks(0), 0);
  EXPECT_EQ(m.state.GetPlayerShields(0), 49998);
}

TEST(GorlanRules, AStrongOpponentKnocksOutAPlayerWithoutShields) {
  RulesMaze m(MAZE_ROOM_VESSIK, 2);
  m.PutPlayer(0, 2, 2);
  m.PutPlayer(1, 2, 2);
  m.state.SetPlayerPower(1, MAZE_POWER_STRONG);
  // Both players stand in the same cell, which is what counts as a meeting. The knock-out uses up
  // the Strong power, so one power gives one knock-out and its 500 points.
  m.game.CheckPlayersMeet();
  EXPECT_EQ(m.state.GetPlayerKOTicks(0), 480);
  EXPECT_EQ(m.Score(1), 500);
  EXPECT_EQ(m.state.GetPlayerPower(1), MAZE_POWER_NONE);
}

TEST(GorlanRules, AWeaponIsSpentOnlyOnATargetInLine) {
  struct Case {
    const char* name;
    bool wall;
    bool monster;
    bool spent;
  };
  const Case cases[] = {{"no target", false, false, false},
                        {"a monster in line", false, true, true},
                        {"a wall before the monster", true, true, false}};
  for (const Case& c : cases) {
    RulesMaze m;
    m.Corridor(0, 0, 6, 0);
    // The wall is closed after the corridor is carved, because carving would open it again. It
    // stands between cells 3 and 4, while the monster waits in cell 5.
    if (c.wall) m.state.SetWallClosed(m.state.GetCell(3, 0), MAZE_DIR_RIGHT);
    if (c.monster) m.PutMonster(0, MAZE_I_MINOTAUR, 5, 0);
    m.PutPlayer(0, 0, 0);
    m.state.SetPlayerWeapons(0, 1);
    m.game.ThrowWeapon(0, MAZE_DIR_RIGHT);
    // The target is looked for at the moment of the throw: without one in reach the weapon stays
    // in hand and nothing is set flying.
    EXPECT_EQ(m.state.GetPlayerWeapons(0), c.spent ? 0 : 1) << c.name;
    EXPECT_EQ(m.state.GetPlayerProjectileDirection(0), c.spent ? MAZE_DIR_RIGHT : 0) << c.name;
  }
}

TEST(GorlanRules, KnockOutsScoreAsTheMonsterTableSays) {
  // A thrown weapon knocks a walking monster out for nothing and the plant out for 50 points.
  for (int32_t type : {MAZE_I_MINOTAUR, MAZE_I_KILLERPLANT}) {
    // The theme is chosen to suit the monster: the plant gets the haunted maze and the Minotaur
    // the Greek one.
    RulesMaze m(MAZE_ROOM_VESSIK, 1, 1,
                type == MAZE_I_KILLERPLANT ? MAZE_MT_HAUNTED : MAZE_MT_GREEK);
    m.Corridor(0, 0, 6, 0);
    m.PutMonster(0, type, 4, 0);
    m.PutPlayer(0, 0, 0);
    m.state.SetPlayerScore(0, 200);
    m.state.SetPlayerWeapons(0, 1);
    m.game.ThrowWeapon(0, MAZE_DIR_RIGHT);
    for (int32_t t = 0; t < 40 && m.state.GetPlayerProjectileDirection(0) != 0; ++t) {
      m.game.UpdateProjectiles();
    }
    EXPECT_EQ(m.state.GetMonsterMode(0), MAZE_MM_KNOCKED_OUT) << type;
    EXPECT_EQ(m.state.GetMonsterWaitTicks(0), GorlanState::GetMonsterKOTime(type)) << type;
    // The plant's 50 points are a penalty: 200 falls to 150, while knocking out the Minotaur
    // leaves the score at 200.
    EXPECT_EQ(m.Score(), type == MAZE_I_KILLERPLANT ? 150 : 200) << type;
  }
  // A monster that knocks a player out costs its points.
  RulesMaze m;
  m.PutMonster(0, MAZE_I_MINOTAUR, 1, 1);
  m.PutPlayer(0, 1, 1);
  m.state.SetPlayerScore(0, 200);
  // The knock-out is applied directly, without waiting for the monster to catch the player. Time
  // and cost are read from the same tables that the rules use, so a change to a table value does
  // not break these checks.
  m.game.ApplyPlayerKnockOut(m.state, 0, 0);
  EXPECT_EQ(m.state.GetPlayerKOTicks(0), GorlanState::GetPlayerKOTimeForMonster(MAZE_I_MINOTAUR));
  EXPECT_EQ(m.Score(), 200 - GorlanState::GetMonsterPoints(MAZE_I_MINOTAUR));
}

TEST(GorlanRules, PlantFoodCostsWhileThePlantEats) {
  struct Case {
    int32_t plantState;
    int32_t score;
  };
  // Eating: twice the food's 25 points, taken away; at rest the food's 25.
  for (const Case& c : {Case{MAZE_KPS_EATING, 50}, Case{MAZE_KPS_REST, 125}}) {
    RulesMaze m(MAZE_ROOM_VESSIK, 1, 1, MAZE_MT_HAUNTED);
    m.PutMonster(0, MAZE_I_KILLERPLANT, 8, 8);
    // The plant's state must be set after PutMonster, which resets the monster first.
    m.state.SetMonsterPlantState(0, c.plantState);
    m.PutPlayer(0, 2, 2);
    m.state.SetPlayerScore(0, 100);
    m.PutItem(2, 2, MAZE_I_PLANT_FOOD);
    m.game.EnterCell(0, 2, 2);
    EXPECT_EQ(m.Score(), c.score) << c.plantState;
    // The food makes the plant shrink in both cases; the state it was in changes the points alone.
    EXPECT_EQ(m.state.GetMonsterPlantState(0), MAZE_KPS_SHRINKING);
  }
}

TEST(GorlanRules, AnOpenTrapDoorDropsThePlayerAcrossTheMaze) {
  RulesMaze m;
  m.PutPlayer(0, 2, 2);
  m.state.SetPlayerScore(0, 100);
  // PutItem makes the object active unless told otherwise, and for a trap door that means open.
  m.PutItem(2, 2, MAZE_I_TRAP_DOOR);
  m.game.EnterCell(0, 2, 2);
  EXPECT_EQ(m.state.GetPlayerKOTicks(0), 240);
  EXPECT_TRUE(m.state.GetPlayerFellThroughTrapDoor(0));
  // The landing cell is chosen by the rules, so the test reads it from the player's new position
  // and asserts only that it is not the cell he fell from. A second trap door object appears there
  // to carry the landing.
  const GorlanPoint landing = m.state.GetPlayerCellCoords(0);
  EXPECT_FALSE(landing == (GorlanPoint{2, 2}));
  GorlanObject object;
  m.state.GetMazeGridCellObject(landing.x, landing.y, object);
  EXPECT_EQ(object.item, MAZE_I_TRAP_DOOR);
  EXPECT_EQ(object.state, MAZE_OS_LANDING);
  // The fall costs 25 points without a floating score.
  EXPECT_EQ(m.Score(), 75);
  EXPECT_TRUE(m.display.floating.empty());
  EXPECT_EQ(m.display.fell, std::vector<int32_t>{0});
  // The landing trap door runs its course and lets the player out.
  for (int32_t update = 0; update < 200 && m.state.GetPlayerFellThroughTrapDoor(0); ++update) {
    m.game.UpdateObject(landing.x, landing.y);
  }
  EXPECT_FALSE(m.state.GetPlayerFellThroughTrapDoor(0));
  EXPECT_EQ(m.state.GetMazeGridCellItem(landing.x, landing.y), MAZE_I_NONE);
}

TEST(GorlanRules, ATeleportedPlayerIsNotSentStraightBack) {
  RulesMaze m;
  m.PutItem(2, 2, MAZE_I_TELEPORT);
  m.PutItem(9, 6, MAZE_I_TELEPORT);
  m.PutPlayer(0, 2, 2);
  m.game.EnterCell(0, 2, 2);
  // This must stop the test when it fails: with no teleport under way the wait below would end at
  // once, and the later checks would mean nothing.
  ASSERT_EQ(m.state.GetTeleportUser(), 0);
  for (int32_t update = 0; update < 200 && m.state.GetTeleportUser() >= 0; ++update) {
    // Both ends are updated in each pass, as the journey involves the object at the start and the
    // one at the far end. The user going back to -1 marks its end.
    m.game.UpdateObject(2, 2);
    m.game.UpdateObject(9, 6);
  }
  ASSERT_EQ(m.state.GetPlayerCellCoords(0), (GorlanPoint{9, 6}));
  // Set down on the far end, the player stays there until he walks off.
  m.game.EnterCell(0, 9, 6);
  EXPECT_EQ(m.state.GetTeleportUser(), -1);
  for (int32_t update = 0; update < 30; ++update) m.game.UpdateObject(9, 6);
  EXPECT_EQ(m.state.GetPlayerCellCoords(0), (GorlanPoint{9, 6}));
}

TEST(GorlanRules, TheMazeTurnsWithoutAPlaceForTheHydra) {
  // A maze without dead ends has no lair: the Hydra and its Fleece leave the round.
  for (bool deadEnds : {false, true}) {
    RulesMaze m;
    if (deadEnds) {
      // A straight corridor has a dead end at each end, (0, 0) and (6, 0). With all walls open,
      // even a corner cell has two ways out, so no dead end is left.
      m.Corridor(0, 0, 6, 0);
    } else {
      m.OpenAll();
    }
    m.PutMonster(0, MAZE_I_HYDRA, 6, 0);
    m.PutItem(5, 0, MAZE_I_FLEECE);
    m.game.FinishMazeTurn();
    // A negative index, or a negative x for an item, means that nothing of that type was found.
    // Both pieces must go or stay together.
    EXPECT_EQ(m.state.GetMonsterIndexOfType(MAZE_I_HYDRA) >= 0, deadEnds);
    EXPECT_EQ(m.state.FindItemOfType(MAZE_I_FLEECE).x >= 0, deadEnds);
  }
}

TEST(GorlanRules, RotatingWallsTurnOnTheSkillsCadence) {
  struct Case {
    int32_t skill;
    int32_t turns;  // in 180 ticks of play
  };
  // Three, four and six turns in 180 ticks mean one turn every 60, 45 and 30 ticks.
  for (const Case& c : {Case{1, 3}, Case{2, 4}, Case{3, 6}}) {
    RulesMaze m(MAZE_ROOM_VESSIK, 1, c.skill, MAZE_MT_HAUNTED);
    m.state.SetRotatingWall(2, 2, true);
    m.PutPlayer(0, 0, 0);
    // No Item is placed, so the exit is open and the bonus drains with each stretch of play. A
    // large bonus keeps the round from ending before the ticks are done.
    m.state.SetRoundBonus(100000);
    for (int32_t t = 0; t < 180; ++t) m.game.Tick();
    // Turns are counted through redraws that begin at column 2, the column of the rotating wall.
    EXPECT_EQ(std::count(m.display.redrawn.begin(), m.display.redrawn.end(), 2), c.turns)
        << "skill " << c.skill;
  }
}

TEST(GorlanRules, PauseStopsTheRoundClockOnlyInPlay) {
  RulesMaze m;
  m.PutPlayer(0, 0, 0);
  m.state.SetRoundBonus(100000);
  m.game.Tick();
  EXPECT_EQ(m.state.GetRoundTime(), 1);
  ASSERT_TRUE(m.game.TogglePause());
  // Thirty paused ticks must leave the clock at 1, and the first tick after the pause brings it to
  // 2, so the paused time is not made up afterwards.
  for (int32_t t = 0; t < 30; ++t) m.game.Tick();
  EXPECT_EQ(m.state.GetRoundTime(), 1);
  ASSERT_TRUE(m.game.TogglePause());
  m.game.Tick();
  EXPECT_EQ(m.state.GetRoundTime(), 2);
  // In these stages there is no play to stop, so the request is refused and the caller is told so
  // by false.
  for (int32_t stage : {MAZE_GS_COUNTDOWN, MAZE_GS_MAZE_DONE, MAZE_GS_GAME_OVER}) {
    m.state.SetStage(stage);
    EXPECT_FALSE(m.game.TogglePause()) << stage;
  }
}

TEST(GorlanRules, TheRoundEndsWhenTheBonusDrainsWithTheExitOpen) {
  RulesMaze m;
  m.PutPlayer(0, 0, 0);
  m.state.SetRoundBonus(2);
  // With a bonus of 2 the round ends long before the limit of 60 ticks. The tick that drains the
  // bonus moves the stage on, which ends the loop.
  for (int32_t t = 0; t < 60 && m.state.GetStage() == MAZE_GS_PLAY_START; ++t) m.game.Tick();
  EXPECT_EQ(m.state.GetStage(), MAZE_GS_PLAY);
  EXPECT_FALSE(m.state.HasPlayerFinished(0));
  ASSERT_FALSE(m.roomEvents.scheduled.empty());
  // Running out of bonus schedules the next stage with no delay and does not mark the player as
  // finished.
  EXPECT_EQ(m.roomEvents.scheduled.back(), 0);
}

TEST(GorlanRules, StagesFollowEachOther) {
  struct Case {
    const char* name;
    int32_t room;
    int32_t round;
    int32_t stage;
    bool roundEndSounding;
    int32_t nextStage;
    int32_t scheduled;  // -1: no stage scheduled
    const char* script;
  };
  // From the finished maze the way splits by room: Vessik goes to MAZE_GS_MAZE_DONE + 2, Gorlan to
  // + 1, where the solution is drawn. While the round-end sound plays, the stage stays put and is
  // tried again after 60 ticks. Rows with -1 schedule nothing, so going on is left to something
  // outside AdvanceStage.
  const Case cases[] = {
      {"countdown", MAZE_ROOM_VESSIK, 1, MAZE_GS_COUNTDOWN, false, MAZE_GS_COUNTDOWN, -1,
       "countdown"},
      {"round over", MAZE_ROOM_VESSIK, 1, MAZE_GS_PLAY, false, MAZE_GS_MAZE_DONE, 0, ""},
      {"round-end sound still playing", MAZE_ROOM_VESSIK, 1, MAZE_GS_MAZE_DONE, true,
       MAZE_GS_MAZE_DONE, 60, ""},
      {"round result", MAZE_ROOM_VESSIK, 1, MAZE_GS_MAZE_DONE, false, MAZE_GS_MAZE_DONE + 2, 1, ""},
      {"between rounds", MAZE_ROOM_VESSIK, 2, MAZE_GS_MAZE_DONE + 2, false, MAZE_GS_MAZE_DONE + 2,
       -1, ""},
      {"last round", MAZE_ROOM_VESSIK, 3, MAZE_GS_MAZE_DONE + 2, false, MAZE_GS_GAME_OVER, 1, ""},
      {"race result", MAZE_ROOM_GORLAN, 0, MAZE_GS_MAZE_DONE, false, MAZE_GS_MAZE_DONE + 1, 1, ""},
      {"solution", MAZE_ROOM_GORLAN, 0, MAZE_GS_MAZE_DONE + 1, false, MAZE_GS_MAZE_DONE + 1, -1,
       "solution"},
  };
  for (const Case& c : cases) {
    RulesMaze m(c.room);
    // The round is written straight into the record, as playing up to round 3 would be needed
    // otherwise.
    m.state.Record().round = c.round;
    m.state.SetStage(c.stage);
    if (c.roundEndSounding) m.host.sounding.insert(kRoundEndSound);
    m.game.AdvanceStage();
    EXPECT_EQ(m.state.GetStage(), c.nextStage) << c.name;
    EXPECT_EQ(m.roomEvents.scheduled.empty() ? -1 : m.roomEvents.scheduled.back(), c.scheduled)
        << c.name;
    EXPECT_EQ(m.roomEvents.scripts.empty() ? "" : m.roomEvents.scripts.back(), c.script) << c.name;
  }
  // The game's end: between games, and the high scores shown.
  RulesMaze m;
  m.state.SetStage(MAZE_GS_GAME_OVER);
  m.game.AdvanceStage();
  // RulesMaze starts with this flag off, so it is AdvanceStage that turned it on.
  EXPECT_TRUE(m.state.IsBetweenGames());
  EXPECT_EQ(m.roomEvents.attract, 1);
}

TEST(GorlanRules, AFinishedGameIsCountedInTheSeatsStatistics) {
  struct Case {
    const char* name;
    int32_t room;
    int32_t players;
    bool abandoned;
    std::vector<std::pair<int32_t, int32_t>> seat0;  // word, value
  };
  const Case cases[] = {
      {"Gorlan alone, in time",
       MAZE_ROOM_GORLAN,
       1,
       false,
       {{MAZE_STAT_GORLAN_SOLO_PLAYED, 1}, {MAZE_STAT_GORLAN_SOLO_WON, 1}}},
      {"Gorlan alone, given up",
       MAZE_ROOM_GORLAN,
       1,
       true,
       {{MAZE_STAT_GORLAN_SOLO_PLAYED, 1},
        {MAZE_STAT_GORLAN_SOLO_WON, 0},
        {MAZE_STAT_GORLAN_BEST_UNDER_GOAL, 0}}},
      {"Gorlan for two",
       MAZE_ROOM_GORLAN,
       2,
       false,
       {{MAZE_STAT_GORLAN_DUO_PLAYED, 1}, {MAZE_STAT_GORLAN_DUO_WON, 1}}},
      {"Vessik alone",
       MAZE_ROOM_VESSIK,
       1,
       false,
       {{MAZE_STAT_VESSIK_SOLO_PLAYED, 1},
        {MAZE_STAT_VESSIK_SOLO_BEST, 700},
        {MAZE_STAT_VESSIK_SOLO_TOTAL, 700}}},
      {"Vessik for two",
       MAZE_ROOM_VESSIK,
       2,
       false,
       {{MAZE_STAT_VESSIK_DUO_PLAYED, 1},
        {MAZE_STAT_VESSIK_DUO_WON, 1},
        {MAZE_STAT_VESSIK_DUO_BEST, 700}}},
  };
  for (const Case& c : cases) {
    RulesMaze m(c.room, c.players);
    // A generated maze, so that a one-player race has its goal time.
    m.state.NewGame();
    // Stage, scores and finish flags are set after NewGame, which would otherwise overwrite them.
    m.state.SetStage(MAZE_GS_MAZE_DONE);
    m.state.SetPlayerScore(0, 700);
    m.state.SetPlayerScore(1, 300);
    m.state.SetPlayerFinished(0, !c.abandoned);
    // An abandoned game has no first finisher, shown as -1. It still counts as played, but not as
    // won.
    m.state.SetFirstFinisher(c.abandoned ? -1 : 0);
    m.state.SetRoundTime(60);
    m.game.RecordGameResult(c.abandoned);
    for (const auto& [word, value] : c.seat0) {
      // A word that was never written also reads as 0, so the zero rows hold whether the rules
      // store a 0 or leave the word alone.
      EXPECT_EQ(m.roomEvents.Word(0, word), value) << c.name << " word " << word;
    }
    // Each seat in the game is saved exactly once, the loser's included.
    EXPECT_EQ(m.roomEvents.saved.size(), size_t(c.players)) << c.name;
  }
  // The best time under the goal is kept, the total grows.
  RulesMaze m(MAZE_ROOM_GORLAN, 1);
  m.state.NewGame();
  m.state.SetPlayerFinished(0, true);
  const int32_t goal = m.state.GetGoalTime();
  // The goal depends on the generated maze. It must exceed 600 ticks so that the fastest time
  // below, goal - 600, is still above zero.
  ASSERT_GT(goal, 600);
  // The best time comes second, so keeping just the first or the last result would fail. The
  // margins are 300, 600 and 100: the best is 600 and the total 1000.
  for (int32_t time : {goal - 300, goal - 600, goal - 100}) {
    m.state.SetRoundTime(time);
    m.game.RecordGameResult(false);
  }
  EXPECT_EQ(m.roomEvents.Word(0, MAZE_STAT_GORLAN_BEST_UNDER_GOAL), 600);
  EXPECT_EQ(m.roomEvents.Word(0, MAZE_STAT_GORLAN_TOTAL_UNDER_GOAL), 1000);
}

TEST(GorlanRules, ChoosingTheOtherSeatsColourSwapsThem) {
  struct Case {
    int32_t seat;
    int32_t chosen;
    int32_t after0;
    int32_t after1;
  };
  // The colours start as 0 for seat 0 and 3 for seat 1. When seat 0 picks 3, seat 1 gets 0 in
  // return; when it picks the free colour 2, seat 1 keeps 3. The two seats never end with the same
  // colour.
  const Case cases[] = {{0, 3, 3, 0}, {1, 0, 3, 0}, {0, 2, 2, 3}};
  for (const Case& c : cases) {
    int32_t colors[2] = {0, 3};
    ChoosePieceColor(colors, c.seat, c.chosen);
    EXPECT_EQ(colors[0], c.after0);
    EXPECT_EQ(colors[1], c.after1);
  }
}

TEST(GorlanRules, ARefusedRecordLeavesTheGameAsItWas) {
  RulesMaze m;
  m.state.SetPlayerScore(0, 321);
  std::vector<uint8_t> record = m.game.SaveState();
  // One missing byte at the end is enough for the record to be refused, and a refused record
  // schedules no stage.
  record.pop_back();
  EXPECT_FALSE(m.game.RestoreState(record.data(), record.size()));
  EXPECT_EQ(m.Score(), 321);
  EXPECT_TRUE(m.roomEvents.scheduled.empty());
}

TEST(GorlanRules, TheHydraFlingsAndKnocksOutWhomItStrikes) {
  RulesMaze m;
  m.OpenAll();
  m.PutMonster(0, MAZE_I_HYDRA, 3, 3);
  // Facing right from (3, 3), the Hydra has the player's cell (4, 3) directly in front of it.
  // Direction and mode come after PutMonster, whose reset would clear them.
  m.state.SetMonsterDirection(0, MAZE_DIR_RIGHT);
  m.state.SetMonsterMode(0, MAZE_MM_HYDRA_HIT);
  m.PutPlayer(0, 4, 3);
  m.state.SetPlayerScore(0, 300);
  m.game.AI().HydraStrike(0);
  EXPECT_EQ(m.state.GetPlayerKOTicks(0), GorlanState::GetPlayerKOTimeForMonster(MAZE_I_HYDRA));
  // The fling is checked only as a change of cell, not as a given landing place. The strike also
  // costs the player 100 points, 300 down to 200.
  EXPECT_FALSE(m.state.GetPlayerCellCoords(0) == (GorlanPoint{4, 3}));
  EXPECT_EQ(m.Score(), 200);
  // The Hydra takes up its watch again at once.
  EXPECT_EQ(m.state.GetMonsterMoveTicks(0), 0);
}

}  // namespace
