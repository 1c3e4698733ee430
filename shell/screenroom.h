#pragma once

#include "gexlib/gexroom.h"
#include "shell/screenshell.h"

// The room base of the shell's own screens: the engine's room with the questions the shell asks
// of every room. None of these screens is a game room, and none has a game to finish.
class ScreenRoom : public gexRoom {
 public:
  virtual bool IsGameRoom() { return false; }
  virtual bool IsGameOver() { return true; }

 protected:
  ScreenShell* Screens() const { return GetScreenShell(); }
};
