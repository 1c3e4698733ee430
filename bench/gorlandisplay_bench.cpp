#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "games/maze/gorlandisplay.h"
#include "games/maze/model/gorlangame.h"
#include "games/maze/model/gorlanstate.h"
#include "gexlib/gexplane.h"
#include "gexlib/platform/StringManager.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/random.h"
#include "gexlib/platform/resman.h"
#include "shell/shell.h"

namespace {

// A tick of play (pieces, rules, monsters and the screen's updates) must leave most of a 60 Hz
// frame to drawing; redrawing the largest maze after a change must fit in a quarter of one.
constexpr double kPlayTickBudgetMs = 2.0;
constexpr double kDrawMazeBudgetMs = 4.0;

// The maze screen on the product's pictures, in a shell that draws into the null window.
class MazeScreenBench {
 public:
  MazeScreenBench(int32_t room, int32_t skill) : host_(5, room, 1) {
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
    host_.SetSettingWord(MAZE_SETTING_SKILL, skill);
    state_ = std::make_unique<GorlanState>(host_);
    state_->NewGame();
    display_ = std::make_unique<GorlanDisplay>(*state_);
    display_->CreateViews();
    game_ = std::make_unique<GorlanGame>(*state_, *display_, roomEvents_);
  }
  ~MazeScreenBench() {
    game_.reset();
    display_.reset();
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

  // A new game through its countdown into play.
  void StartPlay() {
    game_->StartNewGame();
    game_->AdvanceStage();
    game_->StartPlay();
    game_->AdvanceStage();
  }

  GorlanState& State() { return *state_; }
  GorlanDisplay& Display() { return *display_; }
  GorlanGame& Game() { return *game_; }

 private:
  NullApplication app_;
  GorlanSeededHost host_;
  GorlanRoomEvents roomEvents_;
  std::unique_ptr<Shell> shell_;
  std::unique_ptr<GorlanState> state_;
  std::unique_ptr<GorlanDisplay> display_;
  std::unique_ptr<GorlanGame> game_;
};

template <typename Run>
void Measure(benchmark::State& bench, double budgetMs, const char* message, Run run) {
  double totalMs = 0;
  for (auto _ : bench) {
    const auto start = std::chrono::steady_clock::now();
    run();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    bench.SetIterationTime(took.count() / 1000);
    totalMs += took.count();
  }
  const double meanMs = bench.iterations() > 0 ? totalMs / double(bench.iterations()) : 0;
  if (meanMs > budgetMs) bench.SkipWithError(message);
}

// A furnished Vessik round in play: monsters, items and the screen's timed updates every tick.
void BM_GorlanPlayTick(benchmark::State& bench) {
  MazeScreenBench screen(MAZE_ROOM_VESSIK, 3);
  screen.StartPlay();
  if (!screen.State().IsRoundRunning()) {
    bench.SkipWithError("the round did not start");
    return;
  }
  int32_t tick = 0;
  Measure(bench, kPlayTickBudgetMs, "a tick of play takes longer than 2 ms", [&] {
    screen.Game().Tick();
    if (++tick % 20 == 0) screen.Display().AnimateWater();
    screen.Display().MoveFloatingScores();
  });
}
BENCHMARK(BM_GorlanPlayTick)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Every grid point of the 24 x 15 Gorlan maze placed again.
void BM_DrawMaze24x15(benchmark::State& bench) {
  MazeScreenBench screen(MAZE_ROOM_GORLAN, 3);
  screen.StartPlay();
  Measure(bench, kDrawMazeBudgetMs, "drawing the 24 x 15 maze takes longer than 4 ms",
          [&] { screen.Display().DrawMaze(); });
}
BENCHMARK(BM_DrawMaze24x15)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
