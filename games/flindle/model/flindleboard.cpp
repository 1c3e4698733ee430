/*
 * Keeps the pile on a hexagonal grid and supplies the shooter with pieces. The kinds in the cells
 * are the base data; links, row counts, the total and the lowest row are derived from them,
 * updated cell by cell when a piece is placed or cleared and rebuilt when the whole pile moves.
 * Adjacency depends on the row shifts, so links are valid only for the shifts they were computed
 * with. Clear empties the slots and the order list, so AppendOrder and then FillSlots must follow
 * it before TakeShot has a piece to give.
 */
#include "games/flindle/model/flindleboard.h"

#include <algorithm>
#include <climits>

#include "games/flindle/model/flindlehost.h"

namespace {

// The edges come from cell positions: left is the first cell of an unshifted row, right the last
// cell of a shifted one (28 + 31 * 7 = 245), and bottom the top of row 11 (19 + 27 * 11 = 316).
FlindlePlayRect FirstPlayRect(int32_t x, int32_t y) {
  return {x + 13, y + FLINDLE_ROW_TOP, x + 245, y + 316};
}

int32_t SquaredDistance(FlindlePoint a, FlindlePoint b) {
  const int32_t dx = a.x - b.x, dy = a.y - b.y;
  return dx * dx + dy * dy;
}

}  // namespace

char FlindleKindChar(int32_t kind) {
  if (IsFlindleColour(kind)) return char('0' + kind);
  switch (kind) {
    case FLINDLE_BOMB:
      return 'B';
    case FLINDLE_WILDCARD:
      return 'W';
    case FLINDLE_WIPEOUT:
      return 'P';
    default:
      return '.';
  }
}

FlindleBoard::FlindleBoard(int32_t x, int32_t y, int32_t seat, bool solo)
    : x_(x), y_(y), seat_(seat), solo_(solo) {
  kinds_.fill(FLINDLE_EMPTY);
  order_.fill(FLINDLE_EMPTY);
  Clear();
}

// Position, seat, the solo flag and the board count are kept. The ceiling seconds go back to -1,
// so a level's own value has to be set after this call.
void FlindleBoard::Clear() {
  kinds_.fill(FLINDLE_EMPTY);
  links_.fill(0);
  pieceCount_.fill(0);
  for (int32_t r = 0; r < FLINDLE_ROWS; ++r) shift_[r] = r % 2 == 0 ? 1 : 0;
  piecesOnBoard_ = lowestRow_ = pushCount_ = piecesToAdd_ = shots_ = 0;
  playRect_ = FirstPlayRect(x_, y_);
  ceilingSeconds_ = -1;
  slots_ = {};
  ClearOrder();
}

FlindleCell FlindleBoard::Neighbour(FlindleCell cell, int32_t direction) const {
  if (!IsFlindleCell(cell)) return FLINDLE_NO_CELL;
  const int32_t row = FlindleRowOf(cell), column = FlindleColumnOf(cell);
  // A shifted row lies half a cell right of the rows above and below it, so its diagonal
  // neighbours are its own column and the next; an unshifted row's are the previous and its own.
  const int32_t diagonalLeft = shift_[row] ? column : column - 1;
  int32_t r = row, c = column;
  switch (direction) {
    case FLINDLE_LEFT:
      c = column - 1;
      break;
    case FLINDLE_RIGHT:
      c = column + 1;
      break;
    case FLINDLE_UP_LEFT:
      r = row - 1, c = diagonalLeft;
      break;
    case FLINDLE_UP_RIGHT:
      r = row - 1, c = diagonalLeft + 1;
      break;
    case FLINDLE_DOWN_LEFT:
      r = row + 1, c = diagonalLeft;
      break;
    case FLINDLE_DOWN_RIGHT:
      r = row + 1, c = diagonalLeft + 1;
      break;
    default:
      return FLINDLE_NO_CELL;
  }
  if (r < 0 || r >= FLINDLE_ROWS || c < 0 || c >= FLINDLE_COLUMNS) return FLINDLE_NO_CELL;
  return FlindleCellAt(r, c);
}

// Links join touching pieces of equal kind and are written on both sides, so the two cells agree.
// Bits in the neighbours are only added here; stale ones must be removed beforehand, as ClearPiece
// and RecomputeLinks do.
void FlindleBoard::SetLinks(FlindleCell cell) {
  links_[cell] = 0;
  if (kinds_[cell] == FLINDLE_EMPTY) return;
  for (int32_t d = 0; d < FLINDLE_DIRECTIONS; ++d) {
    const FlindleCell n = Neighbour(cell, d);
    if (n != FLINDLE_NO_CELL && kinds_[n] == kinds_[cell]) {
      links_[cell] |= uint8_t(1 << d);
      links_[n] |= uint8_t(1 << FlindleOpposite(d));
    }
  }
}

