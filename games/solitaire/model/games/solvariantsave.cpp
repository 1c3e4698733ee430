/*
 * Turns a game's piles, next positions and counters into its part of a saved block and back,
 * driven by the layout and limits each game supplies. Reading checks as it goes: piles first, then
 * positions and counters, then the common block, and last whether the piles agree with the cards
 * that block says are in play. A single record of cards seen runs through all pile areas, so a
 * card cannot turn up in two of them. The caller's state changes only when every check passes.
 * Writing fills only the game's own part and leaves the common block to others.
 */
#include "games/solitaire/model/games/solvariantsave.h"

#include <algorithm>

#include "games/solitaire/model/engine/solsavedata.h"
#include "games/solitaire/model/games/solvariants.h"
#include "gexlib/platform/littleendian.h"

namespace {

// A limit the game did not give refuses every value.
int32_t LimitAt(const std::vector<int32_t>& limits, std::size_t i, int32_t missing) {
  return i < limits.size() ? limits[i] : missing;
}

// A block may reserve more position slots than the game has piles; this count decides where the y
// values start, not how many are read.
std::size_t PositionSlots(const SolVariantLayout& layout) {
  return std::size_t(layout.positionSlots > 0 ? layout.positionSlots : layout.pileCount);
}

// The narrower widths keep only the low bytes, so a value must fit its field: 200 in a one-byte
// field reads back as -56.
void WriteCounter(uint8_t* at, const SolCounterField& field, int32_t value) {
  if (field.width == 4) {
    StoreLEInt32(at, value);
  } else if (field.width == 2) {
    StoreLE16(at, uint16_t(int16_t(value)));
  } else {
    *at = uint8_t(int8_t(value));
  }
}

// The signed casts bring negative values back: a one-byte 0xFF reads as -1, not 255.
int32_t ReadCounter(const uint8_t* at, const SolCounterField& field) {
  if (field.width == 4) return LoadLEInt32(at);
  if (field.width == 2) return int32_t(int16_t(LoadLE16(at)));
  return int32_t(int8_t(*at));
}

// A slot's card must be one of the deck that no slot named before.
SolBlockFault CheckCard(uint8_t slot, const std::vector<bool>& seen) {
  // This test comes first because it also guards the index into `seen`.
  if (slot >= seen.size()) return SolBlockFault::kCardOutsideDeck;
  return seen[slot] ? SolBlockFault::kCardTwice : SolBlockFault::kNone;
}

// Call only after CheckCard has returned kNone for the same slot, as the index is not tested here.
void TakeCard(uint8_t slot, std::vector<bool>& seen, std::vector<int32_t>& cards) {
  seen[slot] = true;
  cards.push_back(slot);
}

// Reads the plain form, in which each pile owns a fixed stretch of slots filled from the front.
// The piles must be empty on entry, since the gap test counts the cards already in them.
SolBlockFault ReadSlotRun(const SolSlotRun& run, const uint8_t* in, std::vector<bool>& seen,
                          SolVariantState& state) {
  for (int32_t p = 0; p < run.pileCount; ++p) {
    std::vector<int32_t>& cards = state.piles[std::size_t(run.firstPile + p)];
    const uint8_t* slots = in + run.offset + p * run.slots;
    for (int32_t j = 0; j < run.slots; ++j) {
      if (slots[j] == SOL_EMPTY_SLOT) continue;
      if (const SolBlockFault fault = CheckCard(slots[j], seen); fault != SolBlockFault::kNone)
        return fault;
      // The pile's size is the next slot a card may use. With slots 0 and 1 filled and 2 empty, a
      // card in slot 3 meets a size of 2 and is refused.
      if (j != int32_t(cards.size())) return SolBlockFault::kSlotAfterGap;
      TakeCard(slots[j], seen, cards);
    }
  }
  return SolBlockFault::kNone;
}

// The packed form: every count and card inside the area, and nothing but empty bytes after them.
SolBlockFault ReadPackedRun(const SolSlotRun& run, const uint8_t* in, std::vector<bool>& seen,
                            SolVariantState& state) {
  const uint8_t* area = in + run.offset;
  const int32_t size = run.pileCount * run.slots;
  // Byte 0 is the packed mark, so the first count stands at 1.
  int32_t at = 1;
  for (int32_t p = 0; p < run.pileCount; ++p) {
    // An empty pile still needs its count byte, so running out of area here is a fault even if no
    // cards are left.
    if (at >= size) return SolBlockFault::kBadPackedArea;
    const int32_t count = area[at++];
    // `at` is already past the count, so size - at is the room left for cards. In an area of 10
    // with the count at byte 7, at most 2 cards can follow.
    if (count > size - at) return SolBlockFault::kBadPackedArea;
    std::vector<int32_t>& cards = state.piles[std::size_t(run.firstPile + p)];
    for (int32_t k = 0; k < count; ++k, ++at) {
      if (const SolBlockFault fault = CheckCard(area[at], seen); fault != SolBlockFault::kNone)
        return fault;
      TakeCard(area[at], seen, cards);
    }
  }
  for (; at < size; ++at)
    if (area[at] != SOL_EMPTY_SLOT) return SolBlockFault::kBadPackedArea;
  return SolBlockFault::kNone;
}

SolBlockFault ReadPiles(const SolVariantLayout& layout, const SolVariantLimits& limits,
                        const uint8_t* in, int32_t deckSize, SolVariantState& state) {
  // Shared by every run and packed area below, which is what catches a card repeated across
  // different piles.
  std::vector<bool> seen(std::size_t(deckSize), false);
  state.piles.assign(std::size_t(layout.pileCount), {});
  for (const SolSlotRun& run : layout.runs) {
    // Only a packable run gives its first byte this meaning; in other runs the same byte is read
    // as an ordinary slot.
    const bool packed = run.packable && in[run.offset] == SOL_PACKED_MARK;
    const SolBlockFault fault =
        packed ? ReadPackedRun(run, in, seen, state) : ReadSlotRun(run, in, seen, state);
    if (fault != SolBlockFault::kNone) return fault;
    // Checked for both forms: a packed pile can be longer than its slots, and a game may allow
    // fewer cards than slots.
    for (int32_t pile = run.firstPile; pile < run.firstPile + run.pileCount; ++pile)
      if (int32_t(state.piles[std::size_t(pile)].size()) >
          LimitAt(limits.capacities, std::size_t(pile), 0))
        return SolBlockFault::kOverCapacity;
  }
  // These areas hold the piles end to end, with an empty byte closing each one. Bytes 5, 9, empty,
  // empty, 7 give the first pile cards 5 and 9, the second none and the third card 7.
  for (const SolPackedArea& area : layout.packed) {
    int32_t p = 0;
    for (int32_t at = 0; at < area.bytes && p < area.pileCount; ++at) {
      const uint8_t card = in[area.offset + at];
      if (card == SOL_EMPTY_SLOT) {
        ++p;
        continue;
      }
      if (const SolBlockFault fault = CheckCard(card, seen); fault != SolBlockFault::kNone)
        return fault;
      const int32_t pile = area.firstPile + p;
      std::vector<int32_t>& cards = state.piles[std::size_t(pile)];
      TakeCard(card, seen, cards);
      if (int32_t(cards.size()) > LimitAt(limits.capacities, std::size_t(pile), 0))
        return SolBlockFault::kOverCapacity;
    }
  }
  return SolBlockFault::kNone;
}

// Without an offset of its own the y array follows the x array directly: seven position slots at
// 176 put the first y at 176 + 4 * 7 = 204. Reader and writer both ask here, so they cannot
// differ.
int32_t YPositionsOffset(const SolVariantLayout& layout) {
  return layout.yPositionsOffset >= 0 ? layout.yPositionsOffset
                                      : layout.positionsOffset + 4 * int32_t(PositionSlots(layout));
}

// Whether some pile of the run holds more cards than its slots.
bool Outgrows(const SolSlotRun& run, const SolVariantState& state) {
  for (int32_t p = 0; p < run.pileCount; ++p) {
    const std::size_t pile = std::size_t(run.firstPile + p);
    if (pile < state.piles.size() && state.piles[pile].size() > std::size_t(run.slots)) return true;
  }
  return false;
}

// Writes the mark, then for each pile a count and its cards, so a long pile can borrow the room of
// shorter ones. The empty bytes filled in first are what ReadPackedRun demands after the last
// card.
void WritePackedRun(const SolSlotRun& run, const SolVariantState& state, uint8_t* out) {
  uint8_t* area = out + run.offset;
  const int32_t size = run.pileCount * run.slots;
  std::fill(area, area + size, SOL_EMPTY_SLOT);
  area[0] = SOL_PACKED_MARK;
  int32_t at = 1;
  for (int32_t p = 0; p < run.pileCount && at < size; ++p) {
    const std::size_t pile = std::size_t(run.firstPile + p);
    // A pile missing from the state still gets a count of 0, so the counts after it stay with
    // their own piles.
    const std::vector<int32_t> none;
    const std::vector<int32_t>& cards = pile < state.piles.size() ? state.piles[pile] : none;
    // One byte goes to the count itself, hence the - 1. Cards beyond the remaining room are not
    // written.
    const int32_t count = std::min(int32_t(cards.size()), size - at - 1);
    area[at++] = uint8_t(count);
    for (int32_t k = 0; k < count; ++k) area[at++] = uint8_t(cards[std::size_t(k)]);
  }
}

// Each pile's slots are emptied before anything else, so a missing or short pile leaves no stale
// bytes. Cards past the last slot are not written.
void WriteSlotRun(const SolSlotRun& run, const SolVariantState& state, uint8_t* out) {
  for (int32_t p = 0; p < run.pileCount; ++p) {
    uint8_t* slots = out + run.offset + p * run.slots;
    std::fill(slots, slots + run.slots, SOL_EMPTY_SLOT);
    const std::size_t pile = std::size_t(run.firstPile + p);
    if (pile >= state.piles.size()) continue;
    const std::vector<int32_t>& cards = state.piles[pile];
    for (std::size_t j = 0; j < cards.size() && j < std::size_t(run.slots); ++j)
      slots[j] = uint8_t(cards[j]);
  }
}

// The lower bounds are inside the table and the upper bounds outside.
bool IsOnTable(int32_t x, int32_t y) {
  return x >= SOL_CARD_MIN_X && x < SOL_CARD_MAX_X && y >= SOL_CARD_MIN_Y && y < SOL_CARD_MAX_Y;
}

SolBlockFault ReadPositionsAndCounters(const SolVariantLayout& layout,
                                       const SolVariantLimits& limits, const uint8_t* in,
                                       SolVariantState& state) {
  const std::size_t piles = std::size_t(layout.pileCount);
  state.nextX.resize(piles);
  state.nextY.resize(piles);
  for (std::size_t p = 0; p < piles; ++p) {
    state.nextX[p] = LoadLEInt32(in + layout.positionsOffset + 4 * p);
    // The x and y values lie in two separate arrays, not in pairs.
    state.nextY[p] = LoadLEInt32(in + YPositionsOffset(layout) + 4 * p);
    if (!IsOnTable(state.nextX[p], state.nextY[p])) return SolBlockFault::kPositionOffTable;
  }
  state.counters.clear();
  for (std::size_t c = 0; c < layout.counters.size(); ++c) {
    const int32_t value = ReadCounter(in + layout.counters[c].offset, layout.counters[c]);
    // A counter without limits gets a minimum of 1 and a maximum of 0, a range that no value
    // meets.
    if (value < LimitAt(limits.counterMin, c, 1) || value > LimitAt(limits.counterMax, c, 0))
      return SolBlockFault::kCounterOutOfRange;
    state.counters.push_back(value);
  }
  return SolBlockFault::kNone;
}

// Sorting copies compares the cards whatever order they were shuffled into, while still counting
// repeats, which matters when a deck holds the same card twice.
bool SameCards(const uint8_t* a, const uint8_t* b, int32_t count) {
  std::vector<uint8_t> left(a, a + count);
  std::vector<uint8_t> right(b, b + count);
  std::sort(left.begin(), left.end());
  std::sort(right.begin(), right.end());
  return left == right;
}

SolBlockFault ReadCommon(int32_t type, const uint8_t* in, SolCommonState& common) {
  ReadCommonState(in, common);
  uint8_t deck[SOL_MAX_DECK_CARDS];
  const int32_t deckSize = GetTypeDeckCards(type, deck);
  if (!SameCards(common.packed, deck, deckSize)) return SolBlockFault::kBadPackedByte;
  // -1 is accepted as well as every index from 0 to deckSize - 1.
  if (common.deckTop < -1 || common.deckTop >= deckSize) return SolBlockFault::kDeckTopOutOfRange;
  return IsCommonStateValid(common, type) ? SolBlockFault::kNone : SolBlockFault::kBadCommonPart;
}

// Cross-checks the piles with the common block. Every card in a pile must be marked in play, and
// every card in play outside the piles must be accounted for as laid aside or as part of a
// finished run. Pile cards are indices into the deck, already checked against its size by
// ReadPiles.
bool PilesAgreeWithTable(const SolVariantState& state, const SolCommonState& common,
                         const SolVariantLimits& limits, int32_t deckSize) {
  std::vector<bool> inPile(std::size_t(deckSize), false);
  int32_t inPiles = 0;
  for (const std::vector<int32_t>& cards : state.piles) {
    for (int32_t card : cards) {
      if (common.inPlay[card] != 1) return false;
      inPile[std::size_t(card)] = true;
    }
    inPiles += int32_t(cards.size());
  }
  // Cards in play outside every pile: those the game lays aside, and the spider games' finished
  // runs, which the foundation count tells.
  int32_t aside = 0, offTable = 0;
  for (int32_t card = 0; card < deckSize; ++card) {
    if (common.inPlay[card] != 1 || inPile[std::size_t(card)]) continue;
    const auto& laid = limits.laidAside;
    // Laid-aside cards are listed by their packed rank and suit, so the index is turned into its
    // packed byte before the search.
    if (std::find(laid.begin(), laid.end(), common.packed[card]) != laid.end()) {
      ++aside;
    } else if (limits.homeOffTable) {
      ++offTable;
    } else {
      return false;
    }
  }
  // For a spider game with one run taken off, 13 cards lie off the table and the score must be 13.
  // The last sum is an upper bound only, so cards in neither a pile nor the stock are allowed.
  return aside == int32_t(limits.laidAside.size()) &&
         offTable == (limits.homeOffTable ? common.score : 0) &&
         inPiles + aside + offTable + common.stockCount <= deckSize;
}

}  // namespace

