/*
 * Drives the maze monsters through small staged scenes and checks their mode, direction, position
 * and trace. A test draws or opens a maze, puts monsters and players on cells, sets the state it
 * needs and then advances the AI. Step brings a monster straight to its next move, while
 * MoveMonsters passes a single tick. PutMonster resets the monster, so modes, counters and targets
 * have to be set after it. RecordingEvents collects knock-outs, sparkles and trace lines, and the
 * trace is printed with many failures to show what the monster decided.
 */
#include <gtest/gtest.h>

#include "tests/games/maze/ai_fixture.h"

namespace {

// A corridor of four cells along the top row.
const std::vector<std::string> kRow = {
    "+-+-+-+-+",
    "|       |",
    "+-+-+-+-+",
};

// Monster and player share cell (1, 0), so distance plays no part. At skills 1 and 2 a still
// player is spared; moving, skill 3 or a mad creature each bring the attack on.
TEST(GorlanAI, CreatureSparesAStillPlayerAtLowSkillsUnlessMad) {
  struct Case {
    int32_t skill;
    bool moving;
    bool mad;
    bool attacks;
  };
  const Case cases[] = {{1, false, false, false},
                        {2, false, false, false},
                        {3, false, false, true},
                        {1, true, false, true},
                        {2, false, true, true}};
  for (const Case& c : cases) {
    MonsterMaze m(kRow, c.skill);
    m.PutMonster(0, MAZE_I_CREATURE, 1, 0, MAZE_DIR_RIGHT);
    m.PutPlayer(0, 1, 0, c.moving ? MAZE_DIR_LEFT : MAZE_DIR_UNMOVING);
    m.maze.state.SetPlayerIsCreatureMadAtYou(0, c.mad);
    m.Monster().pausedAtJunction = 1;  // past its rest at this spot
    m.Step();
    EXPECT_EQ(m.Monster().mode == MAZE_MM_ATTACKING, c.attacks)
        << "skill " << c.skill << " moving " << c.moving << " mad " << c.mad << "\n"
        << m.events.All();
  }
}

TEST(GorlanAI, AStrongPlayerKnocksAnAttackerOut) {
  for (int32_t type : {MAZE_I_MINOTAUR, MAZE_I_CYCLOPS, MAZE_I_CREATURE}) {
    for (bool strong : {true, false}) {
      MonsterMaze m(kRow);
      m.PutMonster(0, type, 1, 0, MAZE_DIR_RIGHT);
      m.PutPlayer(0, 1, 0);
      m.maze.state.SetPlayerPower(0, strong ? MAZE_POWER_STRONG : MAZE_POWER_NONE);
      // The attack is forced so that the test doesn't depend on how it begins. The mode needs
      // attackPlayer with it, as that names the victim.
      m.Monster().mode = MAZE_MM_ATTACKING;
      m.Monster().attackPlayer = 0;
      m.Step();
      if (strong) {
        EXPECT_EQ(m.Monster().mode, MAZE_MM_KNOCKED_OUT) << type;
        EXPECT_EQ(m.Monster().waitTicks, GorlanState::GetMonsterKOTime(type)) << type;
        EXPECT_TRUE(m.events.Traced("Player 0 KOes")) << m.events.All();
        // Knocking out a creature makes it mad at that player, which ends the sparing of still
        // players at low skills. The other two types bear no grudge.
        EXPECT_EQ(m.maze.state.GetPlayerIsCreatureMadAtYou(0), type == MAZE_I_CREATURE);
      } else {
        // Against a player without strength the attack goes on: its habit is running and the
        // player is held for 60 ticks, but the attack isn't over yet.
        EXPECT_EQ(m.Monster().mode, MAZE_MM_ATTACKING) << type;
        EXPECT_GE(m.Monster().habit.currentCel, 0) << type;
        EXPECT_EQ(m.maze.state.GetPlayerKOTicks(0), 60) << type;
      }
      // The attack is counted whether it succeeds or is beaten off. StartTracking uses this count
      // to give a hounded player a break.
      EXPECT_EQ(m.Monster().attacksOn[0], 1);
    }
  }
}

// Runs an attack on player 0 from its start to the end of its habit.
void RunAttack(MonsterMaze& m) {
  m.Monster().mode = MAZE_MM_ATTACKING;
  m.Monster().attackPlayer = 0;
  // The limit of 20 steps turns an attack that never ends into a failed mode check in the caller
  // instead of an endless loop.
  for (int32_t step = 0; step < 20 && m.Monster().mode == MAZE_MM_ATTACKING; ++step) m.Step();
}

// A single shield is used up by the hit, while the fleece is a shield count so large that it drops
// from 50000 to 49999 and still protects. The trace tells the two apart.
TEST(GorlanAI, ProtectionsAbsorbHitsAndTheFleeceLasts) {
  struct Case {
    int32_t shields;
    int32_t left;
    bool knockedOut;
    const char* trace;
  };
  const Case cases[] = {{0, 0, true, "Minotaur KOes Player 0"},
                        {1, 0, false, "by shield"},
                        {50000, 49999, false, "by fleece"}};
  for (const Case& c : cases) {
    MonsterMaze m(kRow);
    m.PutMonster(0, MAZE_I_MINOTAUR, 1, 0, MAZE_DIR_RIGHT);
    m.PutPlayer(0, 1, 0);
    m.maze.state.SetPlayerScore(0, 100);
    m.maze.state.SetPlayerShields(0, c.shields);
    RunAttack(m);
    EXPECT_EQ(m.Monster().mode, MAZE_MM_WANDER);
    EXPECT_EQ(m.maze.state.GetPlayerShields(0), c.left);
    EXPECT_EQ(m.events.knockedOut.size(), c.knockedOut ? 1u : 0u);
    // A knock-out costs half of the 100 points; an absorbed hit costs none.
    EXPECT_EQ(m.maze.state.GetPlayerScore(0), c.knockedOut ? 50 : 100);
    // Safe time starts at the hit. After an absorbed hit it is 180 ticks, and a knock-out adds its
    // own 360 so that the player still has 180 left on getting up.
    EXPECT_EQ(m.maze.state.GetPlayerSafeTicks(0), c.knockedOut ? 360 + 180 : 180);
    EXPECT_TRUE(m.events.Traced(c.trace)) << m.events.All();
  }
}

TEST(GorlanAI, AFlyingPlayerFearsOnlyTheHydra) {
  for (int32_t type : {MAZE_I_MINOTAUR, MAZE_I_CYCLOPS, MAZE_I_DOCTOR, MAZE_I_SPIDER}) {
    MonsterMaze m(kRow, 3);
    m.PutMonster(0, type, 1, 0, MAZE_DIR_RIGHT);
    // The player moves and shares the monster's cell at skill 3, so flying is what has to hold the
    // attack back.
    m.PutPlayer(0, 1, 0, MAZE_DIR_RIGHT);
    m.maze.state.SetPlayerPower(0, MAZE_POWER_FLY);
    m.Step();
    EXPECT_NE(m.Monster().mode, MAZE_MM_ATTACKING) << type << "\n" << m.events.All();
  }
  MonsterMaze m(kRow, 1);
  m.PutMonster(0, MAZE_I_HYDRA, 1, 0, MAZE_DIR_RIGHT);
  m.PutPlayer(0, 2, 0, MAZE_DIR_RIGHT);
  m.maze.state.SetPlayerPower(0, MAZE_POWER_FLY);
  // The strike is called directly, without the wind-up. Facing right from (1, 0) it lands on (2,
  // 0), and as nobody is reported to be in the air, the knock-out arrives within the same call.
  m.Monster().mode = MAZE_MM_HYDRA_HIT;
  m.ai.HydraStrike(0);
  EXPECT_EQ(m.events.knockedOut, std::vector<int32_t>{0}) << m.events.All();
  EXPECT_TRUE(m.events.Traced("Hydra flings from (2, 0)"));
}

// The two cells are joined by the row below, but the direct wall between them is closed. A moving
// player next to it is heard, and the minotaur turns to that wall instead of walking round.
TEST(GorlanAI, MinotaurHearsThroughAWallAndSmashesIt) {
  // Two cells side by side with a wall between them.
  // clang-format off
  const std::vector<std::string> map = {
      "+-+-+",
      "| | |",
      "+ + +",
      "|   |",
      "+-+-+",
  };
  // clang-format on
  MonsterMaze m(map, 3);
  m.PutMonster(0, MAZE_I_MINOTAUR, 0, 0, MAZE_DIR_DOWN);
  m.PutPlayer(0, 1, 0, MAZE_DIR_UP);
  m.Step();
  EXPECT_EQ(m.Monster().mode, MAZE_MM_SMASHING_WALL) << m.events.All();
  EXPECT_EQ(m.Monster().direction, MAZE_DIR_RIGHT);
  EXPECT_TRUE(m.events.Traced("hears through wall player 0"));
  // Smashing takes several steps; the limit keeps a wall that never falls from hanging the test.
  for (int32_t step = 0; step < 10 && m.Monster().mode == MAZE_MM_SMASHING_WALL; ++step) m.Step();
  GorlanState& s = m.maze.state;
  EXPECT_FALSE(s.IsThereWallInDirection(s.GetCell(0, 0), MAZE_DIR_RIGHT, true, false));
  EXPECT_EQ(s.GetWallsSmashed(), 1);
  EXPECT_EQ(m.Monster().cooldownTicks, 540 - 360);
  // Once through, the minotaur heads for the cell behind the wall, where it heard the player.
  EXPECT_EQ(m.Monster().trackPoint, (GorlanPoint{1, 0}));
  EXPECT_TRUE(m.events.Traced("smashed Right wall at 0, 0")) << m.events.All();

  // A still player is not heard, and neither is anyone once enough walls are down.
  MonsterMaze still(map, 3);
  still.PutMonster(0, MAZE_I_MINOTAUR, 0, 0, MAZE_DIR_DOWN);
  still.PutPlayer(0, 1, 0);
  // Asks the senses alone, so nothing moves and the same scene can be used again below.
  EXPECT_EQ(still.ai.SensePlayers(0).howSpotted, MAZE_SENSE_NONE);
  still.PutPlayer(0, 1, 0, MAZE_DIR_UP);
  // The player is moving again, so the number of smashed walls is now the one reason for hearing
  // nothing.
  still.maze.state.SetWallsSmashed(5);
  EXPECT_EQ(still.ai.SensePlayers(0).howSpotted, MAZE_SENSE_NONE);
}

// The # signs in the map are filler: only a space opens a wall, so those cells stay closed.
TEST(GorlanAI, SightRunsAlongCorridorsAndHearingBehind) {
  // clang-format off
  const std::vector<std::string> map = {
      "+-+-+-+-+",
      "|       |",
      "+-+-+-+ +",
      "######| |",
      "######+-+",
  };
  // clang-format on
  struct Case {
    int32_t direction;
    int32_t px, py;
    bool moving;
    int32_t how;
    int32_t distance;
  };
  // The monster stands at (1, 0). Facing right it sees the player at (3, 0), two cells on; with no
  // direction it looks behind as well. Hearing needs a moving player. A player who is not noticed
  // gives distance -1.
  const Case cases[] = {
      {MAZE_DIR_RIGHT, 3, 0, false, MAZE_SENSE_SEES, 2},
      {MAZE_DIR_UNMOVING, 0, 0, false, MAZE_SENSE_SEES, 1},
      {MAZE_DIR_RIGHT, 0, 0, false, MAZE_SENSE_NONE, -1},  // behind and still
      {MAZE_DIR_RIGHT, 0, 0, true, MAZE_SENSE_HEARS, 1},   // behind and moving
      {MAZE_DIR_RIGHT, 3, 1, false, MAZE_SENSE_NONE, -1},  // round the corner
  };
  for (const Case& c : cases) {
    MonsterMaze m(map);
    m.PutMonster(0, MAZE_I_CYCLOPS, 1, 0, c.direction);
    m.PutPlayer(0, c.px, c.py, c.moving ? MAZE_DIR_LEFT : MAZE_DIR_UNMOVING);
    GorlanSense sense = m.ai.SensePlayers(0);
    EXPECT_EQ(sense.howSpotted, c.how) << c.px << "," << c.py;
    EXPECT_EQ(sense.distance, c.distance) << c.px << "," << c.py;
  }
}

// A serpent through every row of the grid: one path from (0, 0) through all cells.
void CarveSerpent(MonsterMaze& m) {
  GorlanState& s = m.maze.state;
  const int32_t w = s.GetMazeGridWidth();
  for (int32_t y = 0; y < s.GetMazeGridHeight(); ++y) {
    m.maze.Corridor(0, y, w - 1, y);
    // Row 1 joins row 0 at the right end and row 2 joins row 1 at the left end, so even rows run
    // left to right and odd rows right to left.
    if (y > 0) m.maze.Corridor(y % 2 ? w - 1 : 0, y - 1, y % 2 ? w - 1 : 0, y);
  }
}

TEST(GorlanAI, APathTooLongCountsAsNone) {
  MonsterMaze m({}, 1);
  CarveSerpent(m);
  GorlanState& s = m.maze.state;
  const int32_t w = s.GetMazeGridWidth();
  m.PutMonster(0, MAZE_I_MINOTAUR, 0, 0, MAZE_DIR_RIGHT);
  // Row 4 read from the left is cell 4 * w + (w - 1 - x) along the serpent: well past 74 steps.
  EXPECT_FALSE(m.ai.StartTracking(0, 5 + 5 * w));
  EXPECT_EQ(m.Monster().mode, MAZE_MM_WANDER);
  EXPECT_TRUE(m.events.Traced("wanted to TRACK")) << m.events.All();
  // Cell (5, 2) lies 2 * w + 5 steps along the same path, short enough to be tracked. The first
  // move goes right along row 0.
  EXPECT_TRUE(m.ai.StartTracking(0, 5 + 2 * w));
  EXPECT_EQ(m.Monster().mode, MAZE_MM_TRACKING);
  EXPECT_EQ(m.Monster().trackPoint, (GorlanPoint{5, 2}));
  EXPECT_EQ(m.Monster().direction, MAZE_DIR_RIGHT);
}

// After two attacks on the player the monster still tracks him; after three it wanders to another
// spot in the opponent mode. StartTracking returns true both times, so the result alone doesn't
// tell whom the monster is after.
TEST(GorlanAI, OnePlayerHoundedTooLongGetsABreak) {
  struct Case {
    int32_t attacksOn0;
    int32_t mode;
    const char* trace;
  };
  const Case cases[] = {{2, MAZE_MM_TRACKING, "switches to TRACKING mode; senses player"},
                        {3, MAZE_MM_TRACKING_OPP2, "switches to TRACKING_OPP mode; wanders to"}};
  for (const Case& c : cases) {
    MonsterMaze m({}, 2);
    // With the inner walls open the player can be reached, so the choice rests on the attack count
    // and not on a missing path.
    m.OpenAll();
    m.PutMonster(0, MAZE_I_MINOTAUR, 3, 3, MAZE_DIR_RIGHT);
    m.PutPlayer(0, 8, 3);
    m.Monster().attacksOn[0] = c.attacksOn0;
    EXPECT_TRUE(m.ai.StartTracking(0, MAZE_FP_ANY_PLAYER)) << m.events.All();
    EXPECT_EQ(m.Monster().mode, c.mode);
    EXPECT_TRUE(m.events.Traced(c.trace)) << m.events.All();
  }
}

TEST(GorlanAI, AMonsterTurnsBackAtTheEdge) {
  MonsterMaze m({}, 1);
  m.OpenAll();
  GorlanState& s = m.maze.state;
  const int32_t w = s.GetMazeGridWidth();
  // Placed in the last column and facing out of the grid, so going straight on would leave it.
  m.PutMonster(0, MAZE_I_MINOTAUR, w - 1, 2, MAZE_DIR_RIGHT);
  m.Monster().reoriented = 1;
  for (int32_t step = 0; step < 12; ++step) {
    m.Step();
    GorlanPoint cell = m.Cell();
    // Checked after each step, because a monster that left the grid and came back would pass a
    // check at the end.
    ASSERT_TRUE(cell.x >= 0 && cell.x < w && cell.y >= 0 && cell.y < s.GetMazeGridHeight())
        << m.events.All();
  }
  EXPECT_NE(m.Monster().direction, MAZE_DIR_RIGHT);
}

TEST(GorlanAI, CyclopsStaysWithinReachOfItsTreasure) {
  MonsterMaze m({}, 3);
  GorlanState& s = m.maze.state;
  const int32_t w = s.GetMazeGridWidth();
  m.maze.Corridor(0, 0, w - 1, 0);
  m.maze.Corridor(w - 1, 0, w - 1, 1);  // no dead end ahead to turn it back
  s.SetMazeGridCellItem(0, 0, MAZE_I_ITEM);
  struct Case {
    int32_t x;
    int32_t direction;
  };
  // From the cell ahead, the treasure lies x + 2 cells away along the path.
  const Case cases[] = {{3, MAZE_DIR_RIGHT}, {8, MAZE_DIR_RIGHT}, {9, MAZE_DIR_LEFT}};
  // Counted that way the cases give 5, 10 and 11 cells: at skill 3 the cyclops still goes on at 10
  // and turns back at 11.
  for (const Case& c : cases) {
    // Without this the check after the loop could match a line from an earlier case. As it is, the
    // trace must come from the last one, where the cyclops turns.
    m.events.lines.clear();
    m.PutMonster(0, MAZE_I_CYCLOPS, c.x, 0, MAZE_DIR_RIGHT);
    m.Monster().treasureCell = {0, 0};
    m.Step();
    EXPECT_EQ(m.Monster().direction, c.direction) << c.x << "\n" << m.events.All();
  }
  EXPECT_TRUE(m.events.Traced("to stay near treasure (0, 0)"));
}

TEST(GorlanAI, DoctorVanishesAndAppearsNearItsTarget) {
  MonsterMaze m({}, 2);
  m.OpenAll();
  m.PutMonster(0, MAZE_I_DOCTOR, 2, 2, MAZE_DIR_RIGHT);
  m.Monster().mode = MAZE_MM_TRACKING;
  // The target is 8 + 4 = 12 cells away from (2, 2). Tracking towards it makes the doctor vanish
  // on the next step.
  m.Monster().trackPoint = {10, 6};
  m.Step();
  EXPECT_EQ(m.Monster().mode, MAZE_MM_VANISHING) << m.events.All();
  // Vanishing and reappearing are timed, so the ticks are run one by one until he wanders again,
  // with a limit in case he never does.
  for (int32_t tick = 0; tick < 400 && m.Monster().mode != MAZE_MM_WANDER; ++tick) {
    m.ai.MoveMonsters();
  }
  EXPECT_TRUE(m.events.Traced("Doctor teleports to spot")) << m.events.All();
  EXPECT_EQ(m.Monster().mode, MAZE_MM_WANDER);
  GorlanPoint cell = m.Cell();
  // Exactly one of the two may match: he appears in the target's row or in its column, but not on
  // the target itself. Cell (10, 4), two cells off, would do.
  EXPECT_TRUE((cell.x == 10) != (cell.y == 6)) << cell.x << "," << cell.y;
  EXPECT_LE(std::abs(cell.x - 10) + std::abs(cell.y - 6), 3);
  // The cooldown keeps him from vanishing again at once.
  EXPECT_GT(m.Monster().cooldownTicks, 0);
}

TEST(GorlanAI, SpiderThrowsAWebAtWhatItSees) {
  for (bool hits : {true, false}) {
    MonsterMaze m(kRow, 2);
    m.PutMonster(0, MAZE_I_SPIDER, 0, 0, MAZE_DIR_RIGHT);
    // Seen down the corridor, or thrown on its own with nobody there: either way the web lands on
    // the corridor's last cell.
    if (hits) {
      m.PutPlayer(0, 3, 0);
    } else {
      m.PutPlayer(0, 10, 5);
      // Starting in the wind-up skips the sighting, so a single step sends the web off, whereas
      // the spider that sees a player first has to wind up.
      m.Monster().mode = MAZE_MM_WINDING_UP;
    }
    m.Step();
    EXPECT_EQ(m.Monster().mode, hits ? MAZE_MM_WINDING_UP : MAZE_MM_SHOT_FLYING) << m.events.All();
    for (int32_t tick = 0; tick < 200 && m.Monster().mode != MAZE_MM_WANDER; ++tick) {
      m.ai.MoveMonsters();
    }
    EXPECT_EQ(m.Monster().mode, MAZE_MM_WANDER) << m.events.All();
    // The web counts and stays on the cell whether or not it caught anyone; the knock-out is the
    // only difference.
    EXPECT_EQ(m.Monster().webCount, 1);
    EXPECT_TRUE(m.maze.state.GetCellWeb(3, 0));
    EXPECT_EQ(m.events.knockedOut.size(), hits ? 1u : 0u);
  }
}

// Skill 1 reaches the strike cell alone. Higher skills add the cells beside it, taken across the
// strike: (4, 5) counts for a strike upwards and (5, 4) for one to the left. A cell further along
// the strike, such as (5, 4) when striking up, and the diagonal (6, 6) stay out of reach.
TEST(GorlanAI, HydraReachWidensWithSkill) {
  struct Case {
    int32_t skill;
    GorlanPoint player;
    int32_t direction;
    bool reached;
  };
  const GorlanPoint strike = {5, 5};
  const Case cases[] = {
      {1, {5, 5}, MAZE_DIR_UP, true},     {1, {4, 5}, MAZE_DIR_UP, false},
      {2, {4, 5}, MAZE_DIR_UP, true},     {3, {6, 5}, MAZE_DIR_DOWN, true},
      {2, {5, 4}, MAZE_DIR_UP, false},    {2, {5, 4}, MAZE_DIR_LEFT, true},
      {3, {6, 5}, MAZE_DIR_RIGHT, false}, {3, {6, 6}, MAZE_DIR_UP, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GorlanAI::IsInHydraReach(c.skill, strike, c.player, c.direction), c.reached)
        << c.skill << " (" << c.player.x << "," << c.player.y << ") " << c.direction;
  }
}

TEST(GorlanAI, HydraStrikesAtANearPlayerThroughItsStates) {
  MonsterMaze m({}, 2);
  m.OpenAll();
  m.PutMonster(0, MAZE_I_HYDRA, 5, 4, MAZE_DIR_UNMOVING);
  m.Monster().mode = MAZE_MM_HYDRA_REST;
  m.PutPlayer(0, 6, 4);
  std::vector<int32_t> modes;
  for (int32_t tick = 0; tick < 400 && m.events.knockedOut.empty(); ++tick) {
    m.ai.MoveMonsters();
    // Modes are noted only when they change, so the list gives their order and not their length.
    // The rest mode set above is missing from it because the first tick already leaves it.
    if (modes.empty() || modes.back() != m.Monster().mode) modes.push_back(m.Monster().mode);
  }
  const std::vector<int32_t> expected = {MAZE_MM_WANDER, MAZE_MM_WINDING_UP, MAZE_MM_ATTACKING,
                                         MAZE_MM_HYDRA_HIT};
  EXPECT_EQ(modes, expected);
  EXPECT_EQ(m.Monster().direction, MAZE_DIR_RIGHT);
  EXPECT_EQ(m.events.knockedOut, std::vector<int32_t>{0});
  // The strike flings its victim to another cell as well as knocking her out.
  EXPECT_NE(m.maze.state.GetPlayerCellCoords(0), (GorlanPoint{6, 4}));
  // The next tick finds nobody left to hurt and the Hydra pulls back.
  m.ai.MoveMonsters();
  EXPECT_EQ(m.Monster().mode, MAZE_MM_HYDRA_RECOVER);
}

// One step turns the plant by a quarter at most. Food ahead needs no turn and food a quarter away
// leaves it ready, but food behind it leaves it sideways on and still turning. Food at (7, 6)
// shares neither row nor column with the plant, so it rests.
TEST(GorlanAI, PlantTurnsTowardItsFood) {
  struct Case {
    int32_t facing;
    GorlanPoint food;
    int32_t turned;
    int32_t state;
  };
  // The plant stands at (5, 4).
  const Case cases[] = {
      {MAZE_DIR_RIGHT, {7, 4}, MAZE_DIR_RIGHT, MAZE_KPS_READY},
      {MAZE_DIR_RIGHT, {5, 2}, MAZE_DIR_UP, MAZE_KPS_READY},
      {MAZE_DIR_RIGHT, {3, 4}, MAZE_DIR_DOWN, MAZE_KPS_TURNING},
      {MAZE_DIR_UP, {5, 6}, MAZE_DIR_RIGHT, MAZE_KPS_TURNING},
      {MAZE_DIR_RIGHT, {7, 6}, MAZE_DIR_RIGHT, MAZE_KPS_REST},
  };
  for (const Case& c : cases) {
    MonsterMaze m({}, 2);
    m.PutMonster(0, MAZE_I_KILLERPLANT, 5, 4, c.facing);
    m.maze.state.SetMazeGridCellItem(c.food.x, c.food.y, MAZE_I_PLANT_FOOD);
    // The state ends on its next tick, so the single Step below is enough to see one turn.
    m.Monster().plantState = MAZE_KPS_TURNING;
    m.Monster().plantStateTicks = 1;
    m.Step();
    EXPECT_EQ(m.Monster().direction, c.turned) << c.food.x << "," << c.food.y;
    EXPECT_EQ(m.Monster().plantState, c.state) << c.food.x << "," << c.food.y;
  }
}

// No corridor is opened, so the plant reaches its food through the walls. From (5, 4) to (8, 4)
// are three cells, hence an extent that rises to 3 and falls back to 0.
TEST(GorlanAI, PlantGrowsToItsFoodEatsAndShrinks) {
  MonsterMaze m({}, 2);
  m.PutMonster(0, MAZE_I_KILLERPLANT, 5, 4, MAZE_DIR_RIGHT);
  m.maze.state.SetMazeGridCellItem(8, 4, MAZE_I_PLANT_FOOD);
  m.Monster().plantState = MAZE_KPS_READY;
  m.Monster().plantStateTicks = 1;
  std::vector<int32_t> extents;
  bool ate = false;
  for (int32_t step = 0; step < 60 && m.Monster().plantState != MAZE_KPS_WAITING; ++step) {
    m.Step();
    // Kept once seen, because the plant has left the eating state by the time the loop ends.
    ate = ate || m.Monster().plantState == MAZE_KPS_EATING;
    const int32_t extent = m.maze.state.GetMonsterSightExtent(0, MAZE_DIR_RIGHT);
    // Extents are noted only when they change, so the steps spent waiting or eating at one length
    // don't repeat in the list.
    if (extents.empty() || extents.back() != extent) extents.push_back(extent);
  }
  EXPECT_TRUE(ate);
  EXPECT_EQ(extents, (std::vector<int32_t>{0, 1, 2, 3, 2, 1, 0}));
  EXPECT_EQ(m.maze.state.GetMazeGridCellItem(8, 4), MAZE_I_NONE);
}

TEST(GorlanAI, ASeenPlayerIsChasedToWhereHeWasAndFollowedRoundTheCorner) {
  // The player is seen at the end of the row and has gone round the corner, out of sight, by the
  // time the monster gets there.
  // clang-format off
  const std::vector<std::string> map = {
      "+-+-+-+-+",
      "|       |",
      "+-+-+-+ +",
      "######| |",
      "####+-+ +",
      "####|   |",
      "####+-+-+",
  };
  // clang-format on
  MonsterMaze m(map, 2);
  // Without a direction the monster can look along the whole row, sees the player at its end and
  // sets off to the right.
  m.PutMonster(0, MAZE_I_MINOTAUR, 0, 0, MAZE_DIR_UNMOVING);
  m.PutPlayer(0, 3, 0);
  m.Step();
  EXPECT_EQ(m.Monster().chasePlayer, 0);
  EXPECT_EQ(m.Monster().trackPoint, (GorlanPoint{3, 0}));
  EXPECT_EQ(m.Monster().direction, MAZE_DIR_RIGHT);
  // Moved while the monster is still on its way. Its track point remains the cell where it saw
  // him, (3, 0), and from there it has to find the way down.
  m.PutPlayer(0, 2, 2);
  // Stops at the first cell past the corner: reaching it shows that the monster didn't give up at
  // the spot where the player was last seen.
  for (int32_t step = 0; step < 40 && !(m.Cell() == GorlanPoint{3, 1}); ++step) m.Step();
  EXPECT_EQ(m.Cell(), (GorlanPoint{3, 1})) << m.events.All();
  EXPECT_TRUE(m.events.Traced("changes dir to Down to chase player 0 at (2, 2)")) << m.events.All();
}

TEST(GorlanAI, OfTwoPlayersAtOneDistanceTheLaterSeatIsSeen) {
  MonsterMaze m(kRow, 1, 2);
  // Having no direction, the cyclops looks both ways, and both players are one cell off. Neither
  // facing nor distance can decide, which leaves the seat.
  m.PutMonster(0, MAZE_I_CYCLOPS, 1, 0, MAZE_DIR_UNMOVING);
  m.PutPlayer(0, 0, 0);
  m.PutPlayer(1, 2, 0);
  const GorlanSense sense = m.ai.SensePlayers(0);
  EXPECT_EQ(sense.player, 1);
  EXPECT_EQ(sense.direction, MAZE_DIR_RIGHT);
}

TEST(GorlanAI, TheFleeceIsFlungOnlyAfterAMissAboveTheLowestSkill) {
  struct Case {
    int32_t skill;
    bool playerNear;
    bool mayFling;
  };
  const Case cases[] = {{1, true, false}, {2, false, false}, {2, true, true}, {3, true, true}};
  for (const Case& c : cases) {
    bool flung = false;
    // The throw is a draw: over a few seeds it happens where it may and never where it may not.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
      // Built anew for each seed, so a fleece flung in one round can't affect the next.
      MonsterMaze m({}, c.skill);
      m.maze.host.Reseed(seed);
      m.OpenAll();
      m.PutMonster(0, MAZE_I_HYDRA, 5, 4, MAZE_DIR_UP);
      m.maze.state.SetMazeGridCellItem(5, 3, MAZE_I_FLEECE);
      // The Hydra at (5, 4) strikes up at (5, 3), where the fleece lies. The near player at (6, 2)
      // is diagonal to that cell and so is missed, but is close enough to tempt a throw; (12, 8)
      // is too far.
      m.PutPlayer(0, c.playerNear ? 6 : 12, c.playerNear ? 2 : 8);
      m.Monster().mode = MAZE_MM_HYDRA_HIT;
      m.ai.HydraStrike(0);
      ASSERT_EQ(m.Monster().mode, MAZE_MM_HYDRA_RECOVER);
      const GorlanPoint fleece = m.maze.state.FindItemOfType(MAZE_I_FLEECE);
      // The fleece must still be somewhere in the maze, as a throw moves it and doesn't use it up.
      ASSERT_GE(fleece.x, 0);
      // Still on the strike cell means that this seed drew no throw.
      if (fleece == GorlanPoint{5, 3}) continue;
      flung = true;
      EXPECT_EQ(std::abs(fleece.x - 5) + std::abs(fleece.y - 4), 1) << "beside the Hydra";
    }
    EXPECT_EQ(flung, c.mayFling) << "skill " << c.skill << " near " << c.playerNear;
  }
}

