// The saved blocks of the scored and spider solitaire games come from outside: any bytes, of any
// length, must be judged without a crash or a read past the block, and a block that passes must
// write back to a block that reads the same. The first byte picks the game.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "games/solitaire/games/squaregame.h"
#include "games/solitaire/model/games/solbowling.h"
#include "games/solitaire/model/games/solcribsquare.h"
#include "games/solitaire/model/games/soleuchre.h"
#include "games/solitaire/model/games/solpokrsquare.h"
#include "games/solitaire/model/games/solspider.h"
#include "games/solitaire/model/games/solvariantsave.h"

namespace {

struct Game {
  const SolVariantLayout& layout;
  SolVariantLimits limits;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static const Game games[] = {
      {GetSpiderLayout(), GetSpiderLimits(SPIDER_COLUMNS)},
      {GetTwoPkSpiderLayout(), GetSpiderLimits(TWOPK_COLUMNS)},
      {GetPokrSquareLayout(),
       GetSquareLimits({POKR_GRID_CELLS, POKR_FLIP, POKR_WASTE, POKR_WASTE_CAPACITY})},
      {GetCribSquareLayout(),
       GetSquareLimits({CRIB_GRID_CELLS, CRIB_FLIP, CRIB_WASTE, CRIB_WASTE_CAPACITY})},
      {GetBowlingLayout(), GetBowlingLimits()},
      {GetEuchreLayout(), GetEuchreLimits()},
  };
  const Game& game = games[data[0] % (sizeof(games) / sizeof(games[0]))];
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
