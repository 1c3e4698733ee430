#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Every header of the tree opens with one line on what it is for, before its #pragma once, so a
// reader learns a file's purpose from its first line.
TEST(HeaderCommentsTest, EveryHeaderOpensWithALineOnWhatItIsFor) {
  namespace fs = std::filesystem;
  const fs::path root(VARARU_SOURCE_DIR);
  int headers = 0;
  std::vector<std::string> offenders;
  for (const char* folder : {"gexlib", "shell", "games", "tools", "tests", "bench", "fuzz"}) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
      if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
      ++headers;
      std::ifstream in(entry.path());
      std::string first;
      std::getline(in, first);
      if (first.rfind("// ", 0) != 0 || first.size() <= 3)
        offenders.push_back(fs::relative(entry.path(), root).string());
    }
  }
  EXPECT_GT(headers, 0) << "no header found under " << root;
  std::sort(offenders.begin(), offenders.end());
  std::string named;
  for (const std::string& offender : offenders) named += "\n  " + offender;
  EXPECT_TRUE(offenders.empty()) << "headers whose first line is not a // comment:" << named;
}

}  // namespace