TEST(GorlanAI, AnAttractedMonsterHeadsForItsPlayerUntilTheCharmRunsOut) {
  MonsterMaze m(kRow, 2);
  m.maze.Corridor(3, 0, 3, 2);
  // Faces away from the player, who is round the corner at (3, 2), so it is the charm and not
  // sight that turns the monster.
  m.PutMonster(0, MAZE_I_MINOTAUR, 1, 0, MAZE_DIR_LEFT);
  m.PutPlayer(0, 3, 2);
  m.Monster().charmedBy = 0;
  m.Monster().chasePlayer = 0;
  // Step passes one tick and the two calls of MoveMonsters below pass the other two, which uses up
  // all three. The chase ends together with the charm.
  m.Monster().charmTicks = 3;
  m.Step();
  EXPECT_EQ(m.Monster().direction, MAZE_DIR_RIGHT) << m.events.All();
  EXPECT_TRUE(m.events.Traced("in APHRODITE mode; senses player 0 at (3, 2)"));
  m.ai.MoveMonsters();
  m.ai.MoveMonsters();
  EXPECT_EQ(m.Monster().charmedBy, -1);
  EXPECT_EQ(m.Monster().chasePlayer, -1);
  EXPECT_EQ(m.Monster().charmTicks, 0);
}

