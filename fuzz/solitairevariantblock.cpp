// A further solitaire game's saved block comes from outside: any bytes, of any length, must be
// judged without a crash or a read past the block, and a block that passes must write back to a
// block that reads the same. The first byte picks the game (and Klondike's game type).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "games/solitaire/model/solbristol.h"
#include "games/solitaire/model/solcanfield.h"
#include "games/solitaire/model/soleagle.h"
#include "games/solitaire/model/solfourseasons.h"
#include "games/solitaire/model/solklondike.h"
#include "games/solitaire/model/solvariantsave.h"

namespace {

struct Game {
  const SolVariantLayout& layout;
  SolVariantLimits limits;
};

Game PickGame(uint8_t pick) {
  switch (pick % (KLON_GAME_TYPES + 4)) {
    case KLON_GAME_TYPES:
      return {GetCanfieldLayout(), GetCanfieldLimits()};
    case KLON_GAME_TYPES + 1:
      return {GetBristolLayout(), GetBristolLimits()};
    case KLON_GAME_TYPES + 2:
      return {GetEagleLayout(), GetEagleLimits()};
    case KLON_GAME_TYPES + 3:
      return {GetFourSeasonsLayout(), GetFourSeasonsLimits()};
    default:
      return {GetKlondikeLayout(), GetKlondikeLimits(pick % (KLON_GAME_TYPES + 4))};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const Game game = PickGame(data[0]);
  const std::vector<uint8_t> block(data + 1, data + size);
  SolVariantState state;
  if (ReadVariantBlock(game.layout, game.limits, block.data(), block.size(), state) !=
      SolBlockFault::kNone)
    return 0;
  std::vector<uint8_t> again(block);
  WriteVariantState(game.layout, state, again.data());
  SolVariantState reread;
  if (ReadVariantBlock(game.layout, game.limits, again.data(), again.size(), reread) !=
          SolBlockFault::kNone ||
      reread.piles != state.piles || reread.nextX != state.nextX || reread.nextY != state.nextY ||
      reread.counters != state.counters)
    std::abort();
  return 0;
}
