// What the Zanbolt rules ask of the game around them: random draws, sounds, the paddle's input, the
// pause command, the display and the player's options.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class Random;

// The player's options, as the settings page stores them in the player's Zanbolt block.
struct ZanboltOptions {
  int32_t controller = 0;   // 0 mouse smooth, 1 mouse quick, 2 keyboard
  int32_t sensitivity = 0;  // 0 normal, 1 high, 2 very high
  int32_t skill = 1;        // 0 beginner, 1 intermediate, 2 expert
};

// Each option held within its choices: the block is read from the player's file.
ZanboltOptions ClampZanboltOptions(ZanboltOptions options);

// The player's Zanbolt block: seven int32 (controller, sensitivity, skill, games played, total,
// best and average score).
constexpr std::size_t ZANBOLT_PLAYER_BLOCK_BYTES = 28;
// The options of a block, clamped; the defaults for a missing or short block.
ZanboltOptions ReadZanboltOptions(const uint8_t* block, std::size_t size);

// The default operations do nothing, so that a headless world runs on this class as it stands;
// the room forwards them to the shell, the engine and the display.
class ZanboltHost {
 public:
  virtual ~ZanboltHost() = default;

  // A uniform draw in [0, n), 0 for n 0: the program's one seeded generator.
  virtual int32_t RandomInt(int32_t n);

  // The game controller's sound routes: three queued slots, and one low-priority sound a tick.
  virtual void QueueSound(int32_t /*sound*/) {}
  virtual void SetMinorSound(int32_t /*sound*/) {}
  virtual bool IsSoundPlaying(int32_t /*sound*/) { return false; }
  // The obstacles' endless loops (3601022, 3601023, 3601024); stopping one not playing is allowed.
  virtual void StartLoopSound(int32_t /*sound*/) {}
  virtual void StopLoopSound(int32_t /*sound*/) {}

  // The paddle's input: the controller, or -1 when the paddle leaves the player's control.
  virtual void SetPaddleController(int32_t /*controller*/) {}
  // The pause command, enabled or not, and what its menu item says.
  enum class PauseLabel { kUnchanged, kPause, kResume };
  virtual void SetPauseCommand(bool /*enabled*/, PauseLabel /*label*/) {}
  virtual void ClearDynamicViews() {}
  virtual void PreloadSector(int32_t /*sector*/) {}
  virtual void PreloadPicture(int32_t /*picture*/) {}
  // A game ended: its statistics and high score are recorded and the player saved.
  virtual void RecordGameEnd() {}
  virtual void SetHighScoreAttractMode(int32_t /*delayTicks*/) {}
  virtual void RefreshDisplay() {}
  virtual bool AreAnimationsOn() { return true; }
  // The settings key BoltzanCheats.
  virtual bool ReadCheatsSetting() { return false; }
  virtual ZanboltOptions GetOptions() { return {}; }
};

// A host that draws from a generator of its own seed: the developer tool, the benchmarks and the
// tests. Like every Random it restarts the program's one sequence.
class ZanboltSeededHost : public ZanboltHost {
 public:
  explicit ZanboltSeededHost(uint32_t seed, ZanboltOptions options = {});
  ~ZanboltSeededHost() override;

  int32_t RandomInt(int32_t n) override;
  ZanboltOptions GetOptions() override { return options_; }
  void SetOptions(ZanboltOptions options) { options_ = options; }
  void Reseed(uint32_t seed);

 private:
  std::unique_ptr<Random> random_;
  ZanboltOptions options_;
};
