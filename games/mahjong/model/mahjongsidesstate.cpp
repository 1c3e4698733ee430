/*
 * Keeps the game's tiles, selection and counters, works out which sides of a tile are open and
 * which pairs may be matched, and turns the state into a byte block and back. Deal gives out faces
 * and then places; every later query is computed from the records, with no open sides stored
 * between calls. The options are asked for afresh each time, so board shape and matching rule
 * follow the current settings. A block being read passes through a chain of checks, and the
 * caller's fields change only if all of them succeed.
 */
#include "games/mahjong/model/mahjongsidesstate.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"

namespace {

constexpr int32_t kShuffleRounds = 5;
constexpr int32_t kLevels = MJS_GROUND_LEVEL - MJS_UPPER_LEVEL + 1;
const MahjongTileRecord kNoTile{};

// A reset record has the on-board status but no face, so the status alone would take an undealt
// table for a full one.
bool IsPresent(const MahjongTileRecord& tile) {
  return tile.face != 0 && tile.status == MAHJONG_STATUS_ON_BOARD;
}

// Which present tile stands at each place of the two levels: one look per step of a side's scan
// instead of a pass over the 144 records.
class SidesBoard {
 public:
  // This is a snapshot: once a tile's status changes, a new board must be built. Records placed
  // outside the two levels are skipped, which keeps the writes inside the array.
  explicit SidesBoard(const MahjongTileTable& tiles) {
    std::memset(cells_, 0, sizeof cells_);
    for (const MahjongTileRecord& tile : tiles)
      if (IsPresent(tile) && OnBoard(tile.x, tile.y, tile.z))
        cells_[Level(tile.z)][tile.y][tile.x] = 1;
  }

  bool TileAt(int32_t x, int32_t y, int32_t z) const {
    return x <= MJS_LAST_TILE_X && OnBoard(x, y, z) && cells_[Level(z)][y][x] != 0;
  }

  bool IsCovered(const MahjongTileRecord& tile) const {
    for (int32_t dx = -1; dx <= 1; ++dx)
      for (int32_t dy = -1; dy <= 1; ++dy)
        if (TileAt(tile.x + dx, tile.y + dy, tile.z - 1)) return true;
    return false;
  }

  // Under the when-free rule a side is open when the neighbouring place is empty; under the others
  // when the whole line to the board's edge on the tile's level is.
  uint8_t OpenSides(const MahjongTileRecord& tile, bool whenFree) const {
    // No bits at all means not free; IsFree relies on this.
    if (!IsPresent(tile) || IsCovered(tile)) return 0;
    struct Direction {
      int32_t dx, dy;
      uint8_t bit;
    };
    // Steps are two units because a tile is two units wide and high, so each step lands on the
    // next tile place in line.
    static constexpr Direction kDirections[] = {{0, -2, MJS_SIDE_UP},
                                                {2, 0, MJS_SIDE_RIGHT},
                                                {0, 2, MJS_SIDE_DOWN},
                                                {-2, 0, MJS_SIDE_LEFT}};
    uint8_t sides = 0;
    for (const Direction& d : kDirections) {
      int32_t x = tile.x + d.dx, y = tile.y + d.dy;
      bool open = true;
      // For a tile at the edge the first step already leaves the board, the loop never runs and
      // the side counts as open.
      while (x >= 0 && x < MJS_BOARD_WIDTH && y >= 0 && y < MJS_BOARD_HEIGHT) {
        if (TileAt(x, y, tile.z)) {
          open = false;
          break;
        }
        // The adjacent place was empty, which settles the when-free rule; the other rules go on to
        // the edge.
        if (whenFree) break;
        x += d.dx;
        y += d.dy;
      }
      if (open) sides |= d.bit;
    }
    return sides;
  }

