/*
 * Plays seeded Vessik games and reads the cell records back to check where the furnishing put
 * items, teleporters, water, darkness, monsters and players. The small predicates are handed to
 * CountCells, which counts the matching cells of the current maze. A whole game runs NewGame and
 * NewMaze once, then NewRoundMaze for each round, with StartRound before all but the first. Tests
 * that force a round's contents write keys into the host first and then call StartFirstRound.
 */
#include <gtest/gtest.h>

#include <set>

#include "tests/games/maze/furnish_fixture.h"
#include "tests/games/maze/maze_fixture.h"

namespace {

constexpr int32_t kSeeds = 60;

bool HoldsItem(const GorlanCell& cell) {
  return cell.object.item == MAZE_I_ITEM;
}
bool HoldsTeleport(const GorlanCell& cell) {
  return cell.object.item == MAZE_I_TELEPORT;
}
bool IsDark(const GorlanCell& cell) {
  return cell.object.dark != 0;
}
bool IsWater(const GorlanCell& cell) {
  return cell.object.water != 0;
}

// One set of game options. Besides shaping the game, the values choose which rules apply: one
// player rules out items for an opponent, the theme rules out a range of item numbers, and the
// lowest skill rules out darkness.
struct Furnishing {
  int32_t players;
  int32_t skill;
  int32_t theme;
};

class GorlanFurnishedRounds : public testing::TestWithParam<Furnishing> {};

// Every round of many games: the plain items, the teleporter pair, the ponds, nothing on a gate,
// the players on free cells of their gate columns, the monsters of the round's level inside the
// grid.
TEST_P(GorlanFurnishedRounds, EveryRoundKeepsThePlacementRules) {
  const Furnishing& f = GetParam();
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    VessikGame game(seed, f.players, f.skill, f.theme);
    game.state.NewGame();
    game.state.NewMaze();
    // The maze behind the game's first screen is never dark and uses none of the game's dark mazes.
    EXPECT_EQ(game.CountCells(IsDark), 0) << "seed " << seed << " before the first round";
    for (int32_t round = 1; round <= MAZE_NUM_ROUNDS; ++round) {
      // NewGame already stands at round 1. Calling StartRound there as well would put the state
      // out of step with the loop's round, which is used for the level below.
      if (round > 1) game.state.StartRound();
      game.state.NewRoundMaze();
      SCOPED_TRACE(testing::Message() << "seed " << seed << " round " << round);
      const GorlanState& state = game.state;
      int32_t items = game.CountCells(HoldsItem);
      // Six to nine scattered, one more where a Hydra found no lair and left an Item instead.
      EXPECT_GE(items, 6);
      EXPECT_LE(items, 10);
      int32_t teleports = game.CountCells(HoldsTeleport);
      // Teleporters come as a pair or not at all, since one alone would have no other end.
      EXPECT_TRUE(teleports == 0 || teleports == 2) << teleports;
      // The rule runs one way: Neptune or the Scythe needs water in the maze, but water may be
      // there without either.
      bool pondTaker =
          state.CountItemsOfType(MAZE_I_NEPTUNE) + state.CountItemsOfType(MAZE_I_SCYTHE) > 0;
      if (pondTaker) {
        EXPECT_GT(game.CountCells(IsWater), 0);
      }
      for (int32_t y = 0; y < state.GetMazeGridHeight(); ++y) {
        for (int32_t x = 0; x < state.GetMazeGridWidth(); ++x) {
          const GorlanCell& cell = state.Record().cells[y][x];
          if (cell.isGate) {
            EXPECT_EQ(cell.object.item, MAZE_I_NONE) << x << "," << y;
          }
          int32_t item = cell.object.item;
          if (f.players == 1) {
            EXPECT_FALSE(state.IsItemForOpponent(item)) << item;
          }
          // Item numbers from 100 to 199 are kept out of Haunted mazes and those from 200 up out
          // of Greek ones, while numbers below 100 may appear in both. Item 150, for example,
          // passes here and would fail the Haunted check.
          if (f.theme == MAZE_MT_GREEK) {
            EXPECT_FALSE(item >= 200) << item;
          }
          if (f.theme == MAZE_MT_HAUNTED) {
            EXPECT_FALSE(item >= 100 && item < 200) << item;
          }
          // A pond cell may hold neither of these two floor hazards, nor have floor style 2.
          if (cell.object.water) {
            EXPECT_NE(item, MAZE_I_TRAP_DOOR);
            EXPECT_NE(item, MAZE_I_FIRE_CORRIDOR);
            EXPECT_NE(cell.floorStyle, 2);
          }
        }
      }
      int32_t monsters = state.GetNumMonstersInRound();
      static constexpr int32_t kMonstersByLevel[5] = {0, 1, 2, 2, 2};
      // A Hydra that finds no free lair stays out; walking monsters always find a cell.
      int32_t level = state.GetRoundLevel(round);
      EXPECT_LE(monsters, kMonstersByLevel[level]);
      if (level == 0 && f.players == 1) {
        EXPECT_EQ(state.CountItemsOfType(MAZE_I_SHIELD), 0);
      }
      for (int32_t which = 0; which < monsters; ++which) {
        GorlanPoint cell = state.GetMonsterCell(which);
        EXPECT_NE(state.GetCell(cell.x, cell.y), nullptr) << which;
      }
      // The Fleece is the Hydra's treasure: if it lies in the maze, a Hydra must be among the
      // monsters and must know the same cell. The index is asserted first because the next call
      // uses it.
      if (state.CountItemsOfType(MAZE_I_FLEECE) > 0) {
        int32_t hydra = state.GetMonsterIndexOfType(MAZE_I_HYDRA);
        ASSERT_GE(hydra, 0);
        EXPECT_EQ(state.GetMonsterTreasureCell(hydra), state.FindItemOfType(MAZE_I_FLEECE));
      }
      for (int32_t p = 0; p < f.players; ++p) {
        const GorlanCell* at = state.GetPlayerCell(p);
        ASSERT_NE(at, nullptr);
        // Just the column is compared; a player may start in any row of the gate's column.
        EXPECT_EQ(at->x, state.GetPlayerStartGate(p)->x);
      }
      int32_t dark = game.CountCells(IsDark);
      if (round == 1 || f.skill == SKILL_POOR) {
        EXPECT_EQ(dark, 0);
      }
      GorlanPoint walls[MAZE_MAX_CELLS];
      // Rotating walls and an Oracle exclude each other within a round.
      if (state.ListRotatingWalls(walls, MAZE_MAX_CELLS) > 0) {
        EXPECT_EQ(state.CountItemsOfType(MAZE_I_ORACLE), 0);
      }
    }
  }
}

