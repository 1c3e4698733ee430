#include "gexlib/gexevent.h"

#include "gexlib/gexplane.h"
#include "gexlib/gexroom.h"
#include "gexlib/gexshell.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/timer.h"
#include "gexlib/platform/window.h"
#include "gexlib/platform/window_events.h"

namespace {

constexpr int32_t kNoMove = -1000;
constexpr int32_t kDoubleClickSlop = 5;  // window pixels between the two presses, per axis
constexpr int32_t kControlCharacterLast = 26;

// What the builders keep between calls.
struct BuilderState {
  int32_t lastMoveX = kNoMove;
  int32_t lastMoveY = kNoMove;
  bool hasLastPress = false;
  uint32_t lastPressMs = 0;
  int32_t lastPressX = 0;
  int32_t lastPressY = 0;
  bool blocking = false;
  uint32_t blockUntilMs = 0;
};
BuilderState gBuilders;

struct KeyCode {
  int32_t virtualKey;
  int32_t engineKey;
};
constexpr KeyCode kEngineKeys[] = {
    {kVkUp, GEX_KEY_UP},         {kVkDown, GEX_KEY_DOWN},      {kVkLeft, GEX_KEY_LEFT},
    {kVkRight, GEX_KEY_RIGHT},   {kVkHome, GEX_KEY_HOME},      {kVkEnd, GEX_KEY_END},
    {kVkPrior, GEX_KEY_PAGE_UP}, {kVkNext, GEX_KEY_PAGE_DOWN}, {kVkBack, GEX_KEY_BACKSPACE},
    {kVkDelete, GEX_KEY_DELETE},
};

VWindow* MainCanvas() {
  if (GEXshell && GEXshell->pMainPlane) return GEXshell->pMainPlane->GetCanvas();
  return pApp ? pApp->poWindow : nullptr;
}

int32_t ModifierFlags(VWindow* canvas) {
  if (!canvas) canvas = MainCanvas();
  return canvas ? (canvas->GetModifierKeys() & (GEX_FLAG_SHIFT | GEX_FLAG_CTRL | GEX_FLAG_ALT)) : 0;
}

uint32_t NowMs() {
  return pApp && pApp->poTimer ? pApp->poTimer->GetMilliseconds() : 0;
}

// Aims the event at the plane for the point and hands it to the shell; false without a plane.
bool AimAndDispatch(gexEvent* event, int32_t x, int32_t y, VWindow* canvas) {
  gexPlane* plane = GEXshell->FindEventPlane(x, y, canvas);
  if (!plane) return false;
  event->x = x - plane->GetX();
  event->y = y - plane->GetY();
  event->plane = plane;
  GEXshell->HandleEvent(event);
  return true;
}

// Whether this left press completes a double click; notes the press either way.
bool IsDoubleClick(VWindow* canvas, int32_t x, int32_t y) {
  uint32_t now = NowMs();
  BuilderState& s = gBuilders;
  if (s.blocking && int32_t(now - s.blockUntilMs) >= 0) s.blocking = false;
  bool isDouble = false;
  if (!s.blocking && s.hasLastPress) {
    uint32_t interval = canvas ? canvas->GetDoubleClickTime() : 500;
    int32_t dx = x - s.lastPressX;
    int32_t dy = y - s.lastPressY;
    if (now - s.lastPressMs <= interval && dx <= kDoubleClickSlop && dx >= -kDoubleClickSlop &&
        dy <= kDoubleClickSlop && dy >= -kDoubleClickSlop) {
      isDouble = true;
      // A third click cannot make a second double click before this passes.
      s.blocking = true;
      s.blockUntilMs = now + 2 * interval;
    }
  }
  s.hasLastPress = true;
  s.lastPressMs = now;
  s.lastPressX = x;
  s.lastPressY = y;
  return isDouble;
}

int32_t ControlCharacterFlag(int32_t key) {
  int8_t byte = static_cast<int8_t>(key);
  return byte >= 0 && byte <= kControlCharacterLast ? GEX_FLAG_CTRL : 0;
}

int32_t KeyEventType(bool down, bool up) {
  return down ? GEX_EVENT_KEY_DOWN : up ? GEX_EVENT_KEY_UP : GEX_EVENT_KEY;
}

}  // namespace

