// The card pictures of the two click-to-clear arcade games, TakeTwo's 33-slot wall and ElevenUp's
// 22-slot diamond: where each slot lies, which slots cover it, and the matching, search and score
// rules of the two games on plain ranks.
#pragma once

#include <cstdint>

constexpr int32_t SOL_TAKETWO_SLOTS = 33;
constexpr int32_t SOL_ELEVENUP_SLOTS = 22;
constexpr int32_t SOL_MAX_SLOTS = SOL_TAKETWO_SLOTS;
constexpr int32_t SOL_NO_SLOT = -1;

// One slot: its place on the main plane and the slots whose cards lie over part of it, first and
// second (SOL_NO_SLOT for none).
struct SolSlot {
  int32_t x, y;
  int32_t cover[2];
};

// A picture of slots, numbered in the order the deal fills them.
struct SolSlotLayout {
  const SolSlot* slots;
  int32_t count;
};

const SolSlotLayout& GetTakeTwoLayout();
const SolSlotLayout& GetElevenUpLayout();

// The slot at exactly that place, SOL_NO_SLOT when none lies there.
int32_t FindSlotAt(const SolSlotLayout& layout, int32_t x, int32_t y);

// ElevenUp's six rows (y 185 to 335, 30 apart) and what a card removed from each is worth.
constexpr int32_t SOL_ELEVENUP_ROWS = 6;
constexpr int32_t SOL_ELEVENUP_TOP = 185;
constexpr int32_t SOL_ELEVENUP_ROW_STEP = 30;
// The row of a place on the diamond, -1 off its rows.
int32_t ElevenUpRowAt(int32_t y);

// Whether two ranks clear each other in TakeTwo: equal (a pair) or one apart, king and ace
// included (a sequence).
bool IsTakeTwoPair(int32_t a, int32_t b);
bool IsTakeTwoSequence(int32_t a, int32_t b);

// Whether a card of `rank` can make eleven: with the flip pile's top card alone (flipRank 0 when
// there is none, or when the card is that top card), or with one to five of the other free picture
// cards' ranks, alone or together with the flip card.
constexpr int32_t SOL_ELEVEN = 11;
constexpr int32_t SOL_ELEVEN_MAX_PARTNERS = 5;
bool CanMakeEleven(int32_t rank, int32_t flipRank, const int32_t* freeRanks, int32_t count);

// The round scores. ElevenUp: 1500 an eleven, 600 down to 100 a card removed from the first to the
// sixth row, 10000 for an empty diamond, less 200 a stock draw. TakeTwo: 500 a sequence, 3000 a
// pair, 10000 for an empty wall.
int32_t ElevenUpRoundScore(int32_t elevens, const int32_t rowsRemoved[SOL_ELEVENUP_ROWS],
                           bool pictureEmpty, int32_t stockDraws);
int32_t TakeTwoRoundScore(int32_t sequences, int32_t pairs, bool pictureEmpty);