// Returns fixed strings the caller must not free. The switch has no default, so a value outside
// the enumeration falls through to "unknown".
const char* DescribeBlockFault(SolBlockFault fault) {
  switch (fault) {
    case SolBlockFault::kNone:
      return "valid";
    case SolBlockFault::kTruncated:
      return "the block is cut short";
    case SolBlockFault::kWrongSize:
      return "the block is longer than the game's";
    case SolBlockFault::kCardOutsideDeck:
      return "a pile slot names no card of the deck";
    case SolBlockFault::kCardTwice:
      return "a card lies in two pile slots";
    case SolBlockFault::kSlotAfterGap:
      return "a pile has a card after an empty slot";
    case SolBlockFault::kOverCapacity:
      return "a pile holds more cards than it may";
    case SolBlockFault::kPositionOffTable:
      return "a pile's next position lies off the table";
    case SolBlockFault::kCounterOutOfRange:
      return "a counter holds a value the game cannot reach";
    case SolBlockFault::kBadPackedByte:
      return "the cards are not the deck's";
    case SolBlockFault::kBadPackedArea:
      return "a packed pile area is damaged";
    case SolBlockFault::kDeckTopOutOfRange:
      return "the deck top names no card";
    case SolBlockFault::kBadCommonPart:
      return "the common block is damaged";
    case SolBlockFault::kPilesDisagreeWithTable:
      return "the piles disagree with the cards in play";
  }
  return "unknown";
}

