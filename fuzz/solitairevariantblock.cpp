// A further solitaire game's saved block comes from outside: any bytes, of any length, must be
// judged without a crash or a read past the block, and a block that passes must write back to a
// block that reads the same. The first byte picks the game (and Klondike's game type).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "games/solitaire/model/games/solaceskings.h"
#include "games/solitaire/model/games/solacesup.h"
#include "games/solitaire/model/games/solalhambra.h"
#include "games/solitaire/model/games/solbakersdozen.h"
#include "games/solitaire/model/games/solbatsford.h"
#include "games/solitaire/model/games/solbelcastle.h"
#include "games/solitaire/model/games/solbetsy.h"
#include "games/solitaire/model/games/solbristol.h"
#include "games/solitaire/model/games/solcalculation.h"
#include "games/solitaire/model/games/solcanfield.h"
#include "games/solitaire/model/games/solcolorado.h"
#include "games/solitaire/model/games/soleagle.h"
#include "games/solitaire/model/games/soleight.h"
#include "games/solitaire/model/games/soleliminator.h"
#include "games/solitaire/model/games/solfortress.h"
#include "games/solitaire/model/games/solfortythieves.h"
#include "games/solitaire/model/games/solfourseasons.h"
#include "games/solitaire/model/games/solfreecell.h"
#include "games/solitaire/model/games/solklondike.h"
#include "games/solitaire/model/games/solmtolympus.h"
#include "games/solitaire/model/games/solpenguin.h"
#include "games/solitaire/model/games/solredblack.h"
#include "games/solitaire/model/games/solscorpion.h"
#include "games/solitaire/model/games/solseahaven.h"
#include "games/solitaire/model/games/solslide.h"
#include "games/solitaire/model/games/solstrategy.h"
#include "games/solitaire/model/games/solsultan.h"
#include "games/solitaire/model/games/solterrace.h"
#include "games/solitaire/model/games/solvariantsave.h"
#include "games/solitaire/model/games/solyukon.h"

namespace {

// The games whose limits do not depend on their options.
struct Game {
  // Pointers to the getters, not their results, so the table can be constexpr and only the picked
  // game's getters run.
  const SolVariantLayout& (*layout)();
  SolVariantLimits (*limits)();
};
// Entry i answers to pick KLON_GAME_TYPES + i. Adding, removing or moving a row changes which game
// an existing input reaches, since the row count is also part of the modulus below.
constexpr Game kGames[] = {
    {&GetFreeCellLayout, &GetFreeCellLimits},
    {&GetEightLayout, &GetEightLimits},
    {&GetSeaHavenLayout, &GetSeaHavenLimits},
    {&GetPenguinLayout, &GetPenguinLimits},
    {&GetCanfieldLayout, &GetCanfieldLimits},
    {&GetBristolLayout, &GetBristolLimits},
    {&GetEagleLayout, &GetEagleLimits},
    {&GetFourSeasonsLayout, &GetFourSeasonsLimits},
    {&GetAcesKingsLayout, &GetAcesKingsLimits},
    {&GetAlhambraLayout, &GetAlhambraLimits},
    {&GetBatsfordLayout, &GetBatsfordLimits},
    {&GetColoradoLayout, &GetColoradoLimits},
    {&GetFortyThievesLayout, &GetFortyThievesLimits},
    {&GetMtOlympusLayout, &GetMtOlympusLimits},
    {&GetRedBlackLayout, &GetRedBlackLimits},
    {&GetSultanLayout, &GetSultanLimits},
    {&GetTerraceLayout, &GetTerraceLimits},
    {&GetYukonLayout, &GetYukonLimits},
    {&GetScorpionLayout, &GetScorpionLimits},
    {&GetAcesUpLayout, &GetAcesUpLimits},
    {&GetBakersDozenLayout, &GetBakersDozenLimits},
    {&GetBelCastleLayout, &GetBelCastleLimits},
    {&GetBetsyLayout, &GetBetsyLimits},
    {&GetCalculationLayout, &GetCalculationLimits},
    {&GetEliminatorLayout, &GetEliminatorLimits},
    {&GetFortressLayout, &GetFortressLimits},
    {&GetStrategyLayout, &GetStrategyLimits},
    {&GetSlideLayout, &GetSlideLimits},
};
// Taken from the table, so a new row comes into the draw by itself. One byte makes the pick, so
// KLON_GAME_TYPES + kGameCount must not pass 256, or the last rows are never reached.
constexpr int32_t kGameCount = int32_t(sizeof kGames / sizeof kGames[0]);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  // Klondike's types take the low picks and the table the rest: pick KLON_GAME_TYPES is FreeCell
  // in row 0, and KLON_GAME_TYPES + 27 is Slide in the last row.
  const int32_t pick = data[0] % (KLON_GAME_TYPES + kGameCount);
  // A copy of its own without the choosing byte, so that a sanitizer sees a read beyond the block.
  // An input of one byte gives an empty block, which the reader must judge as well.
  const std::vector<uint8_t> block(data + 1, data + size);
  const bool klondike = pick < KLON_GAME_TYPES;
  const SolVariantLayout& layout =
      klondike ? GetKlondikeLayout() : kGames[pick - KLON_GAME_TYPES].layout();
  // For Klondike the pick is itself the game type, and the limits depend on it while the layout
  // does not.
  const SolVariantLimits limits =
      klondike ? GetKlondikeLimits(pick) : kGames[pick - KLON_GAME_TYPES].limits();
  SolVariantState state;
  // A refused block is a good outcome; only blocks that pass go on to the round trip.
  if (ReadVariantBlock(layout, limits, block.data(), block.size(), state) != SolBlockFault::kNone)
    return 0;
  // Starts as a copy of the block because WriteVariantState is given no size: the buffer must
  // already be as long as the block that was read.
  std::vector<uint8_t> again(block);
  WriteVariantState(layout, state, again.data());
  SolVariantState reread;
  // The fault is tested first, so the fields of reread are compared only after a successful read.
  // Fields are compared rather than bytes, so the check rests on what the state holds.
  if (ReadVariantBlock(layout, limits, again.data(), again.size(), reread) !=
          SolBlockFault::kNone ||
      reread.piles != state.piles || reread.nextX != state.nextX || reread.nextY != state.nextY ||
      reread.counters != state.counters)
    std::abort();
  return 0;
}
