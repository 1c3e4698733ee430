#include "games/solitaire/model/games/soltwodecks.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kFoundationSlots = 13;
constexpr int32_t kCommonBytes = 1364;
// A signed byte.
constexpr int32_t kByteMin = -128;
constexpr int32_t kByteMax = 127;

void AddCapacities(SolVariantLimits& limits, int32_t piles, int32_t capacity) {
  for (int32_t p = 0; p < piles; ++p) limits.capacities.push_back(capacity);
}

namespace forty {
constexpr int32_t kColumnsOffset = 0;
constexpr int32_t kWasteOffset = 150;
constexpr int32_t kWasteSlots = 104;
constexpr int32_t kFoundationsOffset = 254;
constexpr int32_t kPositionsOffset = 360;
static_assert(kWasteOffset == kColumnsOffset + FORTY_COLUMNS * FORTY_COLUMN_CAPACITY);
static_assert(kFoundationsOffset == kWasteOffset + kWasteSlots);
static_assert(kPositionsOffset == kFoundationsOffset + FORTY_FOUNDATIONS * kFoundationSlots + 2);
static_assert(FORTY_COMMON_OFFSET == kPositionsOffset + 8 * FORTY_PILES);
static_assert(FORTY_SAVE_BYTES == FORTY_COMMON_OFFSET + kCommonBytes);
}  // namespace forty

namespace olympus {
constexpr int32_t kPackedOffset = 0;
constexpr int32_t kFoundationsOffset = 180;
constexpr int32_t kPositionsOffset = 388;
constexpr int32_t kAceFoundationCards = 7;
constexpr int32_t kTwoFoundationCards = 6;
static_assert(kFoundationsOffset == kPackedOffset + MO_PACKED_BYTES);
static_assert(kPositionsOffset == kFoundationsOffset + MO_FOUNDATIONS * kFoundationSlots);
static_assert(MO_COMMON_OFFSET == kPositionsOffset + 8 * MO_PILES);
static_assert(MO_SAVE_BYTES == MO_COMMON_OFFSET + kCommonBytes);
// The aces and twos never leave the foundations, so the columns share the other cards.
static_assert(MO_PACKED_BYTES >= 104 - MO_FOUNDATIONS + MO_COLUMNS);
}  // namespace olympus

namespace redblack {
constexpr int32_t kColumnSlots = 100;
constexpr int32_t kColumnsOffset = 0;
constexpr int32_t kWasteOffset = 800;
constexpr int32_t kWasteSlots = 100;
constexpr int32_t kFoundationsOffset = 900;
constexpr int32_t kPositionsOffset = 1004;
constexpr int32_t kResetOffset = 1140;
static_assert(kWasteOffset == kColumnsOffset + RB_COLUMNS * kColumnSlots);
static_assert(kFoundationsOffset == kWasteOffset + kWasteSlots);
static_assert(kPositionsOffset == kFoundationsOffset + RB_FOUNDATIONS * kFoundationSlots);
static_assert(kResetOffset == kPositionsOffset + 8 * RB_PILES);
static_assert(RB_COMMON_OFFSET == kResetOffset + 4);
static_assert(RB_SAVE_BYTES == RB_COMMON_OFFSET + kCommonBytes);
// A column is one card dealt or refilled and a run down from it.
constexpr int32_t kColumnCapacity = 13;
// The waste's dealt card and every stock card.
constexpr int32_t kWasteCapacity = RB_STOCK_SIZE + 1;
}  // namespace redblack

namespace sultan {
constexpr int32_t kReservesOffset = 0;
constexpr int32_t kWasteOffset = 8;
constexpr int32_t kWasteSlots = 104;
constexpr int32_t kCentreOffset = 112;
constexpr int32_t kFoundationsOffset = 113;
constexpr int32_t kPositionsOffset = 220;
constexpr int32_t kResetsOffset = 364;
static_assert(kWasteOffset == kReservesOffset + SU_RESERVES);
static_assert(kCentreOffset == kWasteOffset + kWasteSlots);
static_assert(kFoundationsOffset == kCentreOffset + 1);
static_assert(kPositionsOffset == kFoundationsOffset + SU_FOUNDATIONS * kFoundationSlots + 3);
static_assert(kResetsOffset == kPositionsOffset + 8 * SU_PILES);
static_assert(SU_COMMON_OFFSET == kResetsOffset + 4);
static_assert(SU_SAVE_BYTES == SU_COMMON_OFFSET + kCommonBytes);
}  // namespace sultan

