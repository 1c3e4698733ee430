/*
 * Holds the board, the score and the undo snapshot, and the rules that change them: dealing,
 * finding and removing groups, looking for moves left, settling and saving. RemoveGroup and the
 * settling collectors share one list of touched cells, which scoring and the controller read
 * before the next call clears it. The scratch board keeps the position before a move and becomes
 * the undo board only when the move stands. Options are asked for at each use, so the rules follow
 * their current values. Load checks a whole block before it changes any member.
 */
#include "games/mahjong/model/mjgravitystate.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"

namespace {

// Offsets of the saved block.
constexpr std::size_t kUntouched = 0;
constexpr std::size_t kUndoUsed = 1;
constexpr std::size_t kInitialBoard = 2;
constexpr std::size_t kBoard = kInitialBoard + MJ_GRAVITY_BOARD_BYTES;
constexpr std::size_t kUndoBoard = kBoard + MJ_GRAVITY_BOARD_BYTES;
constexpr std::size_t kLastGroupSpecial = kUndoBoard + MJ_GRAVITY_BOARD_BYTES;
constexpr std::size_t kKeepSpecialPhases = 975;
constexpr std::size_t kScore = 976;
constexpr std::size_t kUndoScore = 978;
constexpr std::size_t kColorsRemaining = 980;
constexpr std::size_t kLargestGroup = 982;
constexpr std::size_t kCanUndo = 984;
constexpr std::size_t kHasUndoSnapshot = 985;
constexpr std::size_t kDraggedX = 988;
constexpr std::size_t kDraggedY = 992;
constexpr std::size_t kGameStep = 996;
// Three boards of 324 bytes follow the two flags: 2 + 3 * 324 = 974. The asserts catch a change of
// board size that would shift the saved layout.
static_assert(kLastGroupSpecial == 974);
static_assert(kGameStep + 4 == MJ_GRAVITY_SAVE_BYTES);

// The Royale values of the options a Royale game fixes.
constexpr int32_t kRoyaleColors = 4;
constexpr int32_t kRoyaleMinimumTiles = 2;

constexpr MJGravityCell kSides[4] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};  // left, up, right, down

void SaveBoard(const MJGravityState::Board& board, uint8_t* p) {
  for (int16_t color : board) {
    StoreLE16(p, uint16_t(color));
    p += 2;
  }
}

void LoadBoard(const uint8_t* p, MJGravityState::Board& board) {
  for (int16_t& color : board) {
    color = int16_t(LoadLE16(p));
    p += 2;
  }
}

// Any other byte marks the block as damaged, so Load refuses it instead of reading it as true.
bool IsFlag(uint8_t value) {
  return value <= 1;
}

// The range also guards CountColorsOnBoard, which uses a colour as an index into an array.
bool ColorsInRange(const MJGravityState::Board& board) {
  return std::all_of(board.begin(), board.end(), [](int16_t color) {
    return color >= MJG_COLOR_EMPTY && color <= MJG_COLOR_RED;
  });
}

// Tiles stand on the bottom row or on another tile, and no empty column stands left of a tile:
// the board as it is between moves.
bool IsSettled(const MJGravityState::Board& board) {
  bool emptyColumnSeen = false;
  for (int32_t x = 0; x < MJ_GRAVITY_TILECOLS; ++x) {
    bool gap = false;
    for (int32_t y = MJ_GRAVITY_TILEROWS - 1; y >= 0; --y) {
      const bool tile = board[std::size_t(y * MJ_GRAVITY_TILECOLS + x)] != MJG_COLOR_EMPTY;
      if (tile && gap) return false;
      if (!tile) gap = true;
    }
    // The bottom cell is enough to tell an empty column, since the loop above has already refused
    // a tile over a gap.
    const bool empty =
        board[std::size_t((MJ_GRAVITY_TILEROWS - 1) * MJ_GRAVITY_TILECOLS + x)] == MJG_COLOR_EMPTY;
    if (!empty && emptyColumnSeen) return false;
    emptyColumnSeen = emptyColumnSeen || empty;
  }
  return true;
}

}  // namespace

