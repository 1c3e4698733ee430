// The rules of Gorlan and Vessik: what entering a cell does, scoring, knock-outs, weapons, the
// Killer Plant, rotating walls, the object update, the stages of a game with the room's per-tick
// work, the statistics of a finished game, and save and restore.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "games/maze/model/gorlanai.h"
#include "games/maze/model/gorlandisplayevents.h"
#include "games/maze/model/gorlanstate.h"
#include "games/maze/model/gorlanwalkers.h"

// The words of a player's 80-byte maze block after the settings words: the statistics.
constexpr int32_t MAZE_DATA_WORDS = 20;
constexpr int32_t MAZE_DATA_BYTES = MAZE_DATA_WORDS * 4;
constexpr int32_t MAZE_STAT_GORLAN_SOLO_PLAYED = 6;
constexpr int32_t MAZE_STAT_GORLAN_SOLO_WON = 7;
constexpr int32_t MAZE_STAT_GORLAN_BEST_UNDER_GOAL = 8;
constexpr int32_t MAZE_STAT_GORLAN_TOTAL_UNDER_GOAL = 9;
constexpr int32_t MAZE_STAT_GORLAN_DUO_PLAYED = 10;
constexpr int32_t MAZE_STAT_GORLAN_DUO_WON = 11;
constexpr int32_t MAZE_STAT_VESSIK_SOLO_PLAYED = 12;
constexpr int32_t MAZE_STAT_VESSIK_SOLO_WON = 13;
constexpr int32_t MAZE_STAT_VESSIK_SOLO_BEST = 14;
constexpr int32_t MAZE_STAT_VESSIK_SOLO_TOTAL = 15;
constexpr int32_t MAZE_STAT_VESSIK_DUO_PLAYED = 16;
constexpr int32_t MAZE_STAT_VESSIK_DUO_WON = 17;
constexpr int32_t MAZE_STAT_VESSIK_DUO_BEST = 18;
constexpr int32_t MAZE_STAT_VESSIK_DUO_TOTAL = 19;

// What the rules ask of the room around them. The defaults serve a headless game: no stage is
// scheduled, no script runs, no key is held and the statistics go nowhere.
class GorlanRoomEvents {
 public:
  virtual ~GorlanRoomEvents() = default;
  // AdvanceStage is to run after that many ticks (0: on the next tick).
  virtual void ScheduleStage(int32_t /*ticks*/) {}
  // The round scripts, run as the room script's sub-script; AdvanceStage runs when they end.
  virtual void RunCountdown() {}
  virtual void RunSolutionDrawing() {}
  virtual void RunMazeReorient(GorlanPoint /*cell*/) {}
  virtual void StopSongs() {}
  virtual void StartHighScoreAttract() {}
  virtual void UpdateHighScores() {}
  // A word of the block of the player in the seat, for the game being played; and that player's
  // file is written.
  virtual int32_t GetSeatWord(int32_t /*seat*/, int32_t /*index*/) { return 0; }
  virtual void SetSeatWord(int32_t /*seat*/, int32_t /*index*/, int32_t /*value*/) {}
  virtual void SavePlayer(int32_t /*seat*/) {}
  // A saved game came back: the seats' characters, the game commands and the menu items.
  virtual void GameRestored() {}
  virtual bool IsKeyDown(int32_t /*virtualKey*/) { return false; }
};

// A seat's piece colour chosen on the players page; the two seats never share one, so the other
// seat takes this seat's old colour when it had the chosen one.
void ChoosePieceColor(int32_t colors[MAZE_MAX_PLAYERS], int32_t seat, int32_t chosen);

class GorlanGame : public GorlanRules, public GorlanMonsterEvents, public GorlanPieceEvents {
 public:
  GorlanGame(GorlanState& state, GorlanDisplayEvents& display, GorlanRoomEvents& room);
  ~GorlanGame() override;
  GorlanGame(const GorlanGame&) = delete;
  GorlanGame& operator=(const GorlanGame&) = delete;

  GorlanState& State() { return state_; }
  GorlanAI& AI() { return ai_; }
  GorlanPieces& Pieces() { return pieces_; }

  // --- Games and stages ---
  void StartNewGame();
  void StartNextRound();
  void AdvanceStage();
  // The room's per-tick work (its Doit before the engine's).
  void Tick();
  // The countdown's end: play starts with the round clock at 0.
  void StartPlay();
  // The solution painting's end: the game is over.
  void FinishSolution();
  // Gorlan's "show the solution" button: the race is given up.
  void GiveUpMaze();
  // The Maze Reorient item's new maze: made around the kept gates with the item gone and every
  // player standing in his cell; then, once it is shown, its corridors laid again, the Hydra put
  // back beside the Fleece (or both taken out of the round when there is no place) and the Killer
  // Plant moved.
  void TurnMaze(GorlanPoint itemCell);
  void FinishMazeTurn();
  // Pause or resume a running round; false when the stage has no pause.
  bool TogglePause();
  // A seat's action key (Enter for the first seat, '2' for the second): in a race, the player's
  // own mark on the side of the cell the piece faces. True when the key was the seat's to use.
  bool OnActionKey(int32_t seat);
  // The display holds play (the maze reorients): no clock, no pieces, no monsters.
  void SetHoldingPlay(bool on) { holdingPlay_ = on; }
  bool IsHoldingPlay() const { return holdingPlay_; }

