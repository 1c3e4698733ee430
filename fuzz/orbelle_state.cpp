// Orbelle's saved state is outside input: any bytes must give a refused record, or a record that
// writes back to the same bytes and that the rules can play on (every rack tile tried on every
// square, a tile laid, the end of the game asked) without a read past an array.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "games/orbelle/model/orbellegame.h"
#include "games/orbelle/model/orbellestate.h"
#include "gexlib/platform/application.h"
#include "gexlib/platform/null_application.h"
#include "gexlib/platform/random.h"

namespace {

// A screen that is never busy; the state plays with the default settings, no player signed in.
class Screen : public OrbelleGameView {
 public:
  void PlaySound(int32_t) override {}
  void StartStarFlare(int32_t, int32_t) override {}
  void StartExplosion(int32_t, int32_t) override {}
  void FlashStarDetector(int32_t) override {}
  void Refresh(bool, bool) override {}
  bool IsBusy() override { return false; }
  bool IsScoreShown() override { return true; }
  void ShowScoreAtOnce() override {}
  void GlideFromRack(int32_t, int32_t, int32_t) override {}
  void SnapRackTile(int32_t) override {}
  int32_t GetButtonPicture() override { return OB_BUTTON_RERACK; }
  void SetButtonPicture(int32_t) override {}
  void EnableButton(bool) override {}
  void RequestRecheck() override {}
  bool ShowGettingStarted() override { return false; }
  void ShowLevelOver() override {}
  void ShowGameOver() override {}
  void ShowCannotUndo() override {}
  void StartHighScoreAttract() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static NullApplication* app = [] {
    auto* made = new NullApplication();
    made->poRandom = new Random(1);
    pApp = made;
    return made;
  }();
  (void)app;
  static Screen screen;
  static OrbelleState state(nullptr);
  OrbelleStateRecord record;
  if (!ReadStateRecord(data, size, record)) return 0;
  std::vector<uint8_t> back(OB_STATE_RECORD_BYTES);
  WriteStateRecord(record, back.data());
  if (size != OB_STATE_RECORD_BYTES || std::memcmp(back.data(), data, size) != 0) std::abort();

  if (!state.RestoreRecord(data, size)) std::abort();
  OrbelleGame game(&state, &screen);
  game.CheckLevelOver();
  state.IsGameOver();
  state.AnyRackTileFits();
  for (int32_t slot = 0; slot < OB_RACK_SLOTS; ++slot) {
    for (int32_t square = 0; square < OB_SQUARES; ++square) {
      if (!game.CanPlaceTile(slot, square / OB_COLUMNS, square % OB_COLUMNS, nullptr)) continue;
      game.PlaceTile(slot, square / OB_COLUMNS, square % OB_COLUMNS, false);
      break;
    }
  }
  return 0;
}
