// Deruvaz Izad's saved state (1492 bytes of a saved game) is outside input: any block must be
// refused with nothing changed, or restore a grid on which every rule runs without a fault and
// which saves a block that restores to the same bytes. The input is taken as it stands and also
// as changes to a game in play, so that the fuzzer reaches the checks behind the first ones.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "games/mahjong/model/mjrowsgame.h"

namespace {

using Block = std::array<uint8_t, MJR_STATE_BYTES>;

int32_t Draw(int32_t n) {
  static int32_t draw = 7;
  draw = (draw * 31 + 11) % 9973;
  return n > 0 ? draw % n : 0;
}

// A fresh intermediate deal with one pair removed and a hint shown.
const Block& GameInPlay() {
  static const Block block = [] {
    MJRowsState state;
    state.SetSkill(SKILL_INTERMEDIATE);
    state.Restart(false);
    state.CreateDeal(Draw);
    std::vector<MJRowsSlideOption> options;
    state.CountAllSlideMatches(&options);
    if (!options.empty()) {
      state.RemovePair(options[0].tile, options[0].partner);
      state.SetSelected(options.back().tile, 0);
      state.SetSlideDir(options.back().dir);
    }
    state.SetNoGameInPlay(false);
    state.SetPhase(MJRPHASE_PLAY);
    Block saved;
    state.Save(saved.data());
    return saved;
  }();
  return block;
}

void Check(const uint8_t* block, std::size_t size) {
  MJRowsState state;
  state.SetSkill(SKILL_EXPERT);
  Block before, after;
  state.Save(before.data());
  if (!state.Restore(block, size)) {
    state.Save(after.data());
    if (after != before) std::abort();
    return;
  }
  std::vector<MJRowsSlideOption> options;
  state.CountMatches();
  state.CountAllSlideMatches(&options);
  for (const MJRowsSlideOption& option : options) {
    if (option.tile < 0 || option.tile >= MJR_GRID_SPOTS || option.partner < 0 ||
        option.partner >= MJR_GRID_SPOTS)
      std::abort();
    state.FindSlideStop(option.tile, option.partner, option.dir);
  }
  MJRowsEmptyLine line{};
  state.FindEmptyLine(&line);
  if (!options.empty()) {
    const MJRowsSlideOption& first = options.front();
    MJRowsSlide slide(state, first.tile, state.FindSlideStop(first.tile, first.partner, first.dir),
                      first.dir);
    std::vector<int32_t> candidates;
    for (int32_t mover = slide.FindNextMatch(&candidates); mover >= 0;
         mover = slide.FindNextMatch(&candidates))
      slide.AddMatch(candidates.front(), mover);
    slide.Apply();
  }
  Block saved, again;
  state.Save(saved.data());
  MJRowsState restored;
  if (!restored.Restore(saved.data(), saved.size())) std::abort();
  restored.Save(again.data());
  if (again != saved) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Check(data, size);
  // The input as (offset, value) changes to the game in play.
  Block block = GameInPlay();
  for (std::size_t i = 0; i + 2 < size; i += 3)
    block[(std::size_t(data[i]) << 8 | data[i + 1]) % MJR_STATE_BYTES] = data[i + 2];
  Check(block.data(), block.size());
  return 0;
}
