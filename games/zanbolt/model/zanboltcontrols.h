// The rules of Zanbolt's controls that need no screen: the game controller's sound queue and the
// mapping between the mouse pointer and the paddle.
#pragma once

#include <cstdint>

// Three queued sounds, played one a tick in slot order, and one low-priority sound a tick that
// plays only when nothing was queued, the cooldown has run out and the fire hit is silent.
class ZanboltSoundQueue {
 public:
  static constexpr int32_t kSlots = 3;
  static constexpr int32_t kMinorCooldownTicks = 2;

  void Clear();
  // The first free slot; a sound that finds every slot taken is dropped.
  void Queue(int32_t sound);
  // Replaces any low-priority sound asked for earlier in the tick.
  void SetMinor(int32_t sound) { minor_ = sound; }
  // The tick's sound to play, 0 for none; an unplayed low-priority sound is dropped, not delayed.
  int32_t NextSound(bool fireHitPlaying);

  int32_t GetSlot(int32_t slot) const { return slots_[slot]; }

 private:
  int32_t minor_ = 0;
  int32_t slots_[kSlots] = {};
  int32_t minorCooldown_ = 0;
};

// The paddle line.
constexpr int32_t ZANBOLT_PADDLE_LINE = 505;
// A keyboard step per tick at Normal sensitivity.
constexpr double ZANBOLT_KEY_STEP = 12;

// The paddle x a pointer x asks for, held within the paddle's limits: with a higher sensitivity
// a smaller movement around the field's centre covers the field.
double ZanboltPointerToPaddle(double pointerX, double centre, double factor, double minX,
                              double maxX);
// The pointer x that asks for a paddle x, rounded half away from the centre.
int32_t ZanboltPaddleToPointer(double paddleX, double centre, double factor);
// Whether the pointer strayed so far that it is put back on the paddle: it asks for more than 25
// pixels beyond the paddle's limits, or it left the band of y 455 to 555 around the paddle line.
bool ZanboltPointerStrayed(double pointerX, double pointerY, double centre, double factor,
                           double minX, double maxX);
