// The saved block of a further solitaire game: its own part (the deck index of every card in every
// pile slot, each pile's next-card position, the game's counters) ahead of the common block. One
// reader and one writer serve every game, each game describing where its fields lie; the reader
// judges a block from outside whole before a table takes any of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// An empty pile slot.
constexpr uint8_t SOL_EMPTY_SLOT = 0xFF;

// Marks a run's area written packed.
constexpr uint8_t SOL_PACKED_MARK = 0xFE;

// Piles first to first + count - 1 stored one after another from `offset`, `slots` bytes each.
// A packable run whose piles may outgrow their slots keeps, when one of them does, its whole area
// packed instead: the mark, then each pile's card count followed by its cards, the rest empty.
struct SolSlotRun {
  int32_t offset = 0;
  int32_t firstPile = 0;
  int32_t pileCount = 0;
  int32_t slots = 0;
  bool packable = false;
};

// Piles first to first + count - 1 packed one after another into `bytes` bytes from `offset`: each
// pile's cards from the bottom, then one empty-slot byte as its separator; the bytes after the last
// separator are empty-slot bytes too. A reader stops after the last separator or at the end of the
// area, whichever comes first.
struct SolPackedArea {
  int32_t offset = 0;
  int32_t firstPile = 0;
  int32_t pileCount = 0;
  int32_t bytes = 0;
};

// A counter of the own part: a signed 1-, 2- or 4-byte little-endian integer.
struct SolCounterField {
  int32_t offset = 0;
  int32_t width = 1;
};

// Where one game keeps its fields in its own part; bytes named by nothing are gaps, written as
// zeros and ignored on reading.
struct SolVariantLayout {
  int32_t type = -1;
  int32_t pileCount = 0;
  std::vector<SolSlotRun> runs;
  // All next-card x values in pile order, then all y values, 32 bits each.
  int32_t positionsOffset = 0;
  std::vector<SolCounterField> counters;
  // Where the y values start when a gap lies between them and the x values (-1: right after).
  int32_t yPositionsOffset = -1;
  std::vector<SolPackedArea> packed = {};
  // The slots each of the x and y runs spans, when a game leaves room there for more piles than it
  // has (0: as many as its piles).
  int32_t positionSlots = 0;
};

// What the own part holds.
struct SolVariantState {
  // Each pile's cards as deck indices, bottom first.
  std::vector<std::vector<int32_t>> piles;
  std::vector<int32_t> nextX;
  std::vector<int32_t> nextY;
  std::vector<int32_t> counters;
};

// What a table of the game may hold, from its rules and the options the block was saved with.
struct SolVariantLimits {
  // The most cards each pile may hold.
  std::vector<int32_t> capacities;
  // The lowest and highest value of each counter.
  std::vector<int32_t> counterMin;
  std::vector<int32_t> counterMax;
  // The cards on the foundations (the common block's count) lie on no pile but stay in play: the
  // spider games take their finished runs off the table.
  bool homeOffTable = false;
  // The cards (packed rank and suit) a game lays aside in play outside every pile.
  std::vector<uint8_t> laidAside;
};

// The limits of a game whose every pile may hold as many cards as the block has slots for it,
// with no counters and no cards laid aside.
SolVariantLimits GetSlotLimits(const SolVariantLayout& layout);

// Why a block was refused, the first fault found in field order.
enum class SolBlockFault : int32_t {
  kNone = 0,
  kTruncated,
  kWrongSize,
  kCardOutsideDeck,
  kCardTwice,
  kSlotAfterGap,
  kOverCapacity,
  kPositionOffTable,
  kCounterOutOfRange,
  kBadPackedByte,
  kBadPackedArea,
  kDeckTopOutOfRange,
  kBadCommonPart,
  kPilesDisagreeWithTable,
};
// A short English description for the debug log.
const char* DescribeBlockFault(SolBlockFault fault);

// The own part's bytes of a layout, and the whole block's.
int32_t GetVariantLayoutOwnBytes(const SolVariantLayout& layout);

// Writes the own part into the first own-bytes bytes of `out`; a pile with more cards than its
// slots packs a packable run, and elsewhere keeps only those that fit (a table of the game never
// has such a pile).
void WriteVariantState(const SolVariantLayout& layout, const SolVariantState& state, uint8_t* out);

// Reads and judges a whole block of `size` bytes: its size, each pile's slots (a deck card, or
// empty; no card twice; no card after an empty slot; no more than the pile's capacity), the
// next-card positions on the table, the counters within their limits, the common block, and the
// piles against the common block (every card in a pile is in play, every card in play lies in a
// pile or is one the game lays aside, and those with the stock's cards make no more than the
// deck). `state` is filled only when
// the block passes.
SolBlockFault ReadVariantBlock(const SolVariantLayout& layout, const SolVariantLimits& limits,
                               const uint8_t* in, std::size_t size, SolVariantState& state);

// Whether a whole block passes the reader.
bool AcceptsVariantBlock(const SolVariantLayout& layout, const SolVariantLimits& limits,
                         const uint8_t* in, std::size_t size);
