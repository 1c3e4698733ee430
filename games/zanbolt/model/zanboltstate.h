// The Zanbolt world: one game's record and every rule that changes it, stepped once per game tick.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "games/zanbolt/model/zanbolthost.h"
#include "games/zanbolt/model/zanboltlevels.h"
#include "games/zanbolt/model/zanboltrecord.h"

// Sounds the rules ask for ('WAV ' resources).
constexpr int32_t ZANBOLT_SOUND_PADDLE = 3601001;
constexpr int32_t ZANBOLT_SOUND_WALL = 3601002;
constexpr int32_t ZANBOLT_SOUND_NO_DAMAGE = 3601006;
constexpr int32_t ZANBOLT_SOUND_HEAVY_HIT = 3601008;
constexpr int32_t ZANBOLT_SOUND_FIRE_HIT = 3601009;
constexpr int32_t ZANBOLT_SOUND_PILL = 3601011;
constexpr int32_t ZANBOLT_SOUND_PILL_WIDE = 3601012;
constexpr int32_t ZANBOLT_SOUND_PILL_NARROW = 3601013;
constexpr int32_t ZANBOLT_SOUND_EXTRA_LIFE = 3601014;
constexpr int32_t ZANBOLT_SOUND_EXPLOSION = 3601021;
constexpr int32_t ZANBOLT_SOUND_HUM = 3601022;          // drifters and bombs, looping
constexpr int32_t ZANBOLT_SOUND_SPACE_EIGHT = 3601023;  // kind 8, looping
constexpr int32_t ZANBOLT_SOUND_SPACE_SEVEN = 3601024;  // kind 7, looping
constexpr int32_t ZANBOLT_SOUND_LASER = 3601031;
constexpr int32_t ZANBOLT_SOUND_CATCH = 3601032;
constexpr int32_t ZANBOLT_SOUND_RELEASE = 3601033;
constexpr int32_t ZANBOLT_SOUND_BALL_LOST = 3601041;
constexpr int32_t ZANBOLT_SOUND_LEVEL_CLEARED = 3601042;
constexpr int32_t ZANBOLT_SOUND_SECTOR_CLEARED = 3601043;
constexpr int32_t ZANBOLT_SOUND_RELEASER_HIT = 3601266;
constexpr int32_t ZANBOLT_SOUND_CREATURE_DESTROYED = 3601267;
constexpr int32_t ZANBOLT_SOUND_GAME_WON = 3601269;

// The score events of AddScore.
constexpr int32_t ZANBOLT_SCORE_BLOCK_HIT = 0;
constexpr int32_t ZANBOLT_SCORE_OBSTACLE_RELEASED = 1;
constexpr int32_t ZANBOLT_SCORE_DRIFTER_DESTROYED = 2;
constexpr int32_t ZANBOLT_SCORE_BOMB_DESTROYED = 3;
constexpr int32_t ZANBOLT_SCORE_CREATURE_DESTROYED = 4;
constexpr int32_t ZANBOLT_SCORE_LEVEL_CLEARED = 5;
constexpr int32_t ZANBOLT_SCORE_SECTOR_CLEARED = 6;
constexpr int32_t ZANBOLT_SCORE_PILL_CAUGHT = 7;

// The serve wait at the start of play, and the length of a wind-down, in ticks.
constexpr int32_t ZANBOLT_SERVE_TICKS = 131;
constexpr int32_t ZANBOLT_WIND_DOWN_TICKS = 120;

class ZanboltState {
 public:
  explicit ZanboltState(ZanboltHost& host, const ZanboltLevelSet& levels = ZanboltBuiltInLevels());

  ZanboltGameState gameState;

