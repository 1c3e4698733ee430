// A further solitaire game's saved block comes from outside: any bytes, of any length, must be
// judged without a crash or a read past the block, and a block that passes must write back to a
// block that reads the same. The first byte picks the game: Klondike's four game types, then Yukon
// and Scorpion, whose column areas may come packed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "games/solitaire/model/solklondike.h"
#include "games/solitaire/model/solscorpion.h"
#include "games/solitaire/model/solvariantsave.h"
#include "games/solitaire/model/solyukon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const int32_t pick = data[0] % (KLON_GAME_TYPES + 2);
  const std::vector<uint8_t> block(data + 1, data + size);
  const SolVariantLayout& layout = pick < KLON_GAME_TYPES    ? GetKlondikeLayout()
                                   : pick == KLON_GAME_TYPES ? GetYukonLayout()
                                                             : GetScorpionLayout();
  const SolVariantLimits limits = pick < KLON_GAME_TYPES    ? GetKlondikeLimits(pick)
                                  : pick == KLON_GAME_TYPES ? GetYukonLimits()
                                                            : GetScorpionLimits();
  SolVariantState state;
  if (ReadVariantBlock(layout, limits, block.data(), block.size(), state) != SolBlockFault::kNone)
    return 0;
  std::vector<uint8_t> again(block);
  WriteVariantState(layout, state, again.data());
  SolVariantState reread;
  if (ReadVariantBlock(layout, limits, again.data(), again.size(), reread) !=
          SolBlockFault::kNone ||
      reread.piles != state.piles || reread.nextX != state.nextX || reread.nextY != state.nextY ||
      reread.counters != state.counters)
    std::abort();
  return 0;
}