FlindleCell FlindleBoard::PlacePiece(FlindleCell cell, int32_t kind) {
  if (!IsFlindleCell(cell) || kind == FLINDLE_EMPTY) return FLINDLE_NO_CELL;
  // The piece may land elsewhere than asked, so callers must go on with the returned cell.
  if (IsOccupied(cell)) cell = NearestEmpty(cell, CellPosition(cell));
  if (cell == FLINDLE_NO_CELL) return FLINDLE_NO_CELL;
  kinds_[cell] = kind;
  CountIn(cell);
  SetLinks(cell);
  return cell;
}

void FlindleBoard::CountIn(FlindleCell cell) {
  ++piecesOnBoard_;
  ++pieceCount_[FlindleRowOf(cell)];
  UpdateLowestRow();
}

int32_t FlindleBoard::ClearPiece(FlindleCell cell) {
  if (!IsOccupied(cell)) return FLINDLE_EMPTY;
  const int32_t kind = kinds_[cell];
  kinds_[cell] = FLINDLE_EMPTY;
  --piecesOnBoard_;
  --pieceCount_[FlindleRowOf(cell)];
  UpdateLowestRow();
  // The cell's own links tell which neighbours point back at it, so they are reset only after this
  // loop. A linked neighbour is always a real cell, provided the shifts have not changed since
  // linking.
  for (int32_t d = 0; d < FLINDLE_DIRECTIONS; ++d)
    if (Link(cell, d)) links_[Neighbour(cell, d)] &= uint8_t(~(1 << FlindleOpposite(d)));
  links_[cell] = 0;
  return kind;
}

FlindleCell FlindleBoard::NearestEmpty(FlindleCell cell, FlindlePoint from) const {
  if (!IsOccupied(cell)) return cell;
  FlindleCell best = FLINDLE_NO_CELL;
  int32_t bestDistance = INT_MAX;
  for (int32_t d = 0; d < FLINDLE_DIRECTIONS; ++d) {
    const FlindleCell n = Neighbour(cell, d);
    if (n == FLINDLE_NO_CELL || IsOccupied(n)) continue;
    const int32_t distance = SquaredDistance(CellPosition(n), from);
    // The strict comparison lets the first direction win a tie.
    if (distance < bestDistance) best = n, bestDistance = distance;
  }
  if (best != FLINDLE_NO_CELL) return best;
  // Reached only when no neighbour is free. The distance is now measured from the cell itself, no
  // longer from the piece, and row 11 takes part too.
  for (FlindleCell c = 0; c < FLINDLE_CELLS; ++c) {
    if (IsOccupied(c)) continue;
    const int32_t distance = SquaredDistance(CellPosition(c), CellPosition(cell));
    if (distance < bestDistance) best = c, bestDistance = distance;
  }
  return best;
}

void FlindleBoard::RecomputeLinks() {
  links_.fill(0);
  for (FlindleCell c = 0; c < FLINDLE_CELLS; ++c) SetLinks(c);
}

void FlindleBoard::UpdateLowestRow() {
  lowestRow_ = 0;
  // Row 11 is left out, and the answer 0 stands both for a pile in row 0 alone and for no pile.
  for (int32_t r = FLINDLE_LAST_PILE_ROW; r > 0; --r)
    if (pieceCount_[r] != 0) {
      lowestRow_ = r;
      return;
    }
}

int32_t FlindleBoard::RowX(int32_t row) const {
  return x_ + (shift_[row] ? FLINDLE_SHIFTED_X : FLINDLE_UNSHIFTED_X);
}

FlindlePoint FlindleBoard::CellPosition(FlindleCell cell) const {
  const int32_t row = FlindleRowOf(cell);
  return {RowX(row) + FLINDLE_CELL_SIZE * FlindleColumnOf(cell), RowY(row)};
}

FlindleCell FlindleBoard::FindCellAt(int32_t row, int32_t x, int32_t y) const {
  if (row < 0 || row >= FLINDLE_ROWS) return FLINDLE_NO_CELL;
  // The hit rectangle of cell j spans its position + (15, 4) to + (46, 35), edges included, and
  // holds the test point (x + 15, y + 4): the piece's own position lies within the cell's
  // rectangle.
  const int32_t top = RowY(row);
  // Rows are 27 apart but 31 high, so a y from 27 to 31 below a row's top also fits the next row;
  // the caller decides which row to ask first.
  if (y < top || y > top + FLINDLE_CELL_SIZE) return FLINDLE_NO_CELL;
  const int32_t offset = x - RowX(row);
  if (offset < 0 || offset > FLINDLE_CELL_SIZE * FLINDLE_COLUMNS) return FLINDLE_NO_CELL;
  // A shared edge belongs to the left cell: offset 31 gives column 0, 32 gives column 1, and the
  // last valid offset, 248, gives column 7.
  const int32_t column =
      std::min(offset / FLINDLE_CELL_SIZE - (offset % FLINDLE_CELL_SIZE == 0 && offset > 0),
               FLINDLE_COLUMNS - 1);
  return FlindleCellAt(row, column);
}

