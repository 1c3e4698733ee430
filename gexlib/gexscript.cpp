#include "gexlib/gexscript.h"

#include "gexlib/gexcycle.h"
#include "gexlib/gexmotion.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/debug.h"

namespace {

int32_t CurrentGameTick() {
  return GEXshell ? GEXshell->GetGameTick() : 0;
}

}  // namespace

gexScript::gexScript(gexScript* newCaller) : caller(newCaller) {
  if (caller) caller->callee = this;
}

gexScript::~gexScript() {
  // A sound still playing for this script must not cue it any more.
  if (GEXshell) GEXshell->ForgetSoundScript(this);
  gexCycle::ForgetCaller(this);
  gexMotion::ForgetCaller(this);
  // The callee forgets this script first, so that a sub-script that is also this script's callee
  // does not cue a script that is going away.
  if (callee) {
    callee->caller = nullptr;
    callee = nullptr;
  }
  gexScript* sub = script;
  script = nullptr;
  delete sub;
  if (caller) {
    caller->Wait(0);
    caller->callee = nullptr;
    caller = nullptr;
  }
}

void gexScript::SetNextStateAndWait(int32_t s, int32_t ticks) {
  nextState = s;
  if (ticks >= 0) Wait(ticks);
}

void gexScript::SetNextStateAndWaitSeconds(int32_t s, int32_t seconds) {
  SetNextStateAndWait(s, seconds * GEX_TICKS_PER_SECOND);
}

void gexScript::CancelWait() {
  timer = 0;
  waiting = false;
}

void gexScript::Cue(int32_t s) {
  SetState(s);
  // ChangeState may delete this script (its owner replaces it): nothing here touches it after.
  ChangeState();
}

void gexScript::Wait(int32_t ticks) {
  timer = CurrentGameTick() + ticks;
  waiting = true;
}

void gexScript::WaitSeconds(int32_t seconds) {
  Wait(seconds * GEX_TICKS_PER_SECOND);
}

void gexScript::Init(gexObject* newClient) {
  client = newClient;
  SetNextStateAndWait(0, 0);
}

void gexScript::Doit() {
  if (script) {
    script->Doit();
    return;
  }
  if (waiting && CurrentGameTick() >= timer) {
    CancelWait();
    Advance();
  }
}

void gexScript::Advance() {
  if (GEXshell && GEXshell->IsQuitting()) return;
  if (script) {
    script->Advance();
    return;
  }
  Cue(nextState);
}

void gexScript::SetScript(gexScript* sub) {
  if (sub == script) return;
  if (script && sub) ReportAssertion("false", __FILE__, __LINE__);
  // The field is cleared before the old sub-script goes, so that its destructor (which cues this
  // script) sees no sub-script left.
  gexScript* old = script;
  script = nullptr;
  delete old;
  script = sub;
  if (script) script->Init(this);
}
