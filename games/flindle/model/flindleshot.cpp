/*
 * Works out where a shot will come to rest before it is flown. An aim index gives a target point,
 * FlindleFlight turns that into equal steps with wall bounces, and PrecalcLanding repeats Step and
 * asks ChooseFlindleCell after each one until a cell is found. The offsets 15, 30 and 45 across
 * and 4, 30 and 34 down are points of the flying piece, measured from its position; y grows
 * downwards.
 */
#include "games/flindle/model/flindleshot.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// The aim table was tuned with this value of pi; the full double would move some targets by a
// pixel.
constexpr double kAimPi = 3.1415926535;

// A cell's position (x, y) and the corner of its hit box (hx, hy), from which the grazing limits
// are measured.
struct CellBox {
  int32_t x, y, hx, hy;
};

CellBox BoxOf(const FlindleBoard& board, FlindleCell cell) {
  const FlindlePoint p = board.CellPosition(cell);
  return {p.x, p.y, p.x + FLINDLE_HIT_DX, p.y + FLINDLE_HIT_DY};
}

bool Exists(FlindleCell cell) {
  return cell != FLINDLE_NO_CELL;
}

// Runs into an occupied cell of its own row: beside it or below it, by which edge it grazes and
// which half its test point is in.
FlindleCell HitCurrent(const FlindleBoard& board, FlindleCell cur, int32_t x, int32_t y,
                       FlindleCell& stop) {
  // `stop` is the piece that was hit, the return value the cell to rest in. The last choice is
  // returned unchecked: PrecalcLanding moves it to the nearest empty cell, or flies on if there is
  // none there.
  const CellBox c = BoxOf(board, cur);
  const FlindleCell right = board.Neighbour(cur, FLINDLE_RIGHT);
  const FlindleCell downRight = board.Neighbour(cur, FLINDLE_DOWN_RIGHT);
  const FlindleCell downLeft = board.Neighbour(cur, FLINDLE_DOWN_LEFT);
  const auto empty = [&board](FlindleCell cell) { return Exists(cell) && !board.IsOccupied(cell); };
  stop = cur;
  if (board.IsOccupied(right) && x > c.x + 15) stop = right;
  // The right edge is grazed: with c.hx at 100 this holds for x from 110 to 116, and the cell
  // beside is tried before those below.
  if (c.hx + 24 < x + 15 && x + 15 <= c.hx + 31) {
    if (empty(right)) return right;
    if (empty(downRight)) return downRight;
    return downLeft;
  }
  // Away from that edge, the upper half of the box leads to the cell beside and the lower half to
  // the row below.
  if (Exists(right) && y + 4 <= c.hy + 15) return right;
  return empty(downRight) ? downRight : downLeft;
}

// Its own cell is free but the cell to its right holds a piece.
FlindleCell HitRight(const FlindleBoard& board, FlindleCell cur, FlindleCell rightCell, int32_t x,
                     int32_t y, FlindleCell& stop, bool& goOn) {
  const CellBox r = BoxOf(board, rightCell);
  const FlindleCell downRight = board.Neighbour(rightCell, FLINDLE_DOWN_RIGHT);
  const FlindleCell downLeft = board.Neighbour(rightCell, FLINDLE_DOWN_LEFT);
  const auto empty = [&board](FlindleCell cell) { return Exists(cell) && !board.IsOccupied(cell); };
  stop = rightCell;
  if (r.hx <= x + 15 && x + 15 < r.hx + 7) {
    // Only the left edge is grazed and there is no cell on that side to rest in, so the caller
    // goes on to its next test.
    if (!Exists(cur)) {
      goOn = true;
      return FLINDLE_NO_CELL;
    }
    // In the lower half the piece slips under the one it hit; down-right serves only where the row
    // has no down-left cell.
    if (y + 4 > r.hy + 15) {
      if (empty(downLeft)) return downLeft;
      if (empty(downRight) && !Exists(downLeft)) return downRight;
    }
    return cur;
  }
  if (Exists(cur) && y + 4 <= r.hy + 15) return cur;
  return empty(downLeft) ? downLeft : downRight;
}

