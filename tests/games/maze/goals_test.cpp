/*
 * Checks how a Vessik game sets and judges its scores: the levels dealt to three rounds, what an
 * item, corridor or monster adds to the round goal, the draining bonus, and when a goal counts as
 * beaten. The cases build a VessikGame with fixed seeds, so a failure repeats. Where the exact sum
 * matters, the grid is reset and filled by hand, after StartRound when the round's base and bonus
 * are needed too. The solo goal case instead runs the full NewGame, NewMaze, NewRoundMaze chain
 * and reads the goal this leaves stored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "tests/games/maze/furnish_fixture.h"

namespace {

// Seeds 1 to 200 are tried at each skill; a deal passes if its three levels, once sorted, form a
// listed set. The skill also serves as index into the table, less one, so it must run from 1 to 3.
TEST(GorlanGoals, RoundLevelsAreAShuffleOfTheSkillsLevels) {
  // The sorted levels a game may draw at each skill.
  const std::set<std::vector<int32_t>> allowed[3] = {{{0, 0, 1}, {0, 1, 1}},
                                                     {{0, 1, 1}, {0, 1, 2}},
                                                     {{0, 1, 1},
                                                      {0, 1, 2},
                                                      {0, 1, 3},
                                                      {0, 1, 4},
                                                      {1, 1, 1},
                                                      {1, 1, 2},
                                                      {1, 1, 3},
                                                      {1, 1, 4},
                                                      {0, 2, 2},
                                                      {0, 2, 3},
                                                      {0, 2, 4},
                                                      {1, 2, 2},
                                                      {1, 2, 3},
                                                      {1, 2, 4},
                                                      {0, 1, 2}}};
  for (int32_t skill = SKILL_POOR; skill <= SKILL_EXPERT; ++skill) {
    std::set<std::vector<int32_t>> orders;
    for (uint32_t seed = 1; seed <= 200; ++seed) {
      VessikGame game(seed, 1, skill, MAZE_MT_GREEK);
      game.state.ChooseRoundLevels();
      std::vector<int32_t> levels = {game.state.GetRoundLevel(1), game.state.GetRoundLevel(2),
                                     game.state.GetRoundLevel(3)};
      // The deal is stored before sorting, so that orders holds the arrangements and not just the
      // sets. At the two lower skills only two sorted sets exist, so finding more than two entries
      // there proves that the order itself varies.
      orders.insert(levels);
      std::sort(levels.begin(), levels.end());
      EXPECT_TRUE(allowed[skill - 1].count(levels)) << "skill " << skill;
      // Asking for round 0 must give the first round's level.
      EXPECT_EQ(game.state.GetRoundLevel(0), game.state.GetRoundLevel(1));
    }
    // The shuffle moves the levels about.
    EXPECT_GT(orders.size(), 2u) << "skill " << skill;
  }
}

// A break is an item's signed share in the round goal: helpers raise the goal, hindrances lower
// it, and the skill can change the amount, as with the speed-up's 100 at skill 1 and 200 at skill
// 3.
TEST(GorlanGoals, GoalBreakOfEachItem) {
  struct Case {
    int32_t item;
    int32_t skill;
    int32_t expected;
  };
  const Case cases[] = {
      {MAZE_I_SPEEDUP_ME, 1, 100}, {MAZE_I_SPEEDUP_ME, 3, 200}, {MAZE_I_SLOWDOWN_ME, 3, -200},
      {MAZE_I_STOP_ME, 2, -250},   {MAZE_I_STRONG, 1, 100},     {MAZE_I_FLY, 2, 300},
      {MAZE_I_GHOST, 3, 400},      {MAZE_I_WEAPON, 1, 200},     {MAZE_I_ORACLE, 3, 300},
      {MAZE_I_TRAP_DOOR, 2, -400}, {MAZE_I_APHRODITE_ME, 3, 0}, {MAZE_I_ITEM, 3, 0},
      {MAZE_I_FLEECE, 3, 0},  // only one monster in the round
  };
  for (const Case& c : cases) {
    VessikGame game(1, 1, c.skill, MAZE_MT_GREEK);
    game.state.ResetGrid(false);
    EXPECT_EQ(game.state.GetGoalBreak(0, 0, c.item), c.expected) << c.item << " skill " << c.skill;
  }
}

// The item sits in four cells but is one hazard. Only the cell with corridorIndex 0 carries the
// -250; if each cell did, a sum over the grid would reach -1000.
TEST(GorlanGoals, CorridorBreaksOnceAtItsFirstCell) {
  VessikGame game(1, 1, 2, MAZE_MT_GREEK);
  game.state.ResetGrid(false);
  for (int32_t i = 0; i < 4; ++i) {
    GorlanCell* cell = game.state.GetCell(3 + i, 2);
    cell->object.item = MAZE_I_FIRE_CORRIDOR;
    cell->object.corridorLength = 4;
    cell->object.corridorIndex = i;
  }
  EXPECT_EQ(game.state.GetGoalBreak(3, 2, MAZE_I_FIRE_CORRIDOR), -250);
  EXPECT_EQ(game.state.GetGoalBreak(4, 2, MAZE_I_FIRE_CORRIDOR), 0);
}

// Two players race each other, so the goal is 0 for them. For one player the goal stored when the
// maze was made must equal a second calculation on the same maze, which holds only while
// calculating leaves its own inputs unchanged.
TEST(GorlanGoals, OnlyASoloRaidHasARoundGoal) {
  VessikGame duo(1, 2, 2, MAZE_MT_GREEK);
  duo.StartFirstRound();
  EXPECT_EQ(duo.state.CalculateRoundGoal(), 0);
  VessikGame solo(1, 1, 2, MAZE_MT_GREEK);
  solo.StartFirstRound();
  EXPECT_GT(solo.state.GetRoundGoal(1), 0);
  EXPECT_EQ(solo.state.GetRoundGoal(1), solo.state.CalculateRoundGoal());
}

// Water, darkness and two breaking monsters push the bonus share to its floor: the goal is then
// the items' points, the monsters' breaks and base x 2 x 0.35.
TEST(GorlanGoals, BonusShareIsClampedAtItsFloor) {
  VessikGame game(1, 1, 1, MAZE_MT_GREEK);
  GorlanState& state = game.state;
  state.StartRound();
  state.ResetGrid(false);
  for (int32_t y = 0; y < state.GetMazeGridHeight(); ++y) {
    for (int32_t x = 0; x < state.GetMazeGridWidth(); ++x) {
      state.GetCell(x, y)->object.water = 1;
      state.GetCell(x, y)->object.dark = 1;
    }
  }
  // The sole item on the grid, so the items' part of the goal is exactly 100 and the whole sum
  // comes to 50.
  state.GetCell(2, 2)->object.item = MAZE_I_ITEM;
  state.SetMonsterType(0, MAZE_I_MINOTAUR);
  state.SetMonsterType(1, MAZE_I_CYCLOPS);
  // Item 100, the Minotaur -50 x 5, the Cyclops -30 x 5, base 500 x 2 x 0.35.
  EXPECT_EQ(state.CalculateRoundGoal(), 100 - 250 - 150 + 350);
}

TEST(GorlanGoals, BonusCountsDownInTwoModes) {
  VessikGame game(1, 1, 2, MAZE_MT_GREEK);
  GorlanState& state = game.state;
  state.StartRound();  // round 1: base 500, bonus 1000
  state.ResetGrid(false);
  // One item left keeps the exit shut, which selects the slow drain with its respite; taking it
  // away further down switches to the other mode.
  state.GetCell(1, 1)->object.item = MAZE_I_ITEM;
  state.SetStage(MAZE_GS_PLAY);
  // Within the respite nothing drains.
  state.SetRoundTime(600);
  state.CountDownRoundBonus();
  EXPECT_EQ(state.GetRoundBonus(), 1000);
  // Past the respite (840 ticks at skill 2) ten points a second, never below the base.
  state.SetRoundTime(900);
  // 900 is 60 ticks past the respite, one whole second, so ten points go. Tick 901 falls between
  // seconds and must take nothing, or the bonus would drain on every tick.
  state.CountDownRoundBonus();
  EXPECT_EQ(state.GetRoundBonus(), 990);
  state.SetRoundTime(901);
  state.CountDownRoundBonus();
  EXPECT_EQ(state.GetRoundBonus(), 990);
  state.SetRoundBonus(505);
  state.SetRoundTime(960);
  // A full step would leave 495; the base of 500 stops it.
  state.CountDownRoundBonus();
  EXPECT_EQ(state.GetRoundBonus(), 500);
  // With the exit open it drains a point every three ticks in round 1, below the base too.
  state.GetCell(1, 1)->object.item = MAZE_I_NONE;
  state.SetRoundTime(3);
  // In this mode the round time works as a small counter: at 3 it pays out one point and starts
  // again from 0, while at 2 nothing is taken yet.
  state.CountDownRoundBonus();
  EXPECT_EQ(state.GetRoundBonus(), 499);
  EXPECT_EQ(state.GetRoundTime(), 0);
  state.SetRoundTime(2);
  state.CountDownRoundBonus();
  EXPECT_EQ(state.GetRoundBonus(), 499);
}

// A solo round compares the points won in that round with its goal: 1201 less the start score 200
// is 1001, which beats 1000, while 1100 gives 900 and the opponent wins. Round 3 compares the
// whole score with the three goals' sum of 3000. With two players the goals of 1000 play no part
// and the scores meet directly. A tie beats neither side, so both answers can be false.
TEST(GorlanGoals, BeatingTheGoalNeedsMoreThanIt) {
  struct Case {
    int32_t players;
    int32_t round;
    int32_t score0;
    int32_t score1;
    bool beaten;
    bool opponentBeaten;
  };
  const Case cases[] = {
      {1, 1, 1200, 0, false, false},  // equal to goal 1000 + start score 200
      {1, 1, 1201, 0, true, false},  {1, 1, 1100, 0, false, true},
      {1, 3, 3000, 0, false, false},  // equal to the total goal
      {2, 2, 500, 400, true, false}, {2, 3, 400, 400, false, false},
  };
  for (const Case& c : cases) {
    VessikGame game(1, c.players, 2, MAZE_MT_GREEK);
    GorlanState& state = game.state;
    state.SetRound(c.round);
    state.SetRoundGoal(1, 1000);
    state.SetRoundGoal(2, 1000);
    state.SetRoundGoal(3, 1000);
    state.SetPlayerRoundStartScore(0, 200);
    state.SetPlayerScore(0, c.score0);
    if (c.players == 2) state.SetPlayerScore(1, c.score1);
    EXPECT_EQ(state.HasBeatenGoal(false), c.beaten) << c.score0 << " round " << c.round;
    EXPECT_EQ(state.HasBeatenGoal(true), c.opponentBeaten) << c.score0 << " round " << c.round;
  }
}

// With no item the event number decides the result; with event 0 the item does, and hurt picks
// between a monster's two outcomes, such as the Minotaur's -50 or 0.
TEST(GorlanGoals, EventPointsAndSounds) {
  struct Case {
    int32_t item;
    bool hurt;
    int32_t event;
    int32_t points;
    int32_t sound;  // -1: one of the three hit sounds
  };
  const Case cases[] = {
      {MAZE_I_NONE, false, 2000, 500, -1},          {MAZE_I_NONE, false, 2001, 1500, 3602002},
      {MAZE_I_NONE, false, 2002, -25, 0},           {MAZE_I_MINOTAUR, true, 0, -50, 3602210},
      {MAZE_I_MINOTAUR, false, 0, 0, 3602211},      {MAZE_I_CYCLOPS, false, 0, 0, 3602213},
      {MAZE_I_CYCLOPS, true, 0, -30, 3602212},      {MAZE_I_STRONG, false, 0, 25, 3602024},
      {MAZE_I_LARGE_BONUS, false, 0, 500, 3602014},
  };
  for (const Case& c : cases) {
    VessikGame game(1, 2, 2, MAZE_MT_GREEK);
    // Differs from the fixed awards in the table, so that event 2001 is seen to pay the current
    // round bonus.
    game.state.SetRoundBonus(1500);
    EXPECT_EQ(game.state.GetEventPoints(0, c.item, c.hurt, c.event), c.points) << c.item;
    int32_t sound = game.state.GetEventSound(0, c.item, c.hurt, c.event);
    if (c.sound < 0) {
      EXPECT_TRUE(sound >= 3602320 && sound <= 3602322) << sound;
    } else {
      EXPECT_EQ(sound, c.sound) << c.item;
    }
  }
}

}  // namespace
