// Player files are outside input: any bytes must be refused or give a record within range, never a
// crash or a read past the buffer.
#include "shell/playerfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "shell/player.h"
#include "tests/support/player_shell.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static testsupport::FixedPlayerShell shell;
  PlayerFileLayout layout{1, testsupport::kProductGameBlockSizes};
  PlayerFileContents contents;
  if (!ParsePlayerFile(data, size, layout, contents)) return 0;
  if (contents.games.size() != layout.gameSizes.size()) std::abort();
  for (std::size_t g = 0; g < contents.games.size(); ++g) {
    std::size_t expected = contents.gameRead[g] ? static_cast<std::size_t>(layout.gameSizes[g]) : 0;
    if (contents.games[g].size() != expected) std::abort();
  }
  if (contents.settingsRead) {
    SanitizeGameSettings(contents.settings);
    const GameSettings& s = contents.settings;
    if (s.seatType < 0 || s.seatType > 3 || s.speed > 10 || s.attitude > 10) std::abort();
    if (s.stockFace < 0 || s.stockFace > 89) std::abort();
    if (std::strlen(s.name) > 51 || std::strlen(s.faceFile) > 27) std::abort();
    if (s.faceFile[0] && !IsPlainFaceFileName(s.faceFile)) std::abort();
  }
  return 0;
}