// The points are (n - 1) squared times the factor, with the fraction cut off: 4 tiles at 4 colours
// give 3 * 4.5 = 13.5, so 13, and at 5 colours 18.
int32_t GravityGroupPoints(int32_t n, int32_t numColors) {
  const float factor = numColors == 3 ? 1.0f : numColors == 4 ? 1.5f : 2.0f;
  const float inner = float(n - 1) * factor;
  return int32_t(float(n - 1) * inner);
}

// The rate applies to the whole group, not only to the tiles past a limit: 5 tiles pay 250, 6 pay
// 600, 15 pay 3000 and 16 pay 8000.
int32_t GravitySpecialGroupPoints(int32_t n) {
  const int32_t each = n <= 5 ? 50 : n <= 10 ? 100 : n <= 15 ? 200 : 500;
  return n * each;
}

MJGravityState::MJGravityState(OptionsSource options, RandomSource random)
    : options_(std::move(options)), random_(std::move(random)) {
  InitState();
}

void MJGravityState::InitState() {
  initialBoard_.fill(MJG_COLOR_EMPTY);
  board_.fill(MJG_COLOR_EMPTY);
  undoBoard_.fill(MJG_COLOR_EMPTY);
  score_ = 0;
  undoScore_ = 0;
  largestGroup_ = 0;
  untouched_ = true;
  hasUndoSnapshot_ = false;
  keepSpecialPhases_ = false;
  ClearMoveData();
}

void MJGravityState::NewGame(bool replay) {
  if (replay)
    board_ = initialBoard_;
  else
    Deal();
  ClearUndo();
  undoUsed_ = false;
  score_ = 0;
  keepSpecialPhases_ = false;
  largestGroup_ = 0;
  // Starting from the full number of colours keeps the first check after a deal from seeing a
  // colour as cleared.
  colorsRemaining_ = int16_t(GetNumColors());
  gameStep_ = MJG_STEP_CHECK;
  untouched_ = true;
  ClearMoveData();
}

void MJGravityState::Deal() {
  const int32_t numColors = GetNumColors();
  const bool royale = GetUseSpecialTiles();
  int32_t cycles = 0;
  int16_t color = 1;
  for (int16_t& cell : board_) {
    cell = color;
    if (color == numColors) ++cycles;
    // In Royale the highest colour drops out after MJG_ROYALE_SPECIALS rounds: the cycle 1, 2, 3,
    // 4 becomes 1, 2, 3, which limits how many such tiles are dealt. Other games keep the full
    // cycle to the end.
    const int16_t last =
        royale && cycles >= MJG_ROYALE_SPECIALS ? int16_t(numColors - 1) : int16_t(numColors);
    color = color >= last ? int16_t(1) : int16_t(color + 1);
  }
  for (int32_t j = 0; j < MJ_GRAVITY_TILECOLS; ++j) {
    for (int32_t k = 0; k < MJ_GRAVITY_TILECOLS; ++k) {
      const int32_t bx = random_(MJ_GRAVITY_TILECOLS);
      const int32_t by = random_(MJ_GRAVITY_TILEROWS);
      // Swapping keeps the number of tiles of each colour as dealt. The outer loop counts to the
      // number of columns, so the remainder keeps the row on the board.
      std::swap(board_[std::size_t(Index(k, j % MJ_GRAVITY_TILEROWS))],
                board_[std::size_t(Index(bx, by))]);
    }
  }
  // Kept after the shuffle, so that a replay starts from the same arrangement.
  initialBoard_ = board_;
}

void MJGravityState::ClearMoveData() {
  ClearRemovedTiles();
  ClearDraggedTile();
}

// A cell off the board asserts and reads as empty. VASSERT hands back its condition, which is why
// it can stand inside the tests here and below.
int16_t MJGravityState::GetTileColorFromBoard(int32_t x, int32_t y) const {
  if (!VASSERT(x < MJ_GRAVITY_TILECOLS && y < MJ_GRAVITY_TILEROWS && x >= 0 && y >= 0))
    return MJG_COLOR_EMPTY;
  return board_[std::size_t(Index(x, y))];
}