 private:
  static bool OnBoard(int32_t x, int32_t y, int32_t z) {
    return x >= 0 && x < MJS_BOARD_WIDTH && y >= 0 && y < MJS_BOARD_HEIGHT &&
           z >= MJS_UPPER_LEVEL && z <= MJS_GROUND_LEVEL;
  }
  // Ground becomes 0 and the upper level 1, since z falls as the level rises.
  static int32_t Level(int32_t z) { return MJS_GROUND_LEVEL - z; }

  uint8_t cells_[kLevels][MJS_BOARD_HEIGHT][MJS_BOARD_WIDTH];
};

// The saved block's fields.

void WriteTable(uint8_t* out, const MahjongTileTable& tiles) {
  // Five bytes a record, 720 for the 144 records, written field by field so that the block does
  // not depend on the struct's layout in memory. ReadTable must use the same order.
  for (const MahjongTileRecord& tile : tiles) {
    *out++ = tile.face;
    *out++ = tile.x;
    *out++ = tile.y;
    *out++ = tile.z;
    *out++ = tile.status;
  }
}

void ReadTable(const uint8_t* in, MahjongTileTable& tiles) {
  for (MahjongTileRecord& tile : tiles) {
    tile.face = *in++;
    tile.x = *in++;
    tile.y = *in++;
    tile.z = *in++;
    tile.status = *in++;
  }
}

int16_t LoadInt16(const uint8_t* p) {
  // The cast brings the sign back, so a stored 0xFFFF becomes -1 and the checks for negative
  // counters can catch it.
  return static_cast<int16_t>(LoadLE16(p));
}

bool IsFlag(uint8_t byte) {
  return byte <= 1;
}

// A record of the state before its first deal.
bool IsEmptyRecord(const MahjongTileRecord& tile) {
  return tile.face == 0 && tile.x == MAHJONG_NO_PLACE && tile.y == MAHJONG_NO_PLACE &&
         tile.z == MAHJONG_NO_PLACE && tile.status == MAHJONG_STATUS_ON_BOARD;
}

// The dealt records are the table's first ones, each with a face and a place on the board, no two
// on one place; a removed record carries the stamp of one of the first `matches` matches, and each
// of those matches removed exactly two tiles that match.
bool IsPlayableTable(const MahjongTileTable& tiles, int32_t matches) {
  // Turns false at the first unused record; a dealt record after that makes the table invalid,
  // because loops such as the one in CountMatches take the dealt tiles to be the first ones.
  bool dealing = true;
  bool taken[kLevels][MJS_BOARD_HEIGHT][MJS_BOARD_WIDTH] = {};
  std::array<int32_t, MJSIDES_MAX_MATCHES + 1> stamped{};
  std::array<int32_t, MJSIDES_MAX_MATCHES + 1> firstFace{};
  for (const MahjongTileRecord& tile : tiles) {
    if (tile.status == MAHJONG_STATUS_UNUSED) {
      dealing = false;
      continue;
    }
    if (IsEmptyRecord(tile)) continue;
    // These limits must come before the lines below, which use the place and the status as array
    // indexes. The status is bounded by matches, so the caller must already have checked that
    // against MJSIDES_MAX_MATCHES.
    if (!dealing || !IsFace(tile.face) || tile.x > MJS_LAST_TILE_X || tile.y >= MJS_BOARD_HEIGHT ||
        tile.z < MJS_UPPER_LEVEL || tile.z > MJS_GROUND_LEVEL || tile.status > matches)
      return false;
    bool& place = taken[MJS_GROUND_LEVEL - tile.z][tile.y][tile.x];
    if (place) return false;
    place = true;
    if (tile.status == MAHJONG_STATUS_ON_BOARD) continue;
    // The first tile of a match leaves its face for the second to be compared with. A third tile
    // passes here but raises the count to 3, which the final loop refuses.
    if (++stamped[tile.status] == 1) firstFace[tile.status] = tile.face;
    if (stamped[tile.status] == 2 && !FacesMatch(firstFace[tile.status], tile.face)) return false;
  }
  // With three matches and stamps 1, 1, 2, 2, 3 the table fails, as match 3 removed only one tile.
  for (int32_t k = 1; k <= matches; ++k)
    if (stamped[size_t(k)] != 2) return false;
  return true;
}

// A game saved while a removed pair was still on screen keeps that pair selected: the tiles
// stamped with the last match, which its next step clears.
bool IsSelectionValid(const MJSidesFields& f) {
  // The stamp must be above 0 because 0 is the on-board status, not a match.
  const auto justRemoved = [&f](const MahjongTileRecord& tile) {
    return f.phase == MJSPHASE_PAIR_REMOVED && f.matchStamp > 0 && tile.status == f.matchStamp;
  };
  for (int32_t slot : f.selected) {
    if (slot == -1) continue;
    if (slot < 0 || slot >= MJSIDES_MAXTILES ||
        !(IsPresent(f.tiles[size_t(slot)]) || justRemoved(f.tiles[size_t(slot)])))
      return false;
  }
  // The second slot may be filled only when the first is, and with a different tile.
  return f.selected[1] == -1 || (f.selected[0] != -1 && f.selected[0] != f.selected[1]);
}

}  // namespace

