// Rays' game controller: it drives the rules through the room script's stages and answers the
// player's clicks with the rules' moves, sounds and messages.
#pragma once

#include <cstdint>
#include <string>

#include "games/rays/model/raysrecord.h"
#include "games/rays/model/raysstate.h"
#include "gexlib/gexlib.h"

class RaysDisplay;
class RaysGame;
class RaysRoom;
class gexScript;
class Player;

// Rays is game 10 of the game table: its place there names its block in every player file.
constexpr int32_t RAYS_GAME_INDEX = 10;
constexpr int32_t RAYS_GAME_NUMBER = 3607000;

// The room's objects while the room exists; the room sets and clears them.
extern RaysRoom* raysRoom;
extern RaysGame* raysGame;
extern RaysDisplay* raysDisplay;
extern RaysState* raysState;

// The rules' host in the program: the shell's random numbers and seats, the signed-in player's
// options and the debug log.
class RaysShellHost : public RaysHost {
 public:
  int32_t RandomInt(int32_t n) override;
  int32_t NumPlayersInGame() override;
  RaysOptions GetOptions() override;
  void ReportAssertion(const char* expression, const char* file, int line) override;
  void Trace(const char* text) override;
};

// The signed-in player's Rays block (null without one) and what it holds.
uint8_t* GetSignedInRaysBlock();
RaysPlayerData ReadSignedInRaysData();
// Plays a sound as the game plays its sounds: priority 5, once, full volume, centred.
int32_t PlayRaysSound(int32_t sound, gexScript* cue = nullptr);

class RaysGame : public gexObject {
 public:
  // The room script's working state: runs the stage.
  void Advance();
  void StartNewGame();
  // Guess or skip (the Guess button, key G, the Guess and Skip guess commands).
  void Guess();
  void ShowSolution();
  void RecordStatistics();
  void SaveState(uint8_t* buffer);
  // A saved game's record; one that cannot be played (a damaged or hostile file) starts a new
  // game instead.
  void RestoreState(const uint8_t* buffer);

  // Runs Advance after that many ticks, or after the sub-script the room script then runs.
  void RequestAdvance(int32_t ticks);
  void StartSubScript(gexScript* script);

  // The player's clicks, on board p.
  void OnSpotClick(int32_t p, int32_t edge, int32_t index);
  void OnSpotRightClick(int32_t p, int32_t edge, int32_t index);
  void OnSquareLeftClick(int32_t b, int32_t sq);
  void OnSquareRightClick(int32_t b, int32_t sq);
  void OnRandomBoard();
  // The Done button of the set-up.
  void OnSetUpDone();
  // The score dialog's OK: on to the solution and the replay.
  void OnScoreDialogClosed();
  // A ray shown being fired ends its show at once (Esc, or a click on a board meanwhile).
  void FinishRay();
  bool IsRayRunning() const;

 private:
  void EndOfTurn();
  // Plays the click's sound and shows its refusal, if any; refreshes after a taken click.
  void Answer(const RaysClick& click);
  void Refuse(const char* message, const char* caption);

  // Set as a game reaches its end in play, so that its statistics are counted once, and not
  // again for a finished game restored from a save.
  bool statisticsPending_ = false;
  // A spot clicked while a ray was shown: fired, or answered, once the ray has ended.
  struct PendingSpot {
    int32_t player = -1, edge = 0, index = 0;
  } pendingSpot_;
};
