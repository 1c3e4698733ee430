/*
 * Holds Pyramid's pairing and covering arithmetic and turns its cover links and pile layout into a
 * saved block and back. One byte of the block says whether it was written without a waste pile;
 * that byte picks both the layout and the limits, so reading looks at it before anything else.
 * Writing here covers just the links and that byte, not the piles. Reading gathers piles and links
 * in local copies, checks them against each other and hands them over once the block has passed.
 */
#include "games/solitaire/model/games/solpyramid.h"

#include "games/solitaire/model/engine/soltypes.h"

namespace {

constexpr int32_t kCoversOffset = 0;
constexpr int32_t kSavedCoversOffset = 104;
constexpr int32_t kPositionsOffset = 208;
constexpr int32_t kPyramidOffset = 296;
constexpr int32_t kWasteOffset = 324;
constexpr int32_t kFlipOffset = 347;
constexpr int32_t kReservesOffset = 348;
constexpr int32_t kFoundationOffset = 355;
constexpr int32_t kPackingOffset = 407;
constexpr int32_t kFoundationSlots = 52;
constexpr int32_t kDeckCards = 52;
// Each link table is 52 bytes for side 0 followed by 52 for side 1, indexed by card.
static_assert(kSavedCoversOffset == kCoversOffset + 2 * kDeckCards);
static_assert(kPositionsOffset == kSavedCoversOffset + 2 * kDeckCards);
static_assert(kPyramidOffset == kPositionsOffset + 8 * PYR_PILES);
static_assert(kWasteOffset == kPyramidOffset + PYR_PLACES);
static_assert(kFlipOffset == kWasteOffset + PYR_WASTE_CAPACITY);
static_assert(kReservesOffset == kFlipOffset + 1);
static_assert(kFoundationOffset == kReservesOffset + PYR_RESERVES);
static_assert(kPackingOffset == kFoundationOffset + kFoundationSlots);
static_assert(PYR_COMMON_OFFSET == kPackingOffset + 1);
static_assert(PYR_SAVE_BYTES == PYR_COMMON_OFFSET + 1364);
// Without the waste the flip pile's 24 slots are the waste's 23 bytes and its own.
static_assert(kWasteOffset + PYR_FLIP_CAPACITY == kReservesOffset);

// Marks a missing link; deck indices end at 51, so it cannot clash with a card.
constexpr uint8_t kNone = 0xFF;

// Does no range check of its own. The reader rejects a stray index because the piles do not
// contain it.
int32_t LinkAt(const uint8_t* in, int32_t offset) {
  return in[offset] == kNone ? -1 : in[offset];
}

bool Contains(const std::vector<int32_t>& cards, int32_t card) {
  for (int32_t c : cards)
    if (c == card) return true;
  return false;
}

}  // namespace

bool PyramidPairs(int32_t rankA, int32_t rankB) {
  // With ranks from 1 to 13 a king finds no partner here; it passes only against a rank of 0.
  return rankA + rankB == 13;
}

int32_t GetPyramidStockSize(bool noReserve) {
  // The pyramid takes 28 of the 52 cards, leaving 24, or 17 once the seven reserve cells are
  // filled.
  return noReserve ? 24 : 17;
}

int32_t GetPyramidSearchDifficulty(bool allToWin, bool noReserve, bool noWastePile) {
  // Once all cards must go, the reserve no longer affects the difficulty.
  if (allToWin) return noWastePile ? 4 : 3;
  return noReserve && noWastePile ? 3 : 2;
}

void GetPyramidCoverPlaces(int32_t place, int32_t* left, int32_t* right) {
  // Row r ends before place r(r + 1) / 2. Place 4 passes the ends 1 and 3 and stops at 6, so it is
  // in row 3 and its covers are 7 and 8. A negative place stops at row 1 and is caught by the test
  // below.
  int32_t row = 1;
  while (place >= row * (row + 1) / 2) ++row;
  // Row 7 is the bottom row.
  if (row >= 7 || place < 0) {
    *left = *right = -1;
    return;
  }
  *left = place + row;
  *right = place + row + 1;
}

