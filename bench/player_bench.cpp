#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "gexlib/platform/path.h"
#include "shell/player.h"
#include "tests/support/player_shell.h"

namespace {

// A program folder of its own holding user0.log to user99.log, player n named "Player n".
class HundredPlayers {
 public:
  HundredPlayers() : previousFolder_(GetProgramFolder()) {
    char pattern[] = "/tmp/vararu-bench-players-XXXXXX";
    folder_ = ::mkdtemp(pattern) ? pattern : "/tmp";
    SetProgramFolder(folder_);
    for (int n = 0; n < MAX_PLAYER_FILES; ++n) {
      Player player;
      player.Reset(0, SEAT_HUMAN_STOCK_FACE);
      std::snprintf(player.GetGameSettings()->name, PLAYER_NAME_SIZE, "Player %d", n);
      player.SetFileName(PlayerFileName(n).c_str());
      player.Save();
    }
  }
  ~HundredPlayers() {
    for (int n = 0; n < MAX_PLAYER_FILES; ++n) ::unlink(ResolvePath(PlayerFileName(n)).c_str());
    ::rmdir(folder_.c_str());
    SetProgramFolder(previousFolder_);
  }

 private:
  testsupport::FixedPlayerShell shell_;
  std::string previousFolder_;
  std::string folder_;
};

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
