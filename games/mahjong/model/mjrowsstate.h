// Deruvaz Izad's state: a grid of 16 x 8 tiles in which a tile slides along its row or column,
// pushing the tiles ahead into the gaps, and matches the tiles it comes to rest beside; click
// matches paid from a small allowance; the one-move undo; the 1492-byte save block.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "games/mahjong/model/mahjong.h"

constexpr int32_t MJR_GRID_2D_WIDTH = 16;
constexpr int32_t MJR_GRID_2D_HEIGHT = 8;
constexpr int32_t MJR_GRID_SPOTS = MJR_GRID_2D_WIDTH * MJR_GRID_2D_HEIGHT;  // 128

// Directions of a slide; the order is also the cel order of the slide arrow.
constexpr int32_t MJR_DIR_NONE = -1;
constexpr int32_t MJR_DIR_UP = 0;
constexpr int32_t MJR_DIR_RIGHT = 1;
constexpr int32_t MJR_DIR_DOWN = 2;
constexpr int32_t MJR_DIR_LEFT = 3;

constexpr int32_t SKILL_CHILD = 0;  // practice: clicks without limit
constexpr int32_t SKILL_BEGINNER = 1;
constexpr int32_t SKILL_INTERMEDIATE = 2;
constexpr int32_t SKILL_EXPERT = 3;
constexpr int32_t MJR_UNLIMITED_CLICKS = 50000;

constexpr std::size_t MJR_STATE_BYTES = 1492;

// Offsets of the save block.
constexpr std::size_t MJR_STATE_NO_GAME = 0;   // one byte, three not used
constexpr std::size_t MJR_STATE_SELECTED = 4;  // two int32
constexpr std::size_t MJR_STATE_MATCH_STAMP = 12;
constexpr std::size_t MJR_STATE_CHEATS = 16;
constexpr std::size_t MJR_STATE_RESHUFFLES = 18;
constexpr std::size_t MJR_STATE_UNDO_FLOOR = 20;
constexpr std::size_t MJR_STATE_ELAPSED = 24;
constexpr std::size_t MJR_STATE_CLICK_SOUND = 28;  // one byte, three not used
constexpr std::size_t MJR_STATE_SLIDE_DIR = 32;
constexpr std::size_t MJR_STATE_MULTI_MATCH = 36;
constexpr std::size_t MJR_STATE_TILES = 37;
constexpr std::size_t MJR_STATE_INITIAL_TILES = 757;
constexpr std::size_t MJR_STATE_PHASE = 1480;  // after three bytes not used
constexpr std::size_t MJR_STATE_MATCHES_FOUND = 1484;
constexpr std::size_t MJR_STATE_UNDOS = 1488;
constexpr std::size_t MJR_STATE_CLICK_UNITS = 1490;
static_assert(MJR_STATE_TILES + MAHJONG_TILE_TABLE_BYTES == MJR_STATE_INITIAL_TILES);
static_assert(MJR_STATE_INITIAL_TILES + MAHJONG_TILE_TABLE_BYTES + 3 == MJR_STATE_PHASE);
static_assert(MJR_STATE_CLICK_UNITS + 2 == MJR_STATE_BYTES);

// The steps of a game, advanced by the room script.
enum MJRowsPhase : int32_t {
  MJRPHASE_OPENED = 0,
  MJRPHASE_DEAL = 1,
  MJRPHASE_PLAY = 2,
  MJRPHASE_PAIR_REMOVED = 3,
  MJRPHASE_CHECK = 4,
  MJRPHASE_OVER = 5,
  MJRPHASE_PLAY_AGAIN = 6,
};

// Sounds of the clicks.
constexpr int32_t MJRSOUND_CLICK_GAINED = 3605000;   // part of a click or one click earned
constexpr int32_t MJRSOUND_CLICKS_GAINED = 3605001;  // more than one click earned
constexpr int32_t MJRSOUND_CLICK_SPENT = 3605002;    // a click match paid, clicks remain
constexpr int32_t MJRSOUND_LAST_CLICK = 3605003;     // a click match paid the last click