// Passing close above the corner of an occupied cell of the next row: hanging beside it.
FlindleCell HitBelow(const FlindleBoard& board, FlindleCell below, bool belowIsRight, int32_t x,
                     int32_t y, FlindleCell& stop, bool& goOn) {
  const CellBox b = BoxOf(board, below);
  const int32_t side = belowIsRight ? FLINDLE_LEFT : FLINDLE_RIGHT;
  const FlindleCell beside = board.Neighbour(below, side);
  const FlindleCell above =
      board.Neighbour(below, belowIsRight ? FLINDLE_UP_LEFT : FLINDLE_UP_RIGHT);
  stop = below;
  const bool near = belowIsRight ? x + 45 > b.hx + 3 : x + 15 < b.hx + 28;
  // With b at (100, 200) and the piece below on the right, x must exceed 58 and y 170 to count as
  // a hit.
  if (!(y + 30 > b.hy && near)) {
    goOn = true;
    return FLINDLE_NO_CELL;
  }
  if (!Exists(above)) return beside;
  // The bottom edge decides how deep the piece sits: with b.hy at 200, y from 182 on drops it
  // beside the piece, if that cell is free, and 171 to 181 keeps it in the row above.
  if (y + 34 > b.hy + 15 && Exists(beside) && !board.IsOccupied(beside)) return beside;
  return above;
}

FlindleCell TopRowFallback(const FlindleBoard& board, int32_t x) {
  const int32_t row = board.TopRow();
  FlindleCell best = FLINDLE_NO_CELL;
  int32_t bestDistance = INT_MAX;
  for (int32_t j = 0; j < FLINDLE_COLUMNS; ++j) {
    const FlindleCell c = FlindleCellAt(row, j);
    const int32_t distance = std::abs(board.CellPosition(c).x - x);
    // Strictly nearer, so the leftmost of two equally near cells wins.
    if (!board.IsOccupied(c) && distance < bestDistance) best = c, bestDistance = distance;
  }
  return best != FLINDLE_NO_CELL
             ? best
             : board.NearestEmpty(FlindleCellAt(row, FLINDLE_COLUMNS / 2), {x, board.RowY(row)});
}

}  // namespace

FlindleAimTable BuildFlindleAimTable(const FlindlePlayRect& playRect) {
  FlindleAimTable table;
  table.y = playRect.top;
  const int32_t h = playRect.bottom - playRect.top;
  const int32_t half = (playRect.right - playRect.left) / 2;
  for (int32_t i = 0; i < FLINDLE_AIM_CENTER; ++i) {
    const double angle = 70 - 2 * i;
    // Degrees from straight up, 70 at both ends and 2 less for each index inwards.
    const int32_t off = int32_t(std::tan(angle * kAimPi / 180) * h);
    // Cut to whole pixels once and used for both sides, so the table is symmetric: a height of 100
    // gives 274 at index 0. The point may lie far outside the walls, as it only sets a direction.
    table.x[i] = playRect.left + half - off;
    table.x[FLINDLE_AIMS - 1 - i] = playRect.left + half + off;
  }
  table.x[FLINDLE_AIM_CENTER] = playRect.left + half;
  return table;
}

FlindleFlight FlindleFlight::Towards(FlindlePoint from, FlindlePoint target,
                                     const FlindlePlayRect& walls) {
  FlindleFlight flight;
  flight.x = float(from.x);
  flight.y = float(from.y);
  flight.walls = walls;
  const float totalX = float(target.x - from.x), totalY = float(target.y - from.y);
  const float longest = std::max(std::fabs(totalX), std::fabs(totalY));
  // A whole number of steps meets the target exactly. For a step length of 10, an offset of (-95,
  // -203) takes 20 steps of (-4.75, -10.15). At least one step avoids dividing by zero when both
  // points are the same.
  const float steps = std::max(1.0f, std::round(longest / float(FLINDLE_FLIGHT_STEP)));
  flight.dx = totalX / steps;
  flight.dy = totalY / steps;
  return flight;
}

