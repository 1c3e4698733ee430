#pragma once

#include <string>

#include "gexlib/gexroom.h"

// STAND-IN for the room base of every screen and game: only what the shell's room switch and the
// game-name placeholder ask of a room. The room base proper replaces this file.
class Room : public gexRoom {
 public:
  Room() = default;
  ~Room() override = default;

  // Builds the room's planes once the shell made it current.
  virtual bool Init() { return true; }
  // The running game's own name; empty unless a room names what it plays.
  virtual std::string GetGameName() { return ""; }
};

// The base of every game's room.
class PuzzleRoom : public Room {};
