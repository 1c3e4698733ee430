/*
 * Deals and reshuffles faces over the tile table and answers which tiles are free and which pairs
 * match. A deal comes first, then PlaceLayoutTiles gives the records their places and stores the
 * result as the initial deal. After that the queries work from the records' current status, so a
 * removed tile stops covering or blocking others at once. The hint search keeps its position in
 * the state's two selection slots and nowhere else.
 */
#include "games/mahjong/model/mahjong.h"

#include <algorithm>
#include <utility>

#include "gexlib/platform/debug.h"

namespace {

constexpr int32_t kShuffleRounds = 5;
constexpr int32_t kGroups = MAHJONG_MAXTILES / 4;
constexpr int32_t kFirstBonusRecord = (MJFACE_SINGLES - 1) * 4;  // 136

// Only faces are swapped, so places and status stay put and the first count records keep the same
// set of faces between them.
void ShuffleFaces(MahjongTileTable& tiles, int32_t count, const MahjongRandom& random) {
  for (int32_t round = 0; round < kShuffleRounds; ++round)
    for (int32_t j = 0; j < count; ++j) {
      const int32_t a = random(count);
      std::swap(tiles[size_t(a)].face, tiles[size_t(j)].face);
    }
}

// Gives group g (records 4g to 4g + 3) the faces of a group whose first face is `face`: four equal
// faces, or the four faces of a bonus group, base + k.
void GiveGroup(MahjongTileTable& tiles, int32_t group, int32_t face) {
  for (int32_t k = 0; k < 4; ++k)
    tiles[size_t(4 * group + k)].face =
        static_cast<uint8_t>(face >= MJFACE_SINGLES ? face + k : face);
}

}  // namespace

void DealFaces(MahjongTileTable& tiles, int32_t count, const MahjongRandom& random) {
  if (!VASSERT(count >= 0 && count <= MAHJONG_MAXTILES)) count = MAHJONG_MAXTILES;
  // Record 135 gets 135 / 4 + 1 = 34, the last fourfold face; records 136 to 143 get 35 to 42, one
  // face each.
  for (int32_t r = 0; r < MAHJONG_MAXTILES; ++r)
    tiles[size_t(r)].face = static_cast<uint8_t>(r < kFirstBonusRecord ? r / 4 + 1 : r - 101);
  for (int32_t round = 0; round < kShuffleRounds; ++round)
    for (int32_t g = 0; g < kGroups; ++g) {
      const int32_t h = random(kGroups);
      // A group is known by its first face alone. Both faces are read before either group is
      // written, or one would be lost; when h equals g the group simply gets its own face back.
      const int32_t faceOfH = tiles[size_t(4 * h)].face;
      const int32_t faceOfG = tiles[size_t(4 * g)].face;
      GiveGroup(tiles, h, faceOfG);
      GiveGroup(tiles, g, faceOfH);
    }
  ShuffleFaces(tiles, count, random);
}

// Whole records are swapped, so tile indexes held from before the call, such as a selection, may
// afterwards name other tiles.
int32_t ShuffleRemainingFaces(MahjongTileTable& tiles, const MahjongRandom& random) {
  int32_t onBoard = 0;
  for (int32_t j = 0; j < MAHJONG_MAXTILES; ++j)
    if (tiles[size_t(j)].status == MAHJONG_STATUS_ON_BOARD)
      std::swap(tiles[size_t(j)], tiles[size_t(onBoard++)]);
  if (onBoard > 2) ShuffleFaces(tiles, onBoard, random);
  return onBoard;
}

bool MahjongLayoutCommon::TileAt(int32_t x, int32_t y, int32_t z) const {
  if (x < 0 || x >= MAHJONG_GRID_COLUMNS) return false;
  for (const MahjongTileRecord& tile : state_.Tiles())
    if (tile.x == x && tile.y == y && tile.z == z && IsStanding(tile)) return true;
  return false;
}

// A tile spans two grid steps each way, so one in the layer above overlaps it when x and y each
// differ by at most 1. Smaller z is higher.
bool MahjongLayoutCommon::IsTileCovered(int32_t tileIndex) const {
  const MahjongTileRecord& tile = state_.GetTile(tileIndex);
  for (int32_t dx = -1; dx <= 1; ++dx)
    for (int32_t dy = -1; dy <= 1; ++dy)
      if (TileAt(tile.x + dx, tile.y + dy, tile.z - 1)) return true;
  return false;
}

// A neighbour shifted by half a tile still blocks: for a tile at x 10, y 6, a tile at x 8 with y
// 5, 6 or 7 closes the left side.
bool MahjongLayoutCommon::IsTileBlockedLeft(int32_t tileIndex) const {
  const MahjongTileRecord& tile = state_.GetTile(tileIndex);
  for (int32_t dy = -1; dy <= 1; ++dy)
    if (TileAt(tile.x - 2, tile.y + dy, tile.z)) return true;
  return false;
}

