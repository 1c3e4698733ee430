// Input events: the record handed down until a feature claims it, and the builders that make it.
#pragma once

#include <cstdint>

#include "gexlib/gexlib.h"

class gexPlane;

// Event types.
enum : int32_t {
  GEX_EVENT_PRESS = 1,
  GEX_EVENT_RELEASE = 2,
  GEX_EVENT_MOVE = 3,
  GEX_EVENT_KEY = 4,  // a typed character or a special key's engine code
  GEX_EVENT_KEY_DOWN = 21,
  GEX_EVENT_KEY_UP = 22,
  GEX_EVENT_WHEEL = 24,
};

// Event flag bits.
enum : int32_t {
  GEX_FLAG_SHIFT = 1,
  GEX_FLAG_CTRL = 2,  // also set on key events whose key byte is a control character
  GEX_FLAG_ALT = 4,
  GEX_FLAG_LEFT = 8,
  GEX_FLAG_RIGHT = 16,
  GEX_FLAG_DOUBLE = 32,
  GEX_FLAG_ENGINE_KEY = 64,  // the key byte is an engine key code, not a character
};

// One input event: a plain record, built by an event builder and handed down through the shell,
// the room, the planes and their features until a feature claims it.
class gexEvent : public gexObject {
 public:
  uint8_t claimed = 0;
  int32_t x = 0;  // relative to `plane`
  int32_t y = 0;
  int32_t value = 0;  // wheel delta
  uint8_t key = 0;
  int32_t type = 0;
  int32_t flags = 0;
  gexPlane* plane = nullptr;
};

class VWindow;

// Engine key codes, carried by key events with GEX_FLAG_ENGINE_KEY.
enum : int32_t {
  GEX_KEY_UP = 1,
  GEX_KEY_DOWN = 2,
  GEX_KEY_LEFT = 3,
  GEX_KEY_RIGHT = 4,
  GEX_KEY_HOME = 5,
  GEX_KEY_END = 6,
  GEX_KEY_PAGE_UP = 7,
  GEX_KEY_PAGE_DOWN = 8,
  GEX_KEY_BACKSPACE = 22,
  GEX_KEY_DELETE = 23,
};

// The engine key code of a virtual key; 0 for keys outside the table.
int32_t EngineKeyCode(int32_t virtualKey);

// The event builders: they turn the window's input (window coordinates, the window's canvas) into
// events, aim each at a plane and hand it to the shell. A move carries no canvas: it is aimed at
// the capture plane, else the modal plane, else the main plane.
void PostMouseMoveEvent(int32_t x, int32_t y);
void PostMouseButtonEvent(VWindow* canvas, int32_t x, int32_t y, bool right, bool down);
void PostWheelEvent(VWindow* canvas, int32_t x, int32_t y, int32_t delta);
void PostKeyEvent(VWindow* canvas, int32_t key, bool down, bool up);
void PostSpecialKeyEvent(VWindow* canvas, int32_t virtualKey, bool down, bool up);
// Forgets the last move and the last press, as at start-up.
void ResetEventBuilders();