void WriteSidesBlock(const MJSidesFields& f, uint8_t* block) {
  // Bytes that belong to no field become zero, so equal states give equal blocks. The caller's
  // buffer must hold MJSIDES_STATE_BYTES bytes.
  std::memset(block, 0, MJSIDES_STATE_BYTES);
  block[MJS_BLOCK_NO_GAME] = f.noGameInPlay ? 1 : 0;
  StoreLEInt32(block + MJS_BLOCK_SELECTED, f.selected[0]);
  StoreLEInt32(block + MJS_BLOCK_SELECTED + 4, f.selected[1]);
  StoreLEInt32(block + MJS_BLOCK_MATCH_STAMP, f.matchStamp);
  StoreLE16(block + MJS_BLOCK_CHEATS, uint16_t(f.numCheats));
  StoreLE16(block + MJS_BLOCK_RESHUFFLES, uint16_t(f.numReshuffles));
  StoreLE16(block + MJS_BLOCK_UNDO_FLOOR, uint16_t(f.undoFloor));
  StoreLEInt32(block + MJS_BLOCK_ELAPSED, f.elapsedTicks);
  block[MJS_BLOCK_CLICK_SOUND] = f.clickSoundPending ? 1 : 0;
  StoreLEInt32(block + MJS_BLOCK_SLIDE_DIR, f.slideDir);
  block[MJS_BLOCK_MULTI_MATCH] = f.multiMatchPending ? 1 : 0;
  WriteTable(block + MJS_BLOCK_TILES, f.tiles);
  WriteTable(block + MJS_BLOCK_INITIAL_TILES, f.initialTiles);
  StoreLEInt32(block + MJS_BLOCK_PHASE, f.phase);
  StoreLEInt32(block + MJS_BLOCK_MATCHES_FOUND, f.matchesFound);
  StoreLE16(block + MJS_BLOCK_UNDOS, uint16_t(f.numUndos));
  StoreLE16(block + MJS_BLOCK_CLICK_UNITS, uint16_t(f.clickUnits));
}

