// The monsters' minds in a Vessik round: senses, chases, tracking, attacks, shots, the Hydra and
// the Killer Plant, every fact kept in the state's monster records.
#pragma once

#include <cstdint>
#include <string>

#include "games/maze/model/gorlanstate.h"

// Monster modes of the monster record.
constexpr int32_t MAZE_MM_WANDER = 0;
constexpr int32_t MAZE_MM_ATTACKING = 1;
constexpr int32_t MAZE_MM_KNOCKED_OUT = 2;
constexpr int32_t MAZE_MM_SMASHING_WALL = 3;
constexpr int32_t MAZE_MM_TRACKING = 4;
constexpr int32_t MAZE_MM_TRACKING_OPP1 = 5;
constexpr int32_t MAZE_MM_TRACKING_OPP2 = 6;
constexpr int32_t MAZE_MM_WINDING_UP = 7;
constexpr int32_t MAZE_MM_HYDRA_HIT = 8;
constexpr int32_t MAZE_MM_HYDRA_RECOVER = 9;
constexpr int32_t MAZE_MM_VANISHING = 10;
constexpr int32_t MAZE_MM_APPEARING = 11;
constexpr int32_t MAZE_MM_SHOT_FLYING = 12;
constexpr int32_t MAZE_MM_DROPPING = 13;
constexpr int32_t MAZE_MM_HYDRA_REST = 14;

// The Killer Plant's states between rest and eating.
constexpr int32_t MAZE_KPS_TURNING = 1;
constexpr int32_t MAZE_KPS_READY = 2;
constexpr int32_t MAZE_KPS_GROWING = 3;
constexpr int32_t MAZE_KPS_SHRINKING = 5;
constexpr int32_t MAZE_KPS_WAITING = 6;

// How a player was noticed.
constexpr int32_t MAZE_SENSE_NONE = 0;
constexpr int32_t MAZE_SENSE_THROUGH_WALL = 1;
constexpr int32_t MAZE_SENSE_HEARS = 2;
constexpr int32_t MAZE_SENSE_SEES = 3;

struct GorlanSense {
  int32_t howSpotted = MAZE_SENSE_NONE;
  int32_t player = -1;
  int32_t distance = -1;
  int32_t direction = MAZE_DIR_UNMOVING;
  GorlanPoint cell;
};

// What the monsters ask of the rules and the display around them. The defaults serve a headless
// round: touching is sharing a cell, a flung piece lands at once, and nothing is drawn.
class GorlanMonsterEvents {
 public:
  virtual ~GorlanMonsterEvents() = default;
  virtual void UpdateMonster(int32_t /*which*/) {}
  virtual void HideMonster(int32_t /*which*/) {}
  virtual void DrawMaze() {}
  virtual void StopKODisplay(int32_t /*which*/) {}
  virtual bool IsReorienting() { return false; }
  // Whether the piece's hit rectangle overlaps the monster's.
  virtual bool IsTouching(const GorlanState& state, int32_t player, int32_t which);
  // The rules of a knock-out of a player by a monster, and of a monster by a player (-1: the
  // Hydra). The defaults keep only the state's side: the stun, the points, the monster's rest and
  // the Creature's anger.
  virtual void ApplyPlayerKnockOut(GorlanState& state, int32_t player, int32_t which);
  virtual void ApplyMonsterKnockOut(GorlanState& state, int32_t which, int32_t player);
  // Told after a knock-out.
  virtual void PlayerKnockedOut(int32_t /*player*/, int32_t /*which*/) {}
  virtual void MonsterKnockedOut(int32_t /*which*/, int32_t /*player*/) {}
  // The Hydra's strike flings these players and monsters (lists end at -1) onto the cells given.
  virtual void Fling(int32_t /*hydra*/, const int32_t* /*players*/,
                     const GorlanPoint* /*playerCells*/, const int32_t* /*monsters*/,
                     const GorlanPoint* /*monsterCells*/) {}
  // Whether the flung are still in the air: they are knocked out once they have landed.
  virtual bool IsFlingRunning() { return false; }
  // The Hydra's strike glitters on the cell it hits and (above the lowest skill) the two beside it
  // across the strike.
  virtual void ShowSparkles(GorlanPoint /*cell*/, int32_t /*direction*/) {}
  virtual void KillerPlantTouch(int32_t /*plant*/, int32_t /*player*/) {}
  virtual void Trace(const std::string& /*line*/) {}
};

