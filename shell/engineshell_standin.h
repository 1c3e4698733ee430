#pragma once

#include <cstdint>
#include <string>

#include "gexlib/gexshell.h"
#include "gexlib/platform/window_events.h"

class gexEvent;

// STAND-IN, to be replaced by the engine's own run loop: until gexShell carries its frame loop,
// room requests and the pure text operations, this class adds them under the engine's names, so
// that Shell can derive from the engine shell as it will. When the engine shell has them, Shell
// derives from gexShell directly and this file goes.
class EngineShellStandIn : public gexShell, public WindowEvents {
 public:
  EngineShellStandIn(int32_t mainWidth, int32_t mainHeight);
  ~EngineShellStandIn() override;

  // Makes the main plane (its canvas becomes the application's window).
  virtual bool Init();
  virtual void DoFrame();
  virtual void HandleEvent(gexEvent* event);
  virtual void OnFileDropped(const char* /*path*/) {}
  virtual std::string GetString(const char* key) = 0;
  // The text of a key cut to maxChars - 1 characters (asserting when it does not fit).
  virtual char* CopyString(const char* key, char* buffer, int32_t maxChars);
  virtual std::string GetKeyName(int32_t keyCode) = 0;
  virtual std::string GetTitleFormat() = 0;
  virtual std::string GetConfirmQuitFormat() = 0;
  virtual std::string GetQuitCaption() = 0;
  virtual bool ConfirmQuit(bool force);
  virtual void SetPausedForPrompt(bool /*paused*/) {}
  virtual void NewRoom(int32_t roomNumber);
  virtual bool StopsSongsOnRoomChange() { return true; }
  // Disposes the current room; the shell makes the next one.
  virtual void SwitchRoom(int32_t roomNumber);
  // The product name the quit question names.
  virtual std::string GetQuitProductName() { return ""; }

  void Run();
  void ChangeRoom(int32_t roomNumber);
  int32_t GetCurrentRoomNum() const { return curRoom; }
  int32_t GetNextRoomNum() const { return nextRoom; }
  int32_t GetPreviousRoomNum() const { return prevRoom; }
  void SetCurrentRoomNum(int32_t roomNumber) { curRoom = roomNumber; }
  bool IsLeaving() const { return quit != 0 || nextRoom == 1100; }
  void SetWindowTitle(const char* text);
  // Runs one game cycle as the frame loop does (tests drive the shell with it).
  void RunGameCycle();

  // Window notifications. Input events wait for the engine's event builders.
  void PostMouseMoveEvent(int32_t, int32_t) override {}
  void PostMouseButtonEvent(int32_t, int32_t, bool, bool) override {}
  void PostWheelEvent(int32_t, int32_t, int32_t) override {}
  void PostKeyEvent(int32_t, bool, bool) override {}
  void PostSpecialKeyEvent(int32_t, bool, bool) override {}
  void PostMenuCommand(int32_t command) override;
  void RequestQuit() override;
  void QuitWithoutQuestion() override { quit = 1; }
  bool CanToggleFullScreen() override;
  bool IsModalPlaneUp() override { return GetModalPlane() != nullptr; }
  void SoundActivate(bool) override {}

 protected:
  uint32_t lastTicks = 0;
  uint32_t ticks = 0;
  int32_t nextRoom = -1;
  int32_t prevRoom = -1;
  int32_t curRoom = -1;
};
