// A program folder of its own holding the hundred player files, for the benchmarks that read them.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "gexlib/platform/path.h"
#include "shell/player.h"
#include "tests/support/player_shell.h"

namespace bench {

// user0.log to user99.log, player n named "Player n", with the product's sixteen game blocks; the
// program folder is this one while it lives.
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
  HundredPlayers(const HundredPlayers&) = delete;
  HundredPlayers& operator=(const HundredPlayers&) = delete;

 private:
  testsupport::FixedPlayerShell shell_;
  std::string previousFolder_;
  std::string folder_;
};

}  // namespace bench