TEST(GorlanAI, ABlackCatSpotOutOfReachIsDropped) {
  MonsterMaze m(kRow, 2);
  m.PutMonster(0, MAZE_I_MINOTAUR, 3, 0, MAZE_DIR_RIGHT);  // at the row's end: it must decide
  m.PutPlayer(0, 10, 6);                                   // walled off from the row
  // The lure is set on a cell that no path from the row reaches. Dropping it matters, or the
  // monster would go on trying for it.
  m.Monster().lurePoint = {10, 6};
  m.Step();
  EXPECT_TRUE(m.events.Traced("too far away to track")) << m.events.All();
  // A default point means that there is no lure.
  EXPECT_EQ(m.Monster().lurePoint, GorlanPoint());
  EXPECT_EQ(m.Monster().mode, MAZE_MM_WANDER);
}

// With the walls open no obstacle explains the three steps without movement: they are the crouch.
// The fourth brings the leap of one cell and sets the walk cycle back to 0, and the step after
// that starts the pause.
TEST(GorlanAI, CreatureCrouchesThreeStepsThenLeapsACellAndRests) {
  MonsterMaze m({}, 2);
  m.OpenAll();
  m.PutMonster(0, MAZE_I_CREATURE, 4, 4, MAZE_DIR_RIGHT);
  m.Monster().pausedAtJunction = 1;
  std::vector<int32_t> moved;
  for (int32_t step = 0; step < 4; ++step) {
    m.Step();
    // Distance from the starting cell in either axis, so a leap in any direction counts as 1.
    moved.push_back(std::abs(m.Cell().x - 4) + std::abs(m.Cell().y - 4));
  }
  EXPECT_EQ(moved, (std::vector<int32_t>{0, 0, 0, 1})) << m.events.All();
  EXPECT_EQ(m.Monster().walkCycle, 0);
  m.Step();
  EXPECT_EQ(m.Monster().waitTicks, GorlanState::GetMonsterJunctionPause(MAZE_I_CREATURE));
}

