// The common room of the shell's own screens: the main screen, intro, credits and exit screen.
#pragma once

#include "shell/room.h"
#include "shell/screenshell.h"

// The room base of the shell's own screens. None of them is a game room, and none has a game to
// finish; they read the product's answers through the screen shell.
class ScreenRoom : public Room {
 public:
  bool IsGameRoom() override { return false; }
  bool IsGameOver() override { return true; }
  // Only the main screen among them carries the menu bar.
  bool WantsMenuBar() override { return false; }

 protected:
  ScreenShell* Screens() const { return GetScreenShell(); }
};
