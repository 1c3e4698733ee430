/*
 * Edits a layout tile by tile and judges whether it can be used. LayerForCell finds the layer for
 * a tile held over a cell, PlaceTileAt or RemoveTile then changes the record, and ValidateLayout
 * reports the first fault found.
 */
#include "games/mahjong/model/mahjongmaker.h"

bool MJLayoutMakerRules::OverlapsTile(int32_t x, int32_t y, int32_t z, int32_t tile) const {
  const MJMahjongState& state = State();
  // A tile already standing at exactly this place does not count as overlapping itself.
  if (state.FindTileAt(x, y, z) == tile && tile >= 0) return false;
  for (int32_t dx = -1; dx <= 1; ++dx)
    for (int32_t dy = -1; dy <= 1; ++dy) {
      const int32_t cx = x + dx, cy = y + dy;
      if (cx < 0 || cx > MAHJONG_GRID_COLUMNS || cy < 0 || cy >= MAHJONG_GRID_ROWS) continue;
      if (!TileAt(cx, cy, z)) continue;
      if (state.FindTileAt(cx, cy, z) != tile) return true;
    }
  return false;
}

int32_t MJLayoutMakerRules::LayerForCell(int32_t x, int32_t y, int32_t tile) const {
  if (tile >= 0 && tile < MAHJONG_MAXTILES) {
    const MahjongTileRecord& record = State().GetTile(tile);
    if (record.status == MAHJONG_STATUS_ON_BOARD && record.x == x && record.y == y) return record.z;
  }
  // The scan runs from the top layer down, so the first overlap is the highest: one at layer 3
  // gives 2, and one at layer 0 gives -1, which is above the grid.
  for (int32_t z = 0; z < MAHJONG_GRID_LAYERS; ++z)
    if (OverlapsTile(x, y, z, tile)) return z - 1;
  return MAHJONG_GROUND_LAYER;
}

void MJLayoutMakerRules::PlaceTileAt(int32_t tile, int32_t x, int32_t y, int32_t z) {
  State().SetTile(tile, {1, uint8_t(x), uint8_t(y), uint8_t(z), MAHJONG_STATUS_ON_BOARD});
}

void MJLayoutMakerRules::RemoveTile(int32_t tile) {
  State().SetTile(tile,
                  {1, MAHJONG_NO_PLACE, MAHJONG_NO_PLACE, MAHJONG_NO_PLACE, MAHJONG_STATUS_UNUSED});
}

void MJLayoutMakerRules::ClearLayout() {
  for (MahjongTileRecord& record : State().Tiles()) record.status = MAHJONG_STATUS_UNUSED;
}

MJMakerFault MJLayoutMakerRules::ValidateLayout() const {
  const int32_t tiles = CountTiles();
  // The empty layout is tested first because 0 would pass the test for multiples of four.
  if (tiles == 0) return MJMakerFault::kEmpty;
  if (tiles % 4 != 0) return MJMakerFault::kNotMultipleOfFour;
  if (CountFreeTiles() == 1) return MJMakerFault::kOneFreeTile;
  return MJMakerFault::kNone;
}