namespace aceskings {
constexpr int32_t kColumnsOffset = 0;
constexpr int32_t kWasteOffset = 4;
constexpr int32_t kWasteSlots = 104;
constexpr int32_t kReservesOffset = 108;
constexpr int32_t kFoundationsOffset = 134;
constexpr int32_t kPositionsOffset = 240;
static_assert(kWasteOffset == kColumnsOffset + AK_COLUMNS);
static_assert(kReservesOffset == kWasteOffset + kWasteSlots);
static_assert(kFoundationsOffset == kReservesOffset + AK_RESERVES * AK_RESERVE_CARDS);
static_assert(kPositionsOffset == kFoundationsOffset + AK_FOUNDATIONS * kFoundationSlots + 2);
static_assert(AK_COMMON_OFFSET == kPositionsOffset + 8 * AK_PILES);
static_assert(AK_SAVE_BYTES == AK_COMMON_OFFSET + kCommonBytes);
}  // namespace aceskings

namespace terrace {
constexpr int32_t kColumnsOffset = 0;
constexpr int32_t kWasteOffset = 135;
constexpr int32_t kWasteSlots = 104;
constexpr int32_t kReserveOffset = 239;
constexpr int32_t kFoundationsOffset = 250;
constexpr int32_t kPositionsOffset = 356;
constexpr int32_t kBaseRankOffset = 508;
static_assert(kWasteOffset == kColumnsOffset + TE_COLUMNS * TE_COLUMN_CAPACITY);
static_assert(kReserveOffset == kWasteOffset + kWasteSlots);
static_assert(kFoundationsOffset == kReserveOffset + TE_RESERVE_CARDS);
static_assert(kPositionsOffset == kFoundationsOffset + TE_FOUNDATIONS * kFoundationSlots + 2);
static_assert(kBaseRankOffset == kPositionsOffset + 8 * TE_PILES);
static_assert(TE_COMMON_OFFSET == kBaseRankOffset + 4);
static_assert(TE_SAVE_BYTES == TE_COMMON_OFFSET + kCommonBytes);
}  // namespace terrace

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
static_assert(kPositionsOffset == kFoundationsOffset + AL_FOUNDATIONS * kFoundationSlots + 3);
static_assert(kResetsOffset == kPositionsOffset + 8 * AL_PILES);
static_assert(kStockSizeOffset == kResetsOffset + 4);
static_assert(AL_COMMON_OFFSET == kStockSizeOffset + 4);
static_assert(AL_SAVE_BYTES == AL_COMMON_OFFSET + kCommonBytes);
}  // namespace alhambra

namespace batsford {
constexpr int32_t kColumnsOffset = 0;
constexpr int32_t kWasteOffset = 220;
constexpr int32_t kReserveOffset = 269;
constexpr int32_t kFoundationsOffset = 272;
constexpr int32_t kPositionsOffset = 376;
static_assert(kWasteOffset == kColumnsOffset + BF_COLUMNS * BF_COLUMN_SLOTS);
static_assert(kReserveOffset == kWasteOffset + BF_STOCK_SIZE);
static_assert(kFoundationsOffset == kReserveOffset + BF_RESERVE_KINGS);
static_assert(kPositionsOffset == kFoundationsOffset + BF_FOUNDATIONS * kFoundationSlots);
static_assert(BF_COMMON_OFFSET == kPositionsOffset + 8 * BF_PILES);
static_assert(BF_SAVE_BYTES == BF_COMMON_OFFSET + kCommonBytes);
}  // namespace batsford

namespace colorado {
constexpr int32_t kPackedOffset = 0;
constexpr int32_t kFlipOffset = 200;
constexpr int32_t kFoundationsOffset = 201;
constexpr int32_t kPositionsOffset = 308;
static_assert(kFlipOffset == kPackedOffset + CO_PACKED_BYTES);
static_assert(kFoundationsOffset == kFlipOffset + 1);
static_assert(kPositionsOffset == kFoundationsOffset + CO_FOUNDATIONS * kFoundationSlots + 3);
static_assert(CO_COMMON_OFFSET == kPositionsOffset + 8 * CO_PILES);
static_assert(CO_SAVE_BYTES == CO_COMMON_OFFSET + kCommonBytes);
// Every card of both decks with every separator fits the area.
static_assert(CO_PACKED_BYTES >= 104 + CO_COLUMNS);
}  // namespace colorado

}  // namespace

