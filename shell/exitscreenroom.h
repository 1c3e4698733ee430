// The exit screen (room 1100): the farewell picture shown before the program ends.
#pragma once

#include "gexlib/gexscript.h"
#include "shell/screenroom.h"

// Room 1100: the farewell picture for a few seconds, or until a click or a typed character,
// then the program ends.
class ExitScreenRoom : public ScreenRoom {
 public:
  ExitScreenRoom();
  ~ExitScreenRoom() override;

  void Init() override;
  void HandleEvent(gexEvent* event) override;
};

class ExitScreenRoomScript : public gexScript {
 public:
  void ChangeState() override;
};
