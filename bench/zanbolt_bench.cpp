#include <benchmark/benchmark.h>

#include <chrono>

#include "games/zanbolt/model/zanboltautopilot.h"
#include "games/zanbolt/model/zanboltstate.h"

namespace {

// A world step must leave most of a 60th of a second to the display.
constexpr double kStepBudgetMs = 0.5;
// Five minutes of play: cheap enough that the level checker can play every level many times.
constexpr double kLevelBudgetMs = 150.0;
constexpr int32_t kFiveMinutes = 5 * 60 * 60;

constexpr int32_t kNoBlocks[] = {-1};

ZanboltLevelSet EmptyLevels() {
  ZanboltLevelSet set{};
  for (const int32_t*& table : set.tables) table = kNoBlocks;
  return set;
}

// The busiest field there can be: all 150 blocks, 30 solid obstacles moving among them and three
// balls at the top speed; whatever the step broke, lost or ended is put back before the next.
void FillWorstField(ZanboltState& state) {
  ZanboltWorldState& w = state.gameState.worldState;
  static constexpr int32_t kTypes[] = {1100, 1500, 1200, 1300, 1105, 3108, 1400, 1101};
  for (int32_t b = 0; b < ZANBOLT_MAX_BLOCKS; ++b) {
    ZanboltBlock& block = w.blocks[b];
    block.index = b;
    block.type = kTypes[b % 8];
    block.state = 1;
    block.hits = block.stateTimer = block.pill = block.obstacleKind = 0;
    block.x = 70 + 36.0 * (b % 15);
    block.y = 70 + 26.0 * (b / 15);
    block.ComputeBounds();
  }
  for (int32_t k = 0; k < ZANBOLT_MAX_OBSTACLES; ++k) {
    ZanboltObstacle& o = w.obstacles[k];
    if (o.IsSolid() && o.ageTicks < 500) continue;
    o = ZanboltObstacle();
    o.kind = 2;  // armoured drifters: every hit only flashes them
    o.state = ZANBOLT_OBSTACLESTATE_MOVING;
    o.x = 80 + 95.0 * (k % 6);
    o.y = 350 + 25.0 * (k / 6);
    o.speed = 2;
    o.angle = k % 2 ? 0 : 180;
    o.ComputeBounds();
  }
  for (int32_t i = 0; i < ZANBOLT_MAX_BALLS; ++i) {
    ZanboltBall& ball = w.balls[i];
    if (ball.state == ZANBOLT_BALLSTATE_MOVING) continue;
    ball = ZanboltBall();
    ball.state = ZANBOLT_BALLSTATE_MOVING;
    ball.x = 150 + 150.0 * i;
    ball.y = 330;
    ball.angle = 250 + 20.0 * i;
  }
  w.ballSpeed = 20;
  w.phase = ZANBOLT_PHASE_PLAY;
  w.timer = 0;
  w.paddle.mode = ZANBOLT_PADDLE_WIDE;
}

// One tick with three balls at the top speed among 150 blocks and 30 obstacles; fails when a tick
// takes longer than the budget on average.
void BM_ZanboltStepWorst(benchmark::State& bench) {
  ZanboltSeededHost host(1);
  const ZanboltLevelSet levels = EmptyLevels();
  ZanboltState state(host, levels);
  state.Init();
  state.EnterSectorStart(0, 0);
  state.SetupLevel(1, false);
  state.EnterPlay(0);
  double totalMs = 0;
  for (auto _ : bench) {
    FillWorstField(state);
    const auto start = std::chrono::steady_clock::now();
    state.Tick();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    bench.SetIterationTime(took.count() / 1000);
    totalMs += took.count();
  }
  const double meanMs = bench.iterations() > 0 ? totalMs / double(bench.iterations()) : 0;
  if (meanMs > kStepBudgetMs) bench.SkipWithError("a worst-case step takes longer than 0.5 ms");
}
BENCHMARK(BM_ZanboltStepWorst)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Five minutes of a level played by the autopilot, as the level checker plays them; fails when it
// takes longer than the budget on average.
void BM_ZanboltLevelHeadless(benchmark::State& bench) {
  double totalMs = 0;
  uint32_t seed = 1;
  for (auto _ : bench) {
    const auto start = std::chrono::steady_clock::now();
    ZanboltSeededHost host(seed++);
    ZanboltState state(host);
    state.Init();
    state.EnterSectorStart(0, 0);
    state.SetupLevel(1, false);
    state.EnterLevelIntro(240);
    for (int32_t tick = 0; tick < kFiveMinutes; ++tick) {
      DriveZanboltAutopilot(state);
      state.Tick();
    }
    benchmark::DoNotOptimize(state.gameState.score);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    bench.SetIterationTime(took.count() / 1000);
    totalMs += took.count();
  }
  const double meanMs = bench.iterations() > 0 ? totalMs / double(bench.iterations()) : 0;
  if (meanMs > kLevelBudgetMs) bench.SkipWithError("five minutes of play take longer than 150 ms");
}
BENCHMARK(BM_ZanboltLevelHeadless)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