void MJGravityState::SetTileColor(int32_t x, int32_t y, int16_t color) {
  if (!VASSERT(x < MJ_GRAVITY_TILECOLS && y < MJ_GRAVITY_TILEROWS && x >= 0 && y >= 0)) return;
  if (!VASSERT(color >= MJG_COLOR_EMPTY && color <= MJG_COLOR_RED)) return;
  board_[std::size_t(Index(x, y))] = color;
}

// The target must be empty, so no tile is ever overwritten. The cells between are not looked at,
// and the callers move one spot at a time.
void MJGravityState::MoveTileDown(int32_t x, int32_t y, int32_t numSpots) {
  if (!VASSERT(y + numSpots < MJ_GRAVITY_TILEROWS &&
               GetTileColorFromBoard(x, y + numSpots) == MJG_COLOR_EMPTY))
    return;
  SetTileColor(x, y + numSpots, GetTileColorFromBoard(x, y));
  SetTileColor(x, y, MJG_COLOR_EMPTY);
}

void MJGravityState::MoveTileLeft(int32_t x, int32_t y, int32_t numSpots) {
  if (!VASSERT(x - numSpots >= 0 && GetTileColorFromBoard(x - numSpots, y) == MJG_COLOR_EMPTY))
    return;
  SetTileColor(x - numSpots, y, GetTileColorFromBoard(x, y));
  SetTileColor(x, y, MJG_COLOR_EMPTY);
}

int16_t MJGravityState::GetNumTilesOnBoard() const {
  return int16_t(std::count_if(board_.begin(), board_.end(),
                               [](int16_t color) { return color != MJG_COLOR_EMPTY; }));
}

bool MJGravityState::IsSpecialTile(int32_t x, int32_t y) const {
  return GetUseSpecialTiles() && GetTileColorFromBoard(x, y) == MJG_COLOR_SPECIAL;
}

void MJGravityState::AddToScore(int32_t kind) {
  const int32_t n = GetNumRemovedTiles();
  const int32_t numColors = GetNumColors();
  int32_t points = 0;
  switch (kind) {
    case MJG_SCORE_GROUP:
      points = GravityGroupPoints(n, numColors);
      break;
    case MJG_SCORE_SPECIAL_GROUP:
      if (VASSERT(GetUseSpecialTiles())) points = GravitySpecialGroupPoints(n);
      break;
    case MJG_SCORE_COLOR_CLEARED:
      // Whole-number division gives 83 points at 3 colours, 62 at 4 and 50 at 5.
      points = 250 / numColors;
      break;
    case MJG_SCORE_COLUMN_CLOSED:
      points = 25;
      break;
    case MJG_SCORE_UNDO:
      // Undo replaces the score instead of adding to it; points stay 0, so the sum below leaves
      // the restored value as it is.
      score_ = undoScore_;
      break;
    default:
      VASSERT(false);
      break;
  }
  // The sum is made in 32 bits and stops at 32767. Wrapping round would give a negative score,
  // which Load refuses.
  score_ = int16_t(std::min<int32_t>(score_ + points, INT16_MAX));
  DebugPrint("Adding %d to score.  Total = %d\n", points, score_);
}

void MJGravityState::SetUndoScore(int16_t score) {
  VASSERT(score >= 0);
  undoScore_ = score;
}

void MJGravityState::SetColorsRemaining(int16_t colors) {
  // A negative argument means one colour fewer than now, not a value to store.
  colorsRemaining_ = colors < 0 ? int16_t(colorsRemaining_ - 1) : colors;
}

void MJGravityState::SetGameStep(int32_t step) {
  if (VASSERT(step >= MJG_STEP_NEW_GAME && step <= MJG_STEP_REPLAY_DIALOG)) gameStep_ = step;
}

void MJGravityState::SetDraggedTile(int32_t x, int32_t y) {
  if (VASSERT(OnBoard(x, y))) dragged_ = {x, y};
}

