// The saved part of the two click-to-clear arcade games, TakeTwo and ElevenUp: cover links, pile
// positions, the cards of the picture and of the flip pile, the clock, the round and the counters,
// ahead of the common block; read and written field by field and checked before a table takes it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "games/solitaire/model/arcade/solslots.h"
#include "games/solitaire/model/engine/soltypes.h"

// Both games play one 52-card deck; a card reference is its deck index, -1 for none.
constexpr int32_t SOL_SLOT_DECK_CARDS = 52;
constexpr int32_t SOL_NO_CARD = -1;
// First cover, second cover, and the saved copies of both.
constexpr int32_t SOL_COVER_LINKS = 4;
constexpr int32_t SOL_SLOT_GAME_PILES = 2;
constexpr int32_t SOL_TAKETWO_SAVE_BYTES = 1700;
constexpr int32_t SOL_ELEVENUP_SAVE_BYTES = 1712;
constexpr int32_t SOL_TAKETWO_COMMON_OFFSET = 336;
constexpr int32_t SOL_ELEVENUP_COMMON_OFFSET = 348;
// The three rounds of both games; a round's clock is 60 (TakeTwo) or 90 seconds (ElevenUp).
constexpr int32_t SOL_SLOT_GAME_ROUNDS = 3;

struct SolSlotGameState {
  int32_t links[SOL_COVER_LINKS][SOL_SLOT_DECK_CARDS] = {};
  int32_t nextX[SOL_SLOT_GAME_PILES] = {};
  int32_t nextY[SOL_SLOT_GAME_PILES] = {};
  // Pile 0 (the picture) and pile 1 (the flip pile) bottom to top, SOL_NO_CARD after the last.
  int32_t picture[SOL_MAX_SLOTS] = {};
  int32_t flip[SOL_SLOT_DECK_CARDS] = {};
  int32_t secondsLeft = 0;
  int32_t round = 0;
  int32_t total = 0;
  // ElevenUp's counters.
  int32_t elevens = 0;
  int32_t stockDraws = 0;
  int32_t rowsRemoved[SOL_ELEVENUP_ROWS] = {};
  // TakeTwo's counters.
  int32_t pairs = 0;
  int32_t sequences = 0;
  uint8_t clockStarted = 0;
};

// The block size and the common block's offset of SOL_TAKETWO and SOL_ELEVENUP; 0 for other types.
int32_t GetSlotGameSaveBytes(int32_t type);
int32_t GetSlotGameCommonOffset(int32_t type);

// Writes the game's own part (the bytes before the common block, padding as zeros).
void WriteSlotGameState(int32_t type, const SolSlotGameState& state, uint8_t* out);
// Reads the own part of a block of `size` bytes; false, with `state` untouched, when the type has
// no such block or the size is not the block's.
bool ReadSlotGameState(int32_t type, const uint8_t* in, std::size_t size, SolSlotGameState& state);

// Whether a part read from outside may be put on the table: every card reference is a deck index
// or SOL_NO_CARD, no card lies in two places, the positions lie on the plane, the seconds within
// the round's clock, the round within the game's rounds and the counters within what one round of
// 52 cards can reach.
bool IsSlotGameStateValid(int32_t type, const SolSlotGameState& state);

struct SolCommonState;
// Whether the part agrees with the block's common part: every card of the two piles is in play and
// shown, and every picture card stands on a slot of its own.
bool IsSlotGameTableValid(int32_t type, const SolSlotGameState& state,
                          const SolCommonState& common);

// The whole check of a saved block of `size` bytes from outside: its own part, its common part and
// the two together.
bool IsSlotGameBlockValid(int32_t type, const uint8_t* block, std::size_t size);
