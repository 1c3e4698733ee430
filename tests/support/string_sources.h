// The English texts of a string table's source under the source tree, as the data build compiles
// them: what the tests of a game's screens add to the program's texts.
#pragma once

#include <cstddef>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

inline std::vector<std::pair<std::string, std::string>> TableTexts(const std::string& source) {
  std::vector<std::pair<std::string, std::string>> texts;
  std::ifstream in(std::string(VARARU_SOURCE_DIR) + "/" + source);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#' || line.rfind("//", 0) == 0) continue;
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) continue;
    const std::string text = line.substr(blank + 1);
    texts.emplace_back(line.substr(0, blank), text == "~" ? "" : text);
  }
  return texts;
}

}  // namespace testsupport
