// Zozeviv Orudi's model fixtures: a state over options the test sets, dealt from a seed, and small
// boards of a few tiles at chosen places.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "games/mahjong/model/mjsidesstate.h"
#include "gexlib/platform/random.h"

namespace sidestest {

struct TestOptions : MJSidesOptionSource {
  MJSidesOptions options;
  MJSidesOptions GetSidesOptions() override { return options; }
};

// A seeded draw in 0 .. n - 1.
class SeededDraw {
 public:
  explicit SeededDraw(uint32_t seed) : random_(std::make_unique<Random>(seed)) {}
  MahjongRandom Function() {
    return [this](int32_t n) { return int32_t(random_->NextBelow(uint32_t(n))); };
  }

 private:
  std::unique_ptr<Random> random_;
};

struct BoardTile {
  int x, y, z;
  int face;
  int status = MAHJONG_STATUS_ON_BOARD;
};

// Records 0 to n - 1 hold the tiles, the rest are not dealt.
inline void PlaceBoard(MJSidesState& state, const std::vector<BoardTile>& tiles) {
  MahjongTileTable& table = state.Fields().tiles;
  for (MahjongTileRecord& record : table) record.status = MAHJONG_STATUS_UNUSED;
  std::size_t i = 0;
  for (const BoardTile& tile : tiles)
    table[i++] = {uint8_t(tile.face), uint8_t(tile.x), uint8_t(tile.y), uint8_t(tile.z),
                  uint8_t(tile.status)};
  state.Fields().initialTiles = table;
}

inline bool SameTable(const MahjongTileTable& a, const MahjongTileTable& b) {
  return std::memcmp(a.data(), b.data(), MAHJONG_TILE_TABLE_BYTES) == 0;
}

// The record standing at (x, y, z), or -1.
inline int32_t RecordAt(const MJSidesState& state, int x, int y, int z) {
  for (int32_t i = 0; i < MJSIDES_MAXTILES; ++i) {
    const MahjongTileRecord& tile = state.GetTile(i);
    if (tile.status != MAHJONG_STATUS_UNUSED && tile.x == x && tile.y == y && tile.z == z) return i;
  }
  return -1;
}

}  // namespace sidestest
