#include <gtest/gtest.h>

#include <string>

#include "tests/tools/developer_tool.h"

namespace {

std::string RunHangtool(const std::string& arguments, int* status) {
  return toolstest::RunTool("hangtool", arguments, status);
}

// The developer's driver plays each variation to its end on the program's data, with the computer
// player at each level, and prints every letter.
TEST(HangtoolTest, PlaysEveryVariationToItsEnd) {
  if (!toolstest::IsToolBuilt("hangtool")) GTEST_SKIP() << "hangtool is not built";
  struct Case {
    const char* arguments;
    const char* end;
  } cases[] = {
      {"--seed 4 --type categories classic", "game over"},
      {"--seed 4 --type proverbs --letters etaoinshrdlu classic", "game over"},
      {"--seed 4 --type words classic", "game over"},
      {"--seed 4 challenge", "game over"},
      {"--seed 4 --puzzles 4 headtohead", "(Game Over)"},
      {"--seed 4 --skill beginner --computers 2 showdown", "final score"},
      {"--seed 4 --skill intermediate --computers 1 showdown", "final score"},
      {"--seed 4 --skill expert --rounds 6 showdown", "final score"},
  };
  for (const Case& c : cases) {
    int status = -1;
    const std::string out = RunHangtool(c.arguments, &status);
    EXPECT_EQ(status, 0) << c.arguments << "\n" << out;
    EXPECT_NE(out.find("plays"), std::string::npos) << c.arguments;
    EXPECT_NE(out.find(c.end), std::string::npos) << c.arguments << "\n" << out;
    EXPECT_EQ(out.find("SID_"), std::string::npos) << c.arguments << ": a text without its string";
  }
  int status = 0;
  RunHangtool("nosuchgame", &status);
  EXPECT_NE(status, 0);
}

}  // namespace
