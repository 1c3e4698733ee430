// The credits screen (room 1002): the credits text rising over its picture until a click.
#pragma once

#include <cstdint>

#include "gexlib/gexscript.h"
#include "shell/screenroom.h"

// Room 1002: the tall credits text rises over the credits picture, one step every few ticks, and
// starts again from below once it has left the top; a click (its release) or a typed character
// goes back to the main screen.
class CreditsRoom : public ScreenRoom {
 public:
  CreditsRoom();
  ~CreditsRoom() override;

  void Init() override;
  void HandleEvent(gexEvent* event) override;
};

class CreditsRoomScript : public gexScript {
 public:
  void ChangeState() override;

 private:
  // Moves the text to y and steps y; true when the text has wholly left the top.
  bool MoveText();
};

// The credits text's position, kept across the script's states.
ScreenPoint GetCreditsTextPosition();
