// The saved games of Tritowers, Fun and Zip: each type's own part, which comes before the common
// block, read and written field by field, and the checks that keep a damaged or hostile part off
// the table. Card references are deck indices, -1 for none.
#pragma once

#include <cstdint>

constexpr int32_t SOL_ARCADE_DECK_CARDS = 52;
constexpr int32_t SOL_TOWER_PLACES = 28;
constexpr int32_t SOL_TRITOWERS_RUNS = 26;

struct SolTritowersBlock {
  // covers[k][i]: link k of deck card i (0 first cover, 1 second, 2 and 3 their saved copies).
  int8_t covers[4][SOL_ARCADE_DECK_CARDS] = {};
  int32_t nextX[2] = {};
  int32_t nextY[2] = {};
  int8_t tower[SOL_TOWER_PLACES] = {};
  int8_t waste[SOL_ARCADE_DECK_CARDS] = {};
  int32_t secondsLeft = 0;
  int32_t round = 0;
  int32_t runs[SOL_TRITOWERS_RUNS] = {};
  int32_t total = 0;
  int32_t draws = 0;
  uint8_t clockStarted = 0;
};

constexpr int32_t SOL_FUN_HANDS = 5;
constexpr int32_t SOL_ZIP_HANDS = 4;
constexpr int32_t SOL_HAND_CARDS = 13;
constexpr int32_t SOL_ZIP_WASTE_CARDS = 3;

struct SolFunBlock {
  int8_t hands[SOL_FUN_HANDS][SOL_HAND_CARDS] = {};
  int8_t flip = -1;
  int8_t waste = -1;
  int32_t nextX[7] = {};
  int32_t nextY[7] = {};
  int32_t secondsLeft = 0;
  int32_t round = 0;
  int32_t total = 0;
};

struct SolZipBlock {
  int8_t hands[SOL_ZIP_HANDS][SOL_HAND_CARDS] = {};
  int8_t flip = -1;
  int8_t waste[SOL_ZIP_WASTE_CARDS] = {};
  int32_t nextX[6] = {};
  int32_t nextY[6] = {};
  // The low bytes of the round's counts.
  uint8_t handsOf21 = 0;
  uint8_t fiveCardHands = 0;
  int32_t secondsLeft = 0;
  int32_t round = 0;
  int32_t busts = 0;
  int32_t total = 0;
};

// Bytes of each own part; the common block follows at this offset.
constexpr int32_t SOL_TRITOWERS_OWN_BYTES = 428;
constexpr int32_t SOL_FUN_OWN_BYTES = 136;
constexpr int32_t SOL_ZIP_OWN_BYTES = 124;

void WriteTritowersBlock(const SolTritowersBlock& block, uint8_t* out);
void ReadTritowersBlock(const uint8_t* in, SolTritowersBlock& block);
void WriteFunBlock(const SolFunBlock& block, uint8_t* out);
void ReadFunBlock(const uint8_t* in, SolFunBlock& block);
void WriteZipBlock(const SolZipBlock& block, uint8_t* out);
void ReadZipBlock(const uint8_t* in, SolZipBlock& block);

// Whether a part read from outside can stand on the table: every card reference is -1 or a deck
// card, each card lies in at most one place and a pile's cards come before its empty places; a
// cover link names another card or none; the seconds lie within the clock, the round within the
// game's rounds; next positions lie on the table; runs, draws and counts within what a round can
// reach; the total within what a game can reach.
bool IsTritowersBlockValid(const SolTritowersBlock& block);
bool IsFunBlockValid(const SolFunBlock& block);
bool IsZipBlockValid(const SolZipBlock& block);
