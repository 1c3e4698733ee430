/*
 * Turns Klondike's game type into its draw count, stock resets and redeal figure, works out the
 * money amount, and describes the saved block. GetKlondikeResetsAllowed is the one place that
 * knows the reset counts; the reset check, the figure shown and the redeal counter's limit all
 * follow from it.
 */
#include "games/solitaire/model/games/solklondike.h"

#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/solvariants.h"

namespace {

constexpr int32_t kColumnSlots = 20;
constexpr int32_t kFoundationSlots = 13;
constexpr int32_t kWasteSlots = 30;
constexpr int32_t kFoundationsOffset = 0;
constexpr int32_t kColumnsOffset = 52;
constexpr int32_t kWasteOffset = 192;
// Two gap bytes follow the waste: 192 + 30 + 2 = 224.
constexpr int32_t kPositionsOffset = 224;
constexpr int32_t kRedealsOffset = 320;
static_assert(kColumnsOffset == kFoundationsOffset + KLON_FOUNDATIONS * kFoundationSlots);
static_assert(kWasteOffset == kColumnsOffset + KLON_COLUMNS * kColumnSlots);
static_assert(kPositionsOffset == kWasteOffset + kWasteSlots + 2);
static_assert(kRedealsOffset == kPositionsOffset + 8 * KLON_PILES);
static_assert(KLON_COMMON_OFFSET == kRedealsOffset + 4);
static_assert(KLON_SAVE_BYTES == KLON_COMMON_OFFSET + 1364);

// The waste holds every card the stock held; a flip-three game that never runs out of resets
// still keeps its count in one signed byte.
constexpr int32_t kWasteCapacity = KLON_STOCK_SIZE;
constexpr int32_t kMostCountedRedeals = 127;

}  // namespace

int32_t GetKlondikeGameType(const bool (&bits)[KLON_GAME_TYPES]) {
  return HighestSetOption(bits, KLON_GAME_TYPES);
}

int32_t GetKlondikeDrawCount(int32_t gameType) {
  // Money draws three, like flip three.
  return gameType == KLON_FLIP_ONE || gameType == KLON_FLIP_ONE_ONE_PASS ? 1 : 3;
}

int32_t GetKlondikeResetsAllowed(int32_t gameType) {
  switch (gameType) {
    case KLON_FLIP_ONE:
      return 0;
    case KLON_FLIP_ONE_ONE_PASS:
      return 1;
    case KLON_MONEY:
      return 2;
    // Flip three lands here, and so would any value outside the enum.
    default:
      return KLON_UNLIMITED;
  }
}

bool CanResetKlondikeStock(int32_t gameType, int32_t redeals) {
  const int32_t allowed = GetKlondikeResetsAllowed(gameType);
  // Unlimited is -1, so it must be tested first; the comparison alone would refuse every reset.
  // Money allows 2, so a reset passes after 0 or 1 redeals and fails after 2.
  return allowed == KLON_UNLIMITED || redeals < allowed;
}

int32_t GetKlondikeRedealsLeft(int32_t gameType, int32_t redeals) {
  const int32_t allowed = GetKlondikeResetsAllowed(gameType);
  // A 0 can also mean unlimited, so use CanResetKlondikeStock to decide whether a reset is
  // allowed.
  return allowed == KLON_UNLIMITED ? 0 : allowed - redeals;
}

int32_t GetKlondikeAmount(int32_t foundationCards) {
  // An empty foundation gives -52, 11 cards are the first to show a gain (55 - 52 = 3), and a full
  // game gives 208.
  return 5 * foundationCards - 52;
}

const SolVariantLayout& GetKlondikeLayout() {
  static const SolVariantLayout layout = {
      SOL_KLONDIKE,
      KLON_PILES,
      {{kFoundationsOffset, KLON_FIRST_FOUNDATION, KLON_FOUNDATIONS, kFoundationSlots},
       {kColumnsOffset, 0, KLON_COLUMNS, kColumnSlots},
       {kWasteOffset, KLON_WASTE, 1, kWasteSlots}},
      kPositionsOffset,
      {{kRedealsOffset, 1}},
  };
  return layout;
}

SolVariantLimits GetKlondikeLimits(int32_t gameType) {
  SolVariantLimits limits;
  for (int32_t column = 0; column < KLON_COLUMNS; ++column)
    limits.capacities.push_back(column + 13);
  for (int32_t f = 0; f < KLON_FOUNDATIONS; ++f) limits.capacities.push_back(kFoundationSlots);
  limits.capacities.push_back(kWasteCapacity);
  const int32_t allowed = GetKlondikeResetsAllowed(gameType);
  limits.counterMin.push_back(0);
  // Unlimited can't be used as the maximum, because -1 lies below the minimum of 0 and would leave
  // no legal count.
  limits.counterMax.push_back(allowed == KLON_UNLIMITED ? kMostCountedRedeals : allowed);
  return limits;
}
