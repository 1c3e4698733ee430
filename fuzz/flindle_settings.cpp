// Flindle's settings come from the settings file, which the player may edit: whatever its text,
// each setting reads within what the game can use, and the first board's name within its field.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "games/flindle/model/flindlehost.h"
#include "gexlib/platform/resourceinifile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ResourceIniFile file(data, size);
  // Read as it stands (no section: every read answers nothing) and as the settings file's section.
  ReadFlindleSettings(file);
  file.SetSection("Settings");
  const FlindleSettings read = ReadFlindleSettings(file);
  if (read.randomMidChance < 0 || read.randomMidChance > 100 || read.randomHighChance < 0 ||
      read.randomHighChance > 100 || read.credits < 0 || read.credits > FLINDLE_MAX_CREDITS ||
      read.mouseSensitivity < 0 || read.mouseSensitivity > FLINDLE_MAX_MOUSE_SENSITIVITY ||
      read.mouseDelay < 0 || read.mouseDelay > FLINDLE_MAX_TURN_DELAY || read.keyDelay < 0 ||
      read.keyDelay > FLINDLE_MAX_TURN_DELAY || read.firstBoard.size() > FLINDLE_NAME_CHARS)
    std::abort();
  return 0;
}
