/*
 * Judges a list of tile places in two stages. Count, overlap and support are checked first and
 * their findings gathered; only when there are none are random removals tried on a table built
 * from the places. Faces play no part, so the result concerns the layout's shape and not a
 * particular deal.
 */
#include "games/mahjong/model/mjclassiclayoutcheck.h"

#include <cstdlib>

namespace {

bool Overlaps(const MahjongPlace& a, const MahjongPlace& b) {
  // A tile covers two cells each way, so in one row tiles at x 4 and 5 overlap, while 4 and 6 only
  // touch.
  return a.z == b.z && std::abs(a.x - b.x) < 2 && std::abs(a.y - b.y) < 2;
}

}  // namespace

bool RestsOnTilesBelow(const MahjongPlace& tile, const MahjongOccupancy& below) {
  // Layers are numbered downward, so z + 1 lies beneath. A cell is covered by a tile whose corner
  // is on it or one cell before it: cell (4, 6) by corners at x 3 or 4 and y 5 or 6.
  const int32_t z = tile.z + 1;
  for (int32_t cy = tile.y; cy <= tile.y + 1; ++cy)
    for (int32_t cx = tile.x; cx <= tile.x + 1; ++cx)
      if (!below.TileAt(cx - 1, cy - 1, z) && !below.TileAt(cx, cy - 1, z) &&
          !below.TileAt(cx - 1, cy, z) && !below.TileAt(cx, cy, z))
        return false;
  return true;
}

MahjongTileTable TableOfPlaces(const std::vector<MahjongPlace>& places) {
  MahjongTileTable tiles;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    MahjongTileRecord& tile = tiles[i];
    if (i >= places.size()) {
      tile.status = MAHJONG_STATUS_UNUSED;
      continue;
    }
    tile = {1, places[i].x, places[i].y, places[i].z, MAHJONG_STATUS_ON_BOARD};
  }
  return tiles;
}

std::vector<MahjongLayoutFinding> CheckLayoutPlaces(const std::vector<MahjongPlace>& places,
                                                    int32_t tries) {
  std::vector<MahjongLayoutFinding> findings;
  if (places.empty() || places.size() > std::size_t(MAHJONG_MAXTILES) || places.size() % 4 != 0) {
    findings.push_back({MahjongLayoutProblem::kTileCount});
    // The table cannot hold more tiles, so the checks that depend on it are not run.
    if (places.size() > std::size_t(MAHJONG_MAXTILES)) return findings;
  }
  for (std::size_t i = 0; i < places.size(); ++i)
    for (std::size_t j = i + 1; j < places.size(); ++j)
      if (Overlaps(places[i], places[j]))
        findings.push_back({MahjongLayoutProblem::kOverlap, places[i], places[j]});
  const MahjongTileTable tiles = TableOfPlaces(places);
  const MahjongOccupancy occupancy(tiles);
  for (const MahjongPlace& place : places)
    if (place.z < MAHJONG_GROUND_LAYER && !RestsOnTilesBelow(place, occupancy))
      findings.push_back({MahjongLayoutProblem::kHanging, place});
  if (!findings.empty()) return findings;

  // One seed, so that a layout is judged the same every time it is checked.
  Random random(1);
  for (int32_t attempt = 0; attempt < tries; ++attempt)
    if (EmptiesByRandomPairs(tiles, random)) return findings;
  findings.push_back({MahjongLayoutProblem::kNoClearingOrder});
  return findings;
}

bool EmptiesByRandomPairs(MahjongTileTable tiles, Random& random) {
  // The table is a copy, so each attempt starts full, while the shared random sequence runs on and
  // varies the picks.
  for (;;) {
    const MahjongTileSet free = MahjongOccupancy(tiles).FreeTiles();
    std::vector<int32_t> candidates;
    for (int32_t i = 0; i < MAHJONG_MAXTILES; ++i)
      if (free[size_t(i)]) candidates.push_back(i);
    if (candidates.size() < 2) break;
    for (int32_t pick = 0; pick < 2; ++pick) {
      const std::size_t at = random.NextBelow(uint32_t(candidates.size()));
      tiles[size_t(candidates[at])].status = 1;
      // Dropping the first pick keeps the second from choosing the same tile.
      candidates.erase(candidates.begin() + std::ptrdiff_t(at));
    }
  }
  for (const MahjongTileRecord& tile : tiles)
    if (IsStanding(tile)) return false;
  return true;
}
