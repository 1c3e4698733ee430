/*
 * Answers which tiles can be taken, using a grid that maps each place to the index of its standing
 * record. The constructor fills the grid once, the covered and side rules look up neighbouring
 * cells in it, and FreeTiles gathers the results into the set that CountFreeMatchingPairs counts
 * from.
 */
#include "games/mahjong/model/mahjongtiles.h"

namespace {

bool OnGrid(int32_t x, int32_t y, int32_t z) {
  return x >= 0 && x < MAHJONG_GRID_COLUMNS && y >= 0 && y < MAHJONG_GRID_ROWS && z >= 0 &&
         z < MAHJONG_GRID_LAYERS;
}

// The highest cell is (6 * 18 + 17) * 31 + 30 = 3905, the last of the 3906. Callers check OnGrid
// first.
int32_t CellIndex(int32_t x, int32_t y, int32_t z) {
  return (z * MAHJONG_GRID_ROWS + y) * MAHJONG_GRID_COLUMNS + x;
}

}  // namespace

int32_t CountLayoutTiles(const MahjongTileTable& tiles) {
  int32_t count = 0;
  for (const MahjongTileRecord& tile : tiles) count += IsInLayout(tile) ? 1 : 0;
  return count;
}

// Keeps a reference to the table, which must outlive this object. The grid does not follow later
// changes to the tiles, so build a new one after a change.
MahjongOccupancy::MahjongOccupancy(const MahjongTileTable& tiles) : tiles_(tiles) {
  cells_.fill(-1);
  // Backwards, so that of two records at one place the first is the one found, as a scan finds it.
  for (int32_t i = MAHJONG_MAXTILES - 1; i >= 0; --i) {
    const MahjongTileRecord& tile = tiles[size_t(i)];
    if (IsStanding(tile) && OnGrid(tile.x, tile.y, tile.z))
      cells_[size_t(CellIndex(tile.x, tile.y, tile.z))] = static_cast<int16_t>(i);
  }
}

int32_t MahjongOccupancy::RecordAt(int32_t x, int32_t y, int32_t z) const {
  return OnGrid(x, y, z) ? cells_[size_t(CellIndex(x, y, z))] : -1;
}

// A tile standing at column x in row y - 1, y or y + 1 of layer z: one that touches a side.
bool MahjongOccupancy::AnyInColumn(int32_t x, int32_t y, int32_t z) const {
  return TileAt(x, y - 1, z) || TileAt(x, y, z) || TileAt(x, y + 1, z);
}

// Tiles are two cells wide and high, so one overlaps from above if its x and y are each within 1.
// For the top layer `above` is -1, which is off the grid and finds nothing.
bool MahjongOccupancy::IsCovered(const MahjongTileRecord& tile) const {
  const int32_t above = tile.z - 1;
  return AnyInColumn(tile.x - 1, tile.y, above) || AnyInColumn(tile.x, tile.y, above) ||
         AnyInColumn(tile.x + 1, tile.y, above);
}

// A tile at x 10 covers columns 10 and 11, so its left neighbour starts at 8 and its right one at
// 12.
bool MahjongOccupancy::IsBlockedLeft(const MahjongTileRecord& tile) const {
  return AnyInColumn(tile.x - 2, tile.y, tile.z);
}

bool MahjongOccupancy::IsBlockedRight(const MahjongTileRecord& tile) const {
  return AnyInColumn(tile.x + 2, tile.y, tile.z);
}

bool MahjongOccupancy::IsFree(const MahjongTileRecord& tile) const {
  return IsStanding(tile) && !IsCovered(tile) && !(IsBlockedLeft(tile) && IsBlockedRight(tile));
}

MahjongTileSet MahjongOccupancy::FreeTiles() const {
  MahjongTileSet free;
  for (int32_t i = 0; i < MAHJONG_MAXTILES; ++i) free[size_t(i)] = IsFree(tiles_[size_t(i)]);
  return free;
}

int32_t CountFreeMatchingPairs(const MahjongTileTable& tiles, const MahjongTileSet& free,
                               int32_t count) {
  std::array<int32_t, MAHJONG_NUM_FACES + 1> perGroup{};
  for (int32_t i = 0; i < count && i < MAHJONG_MAXTILES; ++i) {
    const MahjongTileRecord& tile = tiles[size_t(i)];
    if (free[size_t(i)] && IsFace(tile.face)) ++perGroup[size_t(MatchGroupOfFace(tile.face))];
  }
  int32_t pairs = 0;
  // Counts every combination, not separate pairs: four free tiles of a group give 4 * 3 / 2 = 6, a
  // single one gives 0.
  for (int32_t n : perGroup) pairs += n * (n - 1) / 2;
  return pairs;
}
