#include <gtest/gtest.h>

#include <string>

#include "tests/tools/developer_tool.h"

namespace {

std::string RunSolsearch(const std::string& arguments, int* status) {
  return toolstest::RunToolCommand("solsearch", arguments, status);
}

// A try the greedy playout does not win says nothing of its deal, which may well be winnable: the
// figures call it "not won by the search", and "lost" only where a try not won is a proven loss
// (Clock, whose deal plays one way).
TEST(SolsearchTest, TriesNotWonAreNotCalledLossesUnlessTheyAreProven) {
  if (!toolstest::IsToolBuilt("solsearch")) GTEST_SKIP() << "solsearch is not built";
  int status = -1;
  const std::string freecell = RunSolsearch("--variant freecell --tries 40 --seed 3", &status);
  EXPECT_EQ(status, 0) << freecell;
  EXPECT_NE(freecell.find("not won by the search"), std::string::npos) << freecell;
  EXPECT_EQ(freecell.find("loss"), std::string::npos) << freecell;
  EXPECT_EQ(freecell.find("lost"), std::string::npos) << freecell;
  const std::string clock = RunSolsearch("--variant clock --tries 40 --seed 3", &status);
  EXPECT_EQ(status, 0) << clock;
  EXPECT_NE(clock.find(" lost "), std::string::npos) << clock;
  EXPECT_EQ(clock.find("not won by the search"), std::string::npos) << clock;
}

// A name the tool does not know lists the names it does.
TEST(SolsearchTest, AnUnknownVariantListsTheVariants) {
  if (!toolstest::IsToolBuilt("solsearch")) GTEST_SKIP() << "solsearch is not built";
  int status = 0;
  const std::string out = RunSolsearch("--variant freecel", &status);
  EXPECT_NE(status, 0);
  EXPECT_NE(out.find("freecel"), std::string::npos) << out;
  for (const char* name : {"freecell", "eight-kings", "seahaven", "clock", "nestor"})
    EXPECT_NE(out.find(std::string("  ") + name + "\n"), std::string::npos) << name << "\n" << out;
}

}  // namespace
