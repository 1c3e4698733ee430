/*
 * Picks one sound a tick from a small queue that holds its state between ticks, and converts
 * between pointer and paddle x with stateless functions that scale distances from the centre.
 */
#include "games/zanbolt/model/zanboltcontrols.h"

#include <algorithm>

void ZanboltSoundQueue::Clear() {
  minor_ = 0;
  for (int32_t& slot : slots_) slot = 0;
  minorCooldown_ = 0;
}

void ZanboltSoundQueue::Queue(int32_t sound) {
  for (int32_t& slot : slots_)
    if (slot == 0) {
      slot = sound;
      return;
    }
}

int32_t ZanboltSoundQueue::NextSound(bool fireHitPlaying) {
  int32_t sound = 0;
  // A freed slot is refilled first: with A, B, C queued, a D queued after A was taken plays before
  // B.
  for (int32_t& slot : slots_)
    if (slot != 0) {
      sound = slot;
      slot = 0;
      break;
    }
  if (sound == 0 && minor_ != 0 && minorCooldown_ == 0 && !fireHitPlaying) {
    sound = minor_;
    // The decrement below already runs this tick, so 2 becomes 1, the next tick is blocked, and
    // the one after can play again.
    minorCooldown_ = kMinorCooldownTicks;
  }
  minor_ = 0;
  if (minorCooldown_ > 0) --minorCooldown_;
  return sound;
}

double ZanboltPointerToPaddle(double pointerX, double centre, double factor, double minX,
                              double maxX) {
  return std::clamp((pointerX - centre) * factor + centre, minX, maxX);
}

int32_t ZanboltPaddleToPointer(double paddleX, double centre, double factor) {
  const double x = (paddleX - centre) / factor + centre;
  return static_cast<int32_t>(paddleX > centre ? x + 0.5 : x - 0.5);
}

bool ZanboltPointerStrayed(double pointerX, double pointerY, double centre, double factor,
                           double minX, double maxX) {
  // Left unclamped so the overshoot shows: centre 400, factor 2 and pointer 570 ask for 740,
  // strayed if maxX is 700.
  const double asked = (pointerX - centre) * factor + centre;
  return asked < minX - 25 || asked > maxX + 25 || pointerY < 455 || pointerY > 555;
}