// The cap applies to scoring and to the largest group only. The collectors return the full count,
// so settling moves every tile it found.
int32_t MJGravityState::GetNumRemovedTiles() const {
  return std::min(touchedCount_, MJG_MAX_COUNTED_TILES);
}

void MJGravityState::AddRemovedTile(int32_t x, int32_t y) {
  if (VASSERT(touchedCount_ < MJ_GRAVITY_CELLS)) touched_[std::size_t(touchedCount_++)] = {x, y};
}

// Royale fixes the number of colours, but with stored set the player's own option comes back, as
// it does in the two getters below. The clamp keeps an odd option value from breaking the deal or
// the scoring.
int32_t MJGravityState::GetNumColors(bool stored) const {
  const MJGravityOptions options = options_();
  if (options.royale && !stored) return kRoyaleColors;
  return std::clamp(options.numColors, 3, int32_t(MJG_COLOR_RED));
}

bool MJGravityState::GetMoveableTiles(bool stored) const {
  const MJGravityOptions options = options_();
  return options.moveableTiles && (stored || !options.royale);
}

int32_t MJGravityState::GetMinimumTiles(bool stored) const {
  const MJGravityOptions options = options_();
  if (options.royale && !stored) return kRoyaleMinimumTiles;
  return std::clamp(options.minimumTiles, 2, 4);
}

// Takes off the group at (x, y) by spreading to its four neighbours and returns its size. Only the
// outermost call, with top set, saves the board beforehand and decides afterwards whether the
// removal stands. The touched list is filled either way, so a caller that only probes has to clear
// it.
int32_t MJGravityState::RemoveGroup(int32_t x, int32_t y, bool top) {
  if (top) {
    VASSERT(GetNumTilesOnBoard());
    CopyBoardToScratch();
    ClearRemovedTiles();
  }
  const int16_t color = GetTileColorFromBoard(x, y);
  lastGroupSpecial_ = IsSpecialTile(x, y);
  int32_t count = 1;
  // Emptied before the neighbours are visited, so the recursion cannot come back to this cell and
  // count it twice.
  SetTileColor(x, y, MJG_COLOR_EMPTY);
  AddRemovedTile(x, y);
  for (const MJGravityCell& side : kSides) {
    const int32_t nx = x + side.x, ny = y + side.y;
    if (OnBoard(nx, ny) && color != MJG_COLOR_EMPTY && board_[std::size_t(Index(nx, ny))] == color)
      count += RemoveGroup(nx, ny, false);
  }
  if (!top) return count;
  // A group that is too small, or a probe during the check step, puts the board back. During a
  // drop the undo snapshot dates from the start of the drag, and saving here would replace it with
  // a board on which the tile had already moved.
  if (count < GetMinimumTiles() || gameStep_ == MJG_STEP_CHECK) {
    board_ = scratchBoard_;
  } else if (gameStep_ != MJG_STEP_DROP_DRAGGED_TILE) {
    SaveUndo();
  }
  return count;
}

// Gives the size of the group that a tile of this colour would form at (x, y), without changing
// the board. The starting cell counts as 1 even though it is still empty: beside two joined tiles
// of the colour the answer is 3.
int32_t MJGravityState::CountGroupAt(int32_t x, int32_t y, int32_t fromX, int32_t fromY,
                                     int16_t color) const {
  if (!OnBoard(x, y)) return 0;
  std::array<bool, MJ_GRAVITY_CELLS> visited{};
  std::array<MJGravityCell, MJ_GRAVITY_CELLS> stack;
  std::size_t size = 0;
  stack[size++] = {x, y};
  visited[std::size_t(Index(x, y))] = true;
  int32_t count = 0;
  while (size > 0) {
    const MJGravityCell cell = stack[--size];
    ++count;
    for (const MJGravityCell& side : kSides) {
      const int32_t nx = cell.x + side.x, ny = cell.y + side.y;
      // The tile being tried still stands at its old cell on the board, so that cell must not
      // count as its own neighbour.
      if (!OnBoard(nx, ny) || (nx == fromX && ny == fromY)) continue;
      const std::size_t index = std::size_t(Index(nx, ny));
      if (visited[index] || board_[index] != color) continue;
      if (!VASSERT(size < std::size_t(MJ_GRAVITY_TILEROWS * MJ_GRAVITY_TILECOLS))) return count;
      // Marked when pushed, not when popped, so a cell enters the stack once at most and the stack
      // cannot outgrow the board.
      visited[index] = true;
      stack[size++] = {nx, ny};
    }
  }
  return count;
}

