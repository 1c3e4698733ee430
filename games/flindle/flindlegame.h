// Flindle's game flow: the one or two boards of a game, its seats, the room script that announces
// levels and rounds, decides what a cleared or overflowing board means and starts the next game,
// the push clock that brings the ceilings down, the pause and the music's pace.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "games/flindle/flindleboardview.h"
#include "games/flindle/model/flindlehost.h"
#include "games/flindle/model/flindlelevel.h"
#include "games/flindle/model/flindleplayerdata.h"
#include "gexlib/gexscript.h"
#include "gexlib/gexview.h"

class FlindleRoom;
class FlindleGame;

// Flindle is game 9 of the game table: its place there names its block in every player file.
constexpr int32_t FLINDLE_GAME_INDEX = 9;
constexpr int32_t FLINDLE_GAME_NUMBER = 3014000;
constexpr int32_t FLINDLE_SONG = 3014410;
constexpr int32_t FLINDLE_COMMAND_PAUSE = 3014005;

// The room's objects while the room exists; the room and the game set and clear them.
extern FlindleRoom* flindleRoom;
extern FlindleGame* flindleGame;
// A one-player level is about to be played again after a credit was spent.
extern bool flindleRestartLevel;

// The signed-in player's Flindle block (null without one).
uint8_t* GetSignedInFlindleBlock();

// The rules' host in the program: the program's random numbers and the level files through the
// resource manager (loose files before the archives).
class FlindleShellHost : public FlindleHost {
 public:
  bool LoadLevelText(int32_t number, std::string& text) override;
};

// Plays a sound as the game plays its sounds: priority 5, once, full volume, centred.
void PlayFlindleSound(int32_t sound);

// The push interval in ticks of a board's level: its own ceiling, else the one-player table, else
// 30 seconds for two players.
int32_t FlindlePushIntervalFor(const FlindleBoard& board);
// The music's pace for the pile's lowest row, given the row the pace was last set for; 0 when the
// pace stays.
float FlindleMusicSpeed(int32_t lowestRow, int32_t lastRow);

// The push clock: every interval each board's ceiling is asked down, with five warnings before.
struct FlindlePushClock {
  bool running = false;
  int32_t interval = 0;
  int32_t ticks = 0;
  int32_t warningsLeft = 3;
  // One tick; true when the ceilings are due now. `warn` tells that a warning sounds.
  bool Tick(bool& warn);
  void Start(int32_t pushInterval);
};

// The room script's states.
enum FlindleStage : int32_t {
  FLINDLE_NEW_GAME = 0,
  FLINDLE_ANNOUNCE = 1,
  FLINDLE_START_LEVEL = 2,
  FLINDLE_PLAY_SOLO = 3,
  FLINDLE_LEVEL_COMPLETE = 4,
  FLINDLE_RETRY = 5,
  FLINDLE_SOLO_LOST = 6,
  FLINDLE_SOLO_OVER = 7,
  FLINDLE_START_ROUND = 8,
  FLINDLE_PLAY_TWO = 9,
  FLINDLE_ROUND_OVER = 10,
  FLINDLE_DRAW = 11,
  FLINDLE_MATCH_OVER = 12,
  FLINDLE_END = 13,
};

class FlindleRoomScript : public gexScript {
 public:
  void ChangeState() override;
  int32_t musicLevel = 0;

 private:
  void CheckMusicSpeed(int32_t lowestRow);
};

// How a one-player level stands.
enum FlindleLevelStage : int32_t {
  FLINDLE_LEVEL_ANNOUNCED = 0,
  FLINDLE_LEVEL_PLAYING = 1,
  FLINDLE_LEVEL_DONE = 2,
  FLINDLE_LEVEL_LOST_CREDIT = 3,
  FLINDLE_LEVEL_LOST = 4,
};

class FlindleGame : public FlindleBoardEvents {
 public:
  FlindleGame();
  ~FlindleGame() override;

  void NewGame();
  void LoadOptions();
  void ApplyControls();
  void EndGame();
  void TogglePause(bool withPanel);
  void SetPieceSet(int32_t set);
  void SetBoardStyle(int32_t style);
  void RecordStatistics();
  void WarnAllBoards();

  FlindleBoardView* GetBoard(int32_t seat) { return boards_[seat == 1 ? 1 : 0].get(); }
  int32_t BoardsInPlay() const { return boards_[1] ? 2 : boards_[0] ? 1 : 0; }
  bool IsTwoPlayer() const { return boards_[1] != nullptr; }
  bool IsPaused() const { return paused_; }
  bool IsGameOver() const { return gameOver_; }
  void SetGameOver(bool over) { gameOver_ = over; }
  int32_t RoundsToWin() const { return roundsToWin_; }
  int32_t RoundsWon(int32_t seat) const { return roundsWon_[seat == 1 ? 1 : 0]; }
  void SetRoundsWon(int32_t seat, int32_t won) { roundsWon_[seat == 1 ? 1 : 0] = won; }
  int32_t RoundWinner() const { return roundWinner_; }
  void SetRoundWinner(int32_t seat) { roundWinner_ = seat; }
  int32_t LevelStage() const { return levelStage_; }
  void SetLevelStage(int32_t stage) { levelStage_ = stage; }
  int32_t PlayerCount() const { return playerCount_; }
  void SetPlayerCount(int32_t count) { playerCount_ = count; }
  FlindleLevelChain& Chain() { return chain_; }
  const FlindleSettings& Settings() const { return settings_; }
  FlindleShellHost& Host() { return host_; }
  void ShowPauseHint(bool show);
  // The seats' stars for the rounds they have won in this game, or none.
  void ShowSeatBadges(bool show);
  bool IsSeatBadgeShown(int32_t seat) const { return seatBadges_[seat == 1 ? 1 : 0]->IsShown(); }

  // Board events.
  void OnDeadZone(int32_t seat) override;
  void OnDraw() override;
  void PassPenalty(int32_t seat, int32_t count) override;
  void OnBoardCleared(int32_t seat) override;
  void PlaySound(int32_t sound) override { PlayFlindleSound(sound); }
  FlindleBoardView* OtherView(int32_t seat) override;

  // Steps of the room script.
  void ShowLevelComplete();
  void ShowRoundResult();
  void ShowMatchResult();

  // Every board one tick on, while the game runs.
  void Tick(int32_t now);

 private:
  FlindleShellHost host_;
  FlindleSettings settings_;
  FlindleLevelChain chain_;
  std::array<std::unique_ptr<FlindleBoardView>, 2> boards_;
  std::unique_ptr<gexView> pauseHint_;
  // Each seat's star beside its character for a round won.
  std::array<std::unique_ptr<gexView>, 2> seatBadges_;
  int32_t roundsToWin_ = 2;
  std::array<int32_t, 2> roundsWon_{};
  int32_t levelStage_ = FLINDLE_LEVEL_ANNOUNCED;
  int32_t roundWinner_ = -1;
  int32_t boardStyle_ = 0;
  int32_t pieceSet_ = 0;
  int32_t playerCount_ = 1;
  int32_t soloStartOption_ = 0;
  int32_t twoPlayerOption_ = 1;
  bool gameOver_ = true;
  bool paused_ = false;
};