// The empty first argument leaves the suite without a name prefix. Each theme gets the same three
// pairings of players and skill, not every combination.
INSTANTIATE_TEST_SUITE_P(
    , GorlanFurnishedRounds,
    testing::Values(Furnishing{1, 1, MAZE_MT_GREEK}, Furnishing{2, 2, MAZE_MT_GREEK},
                    Furnishing{1, 3, MAZE_MT_GREEK}, Furnishing{1, 1, MAZE_MT_HAUNTED},
                    Furnishing{2, 2, MAZE_MT_HAUNTED}, Furnishing{1, 3, MAZE_MT_HAUNTED}));

TEST(GorlanFurnishing, DarkMazesPerGameStayBelowTheSkill) {
  for (int32_t skill = SKILL_POOR; skill <= SKILL_EXPERT; ++skill) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      VessikGame game(seed, 1, skill, MAZE_MT_GREEK);
      game.state.NewGame();
      game.state.NewMaze();
      int32_t darkRounds = 0;
      for (int32_t round = 1; round <= MAZE_NUM_ROUNDS; ++round) {
        if (round > 1) game.state.StartRound();
        game.state.NewRoundMaze();
        if (game.CountCells(IsDark) > 0) ++darkRounds;
      }
      // A round counts once however many of its cells are dark. Skill 2 allows one dark round in a
      // game and skill 3 allows two.
      EXPECT_LE(darkRounds, skill - 1) << "skill " << skill << " seed " << seed;
    }
  }
}

// The test keys: no objects but one named Cyclops; a forced blob; rotating walls forced off.
TEST(GorlanFurnishing, TestKeysChooseTheRoundsContents) {
  for (uint32_t seed = 1; seed <= 20; ++seed) {
    VessikGame game(seed, 1, 2, MAZE_MT_GREEK);
    // The keys are set before StartFirstRound, because the round is furnished inside that call.
    game.host.ints["MazeNumObjects"] = 0;
    game.host.texts["MazeMonster1"] = "Cyclops";
    game.host.ints["MazeDarknessType"] = 0;
    game.host.ints["MazeDarknessWhichBlob"] = 7;  // capped to the largest blob
    game.StartFirstRound();
    const GorlanState& state = game.state;
    ASSERT_EQ(state.GetNumMonstersInRound(), 1);
    EXPECT_EQ(state.GetMonsterType(0), MAZE_I_CYCLOPS);
    std::set<int32_t> kinds;
    for (int32_t y = 0; y < state.GetMazeGridHeight(); ++y) {
      for (int32_t x = 0; x < state.GetMazeGridWidth(); ++x) {
        kinds.insert(state.Record().cells[y][x].object.item);
      }
    }
    // Plain items are still scattered when the number of objects is 0. The Cyclops is not among
    // the kinds, since a monster lives in its own record and not as a cell's item.
    EXPECT_EQ(kinds, (std::set<int32_t>{MAZE_I_NONE, MAZE_I_ITEM}));
    int32_t dark = game.CountCells(IsDark);
    EXPECT_GT(dark, 0);
    EXPECT_LE(dark, 12 * 6);
  }
}