class GorlanAI {
 public:
  GorlanAI(GorlanState& state, GorlanMonsterEvents& events);

  void MoveMonsters();
  void ForgetChase(int32_t which);
  void EndAttraction(int32_t which);
  // A protection absorbs a hit at the cell (-1, -1 for a shot).
  void ProtectPlayer(int32_t player, const char* attacker, GorlanPoint at);
  void HydraStrike(int32_t which);
  // A strike's flight is under way: its knock-outs wait until everyone flung has landed.
  bool IsFlingPending() const { return fling_.hydra >= 0; }
  // A monster knocked out by a player (-1: the Hydra): the rules' effects, the chase forgotten.
  void KnockOutMonster(int32_t which, int32_t player);
  void MoveHydra(int32_t which);
  void MoveKillerPlant(int32_t which);

  // The senses and decisions, open for their own tests.
  GorlanSense SensePlayers(int32_t which);
  bool ReactToSense(int32_t which, const GorlanSense& sense);
  bool StartTracking(int32_t which, int32_t target);
  static bool IsInHydraReach(int32_t skill, GorlanPoint strike, GorlanPoint player,
                             int32_t direction);
  bool IsAtSpot(int32_t which) const;
  // The monster's step interval in ticks.
  int32_t StepInterval(int32_t which) const;

 private:
  void Step(int32_t which);
  void Attack(int32_t which);
  void SmashWall(int32_t which);
  void WindUp(int32_t which);
  void Teleport(int32_t which);
  void FlyShot(int32_t which);
  void Drop(int32_t which);
  void Walk(int32_t which);
  void LaunchShot(int32_t which);
  void EndShot(int32_t which);
  void LeaveWeb(int32_t which, GorlanPoint cell);
  bool DidShotHitWall(int32_t which, GorlanPoint from, GorlanPoint to) const;
  int32_t GetPlayerHitByShot(int32_t which) const;
  void KnockOutPlayer(int32_t player, int32_t which);
  void TurnBackIfBlocked(int32_t which);
  int32_t AlterMoveToRemainOnBoard(int32_t which, int32_t direction);
  bool IsEnteringDeadEnd(int32_t which) const;
  bool WantsToTeleport(int32_t which) const;
  bool CanSmashWall(int32_t which) const;
  bool IsTouchingPlayer(int32_t player, int32_t which);
  bool ChaseSensedPlayer(int32_t which);
  bool FollowAttractor(int32_t which);
  bool IsAtDecisionPoint(int32_t which) const;
  void ChooseDirection(int32_t which);
  bool WantsToTrack(int32_t which) const;
  // Treasure guarding at a spot; true when it ended the step.
  bool GuardTreasure(int32_t which, int32_t oldDirection);
  bool ForgetsTreasure(int32_t which);
  void StartHabit(int32_t which);
  bool IsWalled(GorlanPoint cell, int32_t direction) const;
  // The path's cell count toward a target, or 0 when there is none within the buffer.
  int32_t PathTo(int32_t which, int32_t target, int32_t limit);
  // After a miss the Hydra may throw the Fleece to another of its sides.
  void HydraFlingFleece(int32_t which);
  GorlanPoint PickFlingCell(int32_t which, GorlanPoint strike);
  void Trace(const char* format, ...);
  std::string Name(int32_t which) const;

  // The players and monsters a strike flung (lists end at -1), knocked out once they landed.
  void FinishFling();

  GorlanState& state_;
  GorlanMonsterEvents& events_;
  GorlanPoint path_[75];
  struct PendingFling {
    int32_t hydra = -1;
    int32_t players[MAZE_MAX_PLAYERS + 1] = {-1, -1, -1};
    int32_t monsters[MAZE_MAX_MONSTERS_IN_ROUND + 1] = {-1, -1, -1};
  };
  PendingFling fling_;
};
