#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "games/maze/model/gorlanstate.h"

namespace {

// A new maze is made while the countdown starts: every attempt of the largest Gorlan maze, and a
// furnished Vessik maze, must fit in a few frames. The monsters search a path every tick, so a
// search must be a sliver of one.
constexpr double kGenerateBudgetMs = 3.0;
constexpr double kPathBudgetUs = 20.0;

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

}  // namespace