// One way a slide makes a match: the tile pushed, the tile it comes to rest beside, and the
// direction.
struct MJRowsSlideOption {
  int32_t tile;
  int32_t partner;
  int32_t dir;
};

// The first empty row below a row with tiles, or else the first empty column left of a column with
// tiles: the line that the board closes up.
struct MJRowsEmptyLine {
  int32_t line;
  bool isRow;
};

class MJRowsState {
 public:
  MJRowsState() { Reset(); }

  // The skill (0-3) of the signed-in player: the number of initial spaces and the price of a click.
  int32_t GetSkill() const { return skill_; }
  void SetSkill(int32_t skill);

  void Reset();
  // A new game on the current state; with sameDeal the table of the last deal comes back.
  void Restart(bool sameDeal);
  // 32 random groups of four faces on the grid, then a few groups taken out of its inside.
  void CreateDeal(const MahjongRandom& random);
  // 12 spaces at skill 0 and 1, 8 at skill 2, 4 at skill 3.
  int32_t GetNumSpaces() const;

  // The grid.
  static bool IsBorderSpot(int32_t spot);
  static int32_t DirectionOffset(int32_t dir);
  // The rows between two spots of a column, or the spots between two spots of a row.
  static int32_t Distance(int32_t a, int32_t b, int32_t dir);
  // The next spot in the direction, or -1 off the grid (a row's end included).
  static int32_t Step(int32_t spot, int32_t dir);
  bool IsOnBoard(int32_t spot) const;
  bool IsEmpty(int32_t spot) const { return !IsOnBoard(spot); }
  const MahjongTileRecord& GetTile(int32_t index) const;
  MahjongTileTable& Tiles() { return tiles_; }
  const MahjongTileTable& Tiles() const { return tiles_; }
  // The table as it is, kept as the deal that the same deal replays.
  void KeepInitialDeal() { initialTiles_ = tiles_; }
  int32_t CountRemainingTiles() const;
  int32_t CountDealtTiles() const;

  // Not blocked on both sides of its row.
  bool IsFree(int32_t index) const;
  int32_t CountFreeTiles() const;
  bool FacesMatch(int32_t a, int32_t b) const;

  // The empty spots from the spot's neighbour in the direction to the end of the line; 0 for a
  // spot off the grid or a tile at the line's end.
  int32_t CountEmptyInDirection(int32_t spot, int32_t dir) const;
  // The empty spots after a up to b (b itself with inclusive).
  int32_t CountEmptyBetween(int32_t a, int32_t b, int32_t dir, bool inclusive) const;
  // The tiles that match the tile at spot once it has moved k spots: beside its destination and,
  // with a clear path, the tile that stops it. Appends each to options when given; `partner`, when
  // given, gets the last of them and the slide direction is noted.
  int32_t MatchesAtDestination(int32_t spot, int32_t k, int32_t dir, bool clearPath,
                               int32_t* partner, std::vector<MJRowsSlideOption>* options);
  int32_t CountSlideMatches(int32_t spot, std::vector<MJRowsSlideOption>* options);
  // Every slide of every tile that makes a match: tile by tile, then up, right, down, left, then
  // far to near.
  int32_t CountAllSlideMatches(std::vector<MJRowsSlideOption>* options);
  // Click matches (while a click is allowed) and slide matches.
  int32_t CountMatches();
  bool HasMatches() { return CountMatches() > 0; }
  // Exchanges the tile at spot with the spot k steps on; the destination.
  int32_t MoveTile(int32_t spot, int32_t k, int32_t dir);
  // Where a tile moving from spot comes to rest beside partner.
  int32_t FindSlideStop(int32_t spot, int32_t partner, int32_t dir) const;

  bool FindEmptyLine(MJRowsEmptyLine* out) const;
  int32_t CountTilesInLine(int32_t line, bool isRow) const;
  // The tiles in the rows above the row, or in the columns right of the column.
  int32_t CountTilesBeyond(int32_t line, bool isRow) const;

