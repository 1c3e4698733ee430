// What the mahjong games' rooms share: the room's script (a pause as the room opens, then the
// game's step whenever the game cues it), the autoplay switch of the ini file, and the host's
// draw, commands, sounds, messages and win animation.
#pragma once

#include <cstdint>

#include "games/mahjong/model/mahjonghost.h"
#include "gexlib/gexscript.h"
#include "shell/room.h"

class MahjongRoomBase;

// Plays a sound as the mahjong games play their sounds: priority 5, once, full volume, centred.
int32_t PlayMahjongSound(int32_t sound);

// State 0 waits while the room opens; state 1 runs the game's step, which the game cues again
// whenever it should go on.
class MahjongStepScript : public gexScript {
 public:
  explicit MahjongStepScript(MahjongRoomBase* room) : room_(room) {}
  void ChangeState() override;

 private:
  MahjongRoomBase* room_;
};

class MahjongRoomBase : public PuzzleRoom, public virtual MahjongHost {
 public:
  // titleKey: the string naming the game, the title of its messages.
  explicit MahjongRoomBase(const char* titleKey) : titleKey_(titleKey) {}

  int32_t RandomInt(int32_t n) override;
  void EnableCommand(int32_t command, bool enabled) override;
  void PlayWav(int32_t sound) override;
  void ShowMessage(const char* textId) override;
  // The shell's win animation, after which the script runs the game's step.
  void PlayWinAnimation() override;
  void LeaveGame() override;

  // The step script's pause as the room opens has begun.
  virtual void OnGreeting() {}
  // The step script's state 1.
  virtual void OnGameStep() = 0;

 protected:
  // Whether the ini file asks the tile games to play themselves (TileAutoPlay).
  static bool AutoPlayAsked();
  // Sets the room's script to the step script.
  void StartStepScript();
  // Cues the game's step after this many ticks.
  void CueStep(int32_t ticks);
  // Ends the room's script before the objects it drives go.
  void StopScript();

 private:
  const char* titleKey_;
};
