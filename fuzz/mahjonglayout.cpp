// Mahjong layout files (built-in and the player's own) are outside input: any bytes must be refused
// or give a layout the tile table holds and the rules play, never a crash or a read past the
// buffer. A layout read writes back, through the layout maker's writer, to the same tiles.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <tuple>
#include <vector>

#include "games/mahjong/model/mahjong.h"
#include "games/mahjong/model/mjclassiclayoutfile.h"

namespace {

std::set<std::tuple<int, int, int>> PlacesOf(const MahjongLayout& layout) {
  std::set<std::tuple<int, int, int>> places;
  for (const MahjongPlace& place : layout.places) places.insert({place.x, place.y, place.z});
  return places;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HasLayoutMagic(data, size);
  MahjongLayout layout;
  if (ParseLayoutRecord(data, size, layout) != MahjongLayoutFault::kNone) return 0;
  const std::size_t count = layout.places.size();
  if (count == 0 || count > std::size_t(MAHJONG_MAXTILES) || count % 4 != 0) std::abort();
  if (layout.name.size() > std::size_t(MAHJONG_LAYOUT_NAME_CHARS)) std::abort();
  const std::set<std::tuple<int, int, int>> places = PlacesOf(layout);
  if (places.size() != count) std::abort();
  for (const MahjongPlace& place : layout.places)
    if (place.x >= MAHJONG_GRID_COLUMNS || place.y >= MAHJONG_GRID_ROWS ||
        place.z >= MAHJONG_GRID_LAYERS)
      std::abort();

  MJMahjongState state;
  MahjongLayoutCommon rules(state);
  uint32_t draw = 12345;
  DealFaces(state.Tiles(), int32_t(count), [&draw](int32_t n) {
    draw = draw * 1103515245u + 12345u;
    return int32_t((draw >> 8) % uint32_t(n));
  });
  rules.PlaceLayoutTiles(layout, false);
  if (state.CountLayoutTiles() != int32_t(count)) std::abort();
  rules.CountAvailableMatches();
  while (rules.FindMatch()) {
    const uint8_t match = uint8_t(state.GetMatchesMade() + 1);
    state.SetMatchesMade(match);
    state.SetTileStatus(state.GetSelectedTile(0), match);
    state.SetTileStatus(state.GetSelectedTile(1), match);
    state.ClearSelection();
  }

  MJMahjongState placed;
  MahjongLayoutCommon(placed).PlaceLayoutTiles(layout, true);
  const std::vector<uint8_t> again = EncodeLayoutRecord(layout.name, layout.user, placed.Tiles());
  MahjongLayout reread;
  if (ParseLayoutRecord(again.data(), again.size(), reread) != MahjongLayoutFault::kNone)
    std::abort();
  if (PlacesOf(reread) != places || reread.name != layout.name) std::abort();
  return 0;
}
