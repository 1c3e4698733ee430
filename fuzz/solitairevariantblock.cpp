// A further solitaire game's saved block comes from outside: any bytes, of any length, must be
// judged without a crash or a read past the block, and a block that passes must write back to a
// block that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "games/solitaire/model/solacesup.h"
#include "games/solitaire/model/solbakersdozen.h"
#include "games/solitaire/model/solbelcastle.h"
#include "games/solitaire/model/solbetsy.h"
#include "games/solitaire/model/solcalculation.h"
#include "games/solitaire/model/soleliminator.h"
#include "games/solitaire/model/solfortress.h"
#include "games/solitaire/model/solklondike.h"
#include "games/solitaire/model/solstrategy.h"
#include "games/solitaire/model/solvariantsave.h"

namespace {

// The games whose limits do not depend on the options.
struct Game {
  const SolVariantLayout& (*layout)();
  SolVariantLimits (*limits)();
};
constexpr Game kGames[] = {
    {&GetAcesUpLayout, &GetAcesUpLimits},           {&GetBakersDozenLayout, &GetBakersDozenLimits},
    {&GetBelCastleLayout, &GetBelCastleLimits},     {&GetBetsyLayout, &GetBetsyLimits},
    {&GetCalculationLayout, &GetCalculationLimits}, {&GetEliminatorLayout, &GetEliminatorLimits},
    {&GetFortressLayout, &GetFortressLimits},       {&GetStrategyLayout, &GetStrategyLimits},
};
constexpr int32_t kChoices = KLON_GAME_TYPES + int32_t(std::size(kGames));

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // The first byte picks a Klondike game type or one of the other games.
  const int32_t choice = data[0] % kChoices;
  const std::vector<uint8_t> block(data + 1, data + size);
  const bool klondike = choice < KLON_GAME_TYPES;
  const SolVariantLayout& layout =
      klondike ? GetKlondikeLayout() : kGames[choice - KLON_GAME_TYPES].layout();
  const SolVariantLimits limits =
      klondike ? GetKlondikeLimits(choice) : kGames[choice - KLON_GAME_TYPES].limits();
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
