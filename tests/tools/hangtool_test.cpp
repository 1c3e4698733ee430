#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Runs the tool on the program's own word data; its printed lines.
std::string RunHangtool(const std::string& arguments, int* status) {
  const std::string command = std::string(VARARU_TOOLS_DIR) + "/hangtool --game '" +
                              VARARU_GAME_DIR + "' " + arguments + " 2>&1";
  std::string out;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  *status = pclose(pipe);
  return out;
}

// The developer's driver plays each variation to its end on the program's data, with the computer
// player at each level, and prints every letter.
TEST(HangtoolTest, PlaysEveryVariationToItsEnd) {
  if (std::system(("test -x '" + std::string(VARARU_TOOLS_DIR) + "/hangtool'").c_str()) != 0)
    GTEST_SKIP() << "hangtool is not built";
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
