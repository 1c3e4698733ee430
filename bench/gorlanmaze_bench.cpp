#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "games/maze/model/gorlanai.h"
#include "games/maze/model/gorlanstate.h"

namespace {

// A new maze is made while the countdown starts: every attempt of the largest Gorlan maze, and a
// furnished Vessik maze, must fit in a few frames. The monsters search a path every tick, so a
// search must be a sliver of one.
constexpr double kGenerateBudgetMs = 3.0;
constexpr double kPathBudgetUs = 20.0;
constexpr double kMonsterTickBudgetUs = 50.0;

// Holds a benchmark to its budget once its run is long enough to speak for it.
template <typename Duration>
void CheckBudget(benchmark::State& state, Duration total, double budget, int64_t minIterations,
                 const char* message) {
  const double mean = state.iterations() > 0 ? total.count() / double(state.iterations()) : 0;
  if (state.iterations() >= minIterations && mean > budget) state.SkipWithError(message);
}

// Gorlan at skill 3: ten attempts on the whole 24 x 15 grid, each measured by its solution path.
void BM_MazeGenerateGorlan3(benchmark::State& state) {
  GorlanSeededHost host(1, MAZE_ROOM_GORLAN, 1);
  host.SetSettingWord(MAZE_SETTING_SKILL, SKILL_EXPERT);
  GorlanState maze(host);
  std::chrono::duration<double, std::milli> total{0};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    maze.MazeGenerate(false);
    total += std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(maze.GetPathDepth());
  }
  CheckBudget(state, total, kGenerateBudgetMs, 100, "a skill-3 Gorlan maze takes longer than 3 ms");
}
BENCHMARK(BM_MazeGenerateGorlan3);

// Searches of up to 360 cells between cells spread over a skill-3 Gorlan maze.
void BM_FindPathInMaze360(benchmark::State& state) {
  GorlanSeededHost host(7, MAZE_ROOM_GORLAN, 1);
  host.SetSettingWord(MAZE_SETTING_SKILL, SKILL_EXPERT);
  GorlanState maze(host);
  maze.MazeGenerate(false);
  const int32_t cells = maze.GetMazeGridWidth() * maze.GetMazeGridHeight();
  std::vector<GorlanPoint> path(MAZE_MAX_CELLS);
  int32_t from = 0;
  std::chrono::duration<double, std::micro> total{0};
  for (auto _ : state) {
    from = (from + 97) % cells;
    const int32_t to = (from * 7 + 181) % cells;
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(maze.FindPathInMaze(path.data(), 360, from, to, nullptr));
    total += std::chrono::steady_clock::now() - start;
  }
  CheckBudget(state, total, kPathBudgetUs, 10000, "a path search takes longer than 20 us");
}
BENCHMARK(BM_FindPathInMaze360);

// A Vessik round's maze as its countdown starts: two attempts, the opened walls, then the floor,
// items, objects, monsters, darkness and turning walls, on the haunted theme at skill 3 with two
// players (the most furnishing), a new seed each time.
void BM_MazeGenerateVessik(benchmark::State& state) {
  GorlanSeededHost host(11, MAZE_ROOM_VESSIK, 2);
  host.SetSettingWord(MAZE_SETTING_SKILL, SKILL_EXPERT);
  host.SetSettingWord(MAZE_SETTING_THEME, MAZE_MT_HAUNTED);
  GorlanState maze(host);
  maze.NewGame();
  maze.NewMaze();
  uint32_t seed = 11;
  std::chrono::duration<double, std::milli> total{0};
  for (auto _ : state) {
    host.Reseed(++seed);
    const auto start = std::chrono::steady_clock::now();
    maze.NewRoundMaze();
    total += std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(maze.GetRoundGoal(maze.GetRound()));
  }
  CheckBudget(state, total, kGenerateBudgetMs, 100,
              "a furnished Vessik maze takes longer than 3 ms");
}
BENCHMARK(BM_MazeGenerateVessik);

// Two walking monsters on the largest Vessik maze, each stepping every tick: at every spot they
// look and listen and search paths to the two moving players, who stand far off on the maze.
void BM_MoveMonsters2(benchmark::State& state) {
  GorlanSeededHost host(5, MAZE_ROOM_VESSIK, 2);
  host.SetSettingWord(MAZE_SETTING_SKILL, SKILL_EXPERT);
  host.SetSettingWord(MAZE_SETTING_THEME, MAZE_MT_GREEK);
  GorlanState maze(host);
  maze.NewGame();
  maze.NewMaze();
  maze.NewRoundMaze();
  maze.SetStage(MAZE_GS_PLAY);
  const int32_t width = maze.GetMazeGridWidth();
  const int32_t height = maze.GetMazeGridHeight();
  const int32_t kinds[2] = {MAZE_I_MINOTAUR, MAZE_I_CYCLOPS};
  for (int32_t which = 0; which < 2; ++which) {
    maze.ResetMonster(which);
    maze.SetMonsterType(which, kinds[which]);
    maze.SetMonsterPosition(which, maze.GetMonsterScreenPoint(kinds[which], which * 3, which));
  }
  for (int32_t p = 0; p < 2; ++p) {
    maze.SetPlayerPosition(p, maze.CellToScreen(width - 1 - p, height - 1));
    maze.SetPlayerMoving(p, true);
  }
  GorlanMonsterEvents events;
  GorlanAI ai(maze, events);
  std::chrono::duration<double, std::micro> total{0};
  for (auto _ : state) {
    for (int32_t which = 0; which < 2; ++which) {
      maze.SetMonsterMoveTicks(which, ai.StepInterval(which));
      maze.SetMonsterWaitTicks(which, 0);
      maze.SetMonsterCooldownTicks(which, 0);
      maze.SetMonsterStepsWithoutChase(which, 30);
    }
    const auto start = std::chrono::steady_clock::now();
    ai.MoveMonsters();
    total += std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(maze.GetMonsterPosition(0));
  }
  CheckBudget(state, total, kMonsterTickBudgetUs, 1000,
              "a tick of two monsters takes longer than 50 us");
}
BENCHMARK(BM_MoveMonsters2);

}  // namespace
