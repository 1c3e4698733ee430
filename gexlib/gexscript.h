// Scripts, the engine's timed sequencers of states, cued by what they start when it ends.
#pragma once

#include <cstdint>

#include "gexlib/gexlib.h"

// The engine's timed sequencer of states. Each game cycle its owner calls Doit; when the timer
// (in game ticks) expires the script enters its next state through ChangeState, which a subclass
// overrides with a switch on the state. Cycles, motions, sounds and child scripts made with a
// script as their caller cue it (Wait (0)) when they end.
class gexScript : public gexObject {
 public:
  static constexpr int32_t GEX_TICKS_PER_SECOND = 60;

  explicit gexScript(gexScript* caller = nullptr);
  ~gexScript() override;

  virtual void SetNextState(int32_t s) { nextState = s; }
  // A negative tick count only records the state; the timer is left as it is.
  virtual void SetNextStateAndWait(int32_t s, int32_t ticks);
  virtual void SetNextStateAndWaitSeconds(int32_t s, int32_t seconds);
  virtual void CancelWait();
  // Jumps to state s at once.
  virtual void Cue(int32_t s);
  virtual void ChangeState() {}
  // Advances once the game tick has reached now + ticks; Wait (0) advances at the next cycle.
  virtual void Wait(int32_t ticks);

  // Installs the script for its client: state 0 is entered at the next cycle.
  void Init(gexObject* newClient);
  void Doit();
  void Advance();
  // Runs sub in this script's place until it is removed (null) or replaced.
  void SetScript(gexScript* sub);
  gexScript* GetScript() const { return script; }
  void SetState(int32_t s) { state = s; }
  int32_t GetState() const { return state; }
  int32_t GetNextState() const { return nextState; }
  void WaitSeconds(int32_t seconds);

  gexObject* GetClient() const { return client; }
  gexScript* GetCaller() const { return caller; }
  gexScript* GetCallee() const { return callee; }
  bool IsWaiting() const { return waiting; }
  int32_t GetTimer() const { return timer; }

 protected:
  gexScript* script = nullptr;
  gexScript* callee = nullptr;
  gexObject* client = nullptr;
  gexScript* caller = nullptr;
  int32_t state = -1;
  int32_t timer = 0;
  int32_t nextState = -1;
  // Whether the timer is set. Kept apart from the tick itself so that a wait that ends at game
  // tick 0 is not mistaken for no wait at all.
  bool waiting = false;
};

// Gives an owner (a prop, a room or the shell) a new script, installed for that owner.
inline void ReplaceScript(gexScript*& slot, gexScript* next, gexObject* owner) {
  ReplaceOwned(slot, next, [owner](gexScript* script) { script->Init(owner); });
}