int32_t EngineKeyCode(int32_t virtualKey) {
  for (const KeyCode& code : kEngineKeys) {
    if (code.virtualKey == virtualKey) return code.engineKey;
  }
  return 0;
}

void ResetEventBuilders() {
  gBuilders = BuilderState();
}

void PostMouseMoveEvent(int32_t x, int32_t y) {
  if (!GEXshell || !GEXroom) return;
  gexEvent event;
  event.type = GEX_EVENT_MOVE;
  event.flags = ModifierFlags(nullptr);
  // Without a canvas no plane matches by place: the capture, modal or first plane takes it.
  gexPlane* plane = GEXshell->FindEventPlane(x, y, nullptr);
  if (!plane) return;
  event.x = x - plane->GetX();
  event.y = y - plane->GetY();
  event.plane = plane;
  if (event.x == gBuilders.lastMoveX && event.y == gBuilders.lastMoveY) return;
  gBuilders.lastMoveX = event.x;
  gBuilders.lastMoveY = event.y;
  GEXshell->HandleEvent(&event);
}

void PostMouseButtonEvent(VWindow* canvas, int32_t x, int32_t y, bool right, bool down) {
  if (!GEXshell) return;
  bool isDouble = !right && down && GEXshell->GetDoubleClicks() && IsDoubleClick(canvas, x, y);
  gexEvent event;
  event.type = down ? GEX_EVENT_PRESS : GEX_EVENT_RELEASE;
  event.flags = (right ? GEX_FLAG_RIGHT : GEX_FLAG_LEFT) | ModifierFlags(canvas);
  if (isDouble) event.flags |= GEX_FLAG_DOUBLE;
  if (!AimAndDispatch(&event, x, y, canvas) || !isDouble) return;

  // The double click reaches features as left press, left release, right press, right release;
  // the real left release that follows finds no feature holding the button. Each synthesised
  // event is aimed again: the first click may have moved or removed the plane it went to.
  struct Synthesised {
    int32_t type;
    int32_t flags;
  };
  const Synthesised sequence[] = {
      {GEX_EVENT_RELEASE, event.flags},
      {GEX_EVENT_PRESS, GEX_FLAG_RIGHT | GEX_FLAG_DOUBLE},
      {GEX_EVENT_RELEASE, GEX_FLAG_RIGHT | GEX_FLAG_DOUBLE},
  };
  for (const Synthesised& next : sequence) {
    if (!GEXshell) return;
    // The first click's effect shows before the rest of the sequence.
    if (VWindow* mainCanvas = MainCanvas()) mainCanvas->FlushAndPresentAll();
    event.claimed = 0;
    event.type = next.type;
    event.flags = next.flags;
    if (!AimAndDispatch(&event, x, y, canvas)) return;
  }
}

void PostWheelEvent(VWindow* canvas, int32_t x, int32_t y, int32_t delta) {
  if (!GEXshell) return;
  gexEvent event;
  event.type = GEX_EVENT_WHEEL;
  event.value = delta;
  event.flags = ModifierFlags(canvas);
  gexPlane* plane = GEXshell->FindEventPlane(x, y, canvas);
  if (!plane || plane->GetCanvas() != canvas) return;
  event.x = x - plane->GetX();
  event.y = y - plane->GetY();
  event.plane = plane;
  GEXshell->HandleEvent(&event);
}

void PostKeyEvent(VWindow* canvas, int32_t key, bool down, bool up) {
  if (!GEXshell) return;
  gexEvent event;
  event.flags = ControlCharacterFlag(key) | ModifierFlags(canvas);
  event.key = static_cast<uint8_t>(key);
  event.type = KeyEventType(down, up);
  AimAndDispatch(&event, 0, 0, canvas);
}

void PostSpecialKeyEvent(VWindow* canvas, int32_t virtualKey, bool down, bool up) {
  if (!GEXshell) return;
  int32_t engineKey = EngineKeyCode(virtualKey);
  if (engineKey == 0) return;
  gexEvent event;
  event.flags = ControlCharacterFlag(virtualKey) | ModifierFlags(canvas) | GEX_FLAG_ENGINE_KEY;
  event.key = static_cast<uint8_t>(engineKey);
  event.type = KeyEventType(down, up);
  AimAndDispatch(&event, 0, 0, canvas);
}
