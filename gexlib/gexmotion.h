// Motions: how an actor travels to a target over game ticks, straight, timed or in a spiral.
#pragma once

#include <cstdint>

#include "gexlib/gexlib.h"

class gexActor;
class gexScript;

// A motion: moves its actor towards a target over game ticks. Owned by the actor that runs it; a
// motion that arrives puts the actor on the target, cues its caller and deletes itself through the
// actor, so nothing of it is touched after MoveDone.
class gexMotion : public gexObject {
 public:
  static constexpr int32_t GEX_ZERO_STEP_SIZE = 25;  // what a step size of 0 counts as

  explicit gexMotion(gexScript* caller = nullptr);
  ~gexMotion() override;

  // A script that is deleted is forgotten by every motion it would be cued by.
  static void ForgetCaller(gexScript* script);

  // Aims the motion from the actor's current origin.
  virtual void Init(gexActor* actor);
  virtual void Doit();
  virtual void SetTarget(int32_t x, int32_t y);
  virtual void MoveDone();

  gexActor* GetClient() const { return client; }
  bool IsActive() const { return active != 0; }
  int32_t GetTargetX() const { return targetX; }
  int32_t GetTargetY() const { return targetY; }
  float GetStepX() const { return stepX; }
  float GetStepY() const { return stepY; }

 protected:
  // The game tick has moved on by the actor's move speed since the last step (then noted).
  bool IsTimeToStep();
  // The actor's step size as the aim counts it: 0 as 25, a negative one by its absolute value.
  int32_t NormalisedStepSize() const;

  gexActor* client = nullptr;
  gexScript* caller;
  uint8_t active = 0;
  uint8_t hideWhenDone = 0;
  int32_t targetX = 0;
  int32_t targetY = 0;
  float curX = 0;
  float curY = 0;
  float stepX = 0;
  float stepY = 0;
  int32_t lastStep = 0;
};

// A straight move to (x, y).
class gexMotionTo : public gexMotion {
 public:
  gexMotionTo(gexScript* caller, int32_t x, int32_t y, bool hideWhenDone = false);
};

// A straight move that arrives in `duration` ticks; it sets the actor's step size and move speed.
class gexMotionToTimed : public gexMotion {
 public:
  gexMotionToTimed(gexScript* caller, int32_t x, int32_t y, int32_t duration,
                   bool hideWhenDone = false);
  void SetTarget(int32_t x, int32_t y) override;

 protected:
  int32_t duration;  // -1: not timed
};

// A shrinking spiral about the target that lands on it after stepCount steps. Its creator sets
// the spiral's figures after construction.
class gexMotionOrbital : public gexMotionTo {
 public:
  gexMotionOrbital(gexScript* caller, int32_t x, int32_t y, bool hideWhenDone = false)
      : gexMotionTo(caller, x, y, hideWhenDone) {}
  void Doit() override;
  virtual float GetRadius() const;

  void SetSpiral(float startRadius, float turnCount, int32_t steps, float horizontalScale);

  float radius = 0;
  float phase = 0;
  float turns = 0;
  int32_t stepCount = 0;
  float phaseStep = 0;
  float xScale = 1;
};
