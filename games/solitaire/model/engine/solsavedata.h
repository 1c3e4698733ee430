// The 1364-byte common block that ends every saved solitaire game: the cards, the kept deal order,
// the deck and stock counters, the statistics flags and the play time, read and written field by
// field, and the checks that keep a damaged or hostile block off the table.
#pragma once

#include <cstdint>

#include "games/solitaire/model/engine/soltypes.h"

constexpr int32_t SOL_COMMON_BLOCK_BYTES = 1364;

// Offsets of the block; every per-card array holds the card at deck index i in entry i.
constexpr int32_t SOL_BLOCK_PACKED = 0;
constexpr int32_t SOL_BLOCK_DEAL_ORDER = 104;
constexpr int32_t SOL_BLOCK_VISIBLE = 208;
constexpr int32_t SOL_BLOCK_FACE_UP = 312;
constexpr int32_t SOL_BLOCK_POSITIONS = 416;
constexpr int32_t SOL_BLOCK_IN_PLAY = 1248;
constexpr int32_t SOL_BLOCK_NOTHING_TO_UNDO = 1352;
constexpr int32_t SOL_BLOCK_SCORE8 = 1353;
constexpr int32_t SOL_BLOCK_DECK_TOP = 1354;
constexpr int32_t SOL_BLOCK_STOCK_COUNT = 1355;
constexpr int32_t SOL_BLOCK_COUNTED_WON = 1356;
constexpr int32_t SOL_BLOCK_COUNTED_LOST = 1357;
// Two bytes once written as zeros, now the score's 16 bits (a score beyond one signed byte, as
// Bowling and money Klondike reach, survives there).
constexpr int32_t SOL_BLOCK_SCORE16 = 1358;
constexpr int32_t SOL_BLOCK_ELAPSED = 1360;
static_assert(SOL_BLOCK_POSITIONS == SOL_BLOCK_FACE_UP + SOL_MAX_DECK_CARDS);
static_assert(SOL_BLOCK_IN_PLAY == SOL_BLOCK_POSITIONS + 8 * SOL_MAX_DECK_CARDS);
static_assert(SOL_BLOCK_ELAPSED + 4 == SOL_COMMON_BLOCK_BYTES);

// The block's content.
struct SolCommonState {
  uint8_t packed[SOL_MAX_DECK_CARDS] = {};
  uint8_t dealOrder[SOL_MAX_DECK_CARDS] = {};
  uint8_t visible[SOL_MAX_DECK_CARDS] = {};
  uint8_t faceUp[SOL_MAX_DECK_CARDS] = {};
  int32_t x[SOL_MAX_DECK_CARDS] = {};
  int32_t y[SOL_MAX_DECK_CARDS] = {};
  uint8_t inPlay[SOL_MAX_DECK_CARDS] = {};
  uint8_t nothingToUndo = 0;
  int32_t score = 0;
  int32_t deckTop = -1;
  int32_t stockCount = 0;
  uint8_t countedWon = 0;
  uint8_t countedLost = 0;
  int32_t elapsedTicks = 0;
};

// Writes the block; the score goes in both its byte (low 8 bits) and its 16 bits, the counters in
// their low 8 bits.
void WriteCommonState(const SolCommonState& state, uint8_t* out);
// Reads a block as it stands. The 16-bit score is taken when its low byte agrees with the score
// byte (a block of this program), else the score byte (a block whose spare bytes are zeros).
void ReadCommonState(const uint8_t* in, SolCommonState& state);

// Where a card may lie: the cards of a table stay within these bounds of the 800 x 600 plane.
constexpr int32_t SOL_CARD_MIN_X = -100;
constexpr int32_t SOL_CARD_MAX_X = 800;
constexpr int32_t SOL_CARD_MIN_Y = -100;
constexpr int32_t SOL_CARD_MAX_Y = 600;

// The packed card bytes a type's deck holds, in the order the deck is built (`out` takes
// SOL_MAX_DECK_CARDS); answers the deck's size.
int32_t GetTypeDeckCards(int32_t type, uint8_t* out);

// Whether a block read from outside describes a table of the type: every card and every byte of
// the kept order is one of the deck's cards, each exactly as often as the deck holds it; flags are
// 0 or 1; positions lie within the bounds; the deck top names a card of the deck or is -1; the
// stock holds no more cards than the deck.
bool IsCommonStateValid(const SolCommonState& state, int32_t type);
