// The Zanbolt game record: the whole mutable state of a game, its stored layout and its checks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "games/zanbolt/model/zanboltblock.h"
#include "games/zanbolt/model/zanboltobstacle.h"

constexpr int32_t ZANBOLT_MAX_POWERPILLS = 10;
constexpr int32_t ZANBOLT_MAX_LASERSHOTS = 1;
constexpr int32_t ZANBOLT_SECTORS = 4;
constexpr int32_t ZANBOLT_LEVELS = 48;
constexpr int32_t ZANBOLT_LEVELS_PER_SECTOR = 12;

// Phases of a game.
constexpr int32_t ZANBOLT_PHASE_IDLE = 0;
constexpr int32_t ZANBOLT_PHASE_SECTOR_CHOICE = 1;
constexpr int32_t ZANBOLT_PHASE_SECTOR_START = 2;
constexpr int32_t ZANBOLT_PHASE_SECTOR_DONE = 3;
constexpr int32_t ZANBOLT_PHASE_LEVEL_INTRO = 4;
constexpr int32_t ZANBOLT_PHASE_PLAY = 5;
constexpr int32_t ZANBOLT_PHASE_WIND_DOWN = 6;
constexpr int32_t ZANBOLT_PHASE_PAUSED_INTRO = 7;
constexpr int32_t ZANBOLT_PHASE_PAUSED_PLAY = 8;
constexpr int32_t ZANBOLT_PHASE_PAUSED_WIND_DOWN = 9;
constexpr int32_t ZANBOLT_PHASE_GAME_OVER = 10;
constexpr int32_t ZANBOLT_PHASE_GAME_WON = 11;

// Ball states and kinds.
constexpr int32_t ZANBOLT_BALLSTATE_NONE = 0;
constexpr int32_t ZANBOLT_BALLSTATE_MOVING = 1;
constexpr int32_t ZANBOLT_BALLSTATE_HELD = 2;      // on the catch paddle
constexpr int32_t ZANBOLT_BALLSTATE_CAPTURED = 3;  // inside a space effect
constexpr int32_t ZANBOLT_BALL_NORMAL = 1;
constexpr int32_t ZANBOLT_BALL_FIRE = 2;
constexpr int32_t ZANBOLT_BALL_DUD = 3;
constexpr int32_t ZANBOLT_BALL_HEAVY = 4;
constexpr int32_t ZANBOLT_BALL_CURVE = 5;

// Paddle modes: the power the paddle has.
constexpr int32_t ZANBOLT_PADDLE_NORMAL = 1;
constexpr int32_t ZANBOLT_PADDLE_WIDE = 2;
constexpr int32_t ZANBOLT_PADDLE_NARROW = 3;
constexpr int32_t ZANBOLT_PADDLE_CATCH = 4;
constexpr int32_t ZANBOLT_PADDLE_LASER = 5;
constexpr int32_t ZANBOLT_PADDLE_FIRE = 6;   // the next ball it meets becomes a fire ball
constexpr int32_t ZANBOLT_PADDLE_SPLIT = 7;  // ... splits into three
constexpr int32_t ZANBOLT_PADDLE_DUD = 8;    // ... becomes a dud ball; 9 and 10 wide and narrow
constexpr int32_t ZANBOLT_PADDLE_DUD_WIDE = 9;
constexpr int32_t ZANBOLT_PADDLE_DUD_NARROW = 10;
constexpr int32_t ZANBOLT_PADDLE_HEAVY = 11;
constexpr int32_t ZANBOLT_PADDLE_CURVE = 12;
constexpr int32_t ZANBOLT_PADDLE_LAST = 12;
constexpr double ZANBOLT_PADDLE_Y = 505;

struct ZanboltBall {
  int32_t state = ZANBOLT_BALLSTATE_NONE;
  int32_t kind = ZANBOLT_BALL_NORMAL;
  double x = ZANBOLT_FAR_AWAY, y = ZANBOLT_FAR_AWAY;
  double radius = 5;
  double angle = 0;
  double drift = 0;  // sideways push of a curve ball, set every tick
  int32_t flashTicks = 0;
  int32_t dudHits = 0;
  int32_t ageTicks = 0;

  bool IsValid() const { return state != ZANBOLT_BALLSTATE_NONE; }
};

