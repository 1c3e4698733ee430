// Golf's rules that need no table: its pile numbers, its options, the search's difficulty, and
// where its saved block keeps each pile with seven columns of five and with six of six.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: seven columns, then the one foundation.
constexpr int32_t GOLF_COLUMNS = 7;
constexpr int32_t GOLF_FOUNDATION = 7;
constexpr int32_t GOLF_PILES = 8;
constexpr int32_t GOLF_SAVE_BYTES = 1516;
constexpr int32_t GOLF_COMMON_OFFSET = 152;
// The columns' top and the fan step down from one card to the next.
constexpr int32_t GOLF_COLUMN_Y = 12;
constexpr int32_t GOLF_FAN_STEP = 32;
// Option bits: six columns of six, nothing onto a king, deal only hands the search has won.
constexpr int32_t GOLF_OPTION_SIX_COLUMNS = 0;
constexpr int32_t GOLF_OPTION_NO_KINGS = 1;
constexpr int32_t GOLF_OPTION_WINNING_HAND = 2;

// The deal's shape under the options.
struct GolfShape {
  int32_t columns;
  int32_t cardsPerColumn;
  int32_t stockSize;
};
GolfShape GetGolfShape(bool sixColumns);
// The search dialog's difficulty: one step harder for each option that closes plays.
int32_t GetGolfSearchDifficulty(bool sixColumns, bool noKings);

// The saved block's own part and what a block may hold. Seven columns keep five slots each; six
// columns of six keep six slots each in the same bytes, which the empty seventh column and the gap
// after the foundation leave room for, so every card of either deal has its slot.
const SolVariantLayout& GetGolfLayout(bool sixColumns);
SolVariantLimits GetGolfLimits(bool sixColumns);
// Reads a whole block of `size` bytes in the layout of the deal it was saved from: the layout under
// which every column's saved next-card place lies one fan step below each of its cards. An option
// changed after the first move changes the player's block before the next deal, so the option
// alone may name the other layout; it decides only a block both layouts (or neither) read so.
// `sixColumns` is set to the layout read; false when neither layout reads the block.
bool ReadGolfBlock(const uint8_t* in, std::size_t size, bool sixColumnsOption, bool* sixColumns,
                   SolVariantState& state);