  // --- Lifecycle and commands ---
  // Once after construction: the world reset, then a new game.
  void Init();
  void Reset();
  void NewGame() { StartNewGame(false); }
  // A new game, or with `continued` the same field played on after a game over.
  void StartNewGame(bool continued);
  void ReadSkill();
  bool CanChangeSkill() const;
  // One tick as the game runs it: the obstacles' animation rules (which the display runs as it
  // shows the world), then the world's step.
  void Tick();
  // One tick of the world.
  void Step();
  // The animation rules of the obstacles that change their state: turning, appearing, hopping,
  // jumping and swallowing. The display runs them once per tick before the world's step.
  void AdvanceObstacleAnimations();
  // The player's action button.
  void Fire();

  // --- Phases --- (a timer of -1 keeps the running timer)
  void EnterSectorChoice(int32_t timer);
  void EnterSectorStart(int32_t timer, int32_t sector);
  void EnterSectorDone(int32_t timer);
  void EnterLevelIntro(int32_t timer);
  void EnterPlay(int32_t timer);
  // The wind-down; resumed from its pause it goes on without its effects a second time.
  void EnterWindDown(int32_t timer);
  void PauseIntro();
  void PausePlay();
  void PauseWindDown();
  void EndGame(bool won);

  // --- Levels ---
  // Fills the field from the level's table; level 0 empties it.
  void SetupLevel(int32_t level, bool resetPaddle);

  // --- Queries ---
  int32_t CountBalls() const;
  int32_t CountPowerPills() const;
  // Valid obstacles of a category, 0 for all.
  int32_t CountObstacles(int32_t category) const;
  int32_t CountObstaclesOfKind(int32_t kind) const;
  int32_t CountSectorsDone() const;
  int32_t CountBlocksLeft() const;
  // 0..3 for levels 1..48, 5 for level 0, -1 for any other.
  static int32_t GetSector(int32_t level);
  static int32_t GetLevelInSector(int32_t level);
  double GetLowestBlockBottom() const;
  double GetLowestBlockBottomNearCentre() const;
  double GetPaddleMinX() const;
  double GetPaddleMaxX() const;
  double GetSensitivityFactor() const;
  // The block nearest to (x, y) other than `exclude`, among the present blocks or (without
  // presentOnly) those in use; the later slot wins ties, -1 when none.
  int32_t FindNearestBlock(double x, double y, int32_t exclude, bool presentOnly) const;
  // Some present block must still be broken for the level to be cleared.
  bool HasBlocksToClear() const;
  bool IsSectorsLastLevel() const;

  // Copies by index, each index checked.
  ZanboltBall GetBall(int32_t ball) const;
  ZanboltBlock GetBlock(int32_t block) const;
  ZanboltPowerPill GetPowerPill(int32_t powerpill) const;
  ZanboltLaserShot GetLaserShot(int32_t lasershot) const;
  ZanboltObstacle GetObstacle(int32_t obstacle) const;

  void AddScore(int32_t event);

  // --- Blocks, pills and the laser ---
  void HitBlock(int32_t block, int32_t damage, bool withSound);
  void AdvanceBlockState(int32_t block, bool flashOnly);
  // A pill code's kind, -1 for none.
  int32_t PillKindFromCode(int32_t code) const;
  void ApplyPowerPill(int32_t kind);
  void StepPowerPills();
  void StepLaserShots();

  // --- Balls and paddle ---
  void ServeBall();
  void MovePaddle();
  void StepBalls();
  void SetLevelSpeed(bool keepFaster);
  void AccelerateBalls();
  void SpeedUpPill();
  void SlowDownPill();
  double AvoidAxes(double angle);
  double ForceUpward(double angle);

