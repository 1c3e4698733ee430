// The layout maker's rules over the shared tile table: where a tile may stand, placing and taking
// away tiles, and whether a layout may be saved.
#pragma once

#include <cstdint>

#include "games/mahjong/model/mahjong.h"

// Why a layout cannot be saved. After the first three, the checks every layout file passes
// (mjclassiclayoutcheck.h), made on the layout as its file will hold it.
enum class MJMakerFault {
  kNone,
  kEmpty,
  kNotMultipleOfFour,
  kOneFreeTile,
  kOverlap,
  kHangingTile,
  kNoClearingOrder,
};

// In the maker every tile of the layout has face 1 and stands on the board; every other record is
// out of the layout.
class MJLayoutMakerRules : public MahjongLayoutCommon {
 public:
  explicit MJLayoutMakerRules(MJMahjongState& state) : MahjongLayoutCommon(state) {}

  // A tile other than `tile` overlaps the 2 x 2 footprint of (x, y) on layer z; false when `tile`
  // itself stands exactly there.
  bool OverlapsTile(int32_t x, int32_t y, int32_t z, int32_t tile) const;
  // The layer `tile` takes at column x and row y: its own layer when it already stands there, else
  // the layer above the highest tile its footprint overlaps, or the ground; -1 when that would be
  // above the top layer or would leave the tile hanging, in part, over a gap in the layer below.
  int32_t LayerForCell(int32_t x, int32_t y, int32_t tile) const;

  void PlaceTileAt(int32_t tile, int32_t x, int32_t y, int32_t z);
  // Takes the tile out of the layout, even from under other tiles.
  void RemoveTile(int32_t tile);
  void ClearLayout();
  int32_t CountTiles() const { return State().CountLayoutTiles(); }

  MJMakerFault ValidateLayout() const;
};
