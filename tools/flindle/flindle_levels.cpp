// flindle_levels: the data build's check of Flindle's level files.
//
//   flindle_levels <folder> [--seeds N] [--stamp FILE]
//
// Checks every <number>.ini of the folder by the level rules and the chain rules, then lets the
// greedy player play each level with N seeds (default 20): a beginner level must be cleared in 90
// in 100 of them, every other in 40 in 100. Prints each level's clear count; fails on the first
// broken rule. With --stamp the file is written when everything passed.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "games/flindle/model/flindlelevelcheck.h"
#include "tools/flindle/levelfolder.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: flindle_levels <folder> [--seeds N] [--stamp FILE]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string folder = argv[1];
  int32_t seeds = 20;
  std::string stamp;
  for (int i = 2; i < argc; i += 2) {
    if (i + 1 >= argc) return Usage();
    const std::string option = argv[i];
    if (option == "--seeds")
      seeds = std::atoi(argv[i + 1]);
    else if (option == "--stamp")
      stamp = argv[i + 1];
    else
      return Usage();
  }
  if (seeds < 1) return Usage();

  std::map<std::string, std::string> texts;
  if (!ReadLevelFolder(folder, texts)) return 1;
  const FlindleLevelCheck check = CheckFlindleLevels(texts);
  for (const std::string& error : check.errors) std::fprintf(stderr, "%s\n", error.c_str());
  if (!check.errors.empty()) return 1;

  bool passed = true;
  for (const FlindleCheckedLevel& level : check.levels) {
    const int32_t cleared = CountFlindleClears(level, seeds, 1);
    const int32_t required = FlindleRequiredClearPercent(level.chain);
    const bool ok = cleared * 100 >= required * seeds;
    std::printf("level %s (played as %2d, %d colours): cleared %2d of %d%s\n", level.name.c_str(),
                level.level, level.colours, cleared, seeds, ok ? "" : "  TOO HARD");
    passed = passed && ok;
  }
  if (!passed) {
    std::fprintf(stderr, "flindle_levels: a level is cleared too seldom\n");
    return 1;
  }
  if (!stamp.empty()) std::ofstream(stamp) << check.levels.size() << " levels checked\n";
  return 0;
}