  // --- Obstacles ---
  void StepDrifters();
  void StepCreatures();
  void SpawnObstacle();
  void HitObstacle(int32_t obstacle, int32_t damage, bool withScore);
  // An obstacle of `kind` where a block broke, in the lowest free slot.
  void ReleaseObstacle(int32_t kind, double x, double y);
  bool TouchesWall(const ZanboltObstacle& o, bool outer) const;
  bool TouchesLeftWall(const ZanboltObstacle& o, bool outer) const;
  bool TouchesRightWall(const ZanboltObstacle& o, bool outer) const;
  bool TouchesTopWall(const ZanboltObstacle& o, bool outer) const;
  bool TouchesBlock(const ZanboltObstacle& o, bool outer) const;
  bool TouchesObstacle(const ZanboltObstacle& o, bool outer) const;
  bool TouchesPaddle(const ZanboltObstacle& o) const;
  bool IsOutsideField(const ZanboltObstacle& o) const;

  // --- The saved record ---
  std::vector<uint8_t> SaveState() const { return EncodeZanboltRecord(gameState); }
  // False, leaving the game as it was, for anything but a plausible record.
  bool RestoreState(const uint8_t* bytes, std::size_t size);
  uint64_t Hash() const { return HashZanboltRecord(gameState); }

 private:
  ZanboltWorldState& World() { return gameState.worldState; }
  const ZanboltWorldState& World() const { return gameState.worldState; }
  int32_t Draw(int32_t n) { return host_.RandomInt(n); }
  // RandomInt(j) - RandomInt(j), the first draw first.
  int32_t Jitter(int32_t j);
  int32_t LevelIndex() const;  // (level - 1) mod 12, 0 with no level

  void StepLights();
  void ResetLights();
  void LightsOff();
  bool IsSomeLightShowing() const;
  void SetPaddleInput(bool on);

  void ApplyWindDownEffects();
  void StepPlayTimers();

  void StepBall(int32_t ball);
  // One sub-step of a moving ball; remaining is what it has still to travel this tick, and the
  // candidates are the blocks it may meet in it.
  void StepBallOnce(int32_t ball, double& remaining, const int16_t* candidates,
                    int32_t candidateCount);
  // The bounce off a block or obstacle by the object's cooldown for the ball before the contact.
  void BounceOff(int32_t ball, int32_t cooldown, int32_t jitter, const ZanboltSegment& segment,
                 const ZanboltPolygon& outline, ZanboltPoint centre, ZanboltPoint position);
  void LoseDudHit(ZanboltBall& ball);
  void MeetPaddle(int32_t ball, const ZanboltSegment& segment, ZanboltPoint old);
  void LoseBall(int32_t ball);

  void ReleaseBlockContents(ZanboltBlock& block);
  void SpillOver(int32_t block, int32_t damage);

  // Frees a drifter or space effect: the field is quiet again and its loop stops.
  void FreeObstacle(ZanboltObstacle& o);
  // The lowest free obstacle slot, null when all are taken.
  ZanboltObstacle* FreeObstacleSlot();
  void StopObstacleLoop(const ZanboltObstacle& o);
  void TurnCourse(ZanboltObstacle& o, double turn);
  // A bomb from a drifter into a free slot; false when every slot is taken.
  bool ReleaseBomb(const ZanboltObstacle& drifter);
  void StepSpaceEffect(int32_t obstacle);
  void MoveFreeMover(int32_t obstacle);
  void StepWanderer(ZanboltObstacle& o, double floor);
  void StepWalker(ZanboltObstacle& o, double floor);
  void StartWalking(ZanboltObstacle& o, double floor);
  // A step towards the facing, undone and turned at what it meets.
  void StepWalkerOnce(ZanboltObstacle& o, double floor);
  bool IsPlaceFree(const ZanboltObstacle& o, double floor) const;
  void ClearStartFlagsThatNoLongerHold(ZanboltObstacle& o) const;
  double CreatureFloor() const;

  void AnimateCreature(ZanboltObstacle& o);
  void AnimateSpaceEffect(ZanboltObstacle& o);
  void TurnFacing(ZanboltObstacle& o, int32_t period, int32_t direction);
  void JumpAway(ZanboltObstacle& o);
  void Teleport(ZanboltObstacle& o);

  ZanboltHost& host_;
  const ZanboltLevelSet& levels_;
};
