// What every tile-layout mahjong game asks of the room it plays in, whatever its rules: a draw, the
// menu commands, its sounds, a message under the game's title, the win animation and the way out.
// Each game's own host adds the rest; the hosts derive from this one virtually, so that one room
// base serves them all.
#pragma once

#include <cstdint>

class MahjongHost {
 public:
  virtual ~MahjongHost() = default;
  // A uniform draw in 0 .. n - 1.
  virtual int32_t RandomInt(int32_t n) = 0;
  virtual void EnableCommand(int32_t command, bool enabled) = 0;
  virtual void PlayWav(int32_t sound) = 0;
  // A message with an OK button under the game's name; returns once it is closed.
  virtual void ShowMessage(const char* textId) = 0;
  // The clean win's celebration, which cues the game's step when it ends.
  virtual void PlayWinAnimation() = 0;
  // Leaves the game for the main screen.
  virtual void LeaveGame() = 0;
};
