// Zanbolt test fixtures: a host that scripts the random draws and records what the rules asked
// for, small level tables, and a world set up in play.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "games/zanbolt/model/zanboltstate.h"

namespace zanbolttest {

// Draws come from the script while it lasts, then from a seeded generator; every limit asked for
// is kept, so a test sees which draws the rules made.
class ScriptedHost : public ZanboltSeededHost {
 public:
  explicit ScriptedHost(uint32_t seed = 7) : ZanboltSeededHost(seed) {}

  int32_t RandomInt(int32_t n) override {
    limits.push_back(n);
    if (script.empty()) return ZanboltSeededHost::RandomInt(n);
    const int32_t value = script.front();
    script.pop_front();
    EXPECT_TRUE(value >= 0 && value < n) << "scripted draw " << value << " for a limit of " << n;
    return value;
  }
  void QueueSound(int32_t sound) override { queued.push_back(sound); }
  void SetMinorSound(int32_t sound) override { minor.push_back(sound); }
  void StartLoopSound(int32_t sound) override { loopsStarted.push_back(sound); }
  void StopLoopSound(int32_t sound) override { loopsStopped.push_back(sound); }
  void SetPaddleController(int32_t controller) override { paddleController = controller; }
  void SetPauseCommand(bool enabled, PauseLabel label) override {
    pauseEnabled = enabled;
    if (label != PauseLabel::kUnchanged) pauseLabel = label;
  }
  void RecordGameEnd() override { ++gameEnds; }

  void Script(std::initializer_list<int32_t> draws) {
    script.assign(draws);
    limits.clear();
  }
  void ClearRecords() {
    queued.clear();
    minor.clear();
    loopsStarted.clear();
    loopsStopped.clear();
    limits.clear();
  }

  std::deque<int32_t> script;
  std::vector<int32_t> limits;
  std::vector<int32_t> queued, minor, loopsStarted, loopsStopped;
  int32_t paddleController = -2;
  bool pauseEnabled = false;
  PauseLabel pauseLabel = PauseLabel::kUnchanged;
  int32_t gameEnds = 0;
};

// Every level plays the same table.
inline ZanboltLevelSet LevelsOf(const int32_t* table) {
  ZanboltLevelSet set{};
  for (const int32_t*& level : set.tables) level = table;
  return set;
}

inline constexpr int32_t kNoBlocks[] = {-1};

// A world in play at `level` of its table, the serve wait over, with no ball yet.
class PlayWorld {
 public:
  explicit PlayWorld(const int32_t* table = kNoBlocks, int32_t level = 1, int32_t skill = 1)
      : levels_(LevelsOf(table)), state(host, levels_) {
    ZanboltOptions options;
    options.skill = skill;
    host.SetOptions(options);
    state.Init();
    state.EnterSectorStart(0, ZanboltState::GetSector(level));
    state.SetupLevel(level, false);
    state.EnterPlay(0);
    host.ClearRecords();
  }

  ZanboltWorldState& World() { return state.gameState.worldState; }
  ZanboltBall& Ball(int32_t i = 0) { return World().balls[i]; }
  ZanboltBlock& Block(int32_t i) { return World().blocks[i]; }
  ZanboltPaddle& Paddle() { return World().paddle; }

  // A moving ball of this kind in slot i.
  ZanboltBall& PutBall(double x, double y, double angle, int32_t kind = ZANBOLT_BALL_NORMAL,
                       int32_t i = 0) {
    ZanboltBall& ball = Ball(i);
    ball = ZanboltBall();
    ball.state = ZANBOLT_BALLSTATE_MOVING;
    ball.kind = kind;
    ball.x = x;
    ball.y = y;
    ball.angle = angle;
    return ball;
  }
  // An intact block of this type centred at (x, y) in slot i.
  ZanboltBlock& PutBlock(int32_t i, int32_t type, double x, double y) {
    ZanboltBlock& block = Block(i);
    block = ZanboltBlock();
    block.index = i;
    block.type = type;
    block.state = 1;
    block.x = x;
    block.y = y;
    block.obstacleKind = ZanboltBlock::GetObstacleKind(type);
    block.ComputeBounds();
    return block;
  }

  ScriptedHost host;

 private:
  ZanboltLevelSet levels_;

 public:
  ZanboltState state;
};

}  // namespace zanbolttest
