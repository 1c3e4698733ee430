// Pyramid's rules that need no table: its pile numbers, options, the pairs it removes, the
// search's difficulty, and its saved block with the cover links of every card.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: the pyramid, seven reserve cells, the flip pile, the waste, the foundation.
constexpr int32_t PYR_PYRAMID = 0;
constexpr int32_t PYR_FIRST_RESERVE = 1;
constexpr int32_t PYR_RESERVES = 7;
constexpr int32_t PYR_FLIP = 8;
constexpr int32_t PYR_WASTE = 9;
constexpr int32_t PYR_FOUNDATION = 10;
constexpr int32_t PYR_PILES = 11;
constexpr int32_t PYR_PLACES = 28;
constexpr int32_t PYR_FLIP_CAPACITY = 24;
constexpr int32_t PYR_WASTE_CAPACITY = 23;
constexpr int32_t PYR_SAVE_BYTES = 1772;
constexpr int32_t PYR_COMMON_OFFSET = 408;
// Option bits.
constexpr int32_t PYR_OPTION_COVERED_DOWN = 0;
constexpr int32_t PYR_OPTION_ALL_TO_WIN = 1;
constexpr int32_t PYR_OPTION_NO_RESERVE = 2;
constexpr int32_t PYR_OPTION_NO_WASTE_PILE = 3;
constexpr int32_t PYR_OPTION_WINNING_HAND = 4;

// Two cards pair off when their ranks make 13; a king goes alone.
bool PyramidPairs(int32_t rankA, int32_t rankB);
int32_t GetPyramidStockSize(bool noReserve);
int32_t GetPyramidSearchDifficulty(bool allToWin, bool noReserve, bool noWastePile);
// The pyramid's place k is covered by places k + r and k + r + 1, r its row counted from 1; the
// bottom row (-1 for both) has no covers.
void GetPyramidCoverPlaces(int32_t place, int32_t* left, int32_t* right);

// The four links of every deck card as deck indices (-1 for none): its left and right cover, and
// the copies kept from the deal that an undo gives back.
struct PyramidLinks {
  int32_t cover[52][2];
  int32_t savedCover[52][2];
};

// The saved block's own part. Without the waste the flip pile keeps every turned card, so its
// slots take the waste's unused bytes as well as its own; a byte of the block's unused end says
// which, and decides over the options (a change of option waits for the next deal).
const SolVariantLayout& GetPyramidLayout(bool noWastePile);
SolVariantLimits GetPyramidLimits(bool noWastePile);
void WritePyramidExtras(const PyramidLinks& links, bool noWastePile, uint8_t* block);
// Reads and judges a whole block: the piles as the shared reader judges them, and every link empty
// or a card of the pyramid (a kept link may also name a card since taken to the foundation); a card
// outside the pyramid has no cover. Fills the outputs only when the block passes.
bool ReadPyramidBlock(const uint8_t* in, std::size_t size, SolVariantState& state,
                      PyramidLinks& links, bool* noWastePile);