void FlindleBoard::ShiftAllRows() {
  for (uint8_t& s : shift_) s ^= 1;
}

void FlindleBoard::MovePile(int32_t rowDelta) {
  // Moving into a second array keeps a piece from overwriting one that has not moved yet.
  std::array<int32_t, FLINDLE_CELLS> moved;
  moved.fill(FLINDLE_EMPTY);
  for (FlindleCell c = 0; c < FLINDLE_CELLS; ++c) {
    if (kinds_[c] == FLINDLE_EMPTY) continue;
    const int32_t row = FlindleRowOf(c) + rowDelta;
    if (row >= 0 && row < FLINDLE_ROWS) moved[FlindleCellAt(row, FlindleColumnOf(c))] = kinds_[c];
  }
  kinds_ = moved;
  pieceCount_.fill(0);
  piecesOnBoard_ = 0;
  for (FlindleCell c = 0; c < FLINDLE_CELLS; ++c)
    if (kinds_[c] != FLINDLE_EMPTY) ++pieceCount_[FlindleRowOf(c)], ++piecesOnBoard_;
  // Rows alternate in shift, so toggling them after a move of one row leaves each piece at its old
  // x with its old neighbours. The links must come after the toggle, because Neighbour reads the
  // shifts.
  ShiftAllRows();
  RecomputeLinks();
  UpdateLowestRow();
}

bool FlindleBoard::PushDown(FlindleHost& host) {
  if (pushCount_ == FLINDLE_MAX_PUSHES || IsDeadZoneOccupied()) return false;
  // Row 11 is empty, so nothing leaves the board.
  MovePile(1);
  if (!solo_) {
    // A two-player push leaves pushCount_ at 0 and the flight area as it was. Each new piece
    // copies its left neighbour on a draw below 26, which makes runs of one colour; column 0 has
    // no neighbour to copy.
    for (int32_t j = 0; j < FLINDLE_COLUMNS; ++j) {
      const int32_t r = host.RandomRange(1, 100);
      const int32_t kind = r < 26 && j > 0 ? kinds_[FlindleCellAt(0, j - 1)] : host.RandomInt(8);
      PlacePiece(FlindleCellAt(0, j), kind);
    }
    return true;
  }
  ++pushCount_;
  // The flight area shrinks with the ceiling; after 11 pushes its top, 19 + 27 * 11 = 316, has met
  // its bottom.
  playRect_.top += FLINDLE_ROW_STEP;
  return true;
}

bool FlindleBoard::PushUp() {
  if (pushCount_ == 0 || IsDeadZoneOccupied()) return false;
  // The rows above the ceiling are empty, so row 0 has nothing to lose.
  MovePile(-1);
  --pushCount_;
  playRect_.top -= FLINDLE_ROW_STEP;
  return true;
}

void FlindleBoard::AddPieces(int32_t count) {
  // A penalty can never be more than a board holds; the clamp keeps a hostile count from
  // overflowing.
  piecesToAdd_ = std::clamp(piecesToAdd_ + std::clamp(count, 0, FLINDLE_CELLS), 0, FLINDLE_CELLS);
}

int32_t FlindleBoard::FindDropRow(int32_t column) const {
  // Searches from the bottom, so gaps higher up are ignored: a lowest piece in row 4 gives row 5,
  // and an empty column gives row 0.
  for (int32_t r = FLINDLE_LAST_PILE_ROW; r >= 0; --r)
    if (IsOccupied(FlindleCellAt(r, column))) return r == FLINDLE_LAST_PILE_ROW ? -1 : r + 1;
  return 0;
}

std::vector<FlindleCell> FlindleBoard::PlacePenaltyPieces(FlindleHost& host) {
  std::vector<FlindleCell> placed;
  while (piecesToAdd_ >= 1 && !IsRow10Full()) {
    const int32_t column = host.RandomRange(0, 7);
    const int32_t row = FindDropRow(column);
    // A full column costs no penalty piece; another column is drawn. Since row 10 is not full,
    // some column still has room. Pieces left over when it fills wait for the next call.
    if (row == -1) continue;
    --piecesToAdd_;
    placed.push_back(PlacePiece(FlindleCellAt(row, column), host.RandomInt(8)));
  }
  return placed;
}

void FlindleBoard::ClearOrder() {
  order_.fill(FLINDLE_EMPTY);
  orderSize_ = orderIndex_ = 0;
}

void FlindleBoard::AppendOrder(int32_t kind) {
  if (orderSize_ < FLINDLE_ORDER_SIZE) order_[orderSize_++] = kind;
}

