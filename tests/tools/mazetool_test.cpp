/*
 * Runs mazetool with a table of option sets and checks the printed text: how it starts, one detail
 * further on, and that a second run repeats it exactly. Separate runs then cover a two-player race
 * and options that must be refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/tools/developer_tool.h"

namespace {

// The developer's tool prints the maze of each game, size and theme; a seed is always the same
// maze, and bad options are refused.
TEST(MazetoolTest, PrintsTheMazesOfBothGames) {
  if (!toolstest::IsToolBuilt("mazetool")) GTEST_SKIP() << "mazetool is not built";
  // The heading must echo the options and fill in those left out: the fourth case names neither
  // theme nor players, yet expects "greek, 1 player".
  struct Case {
    const char* arguments;
    const char* heading;
    const char* detail;
  } const cases[] = {
      {"--game gorlan --skill 1 --seed 3", "Gorlan, skill 1, 1 player, seed 3: 14 x 12",
       "Goal time: "},
      {"--game gorlan --skill 3 --players 2 --seed 8",
       "Gorlan, skill 3, 2 players, seed 8: 24 x 15", "Solution path: "},
      {"--game vessik --skill 2 --theme haunted --players 2 --seed 4",
       "Vessik, skill 2, haunted, 2 players, seed 4: 15 x 9", "] G"},
      {"--game vessik --skill 1 --seed 2", "Vessik, skill 1, greek, 1 player, seed 2: 15 x 9",
       "Round bonus: 1000, round goal: "},
      {"--game vessik --skill 3 --seed 6", "Vessik, skill 3, greek, 1 player, seed 6: 15 x 9",
       "Monsters: "},
  };
  for (const Case& c : cases) {
    // RunToolCommand leaves the status alone when the pipe cannot be opened, so starting at -1
    // makes that a failure.
    int status = -1;
    const std::string out = toolstest::RunToolCommand("mazetool", c.arguments, &status);
    EXPECT_EQ(status, 0) << c.arguments << "\n" << out;
    // Finding the heading at position 0 means nothing, not even a warning, was printed before it.
    EXPECT_EQ(out.rfind(c.heading, 0), 0u) << c.arguments << "\n" << out;
    EXPECT_NE(out.find(c.detail), std::string::npos) << c.arguments << "\n" << out;
    int again = -1;
    EXPECT_EQ(toolstest::RunToolCommand("mazetool", c.arguments, &again), out);
  }
  // A two-player Gorlan race has no goal time.
  int status = -1;
  const std::string race = toolstest::RunToolCommand("mazetool", "--players 2", &status);
  EXPECT_EQ(race.find("Goal time"), std::string::npos) << race;
  // The last entry is an option without its value.
  for (const char* bad : {"--skill 4", "--players 3", "--game zanbolt", "--seed"}) {
    toolstest::RunToolCommand("mazetool", bad, &status);
    EXPECT_NE(status, 0) << bad;
  }
}

}  // namespace