bool ReadSidesBlock(const uint8_t* block, std::size_t size, MJSidesFields& out) {
  if (!block || size != MJSIDES_STATE_BYTES) return false;
  // The switches are kept as raw bytes for the checks below; once turned into bool, a damaged
  // value such as 2 would look like true.
  const uint8_t noGame = block[MJS_BLOCK_NO_GAME];
  const uint8_t clickSound = block[MJS_BLOCK_CLICK_SOUND];
  const uint8_t multiMatch = block[MJS_BLOCK_MULTI_MATCH];
  // Everything is read into a local copy, so a refused block leaves the caller's fields as they
  // were.
  MJSidesFields f;
  f.noGameInPlay = noGame != 0;
  f.selected = {LoadLEInt32(block + MJS_BLOCK_SELECTED),
                LoadLEInt32(block + MJS_BLOCK_SELECTED + 4)};
  f.matchStamp = LoadLEInt32(block + MJS_BLOCK_MATCH_STAMP);
  f.numCheats = LoadInt16(block + MJS_BLOCK_CHEATS);
  f.numReshuffles = LoadInt16(block + MJS_BLOCK_RESHUFFLES);
  f.undoFloor = LoadInt16(block + MJS_BLOCK_UNDO_FLOOR);
  f.elapsedTicks = LoadLEInt32(block + MJS_BLOCK_ELAPSED);
  f.clickSoundPending = clickSound != 0;
  f.slideDir = LoadLEInt32(block + MJS_BLOCK_SLIDE_DIR);
  f.multiMatchPending = multiMatch != 0;
  ReadTable(block + MJS_BLOCK_TILES, f.tiles);
  ReadTable(block + MJS_BLOCK_INITIAL_TILES, f.initialTiles);
  f.phase = LoadLEInt32(block + MJS_BLOCK_PHASE);
  f.matchesFound = LoadLEInt32(block + MJS_BLOCK_MATCHES_FOUND);
  f.numUndos = LoadInt16(block + MJS_BLOCK_UNDOS);
  f.clickUnits = LoadInt16(block + MJS_BLOCK_CLICK_UNITS);

  const auto fail = [](const char* field) {
    DebugPrint("Zozeviv Orudi: the saved game's %s is damaged\n", field);
    return false;
  };
  if (!IsFlag(noGame) || !IsFlag(clickSound) || !IsFlag(multiMatch)) return fail("switches");
  // This has to precede the board check, which sizes its per-match arrays by MJSIDES_MAX_MATCHES
  // and indexes them with stamps up to this value.
  if (f.matchStamp < 0 || f.matchStamp > MJSIDES_MAX_MATCHES) return fail("match stamp");
  if (f.undoFloor < 0 || f.undoFloor > f.matchStamp) return fail("undo floor");
  if (f.numCheats < 0 || f.numReshuffles < 0 || f.numUndos < 0 || f.elapsedTicks < 0 ||
      f.clickUnits < 0)
    return fail("counters");
  // Every pair found carries a stamp, and an undo takes both back.
  if (f.matchesFound < 0 || f.matchesFound > f.matchStamp) return fail("matches found");
  // A deal is due only with the reshuffles counted back to none.
  if (f.phase <= MJSPHASE_DEAL && f.numReshuffles != 0) return fail("reshuffles");
  if (f.phase < 0 || f.phase > MJS_LAST_PHASE) return fail("phase");
  if (f.slideDir < -1 || f.slideDir > 3) return fail("slide direction");
  if (!IsPlayableTable(f.tiles, f.matchStamp)) return fail("board");
  // With zero matches allowed, any removed tile is refused: the initial deal must have all its
  // tiles on the board.
  if (!IsPlayableTable(f.initialTiles, 0)) return fail("deal");
  if (!IsSelectionValid(f)) return fail("selection");
  out = f;
  return true;
}

// The state.

void MJSidesState::Reset() {
  // Every record without a face or a place, on the board.
  fields_ = MJSidesFields{};
}

void MJSidesState::Restart(bool sameDeal) {
  MJSidesFields& f = fields_;
  // The reshuffle count decides between a new game and a continued one. At 0 the matches, stamps
  // and cheats start over; above 0 they are kept and the undo floor moves up to the last stamp.
  // This method does not reset the count, so a caller who wants a new game must clear it first.
  const bool fresh = f.numReshuffles == 0;
  f.phase = MJSPHASE_DEAL;
  if (fresh) f.matchesFound = 0;
  // The stored deal has every tile on the board, so the copy also brings back the tiles already
  // removed.
  if (sameDeal) f.tiles = f.initialTiles;
  f.undoFloor = fresh ? 0 : static_cast<int16_t>(f.matchStamp);
  f.elapsedTicks = 0;
  if (fresh) {
    f.noGameInPlay = true;
    f.matchStamp = 0;
    f.numCheats = 0;
  }
  f.selected = {-1, -1};
  f.clickSoundPending = false;
  f.multiMatchPending = false;
}

