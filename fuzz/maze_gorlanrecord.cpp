// A saved game's Gorlan or Vessik state is outside input: any bytes must be refused or give a
// record that saves back to the same bytes and that the maze's queries, searches and pictures and
// a new maze over its gates work on, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "games/maze/model/gorlanstate.h"

namespace {

class FuzzHost : public GorlanHost {
 public:
  int32_t RandomInt(int32_t n) override {
    seed = seed * 1103515245u + 12345u;
    return n <= 0 ? 0 : int32_t((seed >> 8) % uint32_t(n));
  }
  uint32_t seed = 1;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzHost host;
  GorlanState state(host);
  if (!state.RestoreRecord(data, size)) return 0;
  const std::vector<uint8_t> saved = state.SaveRecord();
  if (saved.size() != size || std::memcmp(saved.data(), data, size) != 0) std::abort();

  const int32_t width = state.GetMazeGridWidth();
  const int32_t height = state.GetMazeGridHeight();
  for (int32_t y = 0; y <= height; ++y)
    for (int32_t x = 0; x <= width; ++x) {
      state.GetWallCel(x, y);
      state.GetFloorCel(x, y);
      state.GetWallView(x, y);
      state.GetFloorView(x, y);
      state.CountBlockingWalls(state.GetCell(x, y));
    }
  std::vector<GorlanPoint> path(MAZE_MAX_CELLS);
  const int32_t ends[] = {MAZE_FP_PLAYER1,
                          MAZE_FP_PLAYER1 + 1,
                          MAZE_FP_ANY_PLAYER,
                          MAZE_FP_LEFT_GATE,
                          MAZE_FP_RIGHT_GATE,
                          MAZE_FP_SOLUTION_PATH,
                          0,
                          width * height - 1};
  for (const int32_t start : {MAZE_FP_PLAYER1, MAZE_FP_RIGHT_GATE, width + 1})
    for (const int32_t end : ends) state.FindPathInMaze(path.data(), 75, start, end, nullptr);
  state.GetSolutionPathLength();
  // A new maze over the restored gates.
  state.MazeGenerate(true);
  return 0;
}
