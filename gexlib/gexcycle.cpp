#include "gexlib/gexcycle.h"

#include <algorithm>

#include "gexlib/gexscript.h"
#include "gexlib/gexshell.h"
#include "gexlib/gexview.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/resource.h"

namespace {

int32_t GameTick() {
  return GEXshell ? GEXshell->GetGameTick() : 0;
}

int32_t Distance(int32_t a, int32_t b) {
  return a > b ? a - b : b - a;
}

// Every live cycle, so that a caller script that is deleted first is forgotten (the cycle would
// otherwise cue a script that no longer exists).
gexList& LiveCycles() {
  static gexList live;
  return live;
}

}  // namespace

gexCycle::gexCycle(gexScript* newCaller) : caller(newCaller), lastStep(GameTick()) {
  LiveCycles().Add(this);
}

gexCycle::~gexCycle() {
  LiveCycles().Remove(this);
}

void gexCycle::ForgetCaller(gexScript* script) {
  gexList& live = LiveCycles();
  for (int32_t i = 0; i < live.Size(); i++) {
    gexCycle* cycle = static_cast<gexCycle*>(live.At(i));
    if (cycle->caller == script) cycle->caller = nullptr;
  }
}

void gexCycle::Init(gexProp* prop, bool hide) {
  client = prop;
  lastCel = prop ? prop->GetLastCel() : 0;
  active = 1;
  hideWhenDone = hide ? 1 : 0;
}

bool gexCycle::IsTimeToStep() {
  int32_t now = GameTick();
  if (Distance(now, lastStep) < client->GetCycleSpeed()) return false;
  lastStep = now;
  return true;
}

int32_t gexCycle::NextCel() {
  int32_t cel = client->GetCel();
  return IsTimeToStep() ? cel + direction : cel;
}

void gexCycle::CycleDone() {
  if (caller) caller->Wait(0);
  active = 0;
  if (hideWhenDone) client->Hide();
  // Deletes this cycle: nothing of it may be touched after this line.
  client->SetCycle(nullptr);
}

// ---------------------------------------------------------------------------------------------

gexCycleForward::gexCycleForward(gexScript* newCaller) : gexCycle(newCaller) {
  direction = 1;
}

void gexCycleForward::Doit() {
  if (!active) return;
  int32_t n = NextCel();
  if (n == client->GetCel()) return;
  if (n > lastCel) {
    CycleDone();
  } else {
    client->SetCel(n);
  }
}

void gexCycleForward::CycleDone() {
  client->SetCel(0);
}

void gexCycleForwardWithCue::CycleDone() {
  if (caller) caller->Wait(0);
  client->SetCel(0);
}

gexCycleForwardCount::gexCycleForwardCount(int32_t wraps, gexScript* newCaller)
    : gexCycleForward(newCaller), count(wraps) {}

void gexCycleForwardCount::CycleDone() {
  client->SetCel(0);
  count--;
  if (count <= 0) active = 0;
}

gexCycleReverse::gexCycleReverse(gexScript* newCaller) : gexCycle(newCaller) {
  direction = -1;
}

void gexCycleReverse::Doit() {
  if (!active) return;
  int32_t n = NextCel();
  if (n == client->GetCel()) return;
  if (n < 0) {
    CycleDone();
  } else {
    client->SetCel(n);
  }
}

void gexCycleReverse::CycleDone() {
  client->SetCel(lastCel);
}

void gexCycleReverseWithCue::CycleDone() {
  if (caller) caller->Wait(0);
  client->SetCel(lastCel);
}

// ---------------------------------------------------------------------------------------------

void gexCycleTo::Doit() {
  if (!active) return;
  int32_t n = NextCel();
  if (n == client->GetCel()) return;
  // Compared before the prop clamps the cel: -1 shows cel 0 and finishes at once.
  if (n == target || target == -1) {
    client->SetCel(target);
    gexCycle::CycleDone();
    return;
  }
  client->SetCel(n);
}

gexCycleForwardTo::gexCycleForwardTo(gexScript* newCaller) : gexCycleTo(newCaller) {
  direction = 1;
}

gexCycleForwardTo::gexCycleForwardTo(int32_t cel, gexScript* newCaller) : gexCycleTo(newCaller) {
  direction = 1;
  target = cel;
}

gexCycleReverseTo::gexCycleReverseTo(gexScript* newCaller) : gexCycleTo(newCaller) {
  direction = -1;
}

gexCycleReverseTo::gexCycleReverseTo(int32_t cel, gexScript* newCaller) : gexCycleTo(newCaller) {
  direction = -1;
  target = cel;
}

void gexCycleReverseToZero::Init(gexProp* prop, bool hide) {
  gexCycleTo::Init(prop, hide);
  target = 0;
  direction = -1;
}

void gexCycleForwardToEnd::Init(gexProp* prop, bool hide) {
  gexCycleTo::Init(prop, hide);
  target = lastCel;
  direction = 1;
}

// ---------------------------------------------------------------------------------------------

gexCycleOscillate::gexCycleOscillate() : gexCycle(nullptr) {
  direction = 1;
}

