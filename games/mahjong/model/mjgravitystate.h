// Rezorav Ezozedu's board and rules: the deal, taking off a group of one colour, the probes for
// moves left, falling tiles and closing columns, the score, one level of undo, and the 1000-byte
// block a saved game holds, restored only after every field was checked.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

constexpr int32_t MJ_GRAVITY_TILECOLS = 18;
constexpr int32_t MJ_GRAVITY_TILEROWS = 9;
constexpr int32_t MJ_GRAVITY_CELLS = MJ_GRAVITY_TILECOLS * MJ_GRAVITY_TILEROWS;

constexpr int16_t MJG_COLOR_EMPTY = 0;
constexpr int16_t MJG_COLOR_SPECIAL = 4;  // the special tile of a Royale game
constexpr int16_t MJG_COLOR_RED = 5;      // the highest colour

// A group larger than this scores, sounds and animates as this many tiles.
constexpr int32_t MJG_MAX_COUNTED_TILES = 56;
// A Royale deal holds this many special tiles.
constexpr int32_t MJG_ROYALE_SPECIALS = 25;

constexpr std::size_t MJ_GRAVITY_SAVE_BYTES = 1000;
constexpr std::size_t MJ_GRAVITY_BOARD_BYTES = 2 * MJ_GRAVITY_CELLS;

// The steps of a game, kept in the state so that a restored game resumes where it was.
enum MJGravityStep : int32_t {
  MJG_STEP_NEW_GAME = 0,
  MJG_STEP_CHECK = 1,
  MJG_STEP_WAIT_PLAYER = 2,
  MJG_STEP_REMOVE_TILES = 3,
  MJG_STEP_DROP_DRAGGED_TILE = 4,
  MJG_STEP_BOARD_CLEARED = 5,
  MJG_STEP_GAME_OVER = 6,
  MJG_STEP_HIGH_SCORES = 7,
  MJG_STEP_REPLAY_DIALOG = 8,
};

// What points are added for.
enum MJGravityScoreKind : int32_t {
  MJG_SCORE_GROUP = 0,
  MJG_SCORE_SPECIAL_GROUP = 1,
  MJG_SCORE_COLOR_CLEARED = 2,
  MJG_SCORE_COLUMN_CLOSED = 3,
  MJG_SCORE_UNDO = 4,
};

// The player's options as stored; a Royale game plays some of them at fixed values.
struct MJGravityOptions {
  int32_t numColors = 4;  // 3, 4 or 5
  bool moveableTiles = false;
  int32_t minimumTiles = 2;  // 2, 3 or 4
  bool royale = false;
  int32_t tileSet = 0;  // 0 or 1
};

struct MJGravityCell {
  int32_t x, y;
};

class MJGravityState {
 public:
  using Board = std::array<int16_t, MJ_GRAVITY_CELLS>;
  // The options are read each time a rule needs them, so a change acts at once.
  using OptionsSource = std::function<MJGravityOptions()>;
  using RandomSource = std::function<int32_t(int32_t)>;

  MJGravityState(OptionsSource options, RandomSource random);

  void InitState();
  void NewGame(bool replay);
  void Deal();
  void ClearMoveData();

  // Board and counters.
  int16_t GetTileColorFromBoard(int32_t x, int32_t y) const;
  void SetTileColor(int32_t x, int32_t y, int16_t color);
  void MoveTileDown(int32_t x, int32_t y, int32_t numSpots);
  void MoveTileLeft(int32_t x, int32_t y, int32_t numSpots);
  int16_t GetNumTilesOnBoard() const;
  bool IsSpecialTile(int32_t x, int32_t y) const;
  const Board& GetBoard() const { return board_; }
  const Board& GetInitialBoard() const { return initialBoard_; }

  int16_t GetScore() const { return score_; }
  void ClearScore() { score_ = 0; }
  void AddToScore(int32_t kind);
  int16_t GetUndoScore() const { return undoScore_; }
  void SetUndoScore(int16_t score);
  int16_t GetColorsRemaining() const { return colorsRemaining_; }
  // A negative argument takes one off.
  void SetColorsRemaining(int16_t colors);
  int16_t GetLargestGroup() const { return largestGroup_; }
  void SetLargestGroup(int16_t size) { largestGroup_ = size; }

  bool IsUntouched() const { return untouched_; }
  void SetUntouched(bool on) { untouched_ = on; }
  bool GetUndoUsed() const { return undoUsed_; }
  void SetUndoUsed(bool on) { undoUsed_ = on; }
  bool CanUndo() const { return canUndo_; }
  void SetCanUndo(bool on) { canUndo_ = on; }
  bool HasUndoSnapshot() const { return hasUndoSnapshot_; }
  void SetHasUndoSnapshot(bool on) { hasUndoSnapshot_ = on; }
  bool GetLastGroupSpecial() const { return lastGroupSpecial_; }
  void SetLastGroupSpecial(bool on) { lastGroupSpecial_ = on; }
  bool GetKeepSpecialPhases() const { return keepSpecialPhases_; }
  void SetKeepSpecialPhases(bool on) { keepSpecialPhases_ = on; }

