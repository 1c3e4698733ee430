/*
 * Carries an actor to a target in equal float steps or along a spiral, one step each time the game
 * tick has moved on by the actor's move speed. SetTarget turns the distance into a step, Doit
 * applies it and tests for arrival, and MoveDone cues the script, puts the actor on the target and
 * gives the motion up. Until Init supplies the actor a target is merely stored, so Init has to
 * come before Doit. A list of live motions lets a deleted script be struck out of them.
 */
#include "gexlib/gexmotion.h"

#include <cmath>
#include <cstdlib>

#include "gexlib/gexlist.h"
#include "gexlib/gexscript.h"
#include "gexlib/gexshell.h"
#include "gexlib/gexview.h"

namespace {

constexpr float kOrbitalFullTurn = 6.28f;  // the spiral's turn, kept as the product has it
constexpr int32_t kOrbitalArrivalX = 4;    // within this many pixels (inclusive) ...
constexpr int32_t kOrbitalArrivalY = 5;    // ... and fewer than this the spiral has landed

int32_t GameTick() {
  return GEXshell ? GEXshell->GetGameTick() : 0;
}

gexList& LiveMotions() {
  static gexList live;
  return live;
}

}  // namespace

gexMotion::gexMotion(gexScript* newCaller) : caller(newCaller) {
  LiveMotions().Add(this);
  gexMotion::SetTarget(0, 0);
}

gexMotion::~gexMotion() {
  LiveMotions().Remove(this);
}

void gexMotion::ForgetCaller(gexScript* script) {
  gexList& live = LiveMotions();
  for (int32_t i = 0; i < live.Size(); i++) {
    gexMotion* motion = static_cast<gexMotion*>(live.At(i));
    if (motion->caller == script) motion->caller = nullptr;
  }
}

void gexMotion::Init(gexActor* actor) {
  client = actor;
  SetTarget(targetX, targetY);
}

int32_t gexMotion::NormalisedStepSize() const {
  int32_t size = client->GetStepSize();
  if (size == 0) return GEX_ZERO_STEP_SIZE;
  return size < 0 ? -size : size;
}

// The longer axis sets the number of steps, rounded to the nearest: 100 across and 40 down at step
// size 25 gives 4 steps of 25 and 10.
void gexMotion::SetTarget(int32_t x, int32_t y) {
  targetX = x;
  targetY = y;
  if (!client) return;
  active = 1;
  curX = float(client->GetOriginX());
  curY = float(client->GetOriginY());
  float dx = float(x) - curX;
  float dy = float(y) - curY;
  float longer = std::fmax(std::fabs(dx), std::fabs(dy));
  int32_t steps = int32_t(longer / float(NormalisedStepSize()) + 0.5f);
  // A target nearer than half a step would round to 0 steps and divide by zero. A move speed of 0
  // makes the whole way one step.
  if (steps == 0 || client->GetMoveSpeed() == 0) steps = 1;
  stepX = dx / float(steps);
  stepY = dy / float(steps);
  lastStep = GameTick();
}

bool gexMotion::IsTimeToStep() {
  int32_t now = GameTick();
  if (std::abs(now - lastStep) < client->GetMoveSpeed()) return false;
  lastStep = now;
  return true;
}

void gexMotion::Doit() {
  if (!active || !IsTimeToStep()) return;
  curX += stepX;
  curY += stepY;
  // The fraction stays in curX and curY, so steps of 2.5 from 0 show as 2, 5, 7, 10.
  int32_t x = int32_t(curX);
  int32_t y = int32_t(curY);
  client->MoveTo(x, y);
  // With the aim's step size: a stored size of 0 or less would never pass and the actor would run
  // on past the target.
  int32_t size = NormalisedStepSize();
  // This can end a move early: 90 pixels at size 25 are steps of 22.5, and the third, at 67, is 23
  // short and snaps to 90.
  if (std::abs(x - targetX) < size && std::abs(y - targetY) < size) MoveDone();
}

void gexMotion::MoveDone() {
  if (caller) caller->Wait(0);
  active = 0;
  client->MoveTo(targetX, targetY);
  if (hideWhenDone) client->Hide();
  // Deletes this motion: nothing of it may be touched after this line.
  client->SetMotion(nullptr);
}

gexMotionTo::gexMotionTo(gexScript* newCaller, int32_t x, int32_t y, bool hide)
    : gexMotion(newCaller) {
  hideWhenDone = hide ? 1 : 0;
  gexMotion::SetTarget(x, y);
}

gexMotionToTimed::gexMotionToTimed(gexScript* newCaller, int32_t x, int32_t y, int32_t ticks,
                                   bool hide)
    : gexMotion(newCaller), duration(ticks) {
  hideWhenDone = hide ? 1 : 0;
  gexMotion::SetTarget(x, y);
}

void gexMotionToTimed::SetTarget(int32_t x, int32_t y) {
  if (duration == -1) {
    gexMotion::SetTarget(x, y);
    return;
  }
  targetX = x;
  targetY = y;
  if (!client) return;
  active = 1;
  curX = float(client->GetOriginX());
  curY = float(client->GetOriginY());
  float dx = float(x) - curX;
  float dy = float(y) - curY;
  // A duration of 0 or less would divide by zero: it arrives in one tick instead.
  float ticks = float(duration > 0 ? duration : 1);
  float longer = std::fabs(dx) >= std::fabs(dy) ? dx : dy;
  // Rounded up past the real step for the arrival test in Doit: 100 pixels in 8 ticks step 12.5
  // and store 13. MoveDone does not put the actor's former step size and speed back.
  client->SetStepSize(int32_t(std::fabs(longer / ticks) + 1.0f));
  client->SetMoveSpeed(1);
  stepX = dx / ticks;
  stepY = dy / ticks;
  lastStep = GameTick();
}

void gexMotionOrbital::SetSpiral(float startRadius, float turnCount, int32_t steps,
                                 float horizontalScale) {
  radius = startRadius;
  turns = turnCount;
  stepCount = steps > 0 ? steps : 1;
  phaseStep = 1.0f / float(stepCount);
  xScale = horizontalScale;
  phase = 0;
}

float gexMotionOrbital::GetRadius() const {
  // Shrinks slowly at first, then faster: a radius of 100 is 75 at phase 0.5 and 0 at phase 1.
  return radius * (1.0f - phase * phase);
}

void gexMotionOrbital::Doit() {
  if (!active || !IsTimeToStep()) return;
  // Without a move speed the spiral ends at this step.
  if (client->GetMoveSpeed() == 0) phase = 1.0f - phaseStep;
  phase += phaseStep;
  float r = GetRadius();
  float angle = turns * kOrbitalFullTurn * phase;
  int32_t x = int32_t(float(targetX) + std::cos(angle) * (r * xScale));
  int32_t y = int32_t(float(targetY) + std::sin(angle) * r);
  client->MoveTo(x, y);
  if (std::abs(x - targetX) <= kOrbitalArrivalX && std::abs(y - targetY) < kOrbitalArrivalY) {
    MoveDone();
  }
}
