// zanbolt_sim: the Zanbolt world played headless by its autopilot, for developers.
//
//   zanbolt_sim [--level N] [--skill 0|1|2] [--seed N] [--ticks N]
//
// Starts a game at level N (1..48, default 1) as a player reaches it: with the fewest other
// sectors done that lets that sector's run reach the level. Plays up to N ticks (default 18000,
// five minutes) and prints each phase change with the score, lives and blocks left, then the
// record's hash: one seed always gives one game.
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "games/zanbolt/model/zanboltautopilot.h"
#include "games/zanbolt/model/zanboltstate.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: zanbolt_sim [--level 1..48] [--skill 0|1|2] [--seed N] [--ticks N]\n");
  return 2;
}

const char* PhaseName(int32_t phase) {
  static const char* const kNames[] = {
      "idle",      "sector choice", "sector chosen", "sector cleared",   "level intro", "play",
      "wind-down", "paused intro",  "paused play",   "paused wind-down", "game over",   "game won"};
  return phase >= 0 && phase <= ZANBOLT_PHASE_GAME_WON ? kNames[phase] : "?";
}

bool ReadNumber(const char* text, long low, long high, long& value) {
  char* end = nullptr;
  value = std::strtol(text, &end, 10);
  return end != text && *end == 0 && value >= low && value <= high;
}

void Report(const ZanboltState& state, int32_t tick) {
  const ZanboltGameState& game = state.gameState;
  std::printf("tick %6d  %-16s level %2d  score %7d  lives %2d  blocks %3d\n", tick,
              PhaseName(game.worldState.phase), game.worldState.level, game.score, game.lives,
              state.CountBlocksLeft());
}

}  // namespace

int main(int argc, char** argv) {
  long level = 1, skill = 1, seed = 1, ticks = 18000;
  for (int i = 1; i < argc; ++i) {
    if (i + 1 >= argc) return Usage();
    const std::string option = argv[i];
    const char* value = argv[++i];
    bool ok = false;
    if (option == "--level")
      ok = ReadNumber(value, 1, ZANBOLT_LEVELS, level);
    else if (option == "--skill")
      ok = ReadNumber(value, 0, 2, skill);
    else if (option == "--seed")
      ok = ReadNumber(value, 0, UINT32_MAX, seed);
    else if (option == "--ticks")
      ok = ReadNumber(value, 0, 100000000, ticks);
    if (!ok) return Usage();
  }

  ZanboltOptions options;
  options.skill = int32_t(skill);
  ZanboltSeededHost host(uint32_t(seed), options);
  ZanboltState state(host);
  state.Init();
  // The sectors a run must have finished to reach the level: a sector is played for six levels,
  // from its level 1 + 2 x (sectors done).
  const int32_t sector = int32_t(level - 1) / ZANBOLT_LEVELS_PER_SECTOR;
  const int32_t levelIndex = int32_t(level - 1) % ZANBOLT_LEVELS_PER_SECTOR;
  int32_t needed = levelIndex > 5 ? (levelIndex - 4) / 2 : 0;
  for (int32_t s = 0; s < ZANBOLT_SECTORS && needed > 0; ++s)
    if (s != sector) {
      state.gameState.sectorDone[s] = 1;
      --needed;
    }
  state.EnterSectorStart(0, sector);
  state.SetupLevel(int32_t(level), false);
  state.EnterLevelIntro(240);

  int32_t phase = -1;
  int32_t tick = 0;
  for (; tick < ticks; ++tick) {
    ZanboltWorldState& w = state.gameState.worldState;
    if (w.phase != phase) {
      phase = w.phase;
      Report(state, tick);
      if (phase == ZANBOLT_PHASE_GAME_OVER || phase == ZANBOLT_PHASE_GAME_WON) break;
    }
    // On the sector screen the player picks the first sector not done yet.
    if (w.phase == ZANBOLT_PHASE_SECTOR_CHOICE)
      for (int32_t s = 0; s < ZANBOLT_SECTORS; ++s)
        if (!state.gameState.sectorDone[s]) {
          state.EnterSectorStart(80, s);
          break;
        }
    DriveZanboltAutopilot(state);
    state.Tick();
  }
  Report(state, tick);
  std::printf("hash %016" PRIx64 "\n", state.Hash());
  return 0;
}