int32_t MJSidesState::GetNumTiles() const {
  const MJSidesOptions options = GetOptions();
  if (options.twoLevel) return MJSIDES_MAXTILES;
  // The number must agree with the places PlaceTiles fills, because DealFaces shuffles only that
  // many records. All three sizes are multiples of four, so the board holds whole groups: 96 tiles
  // make 24 and 112 make 28.
  return options.matchRule == MJS_MR_OPPONLY ? 96 : 112;
}

void MJSidesState::Deal(const MahjongRandom& random) {
  // Faces come before places because PlaceTiles ends by storing the table, faces included, as the
  // initial deal.
  DealFaces(fields_.tiles, GetNumTiles(), random);
  PlaceTiles();
}

int32_t MJSidesState::ChooseBoardLayout() const {
  const MJSidesOptions options = GetOptions();
  if (options.twoLevel) return MJS_LAYOUT_TWO_LEVELS;
  return options.matchRule != MJS_MR_OPPONLY ? MJS_LAYOUT_ONE_LEVEL : MJS_LAYOUT_OPPONLY;
}

void MJSidesState::PlaceTiles() {
  const int32_t layout = ChooseBoardLayout();
  const int32_t levels = layout == MJS_LAYOUT_TWO_LEVELS ? 2 : 1;
  MahjongTileTable& tiles = fields_.tiles;
  std::size_t i = 0;
  for (int32_t level = 0; level < levels; ++level) {
    // The upper level's rectangle is the entry right after the ground level's, so the order of the
    // layout table matters.
    const MJSidesBoardLayout& rect = MJS_BOARD_LAYOUTS[layout + level];
    for (int32_t row = 0; row < rect.rows; ++row)
      for (int32_t column = 0; column < rect.columns && i < tiles.size(); ++column, ++i) {
        MahjongTileRecord& tile = tiles[i];
        // Columns are two units apart: with a left edge of 4, column 3 lies at x 10.
        tile.x = static_cast<uint8_t>(rect.left + 2 * column);
        tile.y = static_cast<uint8_t>(rect.top + 2 * row);
        tile.z = static_cast<uint8_t>(MJS_GROUND_LEVEL - level);
        tile.status = MAHJONG_STATUS_ON_BOARD;
      }
  }
  // Records without a place leave the game, which keeps the dealt ones together at the front.
  for (; i < tiles.size(); ++i) tiles[i].status = MAHJONG_STATUS_UNUSED;
  fields_.initialTiles = tiles;
}

bool MJSidesState::IsCovered(int32_t tileIndex) const {
  return SidesBoard(fields_.tiles).IsCovered(GetTile(tileIndex));
}

uint8_t MJSidesState::GetOpenSides(int32_t tileIndex) const {
  return SidesBoard(fields_.tiles)
      .OpenSides(GetTile(tileIndex), GetOptions().matchRule == MJS_MR_WHENFREE);
}

std::array<uint8_t, MJSIDES_MAXTILES> MJSidesState::GetAllOpenSides() const {
  // One board serves all 144 tiles, where calling GetOpenSides for each would build it anew every
  // time.
  const SidesBoard board(fields_.tiles);
  const bool whenFree = GetOptions().matchRule == MJS_MR_WHENFREE;
  std::array<uint8_t, MJSIDES_MAXTILES> sides{};
  for (std::size_t i = 0; i < sides.size(); ++i)
    sides[i] = board.OpenSides(fields_.tiles[i], whenFree);
  return sides;
}

bool MJSidesState::IsFree(int32_t tileIndex) const {
  // A covered tile or one off the board has no open side.
  return GetOpenSides(tileIndex) != 0;
}

