// Zanbolt in the program: the room's objects, the rules' host that forwards to the shell, the
// game controller that runs one tick with its sounds, and the paddle input.
#pragma once

#include <cstdint>

#include "games/zanbolt/model/zanboltcontrols.h"
#include "games/zanbolt/model/zanbolthost.h"
#include "games/zanbolt/model/zanboltstate.h"
#include "gexlib/gexlib.h"

class ZanboltDisplay;
class ZanboltGame;
class ZanboltRoom;
class gexEvent;

// Zanbolt is game 14 of the game table: its place there names its block in every player file.
constexpr int32_t ZANBOLT_GAME_INDEX = 14;
constexpr int32_t ZANBOLT_GAME_NUMBER = 3601000;
constexpr int32_t ZANBOLT_MENU = 3601001;
constexpr int32_t ZANBOLT_COMMAND_PAUSE = 3601002;

// The room's objects while the room exists; the room sets and clears them.
extern ZanboltRoom* zanboltRoom;
extern ZanboltState* zanboltState;
extern ZanboltGame* zanboltGame;
extern ZanboltDisplay* zanboltDisplay;

// The signed-in player's Zanbolt block: the options, then games played, total, best and average
// score.
struct ZanboltPlayerData {
  ZanboltOptions options;
  int32_t gamesPlayed = 0;
  int32_t totalScore = 0;
  int32_t bestScore = 0;
  int32_t averageScore = 0;
};
// Far above any player's figures, and far enough below the top of the type that no game's score
// added to it wraps round.
constexpr int32_t ZANBOLT_MAX_FIGURE = 1 << 30;
// The block as read, or the defaults when any of it is out of range.
ZanboltPlayerData ReadZanboltPlayerData(const uint8_t* block);
void WriteZanboltPlayerData(const ZanboltPlayerData& data, uint8_t* block);
// The signed-in player's block, null without one.
uint8_t* GetSignedInZanboltBlock();
// A finished game counted into the statistics: played, total, best (only a better score) and the
// average in whole points.
void CountZanboltGame(ZanboltPlayerData& data, int32_t score);

// The rules' host in the program: the shell's random numbers, sounds and settings, the game
// controller's sound queue and paddle, and the display.
class ZanboltShellHost : public ZanboltHost {
 public:
  void QueueSound(int32_t sound) override;
  void SetMinorSound(int32_t sound) override;
  bool IsSoundPlaying(int32_t sound) override;
  void StartLoopSound(int32_t sound) override;
  void StopLoopSound(int32_t sound) override;
  void SetPaddleController(int32_t controller) override;
  void SetPauseCommand(bool enabled, PauseLabel label) override;
  void ClearDynamicViews() override;
  void PreloadSector(int32_t sector) override;
  void PreloadPicture(int32_t picture) override;
  void RecordGameEnd() override;
  void SetHighScoreAttractMode(int32_t delayTicks) override;
  void RefreshDisplay() override;
  bool AreAnimationsOn() override;
  bool ReadCheatsSetting() override;
  ZanboltOptions GetOptions() override;
};

// The paddle input: the mouse or the keys become the paddle's target; a press or the fire key is
// the action button; Escape and P pause.
class ZanboltPaddleInput {
 public:
  int32_t GetControlMode() const { return controlMode_; }
  void SetController(int32_t mode);
  // Sees every event of the room before the planes do; claims what it uses.
  void HandleEvent(gexEvent* event);
  // Once a tick, before the world's step: the paddle's target.
  void Doit();

 private:
  bool IsKey(const gexEvent* event, int32_t binding) const;
  // Puts the pointer on a point of the room, when the desktop lets the program move it.
  void MovePointer(int32_t x, int32_t y);

  int32_t controlMode_ = -1;  // -1 no control, 0 mouse smooth, 1 mouse quick, 2 keyboard
  int32_t keyDirection_ = 0;  // 0 still, 1 left, 2 right, 3 following the mouse
  bool fireKeyReleased_ = true;
  int32_t pointerX_ = -1;  // the last pointer x seen, -1 before the first move
  int32_t pointerY_ = ZANBOLT_PADDLE_LINE;
};

class ZanboltGame : public gexObject {
 public:
  ZanboltGame();
  ~ZanboltGame() override;

  ZanboltSoundQueue& Sounds() { return sounds_; }
  ZanboltPaddleInput& Paddle() { return paddle_; }
  // A new game from the sector screen, shown at once.
  void StartNewGame();
  // One game tick: the display shows the world as it is, the world steps, one sound plays.
  void Step();
  void RecordGameEnd();

 private:
  ZanboltSoundQueue sounds_;
  ZanboltPaddleInput paddle_;
};