void gexCycleOscillate::Doit() {
  if (!active) return;
  int32_t n = NextCel();
  if (n == client->GetCel()) return;
  if (n > lastCel || n < 0) {
    CycleDone();
  } else {
    client->SetCel(n);
  }
}

// Turning uses up a step time, so each end cel stays for two.
void gexCycleOscillate::CycleDone() {
  direction = -direction;
}

void gexCycleOscillateOnce::CycleDone() {
  if (direction > 0) {
    direction = -1;
    return;
  }
  gexCycle::CycleDone();
}

void gexCycleRandom::Doit() {
  if (!active || !IsTimeToStep()) return;
  client->SetCel(RandomInt(lastCel + 1));
}

gexCycleToggle::gexCycleToggle(int32_t first, int32_t second)
    : gexCycle(nullptr), celA(first), celB(second) {}

void gexCycleToggle::Doit() {
  if (!active || !IsTimeToStep()) return;
  client->SetCel(client->GetCel() == celA ? celB : celA);
}

// ---------------------------------------------------------------------------------------------

gexCycleFlash::gexCycleFlash(int32_t blinks, bool show, bool always, gexScript* newCaller,
                             uint8_t dimmedAlpha)
    : gexCycle(newCaller),
      count(blinks),
      showAtEnd(show ? 1 : 0),
      forever(always ? 1 : 0),
      alpha(dimmedAlpha) {}

void gexCycleFlash::Doit() {
  if (!active || !IsTimeToStep()) return;
  bool alphaMode = alpha != 0;
  bool off = alphaMode ? client->GetAlpha() != 255 : client->IsHidden();
  if (off) {
    if (alphaMode) {
      client->SetAlpha(255);
    } else {
      client->Show();
    }
    if (!forever) count--;
  } else if (alphaMode) {
    client->SetAlpha(alpha);
  } else {
    client->Hide();
  }
  if (forever || count > 0) return;
  if (showAtEnd) {
    client->Show();
    if (alphaMode) client->SetAlpha(255);
  } else {
    client->Hide();
  }
  gexCycle::CycleDone();
}

gexCycleFade::gexCycleFade(gexScript* newCaller, uint8_t step, bool hide, int32_t fadeDirection)
    : gexCycle(newCaller), amount(static_cast<int8_t>(step)), hideAtEnd(hide ? 1 : 0) {
  direction = fadeDirection;
}

void gexCycleFade::Init(gexProp* prop, bool hide) {
  gexCycle::Init(prop, hide || hideAtEnd);
}

void gexCycleFade::Doit() {
  if (!active || !IsTimeToStep()) return;
  int32_t current = client->GetAlpha();
  int32_t v = current + amount * direction;
  if (v == current) return;
  v = std::max(0, std::min(v, 255));
  if ((direction < 0 && v == 0) || (direction > 0 && v == 255)) {
    client->SetAlpha(uint8_t(v));
    gexCycle::CycleDone();
    return;
  }
  client->SetAlpha(uint8_t(v));
}

// ---------------------------------------------------------------------------------------------

gexCycleSync::gexCycleSync(int32_t resourceNumber, gexScript* newCaller) : gexCycle(newCaller) {
  resourceManager = pApp ? pApp->poResourceManager : nullptr;
  if (resourceManager) track = resourceManager->Acquire(GEX_TRACK_TYPE, resourceNumber);
  const uint8_t* data = track ? track->GetData() : nullptr;
  // An odd last byte belongs to no pair; an empty track leaves the cycle idle.
  if (data) pairCount = track->GetSize() / 2;
  if (pairCount <= 0) {
    if (track) DebugPrint("Timed track %d has no pairs.\n", resourceNumber);
    pairCount = 0;
    return;
  }
  pairs = data;
  index = 0;
  dueTick = GameTick() + PairTicks(0);
  due = true;
}

gexCycleSync::~gexCycleSync() {
  if (track && resourceManager) resourceManager->Release(track);
  track = nullptr;
}

int32_t gexCycleSync::PairCel(int32_t pair) const {
  return pairs[pair * 2];
}

int32_t gexCycleSync::PairTicks(int32_t pair) const {
  return pairs[pair * 2 + 1];
}

void gexCycleSync::Init(gexProp* prop, bool hide) {
  gexCycle::Init(prop, hide);
  if (index < 0) return;
  index = 0;
  dueTick = GameTick() + PairTicks(0);
  due = true;
}

bool gexCycleSync::IsTimeToStep() {
  if (!due || GameTick() < dueTick) return false;
  due = false;
  return true;
}

void gexCycleSync::Doit() {
  if (!active || index < 0 || !IsTimeToStep()) return;
  index++;
  if (index >= pairCount) {
    CycleDone();
    return;
  }
  client->SetCel(PairCel(index));
  dueTick = GameTick() + PairTicks(index);
  due = true;
}

void gexCycleSyncLoop::CycleDone() {
  index = 0;
  client->SetCel(PairCel(0));
  dueTick = GameTick() + PairTicks(0);
  due = true;
}