bool MJSidesState::SidesAllowMatch(uint8_t s1, uint8_t s2) const {
  // The two tiles need open sides that face opposite ways: up and left against right passes
  // through left and right, while up against up passes only under the same-side rule. A tile with
  // no open side matches nothing under any rule.
  const auto has = [](uint8_t sides, uint8_t bit) { return (sides & bit) != 0; };
  if ((has(s1, MJS_SIDE_UP) && has(s2, MJS_SIDE_DOWN)) ||
      (has(s1, MJS_SIDE_DOWN) && has(s2, MJS_SIDE_UP)) ||
      (has(s1, MJS_SIDE_LEFT) && has(s2, MJS_SIDE_RIGHT)) ||
      (has(s1, MJS_SIDE_RIGHT) && has(s2, MJS_SIDE_LEFT)))
    return true;
  return GetOptions().matchRule == MJS_MR_SAMESIDE && (s1 & s2) != 0;
}

bool MJSidesState::CanMatch(int32_t index1, int32_t index2, int32_t sides1, int32_t sides2,
                            bool ignoreSides) const {
  if (!VASSERT(index1 != index2 && index1 >= 0 && index1 < MJSIDES_MAXTILES && index2 >= 0 &&
               index2 < MJSIDES_MAXTILES))
    return false;
  if (!ignoreSides) {
    // -1 asks for the sides to be worked out here; callers with many pairs pass them in to avoid
    // building a board each time. It must be replaced before the cast below, which would turn it
    // into 255, every side open.
    if (sides1 == -1) sides1 = GetOpenSides(index1);
    if (sides2 == -1) sides2 = GetOpenSides(index2);
    if (!SidesAllowMatch(static_cast<uint8_t>(sides1), static_cast<uint8_t>(sides2))) return false;
  }
  return FacesMatch(GetTile(index1).face, GetTile(index2).face);
}

int32_t MJSidesState::CountMatches() const {
  // Removed tiles count as dealt, so the limit still reaches standing tiles that come after them.
  const int32_t dealt = CountDealtTiles();
  const std::array<uint8_t, MJSIDES_MAXTILES> sides = GetAllOpenSides();
  int32_t matches = 0;
  for (int32_t i = 0; i < dealt; ++i) {
    if (sides[size_t(i)] == 0) continue;
    // Starting at i + 1 counts each pair once: four equal tiles whose sides all fit one another
    // give 6 matches.
    for (int32_t j = i + 1; j < dealt; ++j)
      if (sides[size_t(j)] != 0 && CanMatch(i, j, sides[size_t(i)], sides[size_t(j)], false))
        ++matches;
  }
  DebugPrint("   There are %i matches available.\n", matches);
  DebugPrint("   There are %i free tiles.\n", CountFreeTiles());
  return matches;
}

int32_t MJSidesState::CountFreeTiles() const {
  int32_t free = 0;
  for (int32_t i = 0; i < MJSIDES_MAXTILES; ++i) free += IsFree(i) ? 1 : 0;
  return free;
}

int32_t MJSidesState::CountRemainingTiles() const {
  int32_t remaining = 0;
  // Only the status is tested, so after Reset the faceless records are counted too.
  for (const MahjongTileRecord& tile : fields_.tiles)
    remaining += tile.status == MAHJONG_STATUS_ON_BOARD ? 1 : 0;
  DebugPrint("%d tiles remaining...\n", remaining);
  return remaining;
}

int32_t MJSidesState::CountDealtTiles() const {
  int32_t dealt = 0;
  for (const MahjongTileRecord& tile : fields_.tiles)
    dealt += tile.status != MAHJONG_STATUS_UNUSED ? 1 : 0;
  return dealt;
}

