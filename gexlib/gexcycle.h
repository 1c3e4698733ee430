// Animation cycles: the rules by which a prop steps through its cels over time, and when they end.
#pragma once

#include <cstdint>

#include "gexlib/gexlib.h"

class Resource;
class ResourceManager;
class gexProp;
class gexScript;

// An animation cycle: changes its prop's cel over time. Owned by the prop that runs it; a cycle
// that finishes cues its caller (it advances at the next game cycle) and deletes itself through
// the prop, so nothing of it is touched after CycleDone.
class gexCycle : public gexObject {
 public:
  explicit gexCycle(gexScript* caller = nullptr);
  ~gexCycle() override;

  // A script that is deleted is forgotten by every cycle it would be cued by.
  static void ForgetCaller(gexScript* script);

  virtual void Init(gexProp* prop, bool hideWhenDone);
  virtual void Doit() {}
  virtual bool IsTimeToStep();
  virtual int32_t NextCel();
  virtual void CycleDone();

  gexProp* GetClient() const { return client; }
  bool IsActive() const { return active != 0; }
  int32_t GetDirection() const { return direction; }

 protected:
  gexProp* client = nullptr;
  gexScript* caller;
  int32_t direction = 0;
  int32_t lastStep;
  int32_t lastCel = 0;
  uint8_t active = 0;
  uint8_t hideWhenDone = 0;
};

// Loops for ever from the first cel to the last.
class gexCycleForward : public gexCycle {
 public:
  explicit gexCycleForward(gexScript* caller = nullptr);
  void Doit() override;
  void CycleDone() override;
};

// Loops for ever and cues its caller at every wrap.
class gexCycleForwardWithCue : public gexCycleForward {
 public:
  explicit gexCycleForwardWithCue(gexScript* caller = nullptr) : gexCycleForward(caller) {}
  void CycleDone() override;
};

// Wraps count times, then rests on cel 0, still installed and without a cue.
class gexCycleForwardCount : public gexCycleForward {
 public:
  explicit gexCycleForwardCount(int32_t count, gexScript* caller = nullptr);
  void CycleDone() override;

 protected:
  int32_t count;
};

// Loops for ever from the last cel to the first.
class gexCycleReverse : public gexCycle {
 public:
  explicit gexCycleReverse(gexScript* caller = nullptr);
  void Doit() override;
  void CycleDone() override;
};

class gexCycleReverseWithCue : public gexCycleReverse {
 public:
  explicit gexCycleReverseWithCue(gexScript* caller = nullptr) : gexCycleReverse(caller) {}
  void CycleDone() override;
};

// Steps to a target cel and finishes there; the base of the four to-rules (by itself, with
// direction 0, it never steps).
class gexCycleTo : public gexCycle {
 public:
  explicit gexCycleTo(gexScript* caller = nullptr) : gexCycle(caller) {}
  void Doit() override;
  void SetTarget(int32_t cel) { target = cel; }
  int32_t GetTarget() const { return target; }

 protected:
  int32_t target = 0;
};

class gexCycleForwardTo : public gexCycleTo {
 public:
  explicit gexCycleForwardTo(gexScript* caller = nullptr);
  gexCycleForwardTo(int32_t target, gexScript* caller);
};

class gexCycleReverseTo : public gexCycleTo {
 public:
  explicit gexCycleReverseTo(gexScript* caller = nullptr);
  gexCycleReverseTo(int32_t target, gexScript* caller);
};

class gexCycleReverseToZero : public gexCycleTo {
 public:
  explicit gexCycleReverseToZero(gexScript* caller = nullptr) : gexCycleTo(caller) {}
  void Init(gexProp* prop, bool hideWhenDone) override;
};

// The usual play-once animation: up to the last cel, then finished.
class gexCycleForwardToEnd : public gexCycleTo {
 public:
  explicit gexCycleForwardToEnd(gexScript* caller = nullptr) : gexCycleTo(caller) {}
  void Init(gexProp* prop, bool hideWhenDone) override;
};

// Back and forth for ever; each end cel stays for two step times.
class gexCycleOscillate : public gexCycle {
 public:
  gexCycleOscillate();
  void Doit() override;
  void CycleDone() override;
};

// Up once and down once, then finished (without a caller to cue).
class gexCycleOscillateOnce : public gexCycleOscillate {
 public:
  gexCycleOscillateOnce() = default;
  void CycleDone() override;
};

// A uniformly random cel at every step time.
class gexCycleRandom : public gexCycle {
 public:
  gexCycleRandom() = default;
  void Doit() override;
};

// Between two cels at every step time.
class gexCycleToggle : public gexCycle {
 public:
  gexCycleToggle(int32_t celA, int32_t celB);
  void Doit() override;

 protected:
  int32_t celA;
  int32_t celB;
};

// Blinks the prop count times (or for ever), by hiding it or, with an alpha, by dimming it.
class gexCycleFlash : public gexCycle {
 public:
  gexCycleFlash(int32_t count, bool showAtEnd, bool forever, gexScript* caller = nullptr,
                uint8_t alpha = 0);
  void Doit() override;

 protected:
  int32_t count;
  uint8_t showAtEnd;
  uint8_t forever;
  uint8_t alpha;
};

// Fades the prop's alpha in (+1) or out (-1) by amount per step time; the amount is a signed byte.
class gexCycleFade : public gexCycle {
 public:
  static constexpr int32_t GEX_FADE_IN = 1;
  static constexpr int32_t GEX_FADE_OUT = -1;

  gexCycleFade(gexScript* caller, uint8_t amount, bool hideWhenDone, int32_t direction);
  void Init(gexProp* prop, bool hideWhenDone) override;
  void Doit() override;

 protected:
  int8_t amount;
  uint8_t hideAtEnd;
};

// Follows a timed track, a 'CDS ' resource of (cel, ticks) byte pairs: pair 0 gives only the delay
// before pair 1, each later pair its cel and the delay before the next.
class gexCycleSync : public gexCycle {
 public:
  static constexpr uint32_t GEX_TRACK_TYPE = 0x20534443u;  // 'CDS '

  explicit gexCycleSync(int32_t resourceNumber, gexScript* caller = nullptr);
  ~gexCycleSync() override;
  void Init(gexProp* prop, bool hideWhenDone) override;
  void Doit() override;
  bool IsTimeToStep() override;

  int32_t GetPairCount() const { return pairCount; }
  int32_t GetIndex() const { return index; }

 protected:
  // The cel of a pair and the ticks that follow it.
  int32_t PairCel(int32_t pair) const;
  int32_t PairTicks(int32_t pair) const;

  ResourceManager* resourceManager = nullptr;
  Resource* track = nullptr;
  const uint8_t* pairs = nullptr;
  int32_t pairCount = 0;
  int32_t index = -1;
  int32_t dueTick = 0;
  bool due = false;
};

// A timed track that starts again at its first pair for ever.
class gexCycleSyncLoop : public gexCycleSync {
 public:
  explicit gexCycleSyncLoop(int32_t resourceNumber, gexScript* caller = nullptr)
      : gexCycleSync(resourceNumber, caller) {}
  void CycleDone() override;
};