const SolVariantLayout& GetFortyThievesLayout() {
  using namespace forty;
  static const SolVariantLayout layout = {
      SOL_FORTYTHIEVES,
      FORTY_PILES,
      {{kColumnsOffset, 0, FORTY_COLUMNS, FORTY_COLUMN_CAPACITY},
       {kWasteOffset, FORTY_WASTE, 1, kWasteSlots},
       {kFoundationsOffset, FORTY_FIRST_FOUNDATION, FORTY_FOUNDATIONS, kFoundationSlots}},
      kPositionsOffset,
      {},
  };
  return layout;
}

SolVariantLimits GetFortyThievesLimits() {
  SolVariantLimits limits;
  AddCapacities(limits, FORTY_COLUMNS, FORTY_COLUMN_CAPACITY);
  AddCapacities(limits, 1, FORTY_STOCK_SIZE);
  AddCapacities(limits, FORTY_FOUNDATIONS, kFoundationSlots);
  return limits;
}

const SolVariantLayout& GetRedBlackLayout() {
  using namespace redblack;
  static const SolVariantLayout layout = {
      SOL_REDBLACK,
      RB_PILES,
      {{kColumnsOffset, 0, RB_COLUMNS, kColumnSlots},
       {kWasteOffset, RB_WASTE, 1, kWasteSlots},
       {kFoundationsOffset, RB_FIRST_FOUNDATION, RB_FOUNDATIONS, kFoundationSlots}},
      kPositionsOffset,
      {{kResetOffset, 1}},
  };
  return layout;
}

SolVariantLimits GetRedBlackLimits() {
  using namespace redblack;
  SolVariantLimits limits;
  AddCapacities(limits, RB_COLUMNS, kColumnCapacity);
  AddCapacities(limits, 1, kWasteCapacity);
  AddCapacities(limits, RB_FOUNDATIONS, kFoundationSlots);
  limits.counterMin.push_back(kByteMin);
  limits.counterMax.push_back(kByteMax);
  return limits;
}

const SolVariantLayout& GetSultanLayout() {
  using namespace sultan;
  static const SolVariantLayout layout = {
      SOL_SULTAN,
      SU_PILES,
      {{kReservesOffset, 0, SU_RESERVES, 1},
       {kWasteOffset, SU_WASTE, 1, kWasteSlots},
       {kCentreOffset, SU_CENTRE, 1, 1},
       {kFoundationsOffset, SU_FIRST_FOUNDATION, SU_FOUNDATIONS, kFoundationSlots}},
      kPositionsOffset,
      {{kResetsOffset, 1}},
  };
  return layout;
}

SolVariantLimits GetSultanLimits() {
  SolVariantLimits limits;
  AddCapacities(limits, SU_RESERVES, 1);
  AddCapacities(limits, 1, SU_STOCK_SIZE);
  AddCapacities(limits, 1, 1);
  AddCapacities(limits, SU_FOUNDATIONS, kFoundationSlots);
  limits.counterMin.push_back(0);
  limits.counterMax.push_back(SU_RESETS);
  return limits;
}

const SolVariantLayout& GetAcesKingsLayout() {
  using namespace aceskings;
  static const SolVariantLayout layout = {
      SOL_ACESKINGS,
      AK_PILES,
      {{kColumnsOffset, 0, AK_COLUMNS, 1},
       {kWasteOffset, AK_WASTE, 1, kWasteSlots},
       {kReservesOffset, AK_FIRST_RESERVE, AK_RESERVES, AK_RESERVE_CARDS},
       {kFoundationsOffset, AK_FIRST_ACE_FOUNDATION, AK_FOUNDATIONS, kFoundationSlots}},
      kPositionsOffset,
      {},
  };
  return layout;
}

SolVariantLimits GetAcesKingsLimits() {
  SolVariantLimits limits;
  AddCapacities(limits, AK_COLUMNS, 1);
  AddCapacities(limits, 1, AK_STOCK_SIZE);
  AddCapacities(limits, AK_RESERVES, AK_RESERVE_CARDS);
  AddCapacities(limits, AK_FOUNDATIONS, kFoundationSlots);
  return limits;
}