TEST(GorlanFurnishing, ThreeNamedMonstersKeepToTheTwoRecords) {
  VessikGame game(3, 1, 2, MAZE_MT_HAUNTED);
  game.host.ints["MazeNumObjects"] = 0;
  game.host.texts["MazeMonster1"] = "Doctor";
  game.host.texts["MazeMonster2"] = "Creature";
  game.host.texts["MazeMonster3"] = "Doctor";
  game.StartFirstRound();
  // The third name is dropped, and the first two keep the order of their keys.
  EXPECT_EQ(game.state.GetNumMonstersInRound(), 2);
  EXPECT_EQ(game.state.GetMonsterType(0), MAZE_I_DOCTOR);
  EXPECT_EQ(game.state.GetMonsterType(1), MAZE_I_CREATURE);
}

TEST(GorlanFurnishing, RotatingWallKeyTurnsThemOffOrOn) {
  struct Case {
    int32_t key;
    bool expectAny;
  };
  for (const Case& c : {Case{0, false}, Case{1, true}}) {
    int32_t mazesWithWalls = 0;
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      VessikGame game(seed, 1, 3, MAZE_MT_HAUNTED);
      game.host.ints["MazeRotatingWall"] = c.key;
      game.host.ints["MazeNumObjects"] = 0;
      game.host.texts["MazeMonster1"] = "Killer Plant";
      game.StartFirstRound();
      GorlanPoint walls[MAZE_MAX_CELLS];
      if (game.state.ListRotatingWalls(walls, MAZE_MAX_CELLS) > 0) ++mazesWithWalls;
    }
    // Key 0 must hold for all 20 seeds. Key 1 needs just one maze with such a wall, so a seed
    // without any is accepted.
    if (c.expectAny) {
      EXPECT_GT(mazesWithWalls, 0);
    } else {
      EXPECT_EQ(mazesWithWalls, 0);
    }
  }
}

TEST(GorlanFurnishing, DarkCellsShowEyesOnlyAwayFromThePlayers) {
  WalledMaze maze(MAZE_ROOM_VESSIK, 1, 2);
  GorlanState& state = maze.state;
  for (int32_t x = 2; x <= 8; ++x) state.GetCell(x, 4)->object.dark = 1;
  state.SetMonsterType(0, MAZE_I_MINOTAUR);
  // Monster positions are screen points, so the cell (7, 4) is converted for the Minotaur's
  // picture first.
  state.SetMonsterPosition(0, state.GetMonsterScreenPoint(MAZE_I_MINOTAUR, 7, 4));
  maze.PutPlayer(0, 2, 4);
  // With the player five cells away, the Minotaur's dark cell shows a view of its own, an empty
  // dark cell shows the plain one, and a cell that is not dark gives -1.
  EXPECT_EQ(state.GetDarkOverlayView(7, 4), 3602264);
  EXPECT_EQ(state.GetDarkOverlayView(5, 4), 3602050);
  EXPECT_EQ(state.GetDarkOverlayView(5, 5), -1);
  maze.PutPlayer(0, 6, 5);  // beside the Minotaur: the cell is lit
  EXPECT_TRUE(state.IsCellLit(7, 4));
  // The cell's dark flag is still set, so the overlay falls back to the plain dark view instead of
  // -1.
  EXPECT_EQ(state.GetDarkOverlayView(7, 4), 3602050);
  // The closing row and column of corners are never dark and always lit.
  EXPECT_FALSE(state.IsCellDark(state.GetMazeGridWidth(), 4));
  EXPECT_TRUE(state.IsCellLit(0, state.GetMazeGridHeight()));
}

TEST(GorlanFurnishing, DeadEndsAreThreeWalledEmptyCells) {
  VessikGame game(5, 1, 2, MAZE_MT_GREEK);
  game.StartFirstRound();
  const GorlanState& state = game.state;
  int32_t list[35];
  int32_t inner[35];
  int32_t innerCount = 0;
  // The lists hold cell numbers, y * width + x, which the loops below split again with % and /.
  // The inner list is for dead ends at least two cells in from each border.
  int32_t count = state.CollectDeadEnds(list, 35, inner, &innerCount);
  int32_t width = state.GetMazeGridWidth();
  // Without at least one dead end the first loop would check nothing and still pass.
  ASSERT_GT(count, 0);
  for (int32_t i = 0; i < count; ++i) {
    const GorlanCell* cell = state.GetCell(list[i] % width, list[i] / width);
    EXPECT_EQ(state.CountBlockingWalls(cell), 3);
    EXPECT_EQ(cell->object.item, MAZE_I_NONE);
  }
  for (int32_t i = 0; i < innerCount; ++i) {
    int32_t x = inner[i] % width;
    int32_t y = inner[i] / width;
    EXPECT_TRUE(x >= 2 && x <= width - 3 && y >= 2 && y <= state.GetMazeGridHeight() - 3);
  }
}

}  // namespace
