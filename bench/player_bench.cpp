#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "bench/hundred_players.h"
#include "gexlib/platform/path.h"
#include "shell/player.h"

namespace {

using bench::HundredPlayers;

// The floor: opening and reading every file once, with nothing made of the bytes.
void BM_Read100Files(benchmark::State& state) {
  HundredPlayers players;
  unsigned char buffer[2945];
  for (auto _ : state) {
    for (int n = 0; n < MAX_PLAYER_FILES; ++n) {
      FILE* file = std::fopen(ResolvePath(PlayerFileName(n)).c_str(), "rb");
      if (!file) continue;
      benchmark::DoNotOptimize(std::fread(buffer, 1, sizeof(buffer), file));
      std::fclose(file);
    }
  }
}
BENCHMARK(BM_Read100Files);

// The last file holds the name, so the search loads all hundred.
void BM_FindPlayerFile100(benchmark::State& state) {
  HundredPlayers players;
  char fileName[PLAYER_FILE_NAME_SIZE];
  for (auto _ : state) benchmark::DoNotOptimize(FindPlayerFile("Player 99", fileName));
  if (std::strcmp(fileName, "user99.log") != 0) state.SkipWithError("not found");
}
BENCHMARK(BM_FindPlayerFile100);

}  // namespace
