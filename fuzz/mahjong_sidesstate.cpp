// Zozeviv Orudi's saved state (1492 bytes of a saved game) is outside input: any block must be
// refused with nothing changed, or restore a game that plays on by itself without a crash and
// saves a block that restores again. The input is taken as it stands and also as changes to a
// game in play, so that the fuzzer reaches the checks behind the first ones.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "games/mahjong/model/mjsidesgame.h"

namespace {

using Block = std::array<uint8_t, MJSIDES_STATE_BYTES>;

// The room as the game sees it, playing by itself: a step scheduled runs at the next tick.
class FuzzHost : public MJSidesHost {
 public:
  explicit FuzzHost(const MJSidesOptions& options) : options_(options) {}
  MJSidesOptions GetSidesOptions() override { return options_; }
  bool IsAutoPlay() override { return true; }
  int32_t RandomInt(int32_t n) override { return (draw_ = (draw_ * 31 + 11) % 9973) % n; }
  int32_t GetTicks() override { return ticks; }
  void ScheduleStep() override { scheduled = true; }
  void EnableCommand(int32_t, bool) override {}
  void PlayWav(int32_t) override {}
  void ShowMessage(const char*) override {}
  void Refresh() override {}
  void StopAnimations() override {}
  void AnimateRemoval(int32_t, int32_t) override { scheduled = true; }
  void PlayWinAnimation() override { scheduled = true; }
  void ShowScoreDialog() override {}
  void ShowPlayAgainDialog() override {}
  void LeaveGame() override {}
  MJSidesStatistics* GetStatistics() override { return &statistics_; }
  void SaveStatistics() override {}

  int32_t ticks = 1;
  bool scheduled = false;

 private:
  MJSidesOptions options_;
  int32_t draw_ = 7;
  MJSidesStatistics statistics_;
};

// A two-level game with a few pairs removed and a hint shown.
const Block& GameInPlay() {
  static const Block block = [] {
    FuzzHost host({false, MJS_MR_SAMESIDE, true, 0});
    MJSidesState state(host);
    MJSidesGame game(state, host);
    host.scheduled = true;
    for (int tick = 0; tick < 40 && host.scheduled; ++tick) {
      host.scheduled = false;
      game.Step();
    }
    game.ComputerFindMatch();
    Block saved;
    game.SaveState(saved.data());
    return saved;
  }();
  return block;
}

void Check(const uint8_t* block, std::size_t size, const MJSidesOptions& options) {
  FuzzHost host(options);
  MJSidesState state(host);
  MJSidesGame game(state, host);
  Block before;
  state.Save(before.data());
  if (!game.RestoreState(block, size)) {
    Block after;
    state.Save(after.data());
    if (after != before) std::abort();
    return;
  }
  for (int tick = 0; tick < 60 && host.scheduled; ++tick) {
    host.scheduled = false;
    ++host.ticks;
    game.Step();
  }
  Block saved;
  game.SaveState(saved.data());
  FuzzHost other(options);
  MJSidesState again(other);
  MJSidesGame restored(again, other);
  if (!restored.RestoreState(saved.data(), saved.size())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const MJSidesOptions options{false, size > 0 ? data[0] % 3 : 0, size > 1 && (data[1] & 1), 0};
  Check(data, size, options);
  // The input as (offset, value) changes to the game in play.
  Block block = GameInPlay();
  for (std::size_t i = 0; i + 2 < size; i += 3)
    block[(std::size_t(data[i]) << 8 | data[i + 1]) % MJSIDES_STATE_BYTES] = data[i + 2];
  Check(block.data(), block.size(), options);
  return 0;
}
