/*
 * Finds the layer a tile can take in the layout maker, edits the shared tile table and judges
 * whether the result can be saved. Layer numbers grow downward, so the higher of two tiles has the
 * smaller z. Placing a tile checks nothing, so the caller must run the layer search first and drop
 * a result of -1.
 */
#include "games/mahjong/model/mjclassicmaker.h"

#include "games/mahjong/model/mjclassiclayoutcheck.h"

bool MJLayoutMakerRules::OverlapsTile(int32_t x, int32_t y, int32_t z, int32_t tile) const {
  const MJMahjongState& state = State();
  // The bound on tile matters for -1: an empty place also gives -1, and without the bound the
  // neighbours would go unchecked.
  if (state.FindTileAt(x, y, z) == tile && tile >= 0) return false;
  // Tiles are two cells wide and high, so corners at most one apart in both directions overlap:
  // (4, 6) meets (5, 7) but not (6, 6).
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
  int32_t z = MAHJONG_GROUND_LAYER;
  // Searches from the top layer down, so the first hit is the highest tile in the way: a hit on
  // layer 3 gives layer 2, a hit on layer 0 gives -1.
  for (int32_t above = 0; above < MAHJONG_GRID_LAYERS; ++above)
    if (OverlapsTile(x, y, above, tile)) {
      z = above - 1;
      break;
    }
  if (z < 0 || z == MAHJONG_GROUND_LAYER) return z;
  // The tile itself is no support for its new place.
  MahjongTileTable others = State().Tiles();
  if (tile >= 0 && tile < MAHJONG_MAXTILES) others[size_t(tile)].status = MAHJONG_STATUS_UNUSED;
  const MahjongPlace place{uint8_t(x), uint8_t(y), uint8_t(z)};
  return RestsOnTilesBelow(place, MahjongOccupancy(others)) ? z : -1;
}

void MJLayoutMakerRules::PlaceTileAt(int32_t tile, int32_t x, int32_t y, int32_t z) {
  State().SetTile(tile, {1, uint8_t(x), uint8_t(y), uint8_t(z), MAHJONG_STATUS_ON_BOARD});
}

void MJLayoutMakerRules::RemoveTile(int32_t tile) {
  State().SetTile(tile,
                  {1, MAHJONG_NO_PLACE, MAHJONG_NO_PLACE, MAHJONG_NO_PLACE, MAHJONG_STATUS_UNUSED});
}

void MJLayoutMakerRules::ClearLayout() {
  // Status alone takes a record out of the layout; its old face and coordinates stay.
  for (MahjongTileRecord& record : State().Tiles()) record.status = MAHJONG_STATUS_UNUSED;
}

MJMakerFault MJLayoutMakerRules::ValidateLayout() const {
  const int32_t tiles = CountTiles();
  if (tiles == 0) return MJMakerFault::kEmpty;
  if (tiles % 4 != 0) return MJMakerFault::kNotMultipleOfFour;
  if (CountFreeTiles() == 1) return MJMakerFault::kOneFreeTile;
  // Judged as the data build judges a layout file: read back from the record the maker writes.
  const std::vector<uint8_t> record = EncodeLayoutRecord("", true, State().Tiles());
  MahjongLayout written;
  // Whatever the reader's fault, the answer is an overlap; an empty layout and a count not
  // divisible by four have already returned.
  if (ParseLayoutRecord(record.data(), record.size(), written) != MahjongLayoutFault::kNone)
    return MJMakerFault::kOverlap;
  const std::vector<MahjongLayoutFinding> findings = CheckLayoutPlaces(written.places);
  if (findings.empty()) return MJMakerFault::kNone;
  switch (findings.front().problem) {
    case MahjongLayoutProblem::kTileCount:
      return MJMakerFault::kNotMultipleOfFour;
    case MahjongLayoutProblem::kOverlap:
      return MJMakerFault::kOverlap;
    case MahjongLayoutProblem::kHanging:
      return MJMakerFault::kHangingTile;
    case MahjongLayoutProblem::kNoClearingOrder:
      break;
  }
  return MJMakerFault::kNoClearingOrder;
}
