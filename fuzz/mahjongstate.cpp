// Redived Izivi's saved state (1768 bytes of a saved game) is outside input: any block must be
// refused with nothing changed, or restore a game that plays on without a crash and saves a block
// that restores again. The input is taken as it stands and also as changes to a game in play, so
// that the fuzzer reaches the checks behind the first ones.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "games/mahjong/model/mjclassicdriver.h"

namespace {

using Block = std::array<uint8_t, MJ_STATE_BYTES>;

MJHeadlessGame MakeGame(int32_t players) {
  MJDriverSettings settings;
  settings.players = players;
  settings.thinkTicks = 1;
  settings.options.layoutName = "Classic";
  return MJHeadlessGame(MahjongLayoutFiles("%sLayouts%sLayout%02d.mjl", "%sLayouts%sUser%02d.mjl"),
                        "Classic", settings);
}

// A game of 144 tiles on four layers with a few pairs removed and a tile selected.
const Block& GameInPlay() {
  static const Block block = [] {
    MJMahjongState state;
    MahjongLayout layout;
    for (uint8_t z = 3; z <= 6; ++z)
      for (uint8_t y = 0; y < 12; y += 2)
        for (uint8_t x = uint8_t(2 * (6 - z)); x + 2 * (6 - z) <= 28 && layout.places.size() < 144;
             x += 2)
          layout.places.push_back({x, y, z});
    layout.places.resize(layout.places.size() / 4 * 4);
    MahjongLayoutCommon rules(state);
    int32_t draw = 7;
    DealFaces(state.Tiles(), int32_t(layout.places.size()),
              [&draw](int32_t n) { return (draw = (draw * 31 + 11) % 9973) % n; });
    rules.PlaceLayoutTiles(layout, false);
    for (int pair = 0; pair < 3 && rules.FindMatch(); ++pair) {
      state.SetMatchesMade(pair + 1);
      state.SetTileStatus(state.GetSelectedTile(0), uint8_t(pair + 1));
      state.SetTileStatus(state.GetSelectedTile(1), uint8_t(pair + 1));
      state.ClearSelection();
    }
    rules.FindMatch();
    state.SetSelectedTile(-1, 1);
    state.SetNoMoveYet(false);
    state.SetGamePhase(MJPHASE_PLAY);
    Block saved;
    state.Save(saved.data());
    return saved;
  }();
  return block;
}

void Check(const uint8_t* block, std::size_t size, int32_t players) {
  MJHeadlessGame game = MakeGame(players);
  Block before;
  game.State().Save(before.data());
  if (!game.Game().RestoreGame(block, size)) {
    Block after;
    game.State().Save(after.data());
    if (after != before) std::abort();
    return;
  }
  for (int tick = 0; tick < 120 && !game.LeftGame(); ++tick) game.Tick();
  Block saved;
  game.Game().SaveGame(saved.data());
  MJHeadlessGame again = MakeGame(players);
  if (!again.Game().RestoreGame(saved.data(), saved.size())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int32_t players = size > 0 && (data[0] & 1) ? 2 : 1;
  Check(data, size, players);
  // The input as (offset, value) changes to the game in play.
  Block block = GameInPlay();
  for (std::size_t i = 0; i + 2 < size; i += 3)
    block[(std::size_t(data[i]) << 8 | data[i + 1]) % MJ_STATE_BYTES] = data[i + 2];
  Check(block.data(), block.size(), players);
  return 0;
}
