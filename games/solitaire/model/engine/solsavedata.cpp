/*
 * Converts the common block of a saved game to and from SolCommonState and checks a state against
 * its type's deck. WriteCommonState and ReadCommonState mirror each other offset by offset, so a
 * change to one needs the same change in the other. Reading judges nothing; IsCommonStateValid
 * does that afterwards, comparing the cards with the deck that GetTypeDeckCards builds.
 */
#include "games/solitaire/model/engine/solsavedata.h"

#include <algorithm>

#include "gexlib/platform/littleendian.h"

namespace {

uint8_t Packed(int32_t rank, int32_t suit) {
  // Rank in the low four bits, suit above them: the king of hearts is 13 + 3 * 16 = 61.
  return uint8_t(rank | suit << 4);
}

bool IsFlag(uint8_t value) {
  return value == 0 || value == 1;
}

bool AreFlags(const uint8_t* values, int32_t count) {
  return std::all_of(values, values + count, IsFlag);
}

// Whether the first `count` bytes are the deck's cards in some order.
bool IsDeckPermutation(const uint8_t* bytes, const uint8_t* deck, int32_t count) {
  // Sorting copies leaves both inputs in order and makes duplicates count: a two-pack deck needs
  // each card exactly twice. `count` must not exceed SOL_MAX_DECK_CARDS.
  uint8_t sorted[SOL_MAX_DECK_CARDS];
  uint8_t expected[SOL_MAX_DECK_CARDS];
  std::copy(bytes, bytes + count, sorted);
  std::copy(deck, deck + count, expected);
  std::sort(sorted, sorted + count);
  std::sort(expected, expected + count);
  return std::equal(sorted, sorted + count, expected);
}

}  // namespace

void WriteCommonState(const SolCommonState& state, uint8_t* out) {
  if (!out) return;
  // All 104 entries are written even for a smaller deck, so the block's size and offsets never
  // depend on the type.
  for (int32_t i = 0; i < SOL_MAX_DECK_CARDS; ++i) {
    out[SOL_BLOCK_PACKED + i] = state.packed[i];
    out[SOL_BLOCK_DEAL_ORDER + i] = state.dealOrder[i];
    out[SOL_BLOCK_VISIBLE + i] = state.visible[i];
    out[SOL_BLOCK_FACE_UP + i] = state.faceUp[i];
    // x and y alternate: card 2 has its x at 416 + 16 and its y four bytes later.
    StoreLEInt32(out + SOL_BLOCK_POSITIONS + 8 * i, state.x[i]);
    StoreLEInt32(out + SOL_BLOCK_POSITIONS + 8 * i + 4, state.y[i]);
    out[SOL_BLOCK_IN_PLAY + i] = state.inPlay[i];
  }
  out[SOL_BLOCK_NOTHING_TO_UNDO] = state.nothingToUndo;
  out[SOL_BLOCK_SCORE8] = uint8_t(state.score);
  // A deck top of -1 becomes 255 here and turns back into -1 through the signed byte in
  // ReadCommonState.
  out[SOL_BLOCK_DECK_TOP] = uint8_t(state.deckTop);
  out[SOL_BLOCK_STOCK_COUNT] = uint8_t(state.stockCount);
  out[SOL_BLOCK_COUNTED_WON] = state.countedWon;
  out[SOL_BLOCK_COUNTED_LOST] = state.countedLost;
  StoreLE16(out + SOL_BLOCK_SCORE16, uint16_t(state.score));
  StoreLEInt32(out + SOL_BLOCK_ELAPSED, state.elapsedTicks);
}

