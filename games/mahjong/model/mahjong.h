// The rules every tile-layout mahjong game shares: free and covered tiles, matching pairs, the
// hint search, placing a layout's tiles, the deal and the reshuffle.
#pragma once

#include <cstdint>
#include <functional>

#include "games/mahjong/model/mahjongtiles.h"
#include "games/mahjong/model/mjclassiclayoutfile.h"
#include "games/mahjong/model/mjclassicstate.h"

// A uniform draw in 0 .. n - 1: the shell's RandomInt in the game, a seeded generator in tools.
using MahjongRandom = std::function<int32_t(int32_t n)>;

// The deal: records 0-135 get faces 1-34 in groups of four and 136-143 the flowers and seasons,
// whole groups are swapped at random five times over, then the faces of the first `count` records
// are shuffled five times over. The first count records thus always hold count / 4 whole groups.
void DealFaces(MahjongTileTable& tiles, int32_t count, const MahjongRandom& random);

// Moves the tiles on the board to the front of the table, in their order; with more than two of
// them, shuffles their faces five times over. The number of tiles on the board.
int32_t ShuffleRemainingFaces(MahjongTileTable& tiles, const MahjongRandom& random);

// The rules over the shared tile table. Redived Izivi's game and the layout maker's derive from it.
class MahjongLayoutCommon {
 public:
  explicit MahjongLayoutCommon(MJMahjongState& state) : state_(state) {}
  virtual ~MahjongLayoutCommon() = default;

  MJMahjongState& State() { return state_; }
  const MJMahjongState& State() const { return state_; }

  // A standing tile at exactly this place (x off the grid never holds one).
  bool TileAt(int32_t x, int32_t y, int32_t z) const;
  // A tile of the layer directly above overlaps it.
  bool IsTileCovered(int32_t tileIndex) const;
  bool IsTileBlockedLeft(int32_t tileIndex) const;
  bool IsTileBlockedRight(int32_t tileIndex) const;
  // Not covered, on the board, and open on at least one side.
  bool IsTileFree(int32_t tileIndex) const;
  int32_t CountFreeTiles() const;

  // The layout's places into records 0 to n - 1 (status 0; face 1 for a preview or the layout
  // maker, else kept), the rest out of the layout; the table is then kept as the initial deal.
  void PlaceLayoutTiles(const MahjongLayout& layout, bool facesOne);

  // Two different records whose faces match (freedom and status aside).
  bool IsMatch(int32_t first, int32_t second) const;
  // The pairs of free matching tiles in the layout, each once.
  int32_t CountAvailableMatches() const;
  bool HasAvailableMatch() const { return CountAvailableMatches() > 0; }
  // The hint search: with one tile selected, its first free partner (or the selection cleared);
  // else the next free matching pair in index order after the one shown, into both slots. False
  // when no further pair exists; the caller searches again from the start.
  bool FindMatch();

 private:
  MJMahjongState& state_;
};
