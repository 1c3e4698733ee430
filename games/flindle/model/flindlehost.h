// What Flindle's rules ask of the game around them: random draws, the level files and the
// settings keys, each value held within what the rules can play.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class Random;
class VIniFile;

// The random draws of the rules, as the shell makes them: RandomInt(n) is 0 .. n - 1 (0 for n 0),
// RandomRange(a, b) is a .. b inclusive. The default operations draw from the program's one
// generator.
class FlindleHost {
 public:
  virtual ~FlindleHost() = default;

  virtual int32_t RandomInt(int32_t n);
  virtual int32_t RandomRange(int32_t low, int32_t high);
  // The text of the 'INI ' resource `number` (loose files before the archives), or false.
  virtual bool LoadLevelText(int32_t /*number*/, std::string& /*text*/) { return false; }
};

// A host with a generator of its own seed, for the tools, the benchmarks and the tests. Like
// every Random it restarts the program's one sequence.
class FlindleSeededHost : public FlindleHost {
 public:
  explicit FlindleSeededHost(uint32_t seed);
  ~FlindleSeededHost() override;

  int32_t RandomInt(int32_t n) override;
  int32_t RandomRange(int32_t low, int32_t high) override;
  void Reseed(uint32_t seed);

 private:
  std::unique_ptr<Random> random_;
};

// The longest level name and cheat code the settings and level files hold (their buffers are 32
// characters).
constexpr int32_t FLINDLE_NAME_CHARS = 31;

// The Flindle keys of the settings file, each clamped to what the game can use: the file is the
// user's to edit.
struct FlindleSettings {
  bool cheatsEnabled = false;       // FlindoCheatCode holds the developers' code
  int32_t randomMidChance = 65;     // FlindoRandomI, percent
  int32_t randomHighChance = 45;    // FlindoRandomH, percent
  int32_t credits = 2;              // FlindoCredits
  std::string firstBoard;           // FlindoFirstBoard; empty when the key is missing
  int32_t mouseSensitivity = 4;     // FlindoMouseSensitivity, pixels
  int32_t mouseDelay = 0;           // FlindoMouseDelay, ticks
  int32_t keyDelay = 1;             // FlindoKeyJoyDelay, ticks
  bool keepPointerVisible = false;  // FlindoDontHideMouse: the pointer shows under mouse control
};

constexpr int32_t FLINDLE_MAX_CREDITS = 99;
constexpr int32_t FLINDLE_MAX_MOUSE_SENSITIVITY = 200;
constexpr int32_t FLINDLE_MAX_TURN_DELAY = 60;

// Reads the keys from the settings file's section Settings.
FlindleSettings ReadFlindleSettings(VIniFile& settings);
