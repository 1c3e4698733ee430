// Flindle's shooter and a fired piece's flight as they run tick by tick: the aim turned by keys or
// the mouse, the fire key's arming and the flash, and the flight that flies until it touches the
// pile and then glides into its cell in five steps.
#pragma once

#include <cstdint>

#include "games/flindle/model/flindleboard.h"
#include "games/flindle/model/flindleshot.h"

struct FlindleSettings;

// Control modes: none, the keyboard, the mouse; 2 to 5 the joysticks, which the platform does not
// deliver.
constexpr int32_t FLINDLE_CONTROL_NONE = -1;
constexpr int32_t FLINDLE_CONTROL_KEYS = 0;
constexpr int32_t FLINDLE_CONTROL_MOUSE = 1;
constexpr int32_t FLINDLE_CONTROL_LAST = 5;
// Key codes of keyboard mode: the arrow keys and Space, or "A", "D" and "S".
constexpr int32_t FLINDLE_KEY_LEFT_ARROW = 37;
constexpr int32_t FLINDLE_KEY_RIGHT_ARROW = 39;
constexpr int32_t FLINDLE_KEY_SPACE = 32;
// The engine's codes of the arrow keys as key presses.
constexpr int32_t FLINDLE_ENGINE_LEFT = 3;
constexpr int32_t FLINDLE_ENGINE_RIGHT = 4;
constexpr int32_t FLINDLE_FLASH_TICKS = 3;

enum class FlindleTurning : int32_t { kNone = 0, kLeft = 1, kRight = 2 };

class FlindleShooter {
 public:
  void Configure(const FlindleSettings& settings);
  // A mode outside -1 .. 5 is taken as none.
  void SetControl(int32_t mode);
  int32_t Control() const { return control_; }
  void SetKeys(int32_t left, int32_t right, int32_t fire);
  // The fire key in keyboard mode, 0 otherwise.
  int32_t FireKey() const { return control_ == FLINDLE_CONTROL_KEYS ? fireKey_ : 0; }

  int32_t Aim() const { return aim_; }
  FlindleTurning Turning() const { return turning_; }
  bool IsFiring() const { return firing_; }
  void CenterAim() { aim_ = FLINDLE_AIM_CENTER; }
  void ResetAim() { turning_ = FlindleTurning::kNone; }

  // One aim step; at the limit nothing changes. While the flash shows only the turning is noted.
  void TurnLeft(int32_t now);
  void TurnRight(int32_t now);

  // A key press or release of keyboard mode; true when the shooter takes it. `fired` tells that
  // the fire key started a shot: the board fires at the aim's target.
  bool KeyDown(int32_t key, int32_t now, bool boardBusy, bool& fired);
  bool KeyUp(int32_t key);
  // The mouse's sideways push from the window's centre, once a tick in mouse mode.
  void SteerMouse(int32_t pointerX, int32_t centreX);
  // Once a tick: a held turn steps the aim after the delay; the flash ends.
  void Tick(int32_t now);
  // Starts the flash of a shot; false while it shows or the board is busy.
  bool Fire(int32_t now, bool boardBusy);

 private:
  bool IsKey(int32_t key, int32_t wanted, int32_t arrow, int32_t engineCode) const;

  int32_t aim_ = FLINDLE_AIM_CENTER;
  FlindleTurning turning_ = FlindleTurning::kNone;
  int32_t control_ = FLINDLE_CONTROL_NONE;
  int32_t leftKey_ = FLINDLE_KEY_LEFT_ARROW;
  int32_t rightKey_ = FLINDLE_KEY_RIGHT_ARROW;
  int32_t fireKey_ = FLINDLE_KEY_SPACE;
  bool fireArmed_ = true;
  bool firing_ = false;
  int32_t flashEnds_ = 0;
  int32_t lastTurnTime_ = 0;
  int32_t mouseSensitivity_ = 4;
  int32_t mouseDelay_ = 0;
  int32_t keyDelay_ = 1;
  int32_t turnDelay_ = 1;
};

// What a flight step did.
struct FlindleFlightStep {
  bool moved = false;
  bool bounced = false;  // off a side wall
  bool touched = false;  // it touched the pile (or reached the ceiling) and glides in now
  bool landed = false;   // it lies in its cell: the board's landing follows
};

// A fired piece on its way: one step every move delay, until it touches the cell it must touch
// (a bomb, or a piece touching a bomb, lands at once), then five steps of glide into its cell.
class FlindleLiveFlight {
 public:
  FlindleLiveFlight(const FlindleBoard& board, FlindleFlight flight, int32_t kind, int32_t now);

  const FlindleTarget& Target() const { return target_; }
  int32_t X() const { return flight_.IntX(); }
  int32_t Y() const { return flight_.IntY(); }
  bool IsGliding() const { return gliding_; }
  bool HasLanded() const { return landed_; }
  // A step when the move delay has passed since the last one.
  FlindleFlightStep Advance(const FlindleBoard& board, int32_t now);

 private:
  bool Touches(const FlindleBoard& board) const;
  void StartGlide(const FlindleBoard& board, bool level);

  FlindleFlight flight_;
  FlindleTarget target_;
  int32_t kind_;
  int32_t lastStep_;
  int32_t steps_ = 0;
  int32_t glideSteps_ = 0;
  bool gliding_ = false;
  bool landed_ = false;
};

constexpr int32_t FLINDLE_MOVE_DELAY_TICKS = 2;
constexpr int32_t FLINDLE_GLIDE_STEPS = 5;
