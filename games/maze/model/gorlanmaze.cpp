#include "games/maze/model/gorlanstate.h"
#include "gexlib/platform/debug.h"

namespace {

struct GridSize {
  int32_t width;
  int32_t height;
};

// Gorlan grows with the skill; every Vessik maze has the same size.
constexpr GridSize kVessikGrid = {15, 9};
constexpr GridSize kGorlanGrids[3] = {{14, 12}, {20, 14}, {24, 15}};

GridSize MazeGridSize(int32_t gameType, int32_t skill) {
  if (gameType == MAZE_GT_REGULAR) return kVessikGrid;
  if (!VASSERT(skill >= SKILL_POOR && skill <= SKILL_EXPERT)) return kVessikGrid;
  return kGorlanGrids[skill - 1];
}

}  // namespace

int32_t GorlanState::GetMazeGridWidth() const {
  return MazeGridSize(GetGameType(), GetSkillLevel()).width;
}

int32_t GorlanState::GetMazeGridHeight() const {
  return MazeGridSize(GetGameType(), GetSkillLevel()).height;
}