// Both layouts are static, so the returned reference stays valid. The waste pile has no range in
// the second one, where the flip pile starts at the waste's offset.
const SolVariantLayout& GetPyramidLayout(bool noWastePile) {
  static const SolVariantLayout withWaste = {
      SOL_PYRAMID,
      PYR_PILES,
      {{kPyramidOffset, PYR_PYRAMID, 1, PYR_PLACES},
       {kWasteOffset, PYR_WASTE, 1, PYR_WASTE_CAPACITY},
       {kFlipOffset, PYR_FLIP, 1, 1},
       {kReservesOffset, PYR_FIRST_RESERVE, PYR_RESERVES, 1},
       {kFoundationOffset, PYR_FOUNDATION, 1, kFoundationSlots}},
      kPositionsOffset,
      {},
  };
  static const SolVariantLayout withoutWaste = {
      SOL_PYRAMID,
      PYR_PILES,
      {{kPyramidOffset, PYR_PYRAMID, 1, PYR_PLACES},
       {kWasteOffset, PYR_FLIP, 1, PYR_FLIP_CAPACITY},
       {kReservesOffset, PYR_FIRST_RESERVE, PYR_RESERVES, 1},
       {kFoundationOffset, PYR_FOUNDATION, 1, kFoundationSlots}},
      kPositionsOffset,
      {},
  };
  return noWastePile ? withoutWaste : withWaste;
}

SolVariantLimits GetPyramidLimits(bool noWastePile) {
  SolVariantLimits limits;
  limits.capacities.push_back(PYR_PLACES);
  for (int32_t r = 0; r < PYR_RESERVES; ++r) limits.capacities.push_back(1);
  limits.capacities.push_back(noWastePile ? PYR_FLIP_CAPACITY : 1);
  // A capacity of 0 keeps the unused waste pile in the list, so the foundation's entry still
  // matches its pile number.
  limits.capacities.push_back(noWastePile ? 0 : PYR_WASTE_CAPACITY);
  limits.capacities.push_back(kFoundationSlots);
  return limits;
}

void WritePyramidExtras(const PyramidLinks& links, bool noWastePile, uint8_t* block) {
  for (int32_t card = 0; card < kDeckCards; ++card) {
    for (int32_t side = 0; side < 2; ++side) {
      const int32_t cover = links.cover[card][side], saved = links.savedCover[card][side];
      // The side 1 cover of card 10 goes to byte 0 + 52 + 10 = 62, and its saved copy to byte 166.
      block[kCoversOffset + side * kDeckCards + card] = cover < 0 ? kNone : uint8_t(cover);
      block[kSavedCoversOffset + side * kDeckCards + card] = saved < 0 ? kNone : uint8_t(saved);
    }
  }
  block[kPackingOffset] = noWastePile ? 1 : 0;
}

bool ReadPyramidBlock(const uint8_t* in, std::size_t size, SolVariantState& state,
                      PyramidLinks& links, bool* noWastePile) {
  // The pointer and size tests must come first, since the last test already reads byte 407.
  if (!in || size != std::size_t(PYR_SAVE_BYTES) || in[kPackingOffset] > 1) return false;
  const bool packed = in[kPackingOffset] == 1;
  SolVariantState read;
  if (ReadVariantBlock(GetPyramidLayout(packed), GetPyramidLimits(packed), in, size, read) !=
      SolBlockFault::kNone)
    return false;
  const std::vector<int32_t>& pyramid = read.piles[PYR_PYRAMID];
  const std::vector<int32_t>& foundation = read.piles[PYR_FOUNDATION];
  // Starts uninitialised; the loop sets both links of both tables for each card before the copy at
  // the end.
  PyramidLinks out;
  for (int32_t card = 0; card < kDeckCards; ++card) {
    const bool inPyramid = Contains(pyramid, card);
    for (int32_t side = 0; side < 2; ++side) {
      const int32_t cover = LinkAt(in, kCoversOffset + side * kDeckCards + card);
      const int32_t saved = LinkAt(in, kSavedCoversOffset + side * kDeckCards + card);
      // A current cover needs both cards in the pyramid. A saved one is checked for its target
      // alone, so a card that has left the pyramid may still carry saved links.
      if (cover >= 0 && (!inPyramid || !Contains(pyramid, cover))) return false;
      if (saved >= 0 && !Contains(pyramid, saved) && !Contains(foundation, saved)) return false;
      out.cover[card][side] = cover;
      out.savedCover[card][side] = saved;
    }
  }
  // Nothing is assigned before this point, so a rejected block leaves the caller's state, links
  // and flag as they were.
  state = read;
  links = out;
  *noWastePile = packed;
  return true;
}