bool MJGravityState::IsTopOfStack(int32_t x, int32_t y) const {
  return y == 0 || board_[std::size_t(Index(x, y - 1))] == MJG_COLOR_EMPTY;
}

// The top tile at (x, y) slid along its row in the direction through empty cells, falling into
// the first column that does not hold it up.
bool MJGravityState::SlideMakesGroup(int32_t x, int32_t y, int32_t direction) const {
  const int16_t color = board_[std::size_t(Index(x, y))];
  int32_t cx = x + direction;
  int32_t cy = y;
  bool fallen = false;
  while (cx >= 0 && cx < MJ_GRAVITY_TILECOLS && !fallen) {
    // A tile in the way ends the slide, as the rows above are out of reach.
    if (board_[std::size_t(Index(cx, cy))] != MJG_COLOR_EMPTY) return false;
    while (cy < MJ_GRAVITY_TILEROWS - 1 &&
           board_[std::size_t(Index(cx, cy + 1))] == MJG_COLOR_EMPTY) {
      ++cy;
      fallen = true;
    }
    // Each resting place on the way is tried, since the player may stop at any of them. After a
    // fall the loop ends: a tile at row 3 that drops to row 5 in the next column is tried there
    // and goes no further.
    if (CountGroupAt(cx, cy, x, y, color) >= GetMinimumTiles()) return true;
    cx += direction;
  }
  return false;
}

bool MJGravityState::AnyMovesLeft() {
  // Every removal here is a probe: the step says so, and the board comes back unchanged.
  const int32_t step = gameStep_;
  gameStep_ = MJG_STEP_CHECK;
  bool found = false;
  for (int32_t y = 0; y < MJ_GRAVITY_TILEROWS && !found; ++y)
    for (int32_t x = 0; x < MJ_GRAVITY_TILECOLS && !found; ++x)
      found = board_[std::size_t(Index(x, y))] != MJG_COLOR_EMPTY &&
              RemoveGroup(x, y, true) >= GetMinimumTiles();
  gameStep_ = step;
  // The probes left their cells in the touched list, and those must not be taken for removed
  // tiles.
  ClearRemovedTiles();
  if (found) return true;
  // Without sliding, the groups already on the board are the only moves.
  if (!GetMoveableTiles()) return false;
  for (int32_t y = 0; y < MJ_GRAVITY_TILEROWS; ++y)
    for (int32_t x = 0; x < MJ_GRAVITY_TILECOLS; ++x)
      if (board_[std::size_t(Index(x, y))] != MJG_COLOR_EMPTY && IsTopOfStack(x, y) &&
          (SlideMakesGroup(x, y, -1) || SlideMakesGroup(x, y, 1)))
        return true;
  return false;
}

bool MJGravityState::CheckColorCleared() {
  // The counter follows the board both ways, so an undo or a restored game cannot make it pay a
  // colour twice; points are paid only when a colour really vanished.
  const int16_t onBoard = CountColorsOnBoard();
  // When the last tile of one of 4 colours goes, 3 is less than 4 and the answer is true once; the
  // next check compares 3 with 3.
  const bool cleared = onBoard < colorsRemaining_;
  colorsRemaining_ = onBoard;
  return cleared;
}

