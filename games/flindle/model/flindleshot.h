// Flindle's shooting: the 71 aim directions and the flight of a fired piece, worked out before it
// moves, to the cell it settles in.
#pragma once

#include <array>
#include <cstdint>

#include "games/flindle/model/flindleboard.h"

constexpr int32_t FLINDLE_AIMS = 71;
// Straight up; lower indexes aim left, higher right, 2 degrees a step.
constexpr int32_t FLINDLE_AIM_CENTER = 35;
constexpr int32_t FLINDLE_FLIGHT_STEP = 10;  // pixels along the main direction per step
// The longest flight the landing search follows; a real one reaches the ceiling in under 100
// steps, so a flight still looking past this lands in the top row.
constexpr int32_t FLINDLE_MAX_FLIGHT_STEPS = 1000;

// The aim targets: each index's x on the top line of the play area.
struct FlindleAimTable {
  std::array<int32_t, FLINDLE_AIMS> x{};
  int32_t y = 0;
};
FlindleAimTable BuildFlindleAimTable(const FlindlePlayRect& playRect);

// A piece in flight: its exact position and step, bounced by the walls of the play area.
struct FlindleFlight {
  float x = 0;
  float y = 0;
  float dx = 0;
  float dy = 0;
  FlindlePlayRect walls;

  // The flight from the piece's position towards a target, in steps of about 10 pixels along the
  // main direction.
  static FlindleFlight Towards(FlindlePoint from, FlindlePoint target,
                               const FlindlePlayRect& walls);
  // One step; which walls it bounced off (so the room can play the bounce).
  bool Step();
  int32_t IntX() const { return int32_t(x); }
  int32_t IntY() const { return int32_t(y); }
};

// Where a flight ends: the cell the piece settles in, and the cell it must touch before it glides
// there (the occupied cell it runs into, or the landing cell itself at the ceiling).
struct FlindleTarget {
  FlindleCell cell = FLINDLE_NO_CELL;
  FlindleCell stop = FLINDLE_NO_CELL;
  int32_t steps = 0;      // steps flown until the cell was chosen
  bool fallback = false;  // the step cap was reached and the top row took the piece
};

// The cell a piece at integer position (x, y) in the band of row `row` settles in, or
// FLINDLE_NO_CELL while it flies on; `stop` receives the cell it must touch.
FlindleCell ChooseFlindleCell(const FlindleBoard& board, int32_t row, int32_t x, int32_t y,
                              FlindleCell& stop);

// The flight followed in memory until a cell is chosen. A chosen cell that holds a piece gives
// way to its nearest empty neighbour; a flight that finds nothing within the step cap lands in
// the top row's empty cell nearest to it.
FlindleTarget PrecalcLanding(const FlindleBoard& board, FlindleFlight flight);
// The flight of the board's current piece for an aim index.
FlindleTarget PrecalcAim(const FlindleBoard& board, const FlindleAimTable& aims, int32_t aim);
