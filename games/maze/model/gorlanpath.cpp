#include "games/maze/model/gorlanstate.h"
#include "gexlib/platform/debug.h"

namespace {

constexpr int32_t kStepX[5] = {0, 0, -1, 0, 1};
constexpr int32_t kStepY[5] = {0, -1, 0, 1, 0};

}  // namespace

const GorlanCell* GorlanState::GetCell(int32_t x, int32_t y, int32_t dir) const {
  if (dir < MAZE_DIR_UNMOVING || dir > MAZE_DIR_LASTDIR) return nullptr;
  const int32_t width = GetMazeGridWidth();
  const int32_t height = GetMazeGridHeight();
  if (x < 0 || x >= width || y < 0 || y >= height) return nullptr;
  x += kStepX[dir];
  y += kStepY[dir];
  if (x < 0 || x >= width || y < 0 || y >= height) return nullptr;
  return &record_.cells[y][x];
}

GorlanCell* GorlanState::GetCell(int32_t x, int32_t y, int32_t dir) {
  return const_cast<GorlanCell*>(static_cast<const GorlanState*>(this)->GetCell(x, y, dir));
}