int16_t MJGravityState::CountColorsOnBoard() const {
  const int32_t numColors = GetNumColors();
  std::array<bool, MJG_COLOR_RED + 1> seen{};
  int16_t count = 0;
  for (int16_t color : board_) {
    if (color == MJG_COLOR_EMPTY || seen[std::size_t(color)]) continue;
    seen[std::size_t(color)] = true;
    // Once all the colours in play have been seen, the rest of the board cannot raise the count.
    if (++count >= numColors) break;
  }
  return count;
}

// Lists only the tiles directly above a gap, so a stack comes down from its lowest tile: with row
// 6 empty and tiles in rows 4 and 5, the first step moves row 5 and the next row 4. The result is
// 0 when nothing is left to fall.
int32_t MJGravityState::CollectFallingTiles() {
  ClearRemovedTiles();
  for (int32_t y = 0; y < MJ_GRAVITY_TILEROWS - 1; ++y)
    for (int32_t x = 0; x < MJ_GRAVITY_TILECOLS; ++x)
      if (board_[std::size_t(Index(x, y))] != MJG_COLOR_EMPTY &&
          board_[std::size_t(Index(x, y + 1))] == MJG_COLOR_EMPTY)
        AddRemovedTile(x, y);
  return touchedCount_;
}

// Expects a board on which all tiles have fallen. One step shifts everything right of the first
// empty column by one, so two empty columns side by side take two steps. If only empty columns lie
// to the right, the list stays empty and the closing ends.
int32_t MJGravityState::CollectClosingTiles() {
  ClearRemovedTiles();
  constexpr int32_t bottom = MJ_GRAVITY_TILEROWS - 1;
  int32_t empty = -1;
  for (int32_t x = 0; x < MJ_GRAVITY_TILECOLS - 1 && empty < 0; ++x)
    if (board_[std::size_t(Index(x, bottom))] == MJG_COLOR_EMPTY) empty = x;
  if (empty < 0) return 0;
  // Columns are listed from left to right because MoveTileLeft needs an empty target: each column
  // has moved away before its right neighbour takes its place.
  for (int32_t x = empty + 1; x < MJ_GRAVITY_TILECOLS; ++x)
    for (int32_t y = bottom; y >= 0 && board_[std::size_t(Index(x, y))] != MJG_COLOR_EMPTY; --y)
      AddRemovedTile(x, y);
  return touchedCount_;
}

// Stores the scratch board, not the current one, so CopyBoardToScratch must have run before the
// move. The score is the one before the move too, as its points are added later, in BeginRemoval.
void MJGravityState::SaveUndo() {
  undoBoard_ = scratchBoard_;
  SetUndoScore(score_);
  hasUndoSnapshot_ = true;
}

// Leaves the separate can-undo flag alone; the controller's ResetUndo clears both together.
void MJGravityState::ClearUndo() {
  undoBoard_.fill(MJG_COLOR_EMPTY);
  undoScore_ = 0;
  hasUndoSnapshot_ = false;
}

void MJGravityState::RestoreUndo() {
  board_ = undoBoard_;
  AddToScore(MJG_SCORE_UNDO);
  // The snapshot is used up, which leaves a single level of undo.
  hasUndoSnapshot_ = false;
  // The colour the move took off is back: its bonus can be earned once more, as the score lost it.
  colorsRemaining_ = CountColorsOnBoard();
}

void MJGravityState::Save(uint8_t* block) const {
  // Clears the bytes that no field covers, so equal states give equal blocks. The scratch board
  // and the touched list are not saved.
  std::memset(block, 0, MJ_GRAVITY_SAVE_BYTES);
  block[kUntouched] = untouched_ ? 1 : 0;
  block[kUndoUsed] = undoUsed_ ? 1 : 0;
  SaveBoard(initialBoard_, block + kInitialBoard);
  SaveBoard(board_, block + kBoard);
  SaveBoard(undoBoard_, block + kUndoBoard);
  block[kLastGroupSpecial] = lastGroupSpecial_ ? 1 : 0;
  block[kKeepSpecialPhases] = keepSpecialPhases_ ? 1 : 0;
  StoreLE16(block + kScore, uint16_t(score_));
  StoreLE16(block + kUndoScore, uint16_t(undoScore_));
  StoreLE16(block + kColorsRemaining, uint16_t(colorsRemaining_));
  StoreLE16(block + kLargestGroup, uint16_t(largestGroup_));
  block[kCanUndo] = canUndo_ ? 1 : 0;
  block[kHasUndoSnapshot] = hasUndoSnapshot_ ? 1 : 0;
  StoreLEInt32(block + kDraggedX, dragged_.x);
  StoreLEInt32(block + kDraggedY, dragged_.y);
  StoreLEInt32(block + kGameStep, gameStep_);
}

