// Flindle's board: twelve rows of eight hexagonal cells, the pieces in them and their links, the
// ceiling, the penalty pieces and the shooter's three waiting pieces.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class FlindleHost;

// Piece kinds: 0 .. 7 are the colours.
constexpr int32_t FLINDLE_COLOURS = 8;
constexpr int32_t FLINDLE_BOMB = 100;
constexpr int32_t FLINDLE_WILDCARD = 101;
constexpr int32_t FLINDLE_WIPEOUT = 102;
constexpr int32_t FLINDLE_EMPTY = -1;

constexpr bool IsFlindleColour(int32_t kind) {
  return kind >= 0 && kind < FLINDLE_COLOURS;
}

constexpr int32_t FLINDLE_ROWS = 12;
constexpr int32_t FLINDLE_COLUMNS = 8;
constexpr int32_t FLINDLE_CELLS = FLINDLE_ROWS * FLINDLE_COLUMNS;
// Rows 0 .. 10 hold the pile; a piece coming to rest in row 11 ends the round.
constexpr int32_t FLINDLE_DEAD_ROW = 11;
constexpr int32_t FLINDLE_LAST_PILE_ROW = 10;
// A one-player ceiling comes down at most this many rows.
constexpr int32_t FLINDLE_MAX_PUSHES = 11;
constexpr int32_t FLINDLE_ORDER_SIZE = 256;

// Geometry, in pixels from the board's own position.
constexpr int32_t FLINDLE_CELL_SIZE = 31;
constexpr int32_t FLINDLE_ROW_TOP = 19;
constexpr int32_t FLINDLE_ROW_STEP = 27;
constexpr int32_t FLINDLE_SHIFTED_X = 28;
constexpr int32_t FLINDLE_UNSHIFTED_X = 13;
// A hit rectangle (and a piece's test point) lies this far right of and below its position.
constexpr int32_t FLINDLE_HIT_DX = 15;
constexpr int32_t FLINDLE_HIT_DY = 4;
constexpr int32_t FLINDLE_SHOOTER_DX = 129;
constexpr int32_t FLINDLE_SHOOTER_DY = 366;

// The six directions, in the order matching and falling walk them.
enum FlindleDirection : int32_t {
  FLINDLE_UP_LEFT = 0,
  FLINDLE_UP_RIGHT = 1,
  FLINDLE_LEFT = 2,
  FLINDLE_RIGHT = 3,
  FLINDLE_DOWN_LEFT = 4,
  FLINDLE_DOWN_RIGHT = 5,
};
constexpr int32_t FLINDLE_DIRECTIONS = 6;
constexpr FlindleDirection FlindleOpposite(int32_t direction) {
  return FlindleDirection(FLINDLE_DIRECTIONS - 1 - direction);
}

// A cell by its index row x 8 + column; -1 is no cell.
using FlindleCell = int32_t;
constexpr FlindleCell FLINDLE_NO_CELL = -1;
constexpr FlindleCell FlindleCellAt(int32_t row, int32_t column) {
  return row * FLINDLE_COLUMNS + column;
}
constexpr bool IsFlindleCell(FlindleCell cell) {
  return cell >= 0 && cell < FLINDLE_CELLS;
}
constexpr int32_t FlindleRowOf(FlindleCell cell) {
  return cell / FLINDLE_COLUMNS;
}
constexpr int32_t FlindleColumnOf(FlindleCell cell) {
  return cell % FLINDLE_COLUMNS;
}

struct FlindlePoint {
  int32_t x = 0;
  int32_t y = 0;
};

// The flight area: a flying piece's position stays within it.
struct FlindlePlayRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
};

// What the shooter holds: the piece ready to fire and the two waiting behind it.
struct FlindleSlots {
  int32_t current = FLINDLE_EMPTY;
  int32_t next = FLINDLE_EMPTY;
  int32_t next2 = FLINDLE_EMPTY;
};

class FlindleBoard {
 public:
  // A board at (x, y) of the room's plane for a seat; `solo` for a one-player game.
  FlindleBoard(int32_t x = 240, int32_t y = 37, int32_t seat = 0, bool solo = true);

  // --- The pile ---
  // No cell (-1) is an empty one, so that a missing neighbour can be asked like any other.
  int32_t KindAt(FlindleCell cell) const {
    return IsFlindleCell(cell) ? kinds_[cell] : FLINDLE_EMPTY;
  }
  bool IsOccupied(FlindleCell cell) const { return KindAt(cell) != FLINDLE_EMPTY; }
  bool IsShifted(int32_t row) const { return shift_[row] != 0; }
  bool Link(FlindleCell cell, int32_t direction) const {
    return IsFlindleCell(cell) && (links_[cell] >> direction) & 1;
  }
  int32_t PiecesOnBoard() const { return piecesOnBoard_; }
  int32_t PieceCount(int32_t row) const { return pieceCount_[row]; }
  // The highest row number of 0 .. 10 that holds a piece, 0 when none.
  int32_t LowestRow() const { return lowestRow_; }

  // The neighbour in a direction, by the cell's own row shift, or FLINDLE_NO_CELL.
  FlindleCell Neighbour(FlindleCell cell, int32_t direction) const;

  // Puts a piece into an empty cell, counting and linking it. An occupied cell is never
  // overwritten: the piece goes to the nearest empty cell (see PlaceNear) and that cell is
  // answered.
  FlindleCell PlacePiece(FlindleCell cell, int32_t kind);
  // The piece of a cell taken out, its links undone; the kind it held.
  int32_t ClearPiece(FlindleCell cell);
  // The nearest empty cell to `cell` (itself when empty): its empty neighbours first, nearest to
  // `from` (a piece's position), then any empty cell of the board by distance; FLINDLE_NO_CELL
  // only on a full board.
  FlindleCell NearestEmpty(FlindleCell cell, FlindlePoint from) const;
  void RecomputeLinks();
  // Every piece taken away; the rows back to their first arrangement; the ceiling up.
  void Clear();