struct ZanboltPaddle {
  int32_t mode = ZANBOLT_PADDLE_NORMAL;
  double x = ZANBOLT_FAR_AWAY, y = ZANBOLT_FAR_AWAY;
  int32_t catchCooldown = 0;  // ticks in which the catch power holds no ball
  int32_t shownMode = 0;      // the mode the display animates towards
  int32_t changeTicks = 0;
  int32_t laserCooldown = 0;
  double targetX = ZANBOLT_FAR_AWAY, targetY = ZANBOLT_FAR_AWAY;  // where the input wants it
  double lagX = ZANBOLT_FAR_AWAY, lagY = ZANBOLT_FAR_AWAY;  // follows the target; drives curves

  // The open arch a ball meets (segments 0..count - 2), relative to the centre.
  static const ZanboltPolygon& GetPolygon(int32_t mode);
};

struct ZanboltPowerPill {
  int32_t state = 0;  // 0 free; falling: 1 + the sub-steps fallen
  int32_t kind = 0;   // 0..11
  double x = 0, y = 0;
  double radius = 7.5;
  double fallSpeed = 2;
};

struct ZanboltLaserShot {
  int32_t state = 0;  // 0 free, 1 flying, 2 burst
  double x = 0, y = 0;
  double radius = 5;
  double speed = 12;
  int32_t burstTicks = 0;
};

struct ZanboltWorldState {
  int32_t phase = ZANBOLT_PHASE_IDLE;
  int32_t timer = 0;  // counts down; play goes on with it negative
  int32_t sector = 0;
  double ballSpeed = 0;  // what every moving ball travels per tick
  int32_t level = 0;     // 1..48, 0 with no level loaded
  double top = 36, right = 603, left = 36, bottom = 536;
  ZanboltBall balls[ZANBOLT_MAX_BALLS];
  ZanboltBlock blocks[ZANBOLT_MAX_BLOCKS];
  ZanboltPaddle paddle;
  ZanboltPowerPill powerpills[ZANBOLT_MAX_POWERPILLS];
  ZanboltLaserShot lasershots[ZANBOLT_MAX_LASERSHOTS];
  ZanboltObstacle obstacles[ZANBOLT_MAX_OBSTACLES];
  int32_t quietTicks = 0;  // ticks since the field last held a drifter or space effect
  int32_t sideSpawnsLeft = 0;
  int32_t lights[4] = {-1, -1, -1, -1};  // the sector screen's lights, -1..255
  int32_t fadingLight = -1;
  uint8_t fadeDown = 0;
  int32_t lightTicks = 0;
};

struct ZanboltGameState {
  int32_t score = 0;
  uint8_t continued = 0;  // resumed after a game over
  int32_t lives = 0;
  uint8_t sectorDone[ZANBOLT_SECTORS] = {};
  int32_t skill = 1;        // 0 beginner, 1 intermediate, 2 expert
  int32_t sensitivity = 0;  // 0 normal, 1 high, 2 very high
  int32_t controller = 0;   // 0 mouse smooth, 1 mouse quick, 2 keyboard
  ZanboltWorldState worldState;
  uint8_t cheatsEnabled = 0;
  uint8_t hitAllRequest = 0;
  uint8_t hitHalfRequest = 0;
};

// The stored layout: little-endian, natural alignment, padding written as zeros.
constexpr std::size_t ZANBOLT_BALL_BYTES = 64;
constexpr std::size_t ZANBOLT_BLOCK_BYTES = 112;
constexpr std::size_t ZANBOLT_PADDLE_BYTES = 72;
constexpr std::size_t ZANBOLT_POWERPILL_BYTES = 40;
constexpr std::size_t ZANBOLT_LASERSHOT_BYTES = 48;
constexpr std::size_t ZANBOLT_OBSTACLE_BYTES = 160;
constexpr std::size_t ZANBOLT_WORLD_BYTES = 22412;
constexpr std::size_t ZANBOLT_RECORD_BYTES = 22448;
constexpr std::size_t ZANBOLT_WORLD_OFFSET = 32;

std::vector<uint8_t> EncodeZanboltRecord(const ZanboltGameState& record);
// Reads a stored record: false, leaving `record` as it was, unless the bytes are exactly one record
// whose every field is within what a game can reach (IsPlausibleZanboltRecord).
bool DecodeZanboltRecord(const uint8_t* bytes, std::size_t size, ZanboltGameState& record);
// Phases, levels, slot states, kinds and types, child indexes, lives and counters within their
// ranges, every double finite and within the field's bounds.
bool IsPlausibleZanboltRecord(const ZanboltGameState& record);
// FNV-1a over the stored bytes: equal records give equal hashes.
uint64_t HashZanboltRecord(const ZanboltGameState& record);