bool MJSidesState::ShuffleRemaining(const MahjongRandom& random) {
  MahjongTileTable& tiles = fields_.tiles;
  // Faces are collected, shuffled and handed back while the records stay where they are, so tile
  // indexes remain valid and removed tiles keep their faces for an undo.
  std::vector<uint8_t> faces;
  for (const MahjongTileRecord& tile : tiles)
    if (tile.status == MAHJONG_STATUS_ON_BOARD) faces.push_back(tile.face);
  const int32_t count = static_cast<int32_t>(faces.size());
  // Two tiles or fewer are left as they are, undo floor included, and false tells the caller that
  // nothing was shuffled.
  if (count <= 2) return false;
  for (int32_t round = 0; round < kShuffleRounds; ++round)
    for (int32_t j = 0; j < count; ++j) std::swap(faces[size_t(random(count))], faces[size_t(j)]);
  std::size_t next = 0;
  for (MahjongTileRecord& tile : tiles)
    if (tile.status == MAHJONG_STATUS_ON_BOARD) tile.face = faces[next++];
  // Matches made before the shuffle now lie at or below the floor: their tiles came off a board
  // whose faces have since moved.
  fields_.undoFloor = static_cast<int16_t>(fields_.matchStamp);
  return true;
}

bool MJSidesState::FindMatch() {
  const std::array<uint8_t, MJSIDES_MAXTILES> sides = GetAllOpenSides();
  std::array<bool, MJSIDES_MAXTILES> isFree{};
  for (int32_t i = 0; i < MJSIDES_MAXTILES; ++i) isFree[size_t(i)] = IsFree(i);
  const auto free = [&isFree](int32_t i) { return isFree[size_t(i)]; };
  const auto match = [&](int32_t i, int32_t j) {
    return CanMatch(i, j, sides[size_t(i)], sides[size_t(j)], false);
  };
  const int32_t shownFirst = fields_.selected[0];
  const int32_t shownSecond = fields_.selected[1];
  if (shownFirst >= 0 && shownSecond < 0) {
    for (int32_t i = 0; i < MJSIDES_MAXTILES; ++i)
      if (i != shownFirst && match(i, shownFirst) && free(i)) {
        fields_.selected[1] = i;
        return true;
      }
    // The lone tile has no partner, so it is deselected. The result is still true, unlike a pair
    // search that runs out.
    fields_.selected[0] = -1;
    return true;
  }
  int32_t start = 0;
  int32_t partnerStart = 1;
  // With 10 and 40 shown, the search goes on at 10 with partner 41, then at 11 with partner 12, so
  // repeated calls step through the pairs in index order.
  if (shownFirst >= 0 && shownSecond >= 0) {
    start = shownFirst;
    partnerStart = shownSecond + 1;
  }
  ClearSelection();
  for (int32_t i = start; i < MJSIDES_MAXTILES; ++i) {
    if (!free(i)) continue;
    // If the higher index was selected first, say 40 then 10, partnerStart is 11 but partners
    // still begin at 41, which keeps j above i.
    for (int32_t j = i == start ? std::max(partnerStart, i + 1) : i + 1; j < MJSIDES_MAXTILES; ++j)
      if (free(j) && match(i, j)) {
        fields_.selected = {i, j};
        return true;
      }
  }
  // Nothing is selected now, so another call begins at the first pair again.
  return false;
}

const MahjongTileRecord& MJSidesState::GetTile(int32_t tileIndex) const {
  // A bad index yields a shared blank record instead of a read outside the table.
  if (!VASSERT(tileIndex >= 0 && tileIndex < MJSIDES_MAXTILES)) return kNoTile;
  return fields_.tiles[size_t(tileIndex)];
}

void MJSidesState::SetTileStatus(int32_t tileIndex, uint8_t status) {
  if (VASSERT(tileIndex >= 0 && tileIndex < MJSIDES_MAXTILES))
    fields_.tiles[size_t(tileIndex)].status = status;
}

int32_t MJSidesState::GetSelected(int32_t which) const {
  if (!VASSERT(which >= 0 && which < 2)) return -1;
  return fields_.selected[size_t(which)];
}

void MJSidesState::SetSelected(int32_t tileIndex, int32_t which) {
  // Any negative index is stored as -1, the one value that means an empty slot and that the
  // saved-game check accepts as such.
  if (VASSERT(tileIndex < MJSIDES_MAXTILES && which >= 0 && which < 2))
    fields_.selected[size_t(which)] = tileIndex < 0 ? -1 : tileIndex;
}