// A hit by the Hydra takes one protection, just as the minotaur's does, and the player keeps her
// cell. The strike itself still runs its course and the Hydra goes on to recover.
TEST(GorlanAI, AProtectedPlayerIsNotFlungByTheHydra) {
  for (int32_t shields : {1, 50000}) {
    MonsterMaze m({}, 2);
    m.PutMonster(0, MAZE_I_HYDRA, 5, 4, MAZE_DIR_RIGHT);
    m.PutPlayer(0, 6, 4);
    m.maze.state.SetPlayerShields(0, shields);
    m.Monster().mode = MAZE_MM_HYDRA_HIT;
    m.ai.HydraStrike(0);
    EXPECT_TRUE(m.events.knockedOut.empty());
    EXPECT_EQ(m.maze.state.GetPlayerShields(0), shields - 1);
    EXPECT_EQ(m.maze.state.GetPlayerCellCoords(0), (GorlanPoint{6, 4}));
    EXPECT_TRUE(m.events.Traced("protected from Hydra by")) << m.events.All();
    EXPECT_EQ(m.Monster().mode, MAZE_MM_HYDRA_RECOVER);
  }
}

// A knocked-out player who comes to beside the monster that felled her gets a safe while to walk
// off: the monster cannot fell her again until it is over, then it can.
TEST(GorlanAI, ARecoveredPlayerIsSafeForAWhile) {
  for (int32_t type : {MAZE_I_MINOTAUR, MAZE_I_CYCLOPS}) {
    MonsterMaze m(kRow, 3);
    GorlanState& s = m.maze.state;
    m.PutMonster(0, type, 1, 0, MAZE_DIR_RIGHT);
    m.PutPlayer(0, 1, 0);
    const int32_t knockedOut = GorlanState::GetPlayerKOTimeForMonster(type);
    int32_t safeAt = -1;
    int32_t secondAt = -1;
    for (int32_t t = 0; t < 3000 && secondAt < 0; ++t) {
      // The player stands where she fell, the monster keeps coming back to her.
      m.PutPlayer(0, 1, 0);
      // Timers run before the monsters in each tick, so safeAt is the tick in which she is up
      // again and the monster may already act in it.
      s.UpdatePlayerTimers();
      if (safeAt < 0 && !m.events.knockedOut.empty() && s.GetPlayerKOTicks(0) == 0) safeAt = t;
      m.ai.MoveMonsters();
      if (m.events.knockedOut.size() == 2) secondAt = t;
    }
    ASSERT_GE(safeAt, 0) << type;
    // Without a second knock-out within 3000 ticks the safe time would never have ended, so it has
    // to be seen to happen, not just to come late.
    ASSERT_GE(secondAt, 0) << type << "\n" << m.events.All();
    // Felled at the first touch, up again after the knock-out, safe for three seconds after.
    EXPECT_GE(safeAt, knockedOut) << type;
    EXPECT_GE(secondAt - safeAt, GorlanState::kRecoveredSafeTicks - 1) << type;
  }
}