bool MahjongLayoutCommon::IsTileBlockedRight(int32_t tileIndex) const {
  const MahjongTileRecord& tile = state_.GetTile(tileIndex);
  for (int32_t dy = -1; dy <= 1; ++dy)
    if (TileAt(tile.x + 2, tile.y + dy, tile.z)) return true;
  return false;
}

bool MahjongLayoutCommon::IsTileFree(int32_t tileIndex) const {
  return IsStanding(state_.GetTile(tileIndex)) && !IsTileCovered(tileIndex) &&
         !(IsTileBlockedLeft(tileIndex) && IsTileBlockedRight(tileIndex));
}

int32_t MahjongLayoutCommon::CountFreeTiles() const {
  return static_cast<int32_t>(MahjongOccupancy(state_.Tiles()).FreeTiles().count());
}

void MahjongLayoutCommon::PlaceLayoutTiles(const MahjongLayout& layout, bool facesOne) {
  MahjongTileTable& tiles = state_.Tiles();
  // Places beyond the table's size are dropped. Records beyond the layout keep their old face and
  // place, and only their status takes them out.
  const std::size_t count = std::min(layout.places.size(), tiles.size());
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    MahjongTileRecord& tile = tiles[i];
    if (i >= count) {
      tile.status = MAHJONG_STATUS_UNUSED;
      continue;
    }
    tile.x = layout.places[i].x;
    tile.y = layout.places[i].y;
    tile.z = layout.places[i].z;
    tile.status = MAHJONG_STATUS_ON_BOARD;
    if (facesOne) tile.face = 1;
  }
  // The copy is taken last, so faces must be dealt before this call unless facesOne sets them.
  state_.KeepInitialDeal();
}

bool MahjongLayoutCommon::IsMatch(int32_t first, int32_t second) const {
  if (!VASSERT(first != second && first >= 0 && first < MAHJONG_MAXTILES && second >= 0 &&
               second < MAHJONG_MAXTILES))
    return false;
  return FacesMatch(state_.GetTile(first).face, state_.GetTile(second).face);
}

int32_t MahjongLayoutCommon::CountAvailableMatches() const {
  const MahjongTileSet free = MahjongOccupancy(state_.Tiles()).FreeTiles();
  const int32_t matches = CountFreeMatchingPairs(state_.Tiles(), free, state_.CountLayoutTiles());
  DebugPrint("   There are %i matches available.\n", matches);
  DebugPrint("   There are %i free tiles.\n", static_cast<int32_t>(free.count()));
  return matches;
}

bool MahjongLayoutCommon::FindMatch() {
  const MahjongTileTable& tiles = state_.Tiles();
  const MahjongTileSet free = MahjongOccupancy(tiles).FreeTiles();
  const int32_t shownFirst = state_.GetSelectedTile(0);
  const int32_t shownSecond = state_.GetSelectedTile(1);
  if (shownFirst >= 0 && shownSecond < 0) {
    // Slot 0 is emptied first because IsMatch ignores the selection; if no partner turns up,
    // nothing stays selected. The result is true either way.
    state_.SetSelectedTile(-1, 0);
    for (int32_t i = 0; i < MAHJONG_MAXTILES; ++i)
      if (i != shownFirst && free[size_t(i)] && IsMatch(shownFirst, i)) {
        state_.SetSelectedTile(shownFirst, 0);
        state_.SetSelectedTile(i, 1);
        break;
      }
    return true;
  }
  int32_t start = 0;
  int32_t partnerStart = 1;
  // With the pair 5 and 20 shown, the search resumes at 5 with partner 21, then goes on to 6 with
  // partner 7.
  if (shownFirst >= 0 && shownSecond >= 0) {
    start = shownFirst;
    partnerStart = shownSecond + 1;
  }
  state_.ClearSelection();
  for (int32_t i = start; i < MAHJONG_MAXTILES; ++i) {
    if (!free[size_t(i)]) continue;
    // The maximum keeps j above i even when the player chose the higher index first: with 20 then
    // 5 selected, partners start at 21, not 6.
    for (int32_t j = i == start ? std::max(partnerStart, i + 1) : i + 1; j < MAHJONG_MAXTILES; ++j)
      if (free[size_t(j)] && FacesMatch(tiles[size_t(i)].face, tiles[size_t(j)].face)) {
        state_.SetSelectedTile(i, 0);
        state_.SetSelectedTile(j, 1);
        return true;
      }
  }
  // The selection is already cleared, so the next call starts again from index 0.
  return false;
}