// Each pile may hold as many cards as it has slots. A pile in no slot run keeps capacity 0 and so
// accepts no card, and no counter limits are set, so a layout with counters must have them added.
SolVariantLimits GetSlotLimits(const SolVariantLayout& layout) {
  SolVariantLimits limits;
  limits.capacities.assign(std::size_t(layout.pileCount), 0);
  for (const SolSlotRun& run : layout.runs)
    for (int32_t p = 0; p < run.pileCount; ++p)
      if (run.firstPile + p < layout.pileCount)
        limits.capacities[std::size_t(run.firstPile + p)] = run.slots;
  return limits;
}

int32_t GetVariantLayoutOwnBytes(const SolVariantLayout& layout) {
  return GetVariantOwnBytes(layout.type);
}

// `out` must have room for the type's own bytes; a null one is ignored. Everything is zeroed
// first, which gives the gap bytes between areas a fixed value.
void WriteVariantState(const SolVariantLayout& layout, const SolVariantState& state, uint8_t* out) {
  if (!out) return;
  std::fill(out, out + GetVariantLayoutOwnBytes(layout), uint8_t(0));
  for (const SolSlotRun& run : layout.runs) {
    // The plain form is kept while every pile fits its slots; one pile too long switches the whole
    // run to the packed form.
    if (run.packable && Outgrows(run, state)) {
      WritePackedRun(run, state, out);
    } else {
      WriteSlotRun(run, state, out);
    }
  }
  for (const SolPackedArea& area : layout.packed) {
    uint8_t* bytes = out + area.offset;
    std::fill(bytes, bytes + area.bytes, SOL_EMPTY_SLOT);
    int32_t at = 0;
    for (int32_t p = 0; p < area.pileCount; ++p) {
      const std::size_t pile = std::size_t(area.firstPile + p);
      if (pile < state.piles.size())
        for (int32_t card : state.piles[pile])
          if (at < area.bytes) bytes[at++] = uint8_t(card);
      // The separator.
      ++at;
    }
  }
  const std::size_t piles = std::size_t(layout.pileCount);
  // Positions the state does not supply stay zero from the fill at the start.
  for (std::size_t p = 0; p < piles && p < state.nextX.size() && p < state.nextY.size(); ++p) {
    StoreLEInt32(out + layout.positionsOffset + 4 * p, state.nextX[p]);
    StoreLEInt32(out + YPositionsOffset(layout) + 4 * p, state.nextY[p]);
  }
  for (std::size_t c = 0; c < layout.counters.size() && c < state.counters.size(); ++c)
    WriteCounter(out + layout.counters[c].offset, layout.counters[c], state.counters[c]);
}