  // --- Save and restore ---
  std::vector<uint8_t> SaveState() const;
  // A record the state refuses (short, corrupt, hostile) leaves the game as it was: false.
  bool RestoreState(const uint8_t* data, std::size_t size);

  // --- Items, scores and knock-outs ---
  bool EnterCell(int32_t player, int32_t x, int32_t y);
  void RemoveObjectItem(int32_t x, int32_t y, GorlanObject& object);
  void ScoreEvent(int32_t player, int32_t item, bool hurt, int32_t event) override;
  void KnockOutPlayer(int32_t victim, int32_t other, bool byMonster);
  void KnockOutMonster(int32_t which, int32_t player);
  void EndPower(int32_t player) override;
  void ThrowWeapon(int32_t player, int32_t direction);
  void UpdateProjectiles();
  void EndProjectile(int32_t player);
  void CheckPlayersMeet() override;
  bool IsCaughtByKillerPlant(int32_t plant, int32_t player, GorlanPoint& reach) const;
  void CheckKillerPlant(int32_t plant, int32_t player);
  void CutKillerPlant(int32_t plant, int32_t x, int32_t y);
  void RotateRandomWall();
  void UpdateOracles();
  // Every 10 ticks of Vessik: a vampire drains the opponent.
  void DrainVampireScores();
  // Every 5 ticks of Vessik: each cell's object steps its animation, phase and state.
  void UpdateObjects();
  void UpdateObject(int32_t x, int32_t y);
  void RecordGameResult(bool abandoned);

  // --- The state's rule steps (GorlanRules) ---
  bool IsInKillerPlantReach(int32_t player) override;
  void EndKnockOutDisplay(int32_t player) override;
  void UpdateAfterMove() override;
  bool IsDisplayPaused() override { return holdingPlay_; }

  // --- The monsters' hooks (GorlanMonsterEvents) ---
  void UpdateMonster(int32_t which) override;
  void HideMonster(int32_t which) override;
  void DrawMaze() override;
  void StopKODisplay(int32_t which) override;
  bool IsReorienting() override { return holdingPlay_; }
  void KillerPlantTouch(int32_t plant, int32_t player) override;
  // The Hydra's strike flings pieces and monsters; the monster behaviour knocks them out.
  void Fling(int32_t hydra, const int32_t* players, const GorlanPoint* playerCells,
             const int32_t* monsters, const GorlanPoint* monsterCells) override;
  bool IsFlingRunning() override;
  void ShowSparkles(GorlanPoint cell, int32_t direction) override;
  void Trace(const std::string& line) override;
  void ApplyPlayerKnockOut(GorlanState& state, int32_t player, int32_t which) override;
  void ApplyMonsterKnockOut(GorlanState& state, int32_t which, int32_t player) override;

  // --- The pieces' hooks (GorlanPieceEvents) ---
  bool IsKeyDown(int32_t virtualKey) override;
  Rect GetPieceRect(const GorlanState& state, int32_t seat, GorlanPoint at) override;
  bool EnterCell(int32_t seat, GorlanPoint cell) override;
  void FireWeapon(int32_t seat, GorlanPoint cell, int32_t direction) override;
  void PlayerLeftMaze(int32_t seat) override;
  void ShowPiece(int32_t seat) override;
  void StartKODisplay(int32_t seat) override;

 private:
  int32_t Opponent(int32_t player) const { return 1 - player; }
  bool IsVessik() const { return state_.GetGameType() == MAZE_GT_REGULAR; }
  void PlayThemed(int32_t greek, int32_t haunted);
  // The item effects of EnterCell; false when the item is left as it is (no glow, no score).
  bool ApplyItem(int32_t player, int32_t x, int32_t y, int32_t item, int32_t affected, bool& glow);
  void FallThroughTrapDoor(int32_t player, int32_t x, int32_t y);
  void ShowIndicator(int32_t player, int32_t item, bool hurt, int32_t event);
  // One step of a cell's running animation; a taken object's glow ends with its removal.
  void StepObjectAnimation(int32_t x, int32_t y, GorlanObject& object);
  // The end of a phase of a re-arming object: a new cycle or the next state.
  void EndObjectPhase(int32_t x, int32_t y, GorlanObject& object);
  void StepTrapDoor(int32_t x, int32_t y, GorlanObject& object);
  void AddStatistic(int32_t seat, int32_t word, int32_t amount);
  void KeepBest(int32_t seat, int32_t word, int32_t value);

  GorlanState& state_;
  GorlanDisplayEvents& display_;
  GorlanRoomEvents& room_;
  GorlanAI ai_;
  GorlanPieces pieces_;
  bool holdingPlay_ = false;
  // Set by an item that moved the piece (a shunt out of a corridor, a fall).
  bool movedByItem_ = false;
};
