// The Zozeviv Orudi board: the 144 tile records on a flat board of one or two levels, the counters
// of a game, the deal, the open sides of each tile and the match rules over them, the reshuffle of
// the tiles left, and the 1492-byte saved block, read only after every field was checked.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "games/mahjong/model/mahjong.h"
#include "games/mahjong/model/mahjongtiles.h"

constexpr int32_t MJSIDES_MAXTILES = MAHJONG_MAXTILES;
constexpr int32_t MJSIDES_MAX_MATCHES = MJSIDES_MAXTILES / 2;

// The match rules: which open sides of two tiles fit together.
constexpr int32_t MJS_MR_OPPONLY = 0;   // opposite sides only
constexpr int32_t MJS_MR_SAMESIDE = 1;  // opposite or the same side
constexpr int32_t MJS_MR_WHENFREE = 2;  // opposite sides, open when the neighbouring place is empty

// Open sides, as a bit set.
constexpr uint8_t MJS_SIDE_UP = 1;
constexpr uint8_t MJS_SIDE_RIGHT = 2;
constexpr uint8_t MJS_SIDE_DOWN = 4;
constexpr uint8_t MJS_SIDE_LEFT = 8;

// The board in half-tile units; a tile is 2 units wide and high. The scan of a side stops at the
// bounds.
constexpr int32_t MJS_BOARD_WIDTH = 32;   // x 0-31
constexpr int32_t MJS_BOARD_HEIGHT = 18;  // y 0-17
constexpr int32_t MJS_LAST_TILE_X = 30;   // a tile at x 31 would stand half off the board
constexpr int32_t MJS_GROUND_LEVEL = 6;
constexpr int32_t MJS_UPPER_LEVEL = 5;

// A rectangle of tiles: its top-left tile and its columns and rows, stepping by 2.
struct MJSidesBoardLayout {
  int32_t left, top, columns, rows;
};
constexpr MJSidesBoardLayout MJS_BOARD_LAYOUTS[5] = {
    {4, 2, 12, 8},  // 0: 96 tiles, opposite sides only, one level
    {2, 2, 14, 8},  // 1: 112 tiles, the other two rules, one level
    {4, 2, 12, 8},  // 2: the two-level board's lower level
    {8, 4, 8, 6},   // 3: the two-level board's upper level
    {0, 2, 16, 8},  // 4: the Deruvaz Izad grid
};
constexpr int32_t MJS_LAYOUT_OPPONLY = 0;
constexpr int32_t MJS_LAYOUT_ONE_LEVEL = 1;
constexpr int32_t MJS_LAYOUT_TWO_LEVELS = 2;

// The steps of a game, stepped by the room script.
enum MJSidesPhase : int32_t {
  MJSPHASE_OPENED = 0,        // the room has opened
  MJSPHASE_DEAL = 1,          // a deal is due
  MJSPHASE_PLAY = 2,          // waiting for the player
  MJSPHASE_PAIR_REMOVED = 3,  // a removal animation has ended
  MJSPHASE_CHECK_BOARD = 4,   // cleared, stuck or on
  MJSPHASE_GAME_OVER = 5,     // the score dialog is due
  MJSPHASE_PLAY_AGAIN = 6,    // the play-again dialog is due
};
constexpr int32_t MJS_LAST_PHASE = MJSPHASE_PLAY_AGAIN;

// The signed-in player's options the rules read.
struct MJSidesOptions {
  bool faceDown = false;
  int32_t matchRule = MJS_MR_OPPONLY;
  bool twoLevel = false;
  int32_t tileSet = 0;  // 0 Chinese, 1 Egyptian
};

// Where the state reads the options: live, since the tile set and the face-down switch change
// during a game.
class MJSidesOptionSource {
 public:
  virtual ~MJSidesOptionSource() = default;
  virtual MJSidesOptions GetSidesOptions() = 0;
};

// The saved block: 1492 bytes, these fields at these offsets, little-endian.
constexpr std::size_t MJSIDES_STATE_BYTES = 1492;
constexpr std::size_t MJS_BLOCK_NO_GAME = 0;  // one byte, three of padding
constexpr std::size_t MJS_BLOCK_SELECTED = 4;
constexpr std::size_t MJS_BLOCK_MATCH_STAMP = 12;
constexpr std::size_t MJS_BLOCK_CHEATS = 16;
constexpr std::size_t MJS_BLOCK_RESHUFFLES = 18;
constexpr std::size_t MJS_BLOCK_UNDO_FLOOR = 20;  // two bytes, two of padding
constexpr std::size_t MJS_BLOCK_ELAPSED = 24;
constexpr std::size_t MJS_BLOCK_CLICK_SOUND = 28;  // one byte, three of padding
constexpr std::size_t MJS_BLOCK_SLIDE_DIR = 32;
constexpr std::size_t MJS_BLOCK_MULTI_MATCH = 36;
constexpr std::size_t MJS_BLOCK_TILES = 37;
constexpr std::size_t MJS_BLOCK_INITIAL_TILES = 757;  // then three bytes of padding
constexpr std::size_t MJS_BLOCK_PHASE = 1480;
constexpr std::size_t MJS_BLOCK_MATCHES_FOUND = 1484;
constexpr std::size_t MJS_BLOCK_UNDOS = 1488;
constexpr std::size_t MJS_BLOCK_CLICK_UNITS = 1490;
static_assert(MJS_BLOCK_TILES + MAHJONG_TILE_TABLE_BYTES == MJS_BLOCK_INITIAL_TILES);
static_assert(MJS_BLOCK_INITIAL_TILES + MAHJONG_TILE_TABLE_BYTES + 3 == MJS_BLOCK_PHASE);
static_assert(MJS_BLOCK_CLICK_UNITS + 2 == MJSIDES_STATE_BYTES);