  int32_t GetGameStep() const { return gameStep_; }
  void SetGameStep(int32_t step);

  bool IsDraggingTile() const { return dragged_.x != -1; }
  MJGravityCell GetDraggedTile() const { return dragged_; }
  void SetDraggedTile(int32_t x, int32_t y);
  void ClearDraggedTile() { dragged_ = {-1, -1}; }

  // The tiles the last operation touched: a removed group in the order it was taken off, or the
  // tiles of one falling or closing step. Only the first 56 count.
  int32_t GetNumRemovedTiles() const;
  MJGravityCell GetRemovedTile(int32_t index) const { return touched_[std::size_t(index)]; }
  void ClearRemovedTiles() { touchedCount_ = 0; }
  void AddRemovedTile(int32_t x, int32_t y);

  // The options: with stored set, or in a Regular game, the stored value; in a Royale game the
  // Royale value (4 colours, tiles not moveable, groups of 2).
  int32_t GetNumColors(bool stored = false) const;
  bool GetMoveableTiles(bool stored = false) const;
  int32_t GetMinimumTiles(bool stored = false) const;
  bool GetUseSpecialTiles() const { return options_().royale; }
  int32_t GetTileSet() const { return options_().tileSet == 1 ? 1 : 0; }

  // Takes off the group of the tile at (x, y) and answers its size. With top set it is the
  // player's move: a group below the minimum, or any group while the step is the check (a probe),
  // is put back.
  int32_t RemoveGroup(int32_t x, int32_t y, bool top);
  // The size of the group the tile at (fromX, fromY) would join at the empty cell (x, y).
  int32_t CountGroupAt(int32_t x, int32_t y, int32_t fromX, int32_t fromY, int16_t color) const;
  bool AnyMovesLeft();
  // True when a colour has vanished since the last check; the count follows the board.
  bool CheckColorCleared();
  int16_t CountColorsOnBoard() const;
  int32_t CollectFallingTiles();
  int32_t CollectClosingTiles();

  // Copies the board into the scratch board, as a group removal and a drag do first.
  void CopyBoardToScratch() { scratchBoard_ = board_; }
  void SaveUndo();
  void ClearUndo();
  void RestoreUndo();
  void RestoreInitialBoard() { board_ = initialBoard_; }
  void StoreInitialBoard() { initialBoard_ = board_; }

  // The saved block, and the snapshot of it taken at quiet moments that a save writes out.
  void Save(uint8_t* block) const;
  // Refuses (false, nothing changed) a block whose colours, flags, counters, dragged tile or step
  // are outside what a game can hold.
  bool Load(const uint8_t* block);
  void TakeSnapshot() { Save(snapshot_.data()); }
  const std::array<uint8_t, MJ_GRAVITY_SAVE_BYTES>& GetSnapshot() const { return snapshot_; }

 private:
  static int32_t Index(int32_t x, int32_t y) { return y * MJ_GRAVITY_TILECOLS + x; }
  static bool OnBoard(int32_t x, int32_t y) {
    return x >= 0 && y >= 0 && x < MJ_GRAVITY_TILECOLS && y < MJ_GRAVITY_TILEROWS;
  }
  bool IsTopOfStack(int32_t x, int32_t y) const;
  bool SlideMakesGroup(int32_t x, int32_t y, int32_t direction) const;

  OptionsSource options_;
  RandomSource random_;

  bool untouched_ = true;
  bool undoUsed_ = false;
  Board initialBoard_{};
  Board board_{};
  Board undoBoard_{};
  bool lastGroupSpecial_ = false;
  bool keepSpecialPhases_ = false;
  int16_t score_ = 0;
  int16_t undoScore_ = 0;
  int16_t colorsRemaining_ = 0;
  int16_t largestGroup_ = 0;
  bool canUndo_ = false;
  bool hasUndoSnapshot_ = false;
  MJGravityCell dragged_{-1, -1};
  int32_t gameStep_ = MJG_STEP_NEW_GAME;

  std::array<uint8_t, MJ_GRAVITY_SAVE_BYTES> snapshot_{};
  std::array<MJGravityCell, MJ_GRAVITY_CELLS + 1> touched_{};
  int32_t touchedCount_ = 0;
  Board scratchBoard_{};
};

// Points for a group of n tiles (n counted up to 56) with the game's number of colours.
int32_t GravityGroupPoints(int32_t n, int32_t numColors);
int32_t GravitySpecialGroupPoints(int32_t n);
