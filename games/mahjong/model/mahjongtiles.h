// The mahjong tile set: its 42 faces and their matching, the 5-byte tile record, and the occupancy
// grid that answers which tiles stand where and which are free.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>

constexpr int32_t MAHJONG_MAXTILES = 144;  // tile records of the table; the largest layout
constexpr int32_t MAHJONG_MAXPLAYERS = 2;  // players of a game, and selection slots
constexpr int32_t MAHJONG_MAX_MATCHES = MAHJONG_MAXTILES / 2;
constexpr int32_t MAHJONG_NUM_FACES = 42;

// The half-tile grid: a tile at (x, y, z) covers columns x, x + 1 and rows y, y + 1 of layer z.
// Layer 0 is the top, layer 6 the ground.
constexpr int32_t MAHJONG_GRID_COLUMNS = 31;  // x 0-30
constexpr int32_t MAHJONG_GRID_ROWS = 18;     // y 0-17
constexpr int32_t MAHJONG_GRID_LAYERS = 7;    // z 0-6
constexpr int32_t MAHJONG_GROUND_LAYER = MAHJONG_GRID_LAYERS - 1;

// The faces in their order on the face sheets (cel = face - 1). Faces 1-34 come four times in a
// full set, the flowers and the seasons once each; a flower matches any flower, a season any
// season.
constexpr int32_t MJFACE_DOTS = 1;                  // 1-9
constexpr int32_t MJFACE_BAMBOO = 10;               // 10-18
constexpr int32_t MJFACE_CHARACTERS = 19;           // 19-27
constexpr int32_t MJFACE_WINDS = 28;                // 28-31: east, south, west, north
constexpr int32_t MJFACE_DRAGONS = 32;              // 32-34: red, green, white
constexpr int32_t MJFACE_FLOWERS = 35;              // 35-38
constexpr int32_t MJFACE_SEASONS = 39;              // 39-42
constexpr int32_t MJFACE_SINGLES = MJFACE_FLOWERS;  // faces from here on come once per set

// The face that stands for a face's matching group: the face itself, or the first of its bonus
// group.
constexpr int32_t MatchGroupOfFace(int32_t face) {
  return face >= MJFACE_SEASONS ? MJFACE_SEASONS : face >= MJFACE_FLOWERS ? MJFACE_FLOWERS : face;
}
constexpr bool IsFace(int32_t face) {
  return face >= 1 && face <= MAHJONG_NUM_FACES;
}
constexpr bool FacesMatch(int32_t a, int32_t b) {
  return IsFace(a) && IsFace(b) && MatchGroupOfFace(a) == MatchGroupOfFace(b);
}

// Tile status: on the board, removed by the k-th match (1-72), or not part of the layout.
constexpr uint8_t MAHJONG_STATUS_ON_BOARD = 0;
constexpr uint8_t MAHJONG_STATUS_UNUSED = 255;
constexpr uint8_t MAHJONG_NO_PLACE = 255;  // x, y and z of a record without a place

struct MahjongTileRecord {
  uint8_t face = 0;  // 1-42; 0 none yet
  uint8_t x = MAHJONG_NO_PLACE;
  uint8_t y = MAHJONG_NO_PLACE;
  uint8_t z = MAHJONG_NO_PLACE;
  uint8_t status = MAHJONG_STATUS_ON_BOARD;
};
constexpr std::size_t MAHJONG_TILE_RECORD_BYTES = 5;
static_assert(sizeof(MahjongTileRecord) == MAHJONG_TILE_RECORD_BYTES);

using MahjongTileTable = std::array<MahjongTileRecord, MAHJONG_MAXTILES>;
constexpr std::size_t MAHJONG_TILE_TABLE_BYTES = MAHJONG_MAXTILES * MAHJONG_TILE_RECORD_BYTES;
static_assert(MAHJONG_TILE_TABLE_BYTES == 720);

// In the layout: on the board or removed (the status read as a signed byte is 0 or more).
inline bool IsInLayout(const MahjongTileRecord& tile) {
  return tile.status < 128;
}
// A tile that counts for the rules: it has a face and is on the board.
inline bool IsStanding(const MahjongTileRecord& tile) {
  return tile.face != 0 && tile.status == MAHJONG_STATUS_ON_BOARD;
}
// The number of records in the layout.
int32_t CountLayoutTiles(const MahjongTileTable& tiles);

using MahjongTileSet = std::bitset<MAHJONG_MAXTILES>;

// Where every standing tile is, computed once from a table so that the free and covered rules cost
// a few look-ups per tile instead of a scan of all 144 records.
class MahjongOccupancy {
 public:
  explicit MahjongOccupancy(const MahjongTileTable& tiles);

  // The first standing record at exactly (x, y, z), or -1; any coordinate may be off the grid.
  int32_t RecordAt(int32_t x, int32_t y, int32_t z) const;
  bool TileAt(int32_t x, int32_t y, int32_t z) const { return RecordAt(x, y, z) >= 0; }

  bool IsCovered(const MahjongTileRecord& tile) const;
  bool IsBlockedLeft(const MahjongTileRecord& tile) const;
  bool IsBlockedRight(const MahjongTileRecord& tile) const;
  // Standing, not covered, and open on at least one side.
  bool IsFree(const MahjongTileRecord& tile) const;
  MahjongTileSet FreeTiles() const;

 private:
  bool AnyInColumn(int32_t x, int32_t y, int32_t z) const;

  const MahjongTileTable& tiles_;
  std::array<int16_t, MAHJONG_GRID_LAYERS * MAHJONG_GRID_ROWS * MAHJONG_GRID_COLUMNS> cells_;
};

// The pairs of free matching tiles among records 0 to count - 1, each pair once.
int32_t CountFreeMatchingPairs(const MahjongTileTable& tiles, const MahjongTileSet& free,
                               int32_t count);
