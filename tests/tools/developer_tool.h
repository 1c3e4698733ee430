// Runs one of the developer tools on the program's own data and collects what it prints.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace toolstest {

inline bool IsToolBuilt(const char* tool) {
  return std::system(("test -x '" + std::string(VARARU_TOOLS_DIR) + "/" + tool + "'").c_str()) == 0;
}

// The tool's printed lines (both streams) and its exit status.
inline std::string RunToolCommand(const char* tool, const std::string& arguments, int* status) {
  const std::string command =
      std::string(VARARU_TOOLS_DIR) + "/" + tool + " " + arguments + " 2>&1";
  std::string out;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return out;
  char buffer[4096];
  std::size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, got);
  *status = pclose(pipe);
  return out;
}

// The same for a tool that reads the program's data from its folder.
inline std::string RunTool(const char* tool, const std::string& arguments, int* status) {
  return RunToolCommand(tool, "--game '" + std::string(VARARU_GAME_DIR) + "' " + arguments, status);
}

}  // namespace toolstest