bool FlindleFlight::Step() {
  x += dx;
  y += dy;
  bool bounced = false;
  if (IntX() < walls.left) {
    // The piece is put on the wall and the overshoot is dropped, not reflected.
    dx = -dx, x = float(walls.left), bounced = true;
  } else if (IntX() > walls.right) {
    dx = -dx, x = float(walls.right), bounced = true;
  }
  // Turning back at the top or bottom is not reported as a bounce. A piece below the bottom that
  // is already rising is left alone, or it would be sent down again.
  if (IntY() < walls.top)
    dy = -dy, y = float(walls.top);
  else if (IntY() > walls.bottom && dy >= 0)
    dy = -dy, y = float(walls.bottom);
  return bounced;
}

FlindleCell ChooseFlindleCell(const FlindleBoard& board, int32_t row, int32_t x, int32_t y,
                              FlindleCell& stop) {
  const FlindleCell cur = board.FindCellAt(row, x, y);
  const FlindleCell right = board.FindCellAt(row, x + 30, y);
  const bool belowExists = row <= FLINDLE_LAST_PILE_ROW;
  const FlindleCell lowerRight = belowExists ? board.FindCellAt(row + 1, x + 30, y + 30) : -1;
  const FlindleCell lowerLeft = belowExists ? board.FindCellAt(row + 1, x, y + 30) : -1;
  // The order matters: the piece's own cell, then the right one, then the two below, and the
  // ceiling last. A test that sets `goOn` found no real contact and hands over to the next.
  if (board.IsOccupied(cur)) return HitCurrent(board, cur, x, y, stop);
  bool goOn = false;
  if (board.IsOccupied(right)) {
    const FlindleCell cell = HitRight(board, cur, right, x, y, stop, goOn);
    if (!goOn) return cell;
  }
  if (board.IsOccupied(lowerRight)) {
    goOn = false;
    const FlindleCell cell = HitBelow(board, lowerRight, true, x, y, stop, goOn);
    if (!goOn) return cell;
  }
  if (board.IsOccupied(lowerLeft)) {
    goOn = false;
    const FlindleCell cell = HitBelow(board, lowerLeft, false, x, y, stop, goOn);
    if (!goOn) return cell;
  }
  // The ceiling: a piece that reaches the top row sticks in the cell its test point is in.
  if (y > board.RowY(board.TopRow())) return FLINDLE_NO_CELL;
  const FlindleCell cell =
      Exists(cur) && (x < BoxOf(board, cur).hx || !Exists(right)) ? cur : right;
  // Naming the empty landing cell as the stop is how FlindleLiveFlight::Advance recognises the
  // ceiling.
  stop = cell;
  return cell;
}

// `flight` is a copy, so the caller's flight stays at its start and can be flown afterwards.
FlindleTarget PrecalcLanding(const FlindleBoard& board, FlindleFlight flight) {
  FlindleTarget target;
  while (target.steps < FLINDLE_MAX_FLIGHT_STEPS) {
    flight.Step();
    ++target.steps;
    const int32_t x = flight.IntX(), y = flight.IntY();
    int32_t row = FLINDLE_ROWS - 1;
    while (row >= 0 && !board.RowContainsY(row, y)) --row;
    // Between or outside the rows nothing can be hit, but the step still counts, which keeps
    // `steps` in line with the live flight.
    if (row < 0) continue;
    FlindleCell stop = FLINDLE_NO_CELL;
    const FlindleCell cell = ChooseFlindleCell(board, row, x, y, stop);
    if (cell == FLINDLE_NO_CELL) continue;
    target.cell = board.NearestEmpty(cell, {x, y});
    target.stop = stop;
    return target;
  }
  // The step cap was reached without a landing, so the piece is given a place in the top row near
  // its last x.
  target.cell = TopRowFallback(board, flight.IntX());
  target.stop = target.cell;
  target.fallback = true;
  return target;
}

FlindleTarget PrecalcAim(const FlindleBoard& board, const FlindleAimTable& aims, int32_t aim) {
  // An index beyond either end takes the outermost aim instead of reading past the table.
  aim = std::clamp(aim, 0, FLINDLE_AIMS - 1);
  return PrecalcLanding(board, FlindleFlight::Towards(board.ShooterPosition(),
                                                      {aims.x[aim], aims.y}, board.PlayRect()));
}
