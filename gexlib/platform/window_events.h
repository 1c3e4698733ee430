// The window's upward seam, which the engine and the shell implement, and the virtual-key numbers.
#pragma once

#include <cstdint>
#include <string>

// What the window hands upward: input for the engine's event builders (coordinates are already in
// frame-buffer pixels), menu commands, quit requests and activation changes. The engine and the
// shell implement it; the platform layer only calls it.
class WindowEvents {
 public:
  virtual ~WindowEvents() = default;

  virtual void PostMouseMoveEvent(int32_t x, int32_t y) = 0;
  virtual void PostMouseButtonEvent(int32_t x, int32_t y, bool right, bool down) = 0;
  // delta: 120 per notch, positive away from the user.
  virtual void PostWheelEvent(int32_t x, int32_t y, int32_t delta) = 0;
  // A character (down and up false), a key-down or a key-up with its key byte or virtual key.
  virtual void PostKeyEvent(int32_t key, bool down, bool up) = 0;
  virtual void PostSpecialKeyEvent(int32_t virtualKey, bool down, bool up) = 0;
  // -100 is the room's full-screen toggle (Alt+Enter).
  virtual void PostMenuCommand(int32_t commandId) = 0;

  // The close button: the shell's quit request, which may ask the user first.
  virtual void RequestQuit() = 0;
  // A termination signal: quit through the normal shut-down without asking.
  virtual void QuitWithoutQuestion() = 0;
  // The shell's gate for Alt+Enter (a room exists that is neither the intro nor the exit screen).
  virtual bool CanToggleFullScreen() = 0;
  // True while a dialog is up.
  virtual bool IsModalPlaneUp() = 0;
  // Activation and deactivation for the sound manager: Activate and ResumeAllSongs, or
  // Deactivate and PauseAllSongs.
  virtual void SoundActivate(bool active) = 0;
};

// Windows virtual-key numbers the window produces.
enum VirtualKey : int32_t {
  kVkBack = 8,
  kVkTab = 9,
  kVkReturn = 13,
  kVkShift = 16,
  kVkControl = 17,
  kVkMenu = 18,  // Alt
  kVkPause = 19,
  kVkCapital = 20,
  kVkEscape = 27,
  kVkSpace = 32,
  kVkPrior = 33,
  kVkNext = 34,
  kVkEnd = 35,
  kVkHome = 36,
  kVkLeft = 37,
  kVkUp = 38,
  kVkRight = 39,
  kVkDown = 40,
  kVkInsert = 45,
  kVkDelete = 46,
  kVkNumpad0 = 96,
  kVkMultiply = 106,
  kVkAdd = 107,
  kVkSubtract = 109,
  kVkDecimal = 110,
  kVkDivide = 111,
  kVkF1 = 112,
};

// UTF-8 text as Windows-1252 bytes; characters the code page cannot hold are dropped, as are
// malformed sequences.
std::string Utf8ToWindows1252(const char* utf8);
// Typed text for the text fields: as Utf8ToWindows1252, but a letter the code page lacks (such as
// "Ł") becomes TYPED_CHARACTER_REFUSED, a byte the code page leaves unused, so that a field can
// say why nothing appeared instead of dropping the letter without a word.
constexpr uint8_t TYPED_CHARACTER_REFUSED = 0x81;
std::string TypedTextToWindows1252(const char* utf8);
