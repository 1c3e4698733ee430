/*
 * Stores and reloads the own part of a TakeTwo or ElevenUp save, and checks a whole saved block in
 * stages. The writer and the reader each spell out the field order, so a change in one needs the
 * same change in the other. A block is read first, then its own values are checked, then the
 * common part, and last whether the two agree. That order matters, since the last stage uses card
 * numbers as indices that an earlier one has bounded.
 */
#include "games/solitaire/model/arcade/solslotsave.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "games/solitaire/model/engine/solsavedata.h"
#include "gexlib/platform/littleendian.h"

namespace {

constexpr std::size_t kLinksBytes = SOL_COVER_LINKS * SOL_SLOT_DECK_CARDS;
static_assert(kLinksBytes == 208);
// Both assertions hold only for a common block of 1364 bytes: 1700 - 336 and 1712 - 348.
static_assert(SOL_TAKETWO_COMMON_OFFSET + SOL_COMMON_BLOCK_BYTES == SOL_TAKETWO_SAVE_BYTES);
static_assert(SOL_ELEVENUP_COMMON_OFFSET + SOL_COMMON_BLOCK_BYTES == SOL_ELEVENUP_SAVE_BYTES);
// A round removes at most all 52 cards, two or more at a time; more draws than this are not a
// round of play, and they keep every score far inside 32 bits.
constexpr int32_t kMaxClears = SOL_SLOT_DECK_CARDS / 2;
constexpr int32_t kMaxStockDraws = 100000;
constexpr int32_t kMaxTotal = 100000000;

// Any type other than TakeTwo counts as ElevenUp here, so the functions below first turn away
// other types by their size or offset of 0.
int32_t SlotsOf(int32_t type) {
  return type == SOL_TAKETWO ? SOL_TAKETWO_SLOTS : SOL_ELEVENUP_SLOTS;
}

// The bytes between the flip pile's cards and the seconds: 2 in ElevenUp, 3 in TakeTwo.
std::size_t PaddingAfterCards(int32_t type) {
  // The padding ends the cards on a multiple of four: 33 + 52 + 3 = 88 bytes in TakeTwo, 22 + 52 +
  // 2 = 76 in ElevenUp.
  return type == SOL_TAKETWO ? 3 : 2;
}

void WriteCards(ByteWriter& out, const int32_t* cards, int32_t count) {
  for (int32_t i = 0; i < count; ++i) out.WriteUInt8(uint8_t(int8_t(cards[i])));
}

bool ReadCards(ByteReader& in, int32_t* cards, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    uint8_t byte = 0;
    if (!in.ReadUInt8(byte)) return false;
    // The cast restores the sign, so the stored byte 255 becomes -1, no card.
    cards[i] = int8_t(byte);
  }
  return true;
}

bool IsCardReference(int32_t card) {
  return card == SOL_NO_CARD || (card >= 0 && card < SOL_SLOT_DECK_CARDS);
}

bool IsOnPlane(int32_t x, int32_t y) {
  return x >= SOL_CARD_MIN_X && x < SOL_CARD_MAX_X && y >= SOL_CARD_MIN_Y && y < SOL_CARD_MAX_Y;
}

bool IsCount(int32_t value, int32_t most) {
  return value >= 0 && value <= most;
}

bool AreCardsUnique(const SolSlotGameState& state, int32_t slots) {
  bool seen[SOL_SLOT_DECK_CARDS] = {};
  // Picture and flip pile are marked in one array, so a card in both fails just like one that is
  // twice in a pile. The reference test must come first, because the card then indexes seen.
  auto mark = [&seen](const int32_t* cards, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
      if (!IsCardReference(cards[i])) return false;
      if (cards[i] == SOL_NO_CARD) continue;
      if (seen[cards[i]]) return false;
      seen[cards[i]] = true;
    }
    return true;
  };
  return mark(state.picture, slots) && mark(state.flip, SOL_SLOT_DECK_CARDS);
}

bool AreCountersValid(int32_t type, const SolSlotGameState& state) {
  // Pairs and sequences share the 26 clears: after 10 pairs at most 16 sequences fit. Pairs are
  // bounded first, so the limit left for sequences can't be negative.
  if (type == SOL_TAKETWO)
    return IsCount(state.pairs, kMaxClears) && IsCount(state.sequences, kMaxClears - state.pairs);
  int32_t removed = 0;
  for (int32_t row : state.rowsRemoved) {
    if (!IsCount(row, SOL_SLOT_DECK_CARDS)) return false;
    removed += row;
  }
  return removed <= SOL_SLOT_DECK_CARDS && IsCount(state.elevens, kMaxClears) &&
         IsCount(state.stockDraws, kMaxStockDraws);
}

}  // namespace

int32_t GetSlotGameSaveBytes(int32_t type) {
  if (type == SOL_TAKETWO) return SOL_TAKETWO_SAVE_BYTES;
  return type == SOL_ELEVENUP ? SOL_ELEVENUP_SAVE_BYTES : 0;
}

int32_t GetSlotGameCommonOffset(int32_t type) {
  if (type == SOL_TAKETWO) return SOL_TAKETWO_COMMON_OFFSET;
  return type == SOL_ELEVENUP ? SOL_ELEVENUP_COMMON_OFFSET : 0;
}

