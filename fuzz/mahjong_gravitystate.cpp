// Rezorav Ezozedu's saved state (1000 bytes of a saved game) is outside input: any block must be
// refused with nothing changed, or restore a game that plays on to its end without a crash and
// saves a block that restores again. The input is taken as it stands and also as changes to a
// game in play, so that the fuzzer reaches the checks behind the first ones.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "games/mahjong/model/mjgravitygame.h"

namespace {

using Block = std::array<uint8_t, MJ_GRAVITY_SAVE_BYTES>;

// The room's part: every sequence runs at once, every dialog is answered at once.
class Host : public MJGravityHost {
 public:
  void CueGameStep() override { cued = true; }
  void RunRemoveTilesScript() override { game->RunRemovalWithoutAnimation(); }
  void RunDropDraggedTileScript() override { game->RunDropWithoutAnimation(); }
  void EnableCommand(int32_t, bool) override {}
  void PlayWav(int32_t) override {}
  void Refresh() override {}
  void StopAnimations() override {}
  void PlayWinAnimation() override { cued = true; }
  void ShowFinalScore() override { ended = true; }
  void ShowReplayDialog() override {}
  bool HasHighScores() override { return false; }
  void ShowHighScores() override {}
  MJGravityStatistics* GetStatistics(bool) override { return &stats; }
  void SaveStatistics() override {}

  MJGravityGame* game = nullptr;
  bool cued = false, ended = false;
  MJGravityStatistics stats;
};

struct Game {
  explicit Game(bool royale)
      : state(
            [royale] {
              return MJGravityOptions{5, true, 2, royale, 0};
            },
            [this](int32_t n) {
              draw = draw * 1103515245u + 12345u;
              return int32_t((draw >> 16) % uint32_t(n));
            }),
        game(state, host) {
    host.game = &game;
    game.Init();
  }
  void RunSteps() {
    for (int i = 0; i < 400 && host.cued; ++i) {
      host.cued = false;
      game.Advance();
    }
  }
  // Clicks the first tile of a large enough group, else slides the first top tile it can.
  bool Move() {
    for (int32_t y = 0; y < MJ_GRAVITY_TILEROWS; ++y)
      for (int32_t x = 0; x < MJ_GRAVITY_TILECOLS; ++x)
        if (state.GetTileColorFromBoard(x, y) != MJG_COLOR_EMPTY) {
          state.SetGameStep(MJG_STEP_WAIT_PLAYER);
          game.ClickTile(x, y);
          if (state.GetGameStep() == MJG_STEP_REMOVE_TILES) return true;
        }
    return false;
  }

  uint32_t draw = 1;
  Host host;
  MJGravityState state;
  MJGravityGame game;
};

const Block& GameInPlay() {
  static const Block block = [] {
    Game game(true);
    game.game.StartGame();
    game.RunSteps();
    for (int move = 0; move < 5 && game.Move(); ++move) game.RunSteps();
    Block saved;
    game.game.SaveGame(saved.data());
    return saved;
  }();
  return block;
}

void Check(const uint8_t* block, std::size_t size, bool royale) {
  Game game(royale);
  Block before;
  game.state.Save(before.data());
  if (!game.game.RestoreGame(block, size)) {
    Block after;
    game.state.Save(after.data());
    if (after != before) std::abort();
    return;
  }
  game.RunSteps();
  for (int move = 0; move < 200 && !game.host.ended && game.game.AcceptsInput(); ++move) {
    if (!game.Move()) break;
    game.RunSteps();
  }
  Block saved;
  game.game.SaveGame(saved.data());
  Game again(royale);
  if (!again.game.RestoreGame(saved.data(), saved.size())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const bool royale = size > 0 && (data[0] & 1);
  Check(data, size, royale);
  Block block = GameInPlay();
  for (std::size_t i = 0; i + 2 < size; i += 3)
    block[(std::size_t(data[i]) << 8 | data[i + 1]) % MJ_GRAVITY_SAVE_BYTES] = data[i + 2];
  Check(block.data(), block.size(), royale);
  return 0;
}