int32_t FlindleBoard::NextQueuedKind(FlindleHost& host) {
  // Unused entries hold FLINDLE_EMPTY, which marks the end of the list. The index test comes first
  // because a list of 256 has no such mark.
  if (orderIndex_ < FLINDLE_ORDER_SIZE && order_[orderIndex_] != FLINDLE_EMPTY)
    return order_[orderIndex_++];
  return ChooseRandomKind(host);
}

void FlindleBoard::FillSlots(FlindleHost& host) {
  slots_.current = NextQueuedKind(host);
  slots_.next = NextQueuedKind(host);
  slots_.next2 = NextQueuedKind(host);
}

int32_t FlindleBoard::TakeShot(FlindleHost& host) {
  const int32_t fired = slots_.current;
  slots_.current = slots_.next;
  slots_.next = slots_.next2;
  // The new piece is drawn before the fired one lands, so a random colour reflects the pile as it
  // was at the shot.
  slots_.next2 = NextQueuedKind(host);
  ++shots_;
  return fired;
}

int32_t FlindleBoard::ChooseRandomKind(FlindleHost& host) const {
  const auto special = [&host] { return host.RandomInt(2) == 0 ? FLINDLE_BOMB : FLINDLE_WILDCARD; };
  const int32_t level = boardCount_;
  if (!solo_) {
    const int32_t r = host.RandomRange(1, 100);
    if (r <= 19) return special();
    if (r <= 75) return ChooseBoardColour(host, true);
    return host.RandomInt(8);
  }
  if (level <= 4) return ChooseBoardColour(host, false);
  const bool high = level >= 14;
  // The chance of a bomb or wildcard shrinks as levels rise: the limit is 13 at level 5, 10 at
  // level 14 and 0 at level 24.
  const int32_t specialLimit = high ? 24 - level : 15 - level / 2;
  const int32_t secondLimit = high ? 39 - level : 32 - level / 2;
  const int32_t fewPieces = high ? 11 : 16;
  const int32_t weightLimit = high ? 26 : 36;
  const int32_t r = host.RandomRange(1, 100);
  // From seven pushes on, a second draw gives another chance of a special piece. It is made only
  // when needed, so reordering these tests changes the sequence of random numbers.
  const bool notSpecial =
      r > specialLimit && (pushCount_ < 7 || host.RandomRange(1, 100) > secondLimit);
  if (!notSpecial) return special();
  if (piecesOnBoard_ < fewPieces || host.RandomRange(1, 100) < weightLimit || pushCount_ > 6)
    return ChooseBoardColour(host, true);
  return host.RandomInt(8);
}

int32_t FlindleBoard::ChooseBoardColour(FlindleHost& host, bool weighted) const {
  std::array<int32_t, FLINDLE_COLOURS> counts{};
  std::array<int32_t, FLINDLE_COLOURS> present{};
  int32_t presentCount = 0, total = 0;
  for (FlindleCell c = 0; c < FLINDLE_CELLS; ++c) {
    const int32_t kind = kinds_[c];
    if (!IsFlindleColour(kind)) continue;
    if (counts[kind]++ == 0) present[presentCount++] = kind;
    ++total;
  }
  const int32_t i = host.RandomInt(presentCount);
  if (presentCount == 0) return host.RandomInt(8);
  if (!weighted) return present[i];
  // Each colour owns a stretch as long as its count: with three pieces of colour 0 and one of
  // colour 5, draws 1 to 3 give 0 and draw 4 gives 5.
  const int32_t r = host.RandomRange(1, total);
  int32_t sum = 0;
  for (int32_t colour = 0; colour < FLINDLE_COLOURS; ++colour) {
    sum += counts[colour];
    if (sum >= r) return colour;
  }
  return present[i];
}

// The cell must be a real one, as the arrays are indexed directly.
bool FlindleBoard::IsHinted(FlindleCell cell) const {
  return solo_ && boardCount_ < 3 && IsFlindleColour(slots_.current) &&
         kinds_[cell] == slots_.current && links_[cell] != 0;
}

std::string FlindleBoard::Format() const {
  std::string text;
  for (int32_t r = 0; r < FLINDLE_ROWS; ++r) {
    if (r == pushCount_ && pushCount_ > 0) text += "  ================ ceiling\n";
    text += shift_[r] ? "   " : "  ";
    for (int32_t j = 0; j < FLINDLE_COLUMNS; ++j) {
      text += FlindleKindChar(kinds_[FlindleCellAt(r, j)]);
      if (j + 1 < FLINDLE_COLUMNS) text += ' ';
    }
    // Pads unshifted rows to the width of shifted ones, 18 characters, so that the dead zone label
    // does not depend on the shift.
    text += shift_[r] ? "" : " ";
    text += r == FLINDLE_DEAD_ROW ? "  dead zone\n" : "\n";
  }
  return text;
}
