// The game clock: a prop counting ticks up or down, from which a derived clock draws the time.
#pragma once

#include <cstdint>

#include "gexlib/gexview.h"

// The engine's game clock: a prop that, while running, counts one tick per game cycle up or down
// and has its readout redrawn after every tick. It draws nothing itself: a derived clock draws
// the time from GetSeconds in UpdateDisplay. A count that reaches zero calls OnZero.
class gexTimer : public gexProp {
 public:
  static constexpr int32_t GEX_TICKS_PER_SECOND = 60;

  gexTimer() = default;
  ~gexTimer() override = default;

  // Attaches the clock, shows 0 and runs unless paused.
  virtual void Begin(bool paused);
  virtual void Start() { running = 1; }
  virtual void Stop() { running = 0; }
  virtual bool IsStopped() const { return running == 0; }
  virtual void SetCountUp() { countingUp = 1; }
  virtual void CountUpFrom(int32_t seconds);
  virtual void SetCountDown() { countingUp = 0; }
  virtual void CountDownFrom(int32_t seconds);
  virtual void EmptyFlagHook(bool /*flag*/) {}
  virtual void Reset();
  virtual void SetSeconds(int32_t seconds);
  // Whole seconds; a count-down rounds up, so it shows 1 until the count reaches 0.
  virtual int32_t GetSeconds() const;
  virtual void UpdateDisplay(int32_t flag) = 0;
  virtual void OnZero();

  // One tick of the count while running; nothing while stopped.
  void Doit() override;

  int32_t GetTicks() const { return ticks; }
  bool IsCountingUp() const { return countingUp != 0; }

 protected:
  uint8_t running = 0;
  int32_t ticks = 0;
  uint8_t countingUp = 1;
  uint8_t stopAtZero = 0;
};