// Returns the first fault found, or kNone. A null block, or a type with no table row, counts as
// truncated.
SolBlockFault ReadVariantBlock(const SolVariantLayout& layout, const SolVariantLimits& limits,
                               const uint8_t* in, std::size_t size, SolVariantState& state) {
  const std::size_t expected = std::size_t(GetVariantSaveBytes(layout.type));
  // The size must be settled before any other step, because the readers below do not check `size`
  // themselves.
  if (!in || expected == 0 || size < expected) return SolBlockFault::kTruncated;
  if (size > expected) return SolBlockFault::kWrongSize;
  const int32_t deckSize = GetTypeDeckSize(layout.type);
  SolVariantState read;
  SolBlockFault fault = ReadPiles(layout, limits, in, deckSize, read);
  if (fault == SolBlockFault::kNone) fault = ReadPositionsAndCounters(layout, limits, in, read);
  SolCommonState common;
  // The common block starts where the game's own bytes end. It is read only if the earlier parts
  // passed, and the comparison after it needs both halves.
  if (fault == SolBlockFault::kNone)
    fault = ReadCommon(layout.type, in + GetVariantLayoutOwnBytes(layout), common);
  if (fault == SolBlockFault::kNone && !PilesAgreeWithTable(read, common, limits, deckSize))
    fault = SolBlockFault::kPilesDisagreeWithTable;
  // Only a block without faults reaches the caller; after a fault `state` keeps its old contents.
  if (fault == SolBlockFault::kNone) state = read;
  return fault;
}

// Runs the full read into a state that is thrown away, so it accepts exactly the blocks
// ReadVariantBlock would load.
bool AcceptsVariantBlock(const SolVariantLayout& layout, const SolVariantLimits& limits,
                         const uint8_t* in, std::size_t size) {
  SolVariantState read;
  return ReadVariantBlock(layout, limits, in, size, read) == SolBlockFault::kNone;
}