  bool IsDeadZoneOccupied() const { return pieceCount_[FLINDLE_DEAD_ROW] != 0; }
  bool IsRow10Full() const { return pieceCount_[FLINDLE_LAST_PILE_ROW] == FLINDLE_COLUMNS; }

  // --- Geometry ---
  FlindlePoint Origin() const { return {x_, y_}; }
  // A cell's position (its 31 x 31 rectangle's top-left corner) and a row's.
  FlindlePoint CellPosition(FlindleCell cell) const;
  int32_t RowX(int32_t row) const;
  int32_t RowY(int32_t row) const { return y_ + FLINDLE_ROW_TOP + FLINDLE_ROW_STEP * row; }
  // The first cell of a row whose hit rectangle holds the test point of a piece at (x, y).
  FlindleCell FindCellAt(int32_t row, int32_t x, int32_t y) const;
  bool RowContainsY(int32_t row, int32_t y) const {
    return y >= RowY(row) && y <= RowY(row) + FLINDLE_CELL_SIZE;
  }
  const FlindlePlayRect& PlayRect() const { return playRect_; }
  FlindlePoint ShooterPosition() const {
    return {x_ + FLINDLE_SHOOTER_DX, y_ + FLINDLE_SHOOTER_DY};
  }

  // --- Ceiling ---
  int32_t PushCount() const { return pushCount_; }
  // The row just under the ceiling.
  int32_t TopRow() const { return pushCount_; }
  // The pile one row down (a one-player ceiling comes down with it; a two-player board gets a new
  // random top row). False when nothing moved: 11 pushes done, or the dead zone already occupied.
  bool PushDown(FlindleHost& host);
  // The pile one row up, for the developers' key. False when nothing moved.
  bool PushUp();
  // Every row's shift toggled: the pile keeps its hexagonal arrangement one row further down.
  void ShiftAllRows();

  // --- Penalty pieces ---
  void AddPieces(int32_t count);
  int32_t PiecesToAdd() const { return piecesToAdd_; }
  // The row a piece dropped into a column lands in, -1 when the column reaches row 10.
  int32_t FindDropRow(int32_t column) const;
  // Places waiting penalty pieces at the foot of the pile until row 10 is full; the cells filled.
  std::vector<FlindleCell> PlacePenaltyPieces(FlindleHost& host);

  // --- Piece supply ---
  int32_t BoardCount() const { return boardCount_; }
  void SetBoardCount(int32_t count) { boardCount_ = count; }
  bool IsSolo() const { return solo_; }
  int32_t Seat() const { return seat_; }
  int32_t CeilingSeconds() const { return ceilingSeconds_; }
  void SetCeilingSeconds(int32_t seconds) { ceilingSeconds_ = seconds; }
  const FlindleSlots& Slots() const { return slots_; }
  void SetSlots(const FlindleSlots& slots) { slots_ = slots; }
  // Empties the order list; then kinds are appended (at most 256).
  void ClearOrder();
  void AppendOrder(int32_t kind);
  int32_t OrderSize() const { return orderSize_; }
  int32_t OrderIndex() const { return orderIndex_; }
  // The next piece for the shooter: the order list's next kind while it lasts, else a random one.
  int32_t NextQueuedKind(FlindleHost& host);
  // The three slots filled from the order, as a load does.
  void FillSlots(FlindleHost& host);
  // The fired piece leaves the shooter: the waiting pieces move up and a new one queues. The kind
  // fired.
  int32_t TakeShot(FlindleHost& host);
  int32_t ChooseRandomKind(FlindleHost& host) const;
  // A colour present on the board, by its share of the colour pieces when weighted.
  int32_t ChooseBoardColour(FlindleHost& host, bool weighted) const;
  int32_t Shots() const { return shots_; }

  // A piece shown as a hint: on the first two one-player levels, with a colour in the shooter,
  // the pieces of that colour that touch another of theirs.
  bool IsHinted(FlindleCell cell) const;

  // The board as rows of text, one character per cell ("0"-"7", "B", "W", "P", "." empty), each
  // row indented by its shift.
  std::string Format() const;

 private:
  void CountIn(FlindleCell cell);
  void UpdateLowestRow();
  void SetLinks(FlindleCell cell);
  void MovePile(int32_t rowDelta);

  int32_t x_;
  int32_t y_;
  int32_t seat_;
  bool solo_;
  std::array<int32_t, FLINDLE_CELLS> kinds_;
  std::array<uint8_t, FLINDLE_CELLS> links_;
  std::array<uint8_t, FLINDLE_ROWS> shift_;
  std::array<int32_t, FLINDLE_ROWS> pieceCount_;
  int32_t piecesOnBoard_ = 0;
  int32_t lowestRow_ = 0;
  int32_t pushCount_ = 0;
  int32_t piecesToAdd_ = 0;
  FlindlePlayRect playRect_;
  int32_t boardCount_ = 0;
  int32_t ceilingSeconds_ = -1;
  int32_t shots_ = 0;
  FlindleSlots slots_;
  std::array<int32_t, FLINDLE_ORDER_SIZE> order_;
  int32_t orderSize_ = 0;
  int32_t orderIndex_ = 0;
};

// The character of a kind in level rows and in Format.
char FlindleKindChar(int32_t kind);
