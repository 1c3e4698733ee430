// Small hand-made mazes for the Gorlan tests, and an independent flood fill to check the state's
// searches against.
#pragma once

#include <cstdint>
#include <queue>
#include <vector>

#include "games/maze/model/gorlanstate.h"

// A state on a grid whose every inner wall stands, for carving corridors by hand.
struct WalledMaze {
  explicit WalledMaze(int32_t room = MAZE_ROOM_VESSIK, int32_t players = 1, int32_t skill = 1)
      : host(1, room, players), state(host) {
    host.SetSettingWord(MAZE_SETTING_SKILL, skill);
    state.ResetGrid(false);
  }

  // Opens the walls along a straight run of cells from (x0, y0) to (x1, y1).
  void Corridor(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    const int32_t dx = x1 > x0 ? 1 : (x1 < x0 ? -1 : 0);
    const int32_t dy = y1 > y0 ? 1 : (y1 < y0 ? -1 : 0);
    for (int32_t x = x0, y = y0; x != x1 || y != y1; x += dx, y += dy)
      state.LinkCells(state.GetCell(x, y), state.GetCell(x + dx, y + dy));
  }

  void MakeGate(int32_t x, int32_t y) {
    GorlanCell* cell = state.GetCell(x, y);
    cell->isGate = 1;
    if (x == 0) cell->leftWall = MAZE_WT_EXIT_DOOR;
  }

  void PutPlayer(int32_t p, int32_t x, int32_t y) {
    state.SetPlayerPosition(p, state.CellToScreen(x, y));
  }

  int32_t Index(int32_t x, int32_t y) const { return x + y * state.GetMazeGridWidth(); }

  GorlanSeededHost host;
  GorlanState state;
};

// Steps from (x, y) to every cell through walls that a walker passes (open, opened and special
// walls; not inner, border or door walls), read straight from the record; -1 where unreachable.
inline std::vector<int32_t> FloodDistances(const GorlanState& state, int32_t x, int32_t y) {
  const int32_t width = state.GetMazeGridWidth();
  const int32_t height = state.GetMazeGridHeight();
  const GorlanRecord& r = state.Record();
  const auto open = [](uint8_t wall) { return wall == 0 || wall >= 4; };
  std::vector<int32_t> distance(width * height, -1);
  std::queue<int32_t> queue;
  distance[x + y * width] = 0;
  queue.push(x + y * width);
  while (!queue.empty()) {
    const int32_t index = queue.front();
    queue.pop();
    const int32_t cx = index % width;
    const int32_t cy = index / width;
    const GorlanCell& cell = r.cells[cy][cx];
    const int32_t next[4][3] = {
        {cx, cy - 1, cy > 0 && open(cell.topWall)},
        {cx - 1, cy, cx > 0 && open(cell.leftWall)},
        {cx, cy + 1, cy + 1 < height && open(r.cells[cy + 1][cx].topWall)},
        {cx + 1, cy, cx + 1 < width && open(r.cells[cy][cx + 1].leftWall)},
    };
    for (const auto& n : next) {
      if (!n[2] || distance[n[0] + n[1] * width] >= 0) continue;
      distance[n[0] + n[1] * width] = distance[index] + 1;
      queue.push(n[0] + n[1] * width);
    }
  }
  return distance;
}