// The fields of the saved block. The slide, multi-match, click-sound and click fields belong to
// Deruvaz Izad, which plays on the same state; Zozeviv Orudi keeps them at their resting values.
struct MJSidesFields {
  bool noGameInPlay = true;  // from a restart until a deal that offers a match, and again at a pair
  std::array<int32_t, 2> selected{-1, -1};
  int32_t matchStamp = 0;  // the last match's number, the status of the two tiles it removed
  int16_t numCheats = 0;   // hints, and undos chosen in the play-again dialog
  int16_t numReshuffles = 0;
  int16_t undoFloor = 0;  // the match stamp of the last reshuffle: no undo goes below it
  int32_t elapsedTicks = 0;
  bool clickSoundPending = false;
  int32_t slideDir = -1;
  bool multiMatchPending = false;
  MahjongTileTable tiles{};
  MahjongTileTable initialTiles{};  // the board right after the deal
  int32_t phase = MJSPHASE_OPENED;
  int32_t matchesFound = 0;  // the score
  int16_t numUndos = 0;
  int16_t clickUnits = 0;
};

void WriteSidesBlock(const MJSidesFields& fields, uint8_t* block);
// False, with `out` untouched, for a block no game could play on: a field out of its range, a
// tile off the board or on another's place, dealt records that are not the table's first ones,
// removal stamps that are not whole matching pairs of 1 to the match stamp, or a selection of a
// tile that is not on the board.
bool ReadSidesBlock(const uint8_t* block, std::size_t size, MJSidesFields& out);

class MJSidesState {
 public:
  explicit MJSidesState(MJSidesOptionSource& options) : options_(options) { Reset(); }
  virtual ~MJSidesState() = default;

  // Not covered, on the board and open on at least one side.
  virtual bool IsFree(int32_t tileIndex) const;
  // 144 with the two-level board; else 96 under opposite sides only and 112 under the others.
  virtual int32_t GetNumTiles() const;
  // New faces for the tiles on the board, in their places; false (nothing changed) with two tiles
  // or fewer left. A reshuffle sets the undo floor.
  virtual bool ShuffleRemaining(const MahjongRandom& random);
  virtual bool HasMatches() const { return CountMatches() > 0; }
  // The pairs that may be matched now.
  virtual int32_t CountMatches() const;
  // Hooks for a pair removed by two clicks and for a pair about to be removed.
  virtual void OnClickMatch() {}
  virtual void SaveUndoSnapshot() {}
  virtual bool CanUndo() const { return fields_.undoFloor < fields_.matchStamp; }

  // Once, as the room creates the state.
  void Reset();
  // A new game on this state; with sameDeal the deal's copy comes back on the board.
  void Restart(bool sameDeal);
  // Faces for the game's number of records, then the places of the layout the options give.
  void Deal(const MahjongRandom& random);
  void PlaceTiles();

  bool IsCovered(int32_t tileIndex) const;
  // MJS_SIDE_ bits; 0 for a covered tile or one not on the board.
  uint8_t GetOpenSides(int32_t tileIndex) const;
  // The open sides of every record, from one look at the board.
  std::array<uint8_t, MJSIDES_MAXTILES> GetAllOpenSides() const;
  bool SidesAllowMatch(uint8_t sides1, uint8_t sides2) const;
  // A sides argument of -1 is the tile's own open sides; ignoreSides skips the side test.
  bool CanMatch(int32_t index1, int32_t index2, int32_t sides1, int32_t sides2,
                bool ignoreSides) const;
  int32_t CountFreeTiles() const;
  int32_t CountRemainingTiles() const;
  int32_t CountDealtTiles() const;
  // Cleared without a reshuffle.
  bool IsWon() const { return CountRemainingTiles() == 0 && fields_.numReshuffles == 0; }

  // The hint search: with one tile selected, its first free partner (or the selection dropped,
  // answering true either way); otherwise the next free matching pair after the one shown, or
  // from the first tile. False, with nothing selected, when no further pair exists.
  bool FindMatch();

  // Every indexed access is checked: an index out of range reads an empty record, writes nothing.
  const MahjongTileRecord& GetTile(int32_t tileIndex) const;
  void SetTileStatus(int32_t tileIndex, uint8_t status);
  int32_t GetSelected(int32_t which) const;
  void SetSelected(int32_t tileIndex, int32_t which);
  void ClearSelection() { fields_.selected = {-1, -1}; }

  MJSidesFields& Fields() { return fields_; }
  const MJSidesFields& Fields() const { return fields_; }
  int32_t GetPhase() const { return fields_.phase; }
  void SetPhase(int32_t phase) { fields_.phase = phase; }

  // The options, live; the sound and picture numbers of the player's tile set.
  MJSidesOptions GetOptions() const { return options_.GetSidesOptions(); }
  int32_t GetTileSet() const { return GetOptions().tileSet == 1 ? 1 : 0; }
  int32_t GetGoodSound() const { return GetTileSet() == 1 ? 3101 : 3041; }
  int32_t GetStuckSound() const { return GetTileSet() == 1 ? 3100 : 3020; }
  int32_t GetTileView() const { return GetTileSet() == 1 ? 1043 : 2061; }

  // The 1492-byte block; a restore that fails its checks changes nothing and answers false.
  void Save(uint8_t* block) const { WriteSidesBlock(fields_, block); }
  bool Restore(const uint8_t* block, std::size_t size) {
    return ReadSidesBlock(block, size, fields_);
  }

 protected:
  // The layout of the first (or only) level.
  virtual int32_t ChooseBoardLayout() const;

 private:
  MJSidesOptionSource& options_;
  MJSidesFields fields_;
};
