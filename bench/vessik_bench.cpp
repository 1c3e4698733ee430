#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "games/maze/model/gorlangame.h"

namespace {

constexpr double kTickBudgetMs = 1.0;

// The settings file's test keys ask for a Minotaur and a Cyclops and as many objects as a round
// holds.
class FullRoundHost : public GorlanSeededHost {
 public:
  FullRoundHost() : GorlanSeededHost(3, MAZE_ROOM_VESSIK, 2) {}
  int32_t ReadSettingInt(const char* key, int32_t defaultValue) override {
    return std::string(key) == "MazeNumObjects" ? MAZE_MAX_OBJECTS_IN_ROUND : defaultValue;
  }
  std::string ReadSettingText(const char* key) override {
    const std::string name = key;
    if (name == "MazeMonster1") return "Minotaur";
    if (name == "MazeMonster2") return "Cyclops";
    return {};
  }
};

// A tick of the last Vessik round at skill 3: two monsters finding their paths, the full set of
// objects, and the object update that every fifth tick adds, taken on every tick here.
void BM_VessikTick(benchmark::State& state) {
  FullRoundHost host;
  host.SetSettingWord(MAZE_SETTING_SKILL, SKILL_EXPERT);
  GorlanState maze(host);
  GorlanDisplayEvents display;
  GorlanRoomEvents room;
  GorlanGame game(maze, display, room);
  maze.NewGame();
  maze.NewMaze();
  while (maze.GetRound() < MAZE_NUM_ROUNDS) maze.StartRound();
  maze.NewRoundMaze();
  maze.SetStage(MAZE_GS_PLAY_START);
  // The round's objects made up to the most a round holds with objects that re-arm.
  int32_t objects = 0;
  for (int32_t y = 0; y < maze.GetMazeGridHeight(); ++y) {
    for (int32_t x = 0; x < maze.GetMazeGridWidth(); ++x) {
      if (maze.GetMazeGridCellItem(x, y) != MAZE_I_NONE) ++objects;
    }
  }
  for (int32_t cell = 0; objects < MAZE_MAX_OBJECTS_IN_ROUND; cell += 7) {
    const int32_t x = cell % maze.GetMazeGridWidth(),
                  y = (cell / maze.GetMazeGridWidth()) % maze.GetMazeGridHeight();
    if (maze.GetMazeGridCellItem(x, y) != MAZE_I_NONE || maze.IsGateAt(x, y)) continue;
    GorlanObject object;
    object.item = objects % 2 == 0 ? MAZE_I_STOP_ME : MAZE_I_SLOWDOWN_ME;
    object.updatesLeft = 1;
    maze.SetMazeGridCellObject(x, y, object);
    ++objects;
  }
  std::chrono::duration<double, std::milli> total{0};
  for (auto _ : state) {
    // The round never ends while it is measured.
    maze.SetRoundBonus(100000);
    maze.SetRoundTime(0);
    if (maze.GetStage() != MAZE_GS_PLAY_START) maze.SetStage(MAZE_GS_PLAY_START);
    const auto start = std::chrono::steady_clock::now();
    game.Tick();
    game.UpdateObjects();
    total += std::chrono::steady_clock::now() - start;
    benchmark::DoNotOptimize(maze.GetTickCount());
  }
  state.counters["monsters"] = maze.GetNumMonstersInRound();
  state.counters["objects"] = objects;
  const double mean = state.iterations() > 0 ? total.count() / double(state.iterations()) : 0;
  if (state.iterations() >= 100 && mean > kTickBudgetMs)
    state.SkipWithError("a Vessik tick takes longer than 1 ms");
}
BENCHMARK(BM_VessikTick);

}  // namespace
