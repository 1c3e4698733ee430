/*
 * Keeps the aim, the held turn and the flash of a shooter, and moves a fired piece to a landing
 * chosen at launch. Keys and the mouse set the turning, which Tick repeats as aim steps after a
 * delay. FlindleLiveFlight moves with the same Step as PrecalcLanding and counts its steps against
 * that search, then glides into the cell or lands at once.
 */
#include "games/flindle/model/flindleshooter.h"

#include <cstdlib>

#include "games/flindle/model/flindlehost.h"

namespace {

int32_t LowerCase(int32_t key) {
  return key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key;
}

// The four corners of a piece's visible box, 15 right of and 4 below its position.
constexpr FlindlePoint kCorners[] = {{15, 4}, {15, 34}, {45, 4}, {45, 34}};

}  // namespace

void FlindleShooter::Configure(const FlindleSettings& settings) {
  mouseSensitivity_ = settings.mouseSensitivity;
  mouseDelay_ = settings.mouseDelay;
  keyDelay_ = settings.keyDelay;
  // SetControl makes the same choice, so the two calls can come in either order.
  turnDelay_ = control_ == FLINDLE_CONTROL_MOUSE ? mouseDelay_ : keyDelay_;
}

void FlindleShooter::SetControl(int32_t mode) {
  ResetAim();
  control_ =
      mode < FLINDLE_CONTROL_NONE || mode > FLINDLE_CONTROL_LAST ? FLINDLE_CONTROL_NONE : mode;
  turnDelay_ = control_ == FLINDLE_CONTROL_MOUSE ? mouseDelay_ : keyDelay_;
}

void FlindleShooter::SetKeys(int32_t left, int32_t right, int32_t fire) {
  leftKey_ = left;
  rightKey_ = right;
  fireKey_ = fire;
}

void FlindleShooter::TurnLeft(int32_t now) {
  if (aim_ <= 0) return;
  lastTurnTime_ = now;
  // Noted during the flash too, so a held turn goes on stepping the aim once the flash ends.
  turning_ = FlindleTurning::kLeft;
  if (!firing_) --aim_;
}

void FlindleShooter::TurnRight(int32_t now) {
  if (aim_ >= FLINDLE_AIMS - 1) return;
  lastTurnTime_ = now;
  turning_ = FlindleTurning::kRight;
  if (!firing_) ++aim_;
}

// The engine code counts only when the arrow itself is bound: with 37 bound, both 37 and 3 match,
// but with "A" bound 3 does not.
bool FlindleShooter::IsKey(int32_t key, int32_t wanted, int32_t arrow, int32_t engineCode) const {
  return LowerCase(key) == LowerCase(wanted) || (wanted == arrow && key == engineCode);
}

bool FlindleShooter::KeyDown(int32_t key, int32_t now, bool boardBusy, bool& fired) {
  fired = false;
  if (control_ != FLINDLE_CONTROL_KEYS) return false;
  const bool left = IsKey(key, leftKey_, FLINDLE_KEY_LEFT_ARROW, FLINDLE_ENGINE_LEFT);
  const bool right = IsKey(key, rightKey_, FLINDLE_KEY_RIGHT_ARROW, FLINDLE_ENGINE_RIGHT);
  // A repeated press of the key already turning is not taken and returns false; the repeat steps
  // come from Tick.
  if (left && turning_ != FlindleTurning::kLeft) {
    TurnLeft(now);
    return true;
  }
  if (right && turning_ != FlindleTurning::kRight) {
    TurnRight(now);
    return true;
  }
  if (!left && !right && LowerCase(key) == LowerCase(fireKey_) && !boardBusy && fireArmed_) {
    // Disarmed before Fire is asked, so a press during the flash is used up without a shot until
    // the key is released. A press while the board is busy never gets here and leaves the key
    // armed.
    fireArmed_ = false;
    fired = Fire(now, boardBusy);
    return true;
  }
  return false;
}

bool FlindleShooter::KeyUp(int32_t key) {
  if (control_ != FLINDLE_CONTROL_KEYS) return false;
  // Only the key of the current turn ends it: after left and then right are pressed, releasing
  // left keeps the right turn going.
  if ((IsKey(key, leftKey_, FLINDLE_KEY_LEFT_ARROW, FLINDLE_ENGINE_LEFT) &&
       turning_ == FlindleTurning::kLeft) ||
      (IsKey(key, rightKey_, FLINDLE_KEY_RIGHT_ARROW, FLINDLE_ENGINE_RIGHT) &&
       turning_ == FlindleTurning::kRight)) {
    turning_ = FlindleTurning::kNone;
    return true;
  }
  if (LowerCase(key) == LowerCase(fireKey_)) {
    fireArmed_ = true;
    return true;
  }
  return false;
}