// Does nothing for a null buffer or another type; otherwise `out` needs room for all bytes before
// the common block, 336 or 348.
void WriteSlotGameState(int32_t type, const SolSlotGameState& state, uint8_t* out) {
  const int32_t size = GetSlotGameCommonOffset(type);
  if (!out || size == 0) return;
  std::vector<uint8_t> bytes;
  ByteWriter writer(bytes);
  for (const auto& links : state.links) WriteCards(writer, links, SOL_SLOT_DECK_CARDS);
  for (int32_t x : state.nextX) writer.WriteInt32(x);
  for (int32_t y : state.nextY) writer.WriteInt32(y);
  WriteCards(writer, state.picture, SlotsOf(type));
  WriteCards(writer, state.flip, SOL_SLOT_DECK_CARDS);
  writer.WriteZeros(PaddingAfterCards(type));
  writer.WriteInt32(state.secondsLeft);
  writer.WriteInt32(state.round);
  if (type == SOL_TAKETWO) {
    writer.WriteInt32(state.pairs);
    writer.WriteInt32(state.sequences);
    writer.WriteInt32(state.total);
  } else {
    writer.WriteInt32(state.elevens);
    writer.WriteInt32(state.total);
    writer.WriteInt32(state.stockDraws);
    for (int32_t row : state.rowsRemoved) writer.WriteInt32(row);
  }
  writer.WriteUInt8(state.clockStarted);
  writer.WriteZeros(3);
  // The fields are copied only if they add up to the offset, so a layout that no longer matches
  // leaves `out` untouched instead of running into the common block.
  if (bytes.size() == std::size_t(size)) std::copy(bytes.begin(), bytes.end(), out);
}

bool ReadSlotGameState(int32_t type, const uint8_t* in, std::size_t size, SolSlotGameState& state) {
  const int32_t blockBytes = GetSlotGameSaveBytes(type);
  if (!in || blockBytes == 0 || size != std::size_t(blockBytes)) return false;
  SolSlotGameState read;
  // The reader sees only the bytes before the common block, so Remaining() is 0 at the end only
  // when the fields fill that part exactly.
  ByteReader reader(in, std::size_t(GetSlotGameCommonOffset(type)));
  bool ok = true;
  for (auto& links : read.links) ok = ok && ReadCards(reader, links, SOL_SLOT_DECK_CARDS);
  for (int32_t& x : read.nextX) ok = ok && reader.ReadInt32(x);
  for (int32_t& y : read.nextY) ok = ok && reader.ReadInt32(y);
  // ElevenUp fills 22 of the 33 places. The rest would stay 0, which is a real card, so all of
  // them start as no card.
  for (int32_t& card : read.picture) card = SOL_NO_CARD;
  ok = ok && ReadCards(reader, read.picture, SlotsOf(type)) &&
       ReadCards(reader, read.flip, SOL_SLOT_DECK_CARDS) && reader.Take(PaddingAfterCards(type)) &&
       reader.ReadInt32(read.secondsLeft) && reader.ReadInt32(read.round);
  if (type == SOL_TAKETWO) {
    ok = ok && reader.ReadInt32(read.pairs) && reader.ReadInt32(read.sequences) &&
         reader.ReadInt32(read.total);
  } else {
    ok = ok && reader.ReadInt32(read.elevens) && reader.ReadInt32(read.total) &&
         reader.ReadInt32(read.stockDraws);
    for (int32_t& row : read.rowsRemoved) ok = ok && reader.ReadInt32(row);
  }
  ok = ok && reader.ReadUInt8(read.clockStarted) && reader.Take(3) && reader.Remaining() == 0;
  if (ok) state = read;
  return ok;
}

bool IsSlotGameStateValid(int32_t type, const SolSlotGameState& state) {
  if (GetSlotGameSaveBytes(type) == 0) return false;
  for (const auto& links : state.links)
    for (int32_t card : links)
      if (!IsCardReference(card)) return false;
  for (int32_t pile = 0; pile < SOL_SLOT_GAME_PILES; ++pile)
    if (!IsOnPlane(state.nextX[pile], state.nextY[pile])) return false;
  return AreCardsUnique(state, SlotsOf(type)) &&
         IsCount(state.secondsLeft, GetArcadeRoundSeconds(type)) && state.round >= 1 &&
         state.round <= SOL_SLOT_GAME_ROUNDS && state.total >= -kMaxTotal &&
         state.total <= kMaxTotal && state.clockStarted <= 1 && AreCountersValid(type, state);
}

// Needs a state that passed IsSlotGameStateValid, since its cards index the common arrays here.
bool IsSlotGameTableValid(int32_t type, const SolSlotGameState& state,
                          const SolCommonState& common) {
  const SolSlotLayout& layout = type == SOL_TAKETWO ? GetTakeTwoLayout() : GetElevenUpLayout();
  bool slotTaken[SOL_MAX_SLOTS] = {};
  for (int32_t k = 0; k < layout.count; ++k) {
    const int32_t card = state.picture[k];
    if (card == SOL_NO_CARD) continue;
    // The slot is found from the card's exact position, not from k, so the picture's order need
    // not match the slot numbers; a card one pixel off its slot fails.
    const int32_t slot = FindSlotAt(layout, common.x[card], common.y[card]);
    if (slot == SOL_NO_SLOT || slotTaken[slot]) return false;
    slotTaken[slot] = true;
  }
  auto onTable = [&common](int32_t card) {
    return card == SOL_NO_CARD || (common.inPlay[card] == 1 && common.visible[card] == 1);
  };
  return std::all_of(state.picture, state.picture + layout.count, onTable) &&
         std::all_of(std::begin(state.flip), std::end(state.flip), onTable);
}

bool IsSlotGameBlockValid(int32_t type, const uint8_t* block, std::size_t size) {
  SolSlotGameState state;
  // Only the exact block size gets past the read, so the common part read below lies fully inside
  // `block`.
  if (!ReadSlotGameState(type, block, size, state) || !IsSlotGameStateValid(type, state))
    return false;
  SolCommonState common;
  ReadCommonState(block + GetSlotGameCommonOffset(type), common);
  return IsCommonStateValid(common, type) && IsSlotGameTableValid(type, state, common);
}
