#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "games/zanbolt/model/zanboltautopilot.h"
#include "games/zanbolt/model/zanboltstate.h"
#include "games/zanbolt/zanboltdisplay.h"
#include "games/zanbolt/zanboltgame.h"
#include "gexlib/gexplane.h"
#include "gexlib/platform/StringManager.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "gexlib/platform/window.h"
#include "shell/shell.h"

namespace {

// The display's share of a frame: showing a still field, and a whole frame of step, refresh and
// the flush of what changed.
constexpr double kRefreshIdleBudgetMs = 0.5;
constexpr double kFrameBudgetMs = 4.0;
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

// The display on the product's pictures, in a shell that draws into the null window.
class DisplayBench {
 public:
  DisplayBench() {
    pApp = &app_;
    app_.poRandom = new Random(3);
    app_.poResourceManager = new ResourceManager(nullptr);
    app_.poStringManager = new StringManager();
    AddArchiveFolder((std::string(VARARU_GAME_DIR) + "/").c_str());
    AddArchiveName("vararu.pod");
    app_.poResourceManager->OpenArchives();
    shell_ = std::make_unique<Shell>(800, 600);
    shell_->gexShell::Init();
    shell_->pMainPlane->Show();
    state_ = std::make_unique<ZanboltState>(host_, levels_);
    state_->Init();
    state_->EnterSectorStart(0, 0);
    state_->SetupLevel(1, false);
    state_->EnterPlay(0);
    zanboltState = state_.get();
    display_ = std::make_unique<ZanboltDisplay>();
    zanboltDisplay = display_.get();
    display_->Build();
  }
  ~DisplayBench() {
    zanboltDisplay = nullptr;
    display_.reset();
    zanboltState = nullptr;
    state_.reset();
    shell_.reset();
    ClearArchiveFolders();
    ClearArchiveNames();
    delete app_.poStringManager;
    app_.poStringManager = nullptr;
    delete app_.poResourceManager;
    app_.poResourceManager = nullptr;
    delete app_.poRandom;
    app_.poRandom = nullptr;
    pApp = nullptr;
  }
  ZanboltState& State() { return *state_; }
  ZanboltDisplay& Display() { return *display_; }
  VWindow* Canvas() { return shell_->pMainPlane->GetCanvas(); }

 private:
  NullApplication app_;
  ZanboltSeededHost host_{1};
  const ZanboltLevelSet levels_ = EmptyLevels();
  std::unique_ptr<Shell> shell_;
  std::unique_ptr<ZanboltState> state_;
  std::unique_ptr<ZanboltDisplay> display_;
};

// 150 blocks and 30 obstacles with nothing moving: a refresh finds every view where it is.
void BM_ZanboltRefreshIdle(benchmark::State& bench) {
  DisplayBench display;
  FillWorstField(display.State());
  display.Display().Refresh();
  double totalMs = 0;
  for (auto _ : bench) {
    const auto start = std::chrono::steady_clock::now();
    display.Display().Refresh();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    bench.SetIterationTime(took.count() / 1000);
    totalMs += took.count();
  }
  const double meanMs = bench.iterations() > 0 ? totalMs / double(bench.iterations()) : 0;
  if (meanMs > kRefreshIdleBudgetMs)
    bench.SkipWithError("a still refresh takes longer than 0.5 ms");
}
BENCHMARK(BM_ZanboltRefreshIdle)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The busiest field: the world's step, the refresh and the flush of the dirty rectangles.
void BM_ZanboltFrame(benchmark::State& bench) {
  DisplayBench display;
  double totalMs = 0;
  for (auto _ : bench) {
    FillWorstField(display.State());
    const auto start = std::chrono::steady_clock::now();
    display.Display().Refresh();
    display.State().Tick();
    display.Canvas()->FlushDirtyRects();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    bench.SetIterationTime(took.count() / 1000);
    totalMs += took.count();
  }
  const double meanMs = bench.iterations() > 0 ? totalMs / double(bench.iterations()) : 0;
  if (meanMs > kFrameBudgetMs) bench.SkipWithError("a frame takes longer than 4 ms");
}
BENCHMARK(BM_ZanboltFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
