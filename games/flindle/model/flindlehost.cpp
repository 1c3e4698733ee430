#include "games/flindle/model/flindlehost.h"

#include <algorithm>
#include <cstring>

#include "gexlib/platform/VIniFile.h"
#include "gexlib/platform/random.h"

namespace {

// The developers' code that switches the room's cheat keys on.
constexpr const char* kCheatCode = "Tobrasel";

}  // namespace

int32_t FlindleHost::RandomInt(int32_t n) {
  return ::RandomInt(n);
}

int32_t FlindleHost::RandomRange(int32_t low, int32_t high) {
  return ::RandomRange(low, high);
}

FlindleSeededHost::FlindleSeededHost(uint32_t seed) : random_(std::make_unique<Random>(seed)) {}

FlindleSeededHost::~FlindleSeededHost() = default;

int32_t FlindleSeededHost::RandomInt(int32_t n) {
  if (n <= 0) return 0;
  return int32_t(random_->NextBelow(uint32_t(n)));
}

int32_t FlindleSeededHost::RandomRange(int32_t low, int32_t high) {
  if (low > high) std::swap(low, high);
  return low + int32_t(random_->NextBelow(uint32_t(high - low) + 1));
}

void FlindleSeededHost::Reseed(uint32_t seed) {
  random_->Seed(seed);
}

FlindleSettings ReadFlindleSettings(VIniFile& settings) {
  FlindleSettings read;
  // A settings file that answers nothing (no section, a read that fails) leaves the buffer as it
  // was: it starts empty, and each text is cut to its field.
  char text[FLINDLE_NAME_CHARS + 1] = {};
  settings.GetString("FlindoCheatCode", "None", text, sizeof text);
  text[FLINDLE_NAME_CHARS] = '\0';
  read.cheatsEnabled = std::strcmp(text, kCheatCode) == 0;
  read.randomMidChance = std::clamp(settings.GetInt("FlindoRandomI", 65), 0, 100);
  read.randomHighChance = std::clamp(settings.GetInt("FlindoRandomH", 45), 0, 100);
  read.credits = std::clamp(settings.GetInt("FlindoCredits", 2), 0, FLINDLE_MAX_CREDITS);
  text[0] = '\0';
  settings.GetString("FlindoFirstBoard", "", text, sizeof text);
  text[FLINDLE_NAME_CHARS] = '\0';
  read.firstBoard = text;
  read.mouseSensitivity =
      std::clamp(settings.GetInt("FlindoMouseSensitivity", 4), 0, FLINDLE_MAX_MOUSE_SENSITIVITY);
  read.mouseDelay = std::clamp(settings.GetInt("FlindoMouseDelay", 0), 0, FLINDLE_MAX_TURN_DELAY);
  read.keyDelay = std::clamp(settings.GetInt("FlindoKeyJoyDelay", 1), 0, FLINDLE_MAX_TURN_DELAY);
  read.keepPointerVisible = settings.GetInt("FlindoDontHideMouse", 0) != 0;
  return read;
}