const SolVariantLayout& GetTerraceLayout() {
  using namespace terrace;
  static const SolVariantLayout layout = {
      SOL_TERRACE,
      TE_PILES,
      {{kColumnsOffset, 0, TE_COLUMNS, TE_COLUMN_CAPACITY},
       {kWasteOffset, TE_WASTE, 1, kWasteSlots},
       {kReserveOffset, TE_RESERVE, 1, TE_RESERVE_CARDS},
       {kFoundationsOffset, TE_FIRST_FOUNDATION, TE_FOUNDATIONS, kFoundationSlots}},
      kPositionsOffset,
      {{kBaseRankOffset, 1}},
  };
  return layout;
}

SolVariantLimits GetTerraceLimits() {
  SolVariantLimits limits;
  AddCapacities(limits, TE_COLUMNS, TE_COLUMN_CAPACITY);
  AddCapacities(limits, 1, TE_STOCK_SIZE);
  AddCapacities(limits, 1, TE_RESERVE_CARDS);
  AddCapacities(limits, TE_FOUNDATIONS, kFoundationSlots);
  limits.counterMin.push_back(0);
  limits.counterMax.push_back(13);
  return limits;
}

const SolVariantLayout& GetColoradoLayout() {
  using namespace colorado;
  static const SolVariantLayout layout = {
      SOL_COLORADO,
      CO_PILES,
      {{kFlipOffset, CO_FLIP, 1, 1},
       {kFoundationsOffset, CO_FIRST_FOUNDATION, CO_FOUNDATIONS, kFoundationSlots}},
      kPositionsOffset,
      {},
      -1,
      {{kPackedOffset, 0, CO_COLUMNS, CO_PACKED_BYTES}},
  };
  return layout;
}

SolVariantLimits GetColoradoLimits() {
  SolVariantLimits limits;
  AddCapacities(limits, CO_COLUMNS, CO_COLUMN_CAPACITY);
  AddCapacities(limits, 1, 1);
  AddCapacities(limits, CO_FOUNDATIONS, kFoundationSlots);
  return limits;
}

const SolVariantLayout& GetBatsfordLayout() {
  using namespace batsford;
  static const SolVariantLayout layout = {
      SOL_BATSFORD,
      BF_PILES,
      {{kColumnsOffset, 0, BF_COLUMNS, BF_COLUMN_SLOTS},
       {kWasteOffset, BF_WASTE, 1, BF_STOCK_SIZE},
       {kReserveOffset, BF_RESERVE, 1, BF_RESERVE_KINGS},
       {kFoundationsOffset, BF_FIRST_FOUNDATION, BF_FOUNDATIONS, kFoundationSlots}},
      kPositionsOffset,
      {},
  };
  return layout;
}

SolVariantLimits GetBatsfordLimits() {
  SolVariantLimits limits;
  for (int32_t column = 0; column < BF_COLUMNS; ++column)
    limits.capacities.push_back(column + kFoundationSlots);
  AddCapacities(limits, 1, BF_STOCK_SIZE);
  AddCapacities(limits, 1, BF_RESERVE_KINGS);
  AddCapacities(limits, BF_FOUNDATIONS, kFoundationSlots);
  return limits;
}

const SolVariantLayout& GetMtOlympusLayout() {
  using namespace olympus;
  static const SolVariantLayout layout = {
      SOL_MTOLYMPUS,
      MO_PILES,
      {{kFoundationsOffset, MO_FIRST_FOUNDATION, MO_FOUNDATIONS, kFoundationSlots}},
      kPositionsOffset,
      {},
      -1,
      {{kPackedOffset, 0, MO_COLUMNS, MO_PACKED_BYTES}},
  };
  return layout;
}

SolVariantLimits GetMtOlympusLimits() {
  using namespace olympus;
  SolVariantLimits limits;
  AddCapacities(limits, MO_COLUMNS, MO_COLUMN_CAPACITY);
  AddCapacities(limits, MO_FOUNDATIONS / 2, kAceFoundationCards);
  AddCapacities(limits, MO_FOUNDATIONS / 2, kTwoFoundationCards);
  return limits;
}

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
  AddCapacities(limits, 1, AL_MOST_RETURNED);
  AddCapacities(limits, AL_FOUNDATIONS, kFoundationSlots);
  limits.counterMin = {0, 0};
  limits.counterMax = {AL_RESETS, AL_MOST_RETURNED};
  return limits;
}