void ReadCommonState(const uint8_t* in, SolCommonState& state) {
  if (!in) return;
  for (int32_t i = 0; i < SOL_MAX_DECK_CARDS; ++i) {
    state.packed[i] = in[SOL_BLOCK_PACKED + i];
    state.dealOrder[i] = in[SOL_BLOCK_DEAL_ORDER + i];
    state.visible[i] = in[SOL_BLOCK_VISIBLE + i];
    state.faceUp[i] = in[SOL_BLOCK_FACE_UP + i];
    state.x[i] = LoadLEInt32(in + SOL_BLOCK_POSITIONS + 8 * i);
    state.y[i] = LoadLEInt32(in + SOL_BLOCK_POSITIONS + 8 * i + 4);
    state.inPlay[i] = in[SOL_BLOCK_IN_PLAY + i];
  }
  state.nothingToUndo = in[SOL_BLOCK_NOTHING_TO_UNDO];
  const int32_t score8 = int8_t(in[SOL_BLOCK_SCORE8]);
  const int32_t score16 = int16_t(LoadLE16(in + SOL_BLOCK_SCORE16));
  // A score of 300 is stored as byte 44 and word 300; the word's low byte is 44 too, so 300 is
  // taken. With byte 44 and a word of 0 they differ, and 44 is taken.
  state.score = int8_t(score16 & 0xFF) == score8 ? score16 : score8;
  state.deckTop = int8_t(in[SOL_BLOCK_DECK_TOP]);
  state.stockCount = int8_t(in[SOL_BLOCK_STOCK_COUNT]);
  state.countedWon = in[SOL_BLOCK_COUNTED_WON];
  state.countedLost = in[SOL_BLOCK_COUNTED_LOST];
  state.elapsedTicks = LoadLEInt32(in + SOL_BLOCK_ELAPSED);
}

int32_t GetTypeDeckCards(int32_t type, uint8_t* out) {
  int32_t n = 0;
  const int32_t packs = IsTwoDeckType(type) ? 2 : 1;
  for (int32_t pack = 0; pack < packs; ++pack) {
    for (int32_t suit = 0; suit < 4; ++suit) {
      if (type == SOL_EUCHRESOL) {
        // Nine to king and the ace: six cards a suit.
        for (int32_t rank = 9; rank <= 13; ++rank) out[n++] = Packed(rank, suit);
        out[n++] = Packed(1, suit);
      } else if (type == SOL_ELEVENUP) {
        // Sixteen aces and no pictures: three more aces take the places of the pictures.
        for (int32_t rank = 1; rank <= 10; ++rank) out[n++] = Packed(rank, suit);
        // Ten ranks and three extra aces keep the suit at 13 cards.
        for (int32_t extra = 0; extra < 3; ++extra) out[n++] = Packed(1, suit);
      } else {
        for (int32_t rank = 1; rank <= 13; ++rank)
          out[n++] = Packed(rank == 1 && type == SOL_ACESUP ? 14 : rank, suit);
      }
    }
  }
  return n;
}

bool IsCommonStateValid(const SolCommonState& state, int32_t type) {
  if (!IsSolitaireType(type)) return false;
  uint8_t deck[SOL_MAX_DECK_CARDS];
  // Only the first `size` entries are checked below; in a one-pack game the rest of each array may
  // hold anything. The score isn't checked either.
  const int32_t size = GetTypeDeckCards(type, deck);
  if (!IsDeckPermutation(state.packed, deck, size) ||
      !IsDeckPermutation(state.dealOrder, deck, size))
    return false;
  if (!AreFlags(state.visible, size) || !AreFlags(state.faceUp, size) ||
      !AreFlags(state.inPlay, size) || !IsFlag(state.nothingToUndo) || !IsFlag(state.countedWon) ||
      !IsFlag(state.countedLost))
    return false;
  for (int32_t i = 0; i < size; ++i) {
    // The upper bounds are exclusive: x = 799 passes, x = 800 doesn't.
    if (state.x[i] < SOL_CARD_MIN_X || state.x[i] >= SOL_CARD_MAX_X ||
        state.y[i] < SOL_CARD_MIN_Y || state.y[i] >= SOL_CARD_MAX_Y)
      return false;
  }
  // The deck top is an index and must stay below `size`, while the stock is a count and may equal
  // it.
  return state.deckTop >= -1 && state.deckTop < size && state.stockCount >= 0 &&
         state.stockCount <= size && state.elapsedTicks >= 0;
}
