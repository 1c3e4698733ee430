// The checks every built-in Zanbolt level passes: its static rules, whether a ball can reach each
// of its blocks, and the autopilot's play of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/zanbolt/model/zanboltlevels.h"

// The entries of a table up to its end.
int32_t CountZanboltLevelEntries(const int32_t* table);

// What is wrong with a level of the set, empty when nothing: counts, ranges, families, ids,
// slots, the pill collection shared with the same level of the other sectors, the fixed first
// entries, outlines overlapping or leaving the field, the serve point, and blocks a ball cannot
// reach even once the blocks before them are broken.
std::vector<std::string> CheckZanboltLevel(const ZanboltLevelSet& levels, int32_t level);

// The blocks that a ball served into the level can never touch: the flood of the ball centre's
// free space from the serve point breaks every breakable block it meets and floods on, until it
// meets no more. Slots of the blocks left that must be cleared.
std::vector<int32_t> FindUnreachableZanboltBlocks(const ZanboltLevelSet& levels, int32_t level);

// One play of a level by the autopilot, with lives topped up so that the level is played out.
struct ZanboltPlayResult {
  bool cleared = false;
  int32_t ticks = 0;  // from the serve wait's end to the level cleared
  int32_t ballsLost = 0;
  bool stalled = false;  // a minute in play in which no block took a hit
};
ZanboltPlayResult PlayZanboltLevel(int32_t level, int32_t skill, uint32_t seed);

struct ZanboltPlaySummary {
  int32_t cleared = 0;
  double medianSeconds = 0;  // of the cleared runs
  double medianBallsLost = 0;
  bool stalled = false;
};
ZanboltPlaySummary SummarisePlay(const std::vector<ZanboltPlayResult>& results);
