// Deruvaz Izad grids drawn as text for the tests: eight rows of sixteen characters, '.' an empty
// spot, a letter a tile (a = face 1, b = face 2, ...), and a seeded draw for the deals.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "games/mahjong/model/mjrowsstate.h"

namespace rowstest {

// A state at the skill with the drawn grid dealt: every tile on the board, every '.' a space the
// deal left.
inline void DrawGrid(MJRowsState& state, const std::string& picture) {
  std::string cells;
  for (char c : picture)
    if (c == '.' || (c >= 'a' && c <= 'z')) cells += c;
  ASSERT_EQ(cells.size(), size_t(MJR_GRID_SPOTS)) << picture;
  MahjongTileTable& tiles = state.Tiles();
  for (int32_t i = 0; i < MAHJONG_MAXTILES; ++i) {
    MahjongTileRecord& record = tiles[size_t(i)];
    if (i >= MJR_GRID_SPOTS) {
      record = {};
      record.status = MAHJONG_STATUS_UNUSED;
      continue;
    }
    const char c = cells[size_t(i)];
    record = {uint8_t(c == '.' ? 1 : c - 'a' + 1), uint8_t(2 * (i % 16)), uint8_t(2 + 2 * (i / 16)),
              uint8_t(MAHJONG_GROUND_LAYER), uint8_t(c == '.' ? 1 : 0)};
  }
  state.KeepInitialDeal();
}

// The grid as text, in the same drawing.
inline std::string GridText(const MJRowsState& state) {
  std::string text;
  for (int32_t i = 0; i < MJR_GRID_SPOTS; ++i) {
    const MahjongTileRecord& record = state.Tiles()[size_t(i)];
    text += record.status == 0 ? char('a' + record.face - 1) : '.';
    if (i % 16 == 15) text += '\n';
  }
  return text;
}

inline std::string Lines(const std::string& picture) {
  std::string text;
  std::string line;
  for (char c : picture) {
    if (c == '.' || (c >= 'a' && c <= 'z')) line += c;
    if (line.size() == 16) {
      text += line + '\n';
      line.clear();
    }
  }
  return text;
}

// Three a tiles that slide to each other eight ways, and two b tiles beside each other that make
// a click pair but no slide.
constexpr const char* kSlidesGrid =
    "a...a..........."
    "...a............"
    "................"
    "................"
    "................"
    "................"
    "................"
    "bb..............";
// Its slides in the order the hint offers them: tile by tile, up, right, down, left, far to near.
inline const std::vector<MJRowsSlideOption> kSlidesGridOptions = {
    {0, 19, MJR_DIR_RIGHT}, {0, 4, MJR_DIR_RIGHT}, {4, 19, MJR_DIR_DOWN},  {4, 0, MJR_DIR_LEFT},
    {4, 19, MJR_DIR_LEFT},  {19, 4, MJR_DIR_UP},   {19, 4, MJR_DIR_RIGHT}, {19, 0, MJR_DIR_LEFT},
};

struct SeededRandom {
  std::mt19937 engine;
  explicit SeededRandom(uint32_t seed) : engine(seed) {}
  int32_t operator()(int32_t n) {
    return n <= 1 ? 0 : std::uniform_int_distribution<int32_t>(0, n - 1)(engine);
  }
};

}  // namespace rowstest