  // The reshuffle of the faces left, in their places: 4 - skill clicks and no undo. With more than
  // two tiles left their faces are mixed and no undo goes below this match; false otherwise.
  bool ShuffleRemaining(const MahjongRandom& random);

  // Clicks, counted in units of which a click costs 2 x skill.
  static int32_t GetUnitsPerClick(int32_t skill);
  int32_t GetClicksLeft() const;
  void SetClicksLeft(int32_t clicks);
  bool IsClickAllowed() const;
  // A pair removed by two clicks pays one click.
  void OnClickMatch();
  // A slide that made m matches earns m(m + 1) / 2 units.
  void AddSlideUnits(int32_t matches);
  // The part of the next click earned, in percent; units 0 means the current units.
  int32_t GetClickFractionPercent(int32_t units) const;
  static int32_t GetClicksSound(int32_t before, int32_t after);

  // The one-move undo.
  bool CanUndo() const { return snapshot_[MJR_STATE_TILES] < 128; }
  void SaveUndoSnapshot() { Save(snapshot_.data()); }
  void RestoreUndoSnapshot();
  void InvalidateUndoSnapshot() { snapshot_.fill(0xFF); }

  // The shared counters and flags.
  int32_t GetSelected(int32_t which) const;
  void SetSelected(int32_t index, int32_t which);
  void ClearSelection() { selected_ = {-1, -1}; }
  bool IsNoGameInPlay() const { return noGameInPlay_; }
  void SetNoGameInPlay(bool value) { noGameInPlay_ = value; }
  // The next match's stamp, given to both tiles it removes.
  int32_t RemovePair(int32_t a, int32_t b);
  int32_t GetNumCheats() const { return numCheats_; }
  void AddCheat() { ++numCheats_; }
  int32_t GetNumReshuffles() const { return numReshuffles_; }
  void SetNumReshuffles(int32_t value) { numReshuffles_ = static_cast<int16_t>(value); }
  int32_t GetUndoFloor() const { return undoFloor_; }
  int32_t GetElapsedTicks() const { return elapsedTicks_; }
  void SetElapsedTicks(int32_t value) { elapsedTicks_ = value; }
  bool IsClickSoundPending() const { return clickSoundPending_; }
  void SetClickSoundPending(bool value) { clickSoundPending_ = value; }
  int32_t GetSlideDir() const { return slideDir_; }
  void SetSlideDir(int32_t dir);
  bool IsMultiMatchPending() const { return multiMatchPending_; }
  void SetMultiMatchPending(bool value) { multiMatchPending_ = value; }
  int32_t GetPhase() const { return phase_; }
  void SetPhase(int32_t phase) { phase_ = phase; }
  int32_t GetMatchesFound() const { return matchesFound_; }
  void AddMatchFound() { ++matchesFound_; }
  int32_t GetNumUndos() const { return numUndos_; }
  int32_t GetClickUnits() const { return clickUnits_; }
  void SetClickUnits(int32_t units);
  // No tile left and no reshuffle used.
  bool IsWon() const { return CountRemainingTiles() == 0 && numReshuffles_ == 0; }

  // The 1492-byte block.
  void Save(uint8_t* block) const;
  // Checks every field first; false, with nothing changed, for a block the game could not play on.
  bool Restore(const uint8_t* block, std::size_t size);

 private:
  bool noGameInPlay_ = true;
  std::array<int32_t, 2> selected_{-1, -1};
  int32_t matchStamp_ = 0;
  int16_t numCheats_ = 0;
  int16_t numReshuffles_ = 0;
  int16_t undoFloor_ = 0;
  int32_t elapsedTicks_ = 0;
  bool clickSoundPending_ = false;
  int32_t slideDir_ = MJR_DIR_NONE;
  bool multiMatchPending_ = false;
  MahjongTileTable tiles_;
  MahjongTileTable initialTiles_;
  int32_t phase_ = MJRPHASE_OPENED;
  int32_t matchesFound_ = 0;
  int16_t numUndos_ = 0;
  int16_t clickUnits_ = 0;

  int32_t skill_ = SKILL_BEGINNER;
  std::array<uint8_t, MJR_STATE_BYTES> snapshot_;
};