// A strike that flings waits for everyone flung to land before it knocks them out; its sparkles
// show on the strike cell whether it hits or not.
TEST(GorlanAI, TheHydraKnocksTheFlungOutOnceTheyHaveLanded) {
  MonsterMaze m({}, 2);
  GorlanState& s = m.maze.state;
  m.PutMonster(0, MAZE_I_HYDRA, 5, 4, MAZE_DIR_RIGHT);
  m.PutPlayer(0, 6, 4);
  m.Monster().mode = MAZE_MM_HYDRA_HIT;
  // Has to be set before the strike: it decides whether the knock-out waits.
  m.events.flying = true;
  m.ai.HydraStrike(0);
  ASSERT_EQ(m.events.sparkles.size(), 1u);
  EXPECT_EQ(m.events.sparkles[0].first, (GorlanPoint{6, 4}));
  EXPECT_EQ(m.events.sparkles[0].second, MAZE_DIR_RIGHT);
  // The player's cell changes at the moment of the strike, although she is still in the air and
  // not yet knocked out.
  EXPECT_NE(s.GetPlayerCellCoords(0), (GorlanPoint{6, 4}));
  for (int32_t tick = 0; tick < 30; ++tick) m.ai.MoveMonsters();
  EXPECT_TRUE(m.events.knockedOut.empty()) << m.events.All();
  EXPECT_TRUE(m.ai.IsFlingPending());
  m.events.flying = false;
  m.ai.MoveMonsters();
  EXPECT_EQ(m.events.knockedOut, std::vector<int32_t>{0});
  EXPECT_FALSE(m.ai.IsFlingPending());
  // The full knock-out time is left, so it starts at the landing and the 30 ticks in the air are
  // not taken off it.
  EXPECT_EQ(s.GetPlayerKOTicks(0), GorlanState::GetPlayerKOTimeForMonster(MAZE_I_HYDRA));
  // Its strike ends on the same cell, now empty, and the miss glitters too.
  EXPECT_EQ(m.Monster().mode, MAZE_MM_HYDRA_RECOVER);
  EXPECT_EQ(m.events.sparkles.size(), 2u);
}

}  // namespace
