#include <gtest/gtest.h>

#include <string>

#include "tests/tools/developer_tool.h"

namespace {

// The developer's tool makes puzzles of the program's lists and plays them to their end: one
// player finding every word, two players letting both turns run out.
TEST(WstoolTest, MakesAndPlaysPuzzlesOfTheProgramsLists) {
  if (!toolstest::IsToolBuilt("wstool")) GTEST_SKIP() << "wstool is not built";
  struct Case {
    const char* arguments;
    const char* end;
  } const cases[] = {
      {"--size 5x5 --words 1 --seed 2", "1 words placed"},
      {"--size 21x21 --words 100 --directions straight --seed 3", "words placed"},
      {"--size 15x15 --words 50 --seed 4 --play one", "played 1, solved 1"},
      {"--size 12x9 --words 20 --directions diagonal --seed 5 --play two", "game over 0 : 0"},
  };
  for (const Case& c : cases) {
    int status = -1;
    const std::string out = toolstest::RunTool("wstool", c.arguments, &status);
    EXPECT_EQ(status, 0) << c.arguments << "\n" << out;
    EXPECT_NE(out.find(c.end), std::string::npos) << c.arguments << "\n" << out;
  }
  int status = 0;
  toolstest::RunTool("wstool", "--size 4x4", &status);
  EXPECT_NE(status, 0);
  toolstest::RunTool("wstool", "--list 'No such list'", &status);
  EXPECT_NE(status, 0);
}

}  // namespace