bool MJGravityState::Load(const uint8_t* block) {
  if (!block) return false;
  for (std::size_t flag :
       {kUntouched, kUndoUsed, kLastGroupSpecial, kKeepSpecialPhases, kCanUndo, kHasUndoSnapshot})
    if (!IsFlag(block[flag])) return false;
  // Everything is read into locals and checked there, so a block refused at any point leaves the
  // state as it was.
  Board initial, board, undo;
  LoadBoard(block + kInitialBoard, initial);
  LoadBoard(block + kBoard, board);
  LoadBoard(block + kUndoBoard, undo);
  if (!ColorsInRange(initial) || !ColorsInRange(board) || !ColorsInRange(undo)) return false;
  const int32_t step = LoadLEInt32(block + kGameStep);
  if (step < MJG_STEP_NEW_GAME || step > MJG_STEP_REPLAY_DIALOG) return false;
  // Only a dragged tile on its way down hangs over a gap.
  if (step != MJG_STEP_DROP_DRAGGED_TILE && !IsSettled(board)) return false;
  // The undo board is copied before a removal or a first slide, when the tiles are at rest, so it
  // must be settled whatever the step.
  if (!IsSettled(undo)) return false;
  const int16_t score = int16_t(LoadLE16(block + kScore));
  const int16_t undoScore = int16_t(LoadLE16(block + kUndoScore));
  const int16_t colors = int16_t(LoadLE16(block + kColorsRemaining));
  const int16_t largest = int16_t(LoadLE16(block + kLargestGroup));
  // The fields are read as signed, so stored bytes FF FF arrive as -1 and are refused here.
  if (score < 0 || undoScore < 0 || colors < 0 || colors > MJG_COLOR_RED || largest < 0 ||
      largest > MJ_GRAVITY_CELLS)
    return false;
  const bool canUndo = block[kCanUndo] != 0;
  const bool hasSnapshot = block[kHasUndoSnapshot] != 0;
  // Undo offered without a snapshot would restore a board that was never saved.
  if (canUndo && !hasSnapshot) return false;
  const MJGravityCell dragged{LoadLEInt32(block + kDraggedX), LoadLEInt32(block + kDraggedY)};
  const bool noDrag = dragged.x == -1 && dragged.y == -1;
  // Both coordinates at -1 mean no drag. Any other position must be on the board and hold a tile,
  // since the drop moves whatever stands there.
  if (!noDrag && (!OnBoard(dragged.x, dragged.y) ||
                  board[std::size_t(Index(dragged.x, dragged.y))] == MJG_COLOR_EMPTY))
    return false;
  // The drop animation needs the tile it lets fall.
  if (step == MJG_STEP_DROP_DRAGGED_TILE && noDrag) return false;

  untouched_ = block[kUntouched] != 0;
  undoUsed_ = block[kUndoUsed] != 0;
  initialBoard_ = initial;
  board_ = board;
  undoBoard_ = undo;
  lastGroupSpecial_ = block[kLastGroupSpecial] != 0;
  keepSpecialPhases_ = block[kKeepSpecialPhases] != 0;
  score_ = score;
  undoScore_ = undoScore;
  colorsRemaining_ = colors;
  largestGroup_ = largest;
  canUndo_ = canUndo;
  hasUndoSnapshot_ = hasSnapshot;
  dragged_ = dragged;
  gameStep_ = step;
  // The touched cells belong to the game before the load and do not fit the new board.
  ClearRemovedTiles();
  return true;
}