void FlindleShooter::SteerMouse(int32_t pointerX, int32_t centreX) {
  // Both bounds belong to the dead zone: with sensitivity 4 and the centre at 320, pointers from
  // 316 to 324 do not turn.
  if (pointerX < centreX - mouseSensitivity_)
    turning_ = FlindleTurning::kLeft;
  else if (pointerX > centreX + mouseSensitivity_)
    turning_ = FlindleTurning::kRight;
  else
    turning_ = FlindleTurning::kNone;
}

void FlindleShooter::Tick(int32_t now) {
  // The flash ends before the turn is handled, so the aim can move in this same tick.
  if (firing_ && now - flashEnds_ >= 0) firing_ = false;
  // More than the delay must pass: with a delay of 1, a step at tick 10 is followed by one at 12.
  if (turning_ == FlindleTurning::kNone || std::abs(now - lastTurnTime_) <= turnDelay_) return;
  if (turning_ == FlindleTurning::kLeft)
    TurnLeft(now);
  else
    TurnRight(now);
}

bool FlindleShooter::Fire(int32_t now, bool boardBusy) {
  if (firing_ || boardBusy) return false;
  firing_ = true;
  flashEnds_ = now + FLINDLE_FLASH_TICKS;
  return true;
}

FlindleLiveFlight::FlindleLiveFlight(const FlindleBoard& board, FlindleFlight flight, int32_t kind,
                                     int32_t now)
    : flight_(flight), target_(PrecalcLanding(board, flight)), kind_(kind), lastStep_(now) {}

// Tests the four corners against the stop cell alone, edges included; other pieces on the way do
// not matter here.
bool FlindleLiveFlight::Touches(const FlindleBoard& board) const {
  if (target_.stop == FLINDLE_NO_CELL) return false;
  const FlindlePoint cell = board.CellPosition(target_.stop);
  const int32_t left = cell.x + FLINDLE_HIT_DX, top = cell.y + FLINDLE_HIT_DY;
  for (const FlindlePoint& corner : kCorners) {
    const int32_t x = X() + corner.x, y = Y() + corner.y;
    if (x >= left && x <= left + FLINDLE_CELL_SIZE && y >= top && y <= top + FLINDLE_CELL_SIZE)
      return true;
  }
  return false;
}

void FlindleLiveFlight::StartGlide(const FlindleBoard& board, bool level) {
  const FlindlePoint cell = board.CellPosition(target_.cell);
  gliding_ = true;
  glideSteps_ = 0;
  // From x 90 to a cell at 100, dx is 2 for five steps. A level glide puts y on the cell's row at
  // once and only slides sideways.
  flight_.dx = float(cell.x - flight_.x) / FLINDLE_GLIDE_STEPS;
  if (level) {
    flight_.dy = 0;
    flight_.y = float(cell.y);
  } else {
    flight_.dy = float(cell.y - flight_.y) / FLINDLE_GLIDE_STEPS;
  }
}

FlindleFlightStep FlindleLiveFlight::Advance(const FlindleBoard& board, int32_t now) {
  FlindleFlightStep step;
  if (landed_ || std::abs(now - lastStep_) < FLINDLE_MOVE_DELAY_TICKS) return step;
  lastStep_ = now;
  if (gliding_) ++glideSteps_;
  step.moved = true;
  step.bounced = flight_.Step();
  if (gliding_) {
    step.landed = landed_ = glideSteps_ >= FLINDLE_GLIDE_STEPS;
    return step;
  }
  ++steps_;
  // The search saw the touch at this very step; a flight that gets this far without touching
  // (the pile changed under it, or the search ended at its step cap) glides in from here.
  const bool overdue = steps_ >= target_.steps;
  if (target_.cell == FLINDLE_NO_CELL) {
    step.landed = landed_ = true;
    return step;
  }
  if (!Touches(board) && !overdue) return step;
  // A bomb lands where it touches, without a glide, and `touched` stays false for it.
  const bool bomb = kind_ == FLINDLE_BOMB || board.KindAt(target_.stop) == FLINDLE_BOMB;
  if (bomb) {
    step.landed = landed_ = true;
  } else if (board.IsOccupied(target_.stop) || overdue) {
    StartGlide(board, false);
    step.touched = true;
  } else if (Y() <= board.CellPosition(target_.cell).y) {
    // An empty stop cell is the ceiling case: touching its box is not enough, the piece flies on
    // until it is level with its cell.
    StartGlide(board, true);
    step.touched = true;
  }
  return step;
}
