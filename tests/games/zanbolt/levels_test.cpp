#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "games/zanbolt/model/zanboltlevelcheck.h"
#include "tests/games/zanbolt/zanbolt_fixture.h"

namespace {

using zanbolttest::LevelsOf;

// The fast part of the level check: every built-in level keeps the rules of its sector and a ball
// can reach every block that must be cleared.
TEST(ZanboltLevels, EveryBuiltInLevelPassesTheStaticAndReachabilityChecks) {
  for (int32_t level = 1; level <= ZANBOLT_LEVELS; ++level) {
    const std::vector<std::string> problems = CheckZanboltLevel(ZanboltBuiltInLevels(), level);
    EXPECT_TRUE(problems.empty()) << "level " << level << ": " << problems.front();
    EXPECT_STRNE(ZanboltLevelName(level), "") << level;
  }
  EXPECT_STREQ(ZanboltLevelName(0), "");
  EXPECT_STREQ(ZanboltLevelName(49), "");
}

// Level 2's table (its pills are level 2's collection) with one entry changed; the checker must
// name what is wrong.
struct BrokenLevel {
  const char* what;
  int32_t entry, type, x, y;
  const char* expected;
};

std::vector<int32_t> TableWith(const BrokenLevel& broken) {
  std::vector<int32_t> table;
  for (const int32_t* e = ZanboltBuiltInLevels().tables[1]; e[0] >= 0; e += 4)
    table.insert(table.end(), e, e + 4);
  table.push_back(-1);
  if (broken.entry >= 0) {
    table[size_t(broken.entry) * 4] = broken.type;
    table[size_t(broken.entry) * 4 + 1] = broken.x;
    table[size_t(broken.entry) * 4 + 2] = broken.y;
  }
  return table;
}

TEST(ZanboltLevels, TheCheckerNamesWhatIsWrongWithALevel) {
  const int32_t* first = ZanboltBuiltInLevels().tables[1];
  const BrokenLevel cases[] = {
      {"a block of another sector", 0, 2100, first[1], first[2], "not of this sector's family"},
      {"no such type", 0, 1199, first[1], first[2], "no such block type"},
      {"outside the placement range", 0, first[0], 600, first[2], "outside x 11..555"},
      {"two blocks in one place", 0, first[4], first[5], first[6], "overlap"},
  };
  for (const BrokenLevel& c : cases) {
    const std::vector<int32_t> table = TableWith(c);
    ZanboltLevelSet levels = ZanboltBuiltInLevels();
    levels.tables[1] = table.data();
    const std::vector<std::string> problems = CheckZanboltLevel(levels, 2);
    bool named = false;
    for (const std::string& problem : problems)
      named = named || problem.find(c.expected) != std::string::npos;
    EXPECT_TRUE(named) << c.what << ": " << (problems.empty() ? "no problem" : problems.front());
  }
}

// A rock inside a closed ring of armour plates can never be touched by a ball.
TEST(ZanboltLevels, ABlockWalledInByPlatesThatNeverBreakIsUnreachable) {
  std::vector<int32_t> table;
  for (int32_t dx = -1; dx <= 1; ++dx)
    for (int32_t dy = -1; dy <= 1; ++dy)
      table.insert(table.end(),
                   {dx == 0 && dy == 0 ? 1101 : 1403, 200 + dx * 22, 100 + dy * 38, 0});
  table.push_back(-1);
  const std::vector<int32_t> unreachable = FindUnreachableZanboltBlocks(LevelsOf(table.data()), 2);
  ASSERT_EQ(unreachable.size(), 1u);
  EXPECT_EQ(unreachable[0], 4);
}

// The level compiler, run on a source with a fault, stops and names the file and line.
TEST(ZanboltLevels, TheCompilerRefusesAMalformedLineWithItsFileAndLine) {
  const std::string folder = testing::TempDir();
  const std::string pills = folder + "/pills.txt", levels = folder + "/levels.txt",
                    out = folder + "/levels.cpp", log = folder + "/levelc.log";
  std::ofstream(pills) << "collection 1 1x2 3\n";
  std::ofstream(levels) << "# one level\nlevel 1 Test\nblock 1100 20 30\nrow 1100 20 x 47 3\nend\n";
  const std::string compiler = VARARU_ZANBOLT_LEVELC;
  const std::string command =
      compiler + " " + out + " " + pills + " " + levels + " > " + log + " 2>&1";
  EXPECT_NE(std::system(command.c_str()), 0);
  std::ifstream in(log);
  const std::string message((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(message.find(levels + ":4:"), std::string::npos) << message;
  EXPECT_NE(message.find("row"), std::string::npos) << message;
}

}  // namespace
