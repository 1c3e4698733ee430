/*
 * Describes where each Alhambra pile and counter lies in the saved block and how much each may
 * hold. The layout is one constant table built on first use, while the limits are built afresh on
 * each call. Both list the counters in the same order, resets and then stock size, and must stay
 * in step.
 */
#include "games/solitaire/model/games/solalhambra.h"

#include "games/solitaire/model/engine/soltypes.h"
#include "games/solitaire/model/games/soltwodecks.h"

namespace {

using namespace SolTwoDecks;

namespace alhambra {
constexpr int32_t kReservesOffset = 0;
constexpr int32_t kFlipOffset = 32;
constexpr int32_t kWasteOffset = 33;
constexpr int32_t kWasteSlots = 104;
constexpr int32_t kFoundationsOffset = 137;
constexpr int32_t kPositionsOffset = 244;
constexpr int32_t kResetsOffset = 388;
constexpr int32_t kStockSizeOffset = 392;
static_assert(kFlipOffset == kReservesOffset + AL_RESERVES * AL_RESERVE_CARDS);
static_assert(kWasteOffset == kFlipOffset + 1);
static_assert(kFoundationsOffset == kWasteOffset + kWasteSlots);
// The eight foundations end at 137 + 8 * 13 = 241; three bytes of gap bring the positions to 244,
// a multiple of four.
static_assert(kPositionsOffset == kFoundationsOffset + AL_FOUNDATIONS * kFoundationSlots + 3);
static_assert(kResetsOffset == kPositionsOffset + 8 * AL_PILES);
static_assert(kStockSizeOffset == kResetsOffset + 4);
static_assert(AL_COMMON_OFFSET == kStockSizeOffset + 4);
static_assert(AL_SAVE_BYTES == AL_COMMON_OFFSET + kCommonBytes);
}  // namespace alhambra

}  // namespace

const SolVariantLayout& GetAlhambraLayout() {
  using namespace alhambra;
  static const SolVariantLayout layout = {
      SOL_ALHAMBRA,
      AL_PILES,
      {{kReservesOffset, 0, AL_RESERVES, AL_RESERVE_CARDS},
       {kFlipOffset, AL_FLIP, 1, 1},
       {kWasteOffset, AL_WASTE, 1, kWasteSlots},
       {kFoundationsOffset, AL_FIRST_FOUNDATION, AL_FOUNDATIONS, kFoundationSlots}},
      kPositionsOffset,
      {{kResetsOffset, 1}, {kStockSizeOffset, 4}},
  };
  return layout;
}

SolVariantLimits GetAlhambraLimits() {
  SolVariantLimits limits;
  AddCapacities(limits, AL_RESERVES, AL_RESERVE_CARDS);
  AddCapacities(limits, 1, 1);
  // The waste has 104 slots in the block but may hold only 96 cards: the stock's 64 and the
  // reserves' 32.
  AddCapacities(limits, 1, AL_MOST_RETURNED);
  AddCapacities(limits, AL_FOUNDATIONS, kFoundationSlots);
  limits.counterMin = {0, 0};
  limits.counterMax = {AL_RESETS, AL_MOST_RETURNED};
  return limits;
}
