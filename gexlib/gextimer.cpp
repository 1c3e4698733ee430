/*
 * Holds the count in ticks and redraws through UpdateDisplay after each change to it.
 */
#include "gexlib/gextimer.h"

void gexTimer::Begin(bool paused) {
  gexProp::Init();
  Reset();
  UpdateDisplay(0);
  if (!paused) Start();
}

void gexTimer::CountUpFrom(int32_t seconds) {
  SetCountUp();
  SetSeconds(seconds);
}

void gexTimer::CountDownFrom(int32_t seconds) {
  // Direction first: the redraw in SetSeconds may call GetSeconds, which rounds by it.
  SetCountDown();
  SetSeconds(seconds);
}

void gexTimer::Reset() {
  ticks = 0;
  UpdateDisplay(0);
}

void gexTimer::SetSeconds(int32_t seconds) {
  ticks = seconds * GEX_TICKS_PER_SECOND;
  UpdateDisplay(0);
}

int32_t gexTimer::GetSeconds() const {
  if (countingUp) return ticks / GEX_TICKS_PER_SECOND;
  // 61 ticks give 120 / 60 = 2, 60 give 1.
  return (ticks + GEX_TICKS_PER_SECOND - 1) / GEX_TICKS_PER_SECOND;
}

void gexTimer::OnZero() {
  if (stopAtZero) Stop();
}

void gexTimer::Doit() {
  if (!running) return;
  ticks += countingUp ? 1 : -1;
  UpdateDisplay(0);
  // Without stopAtZero a count-down runs on below zero.
  if (ticks == 0) OnZero();
}
