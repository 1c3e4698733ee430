/*
 * Answers questions about a game type from one table: its class name and the sizes of its saved
 * block. Types outside the table get an empty name or zero bytes, and ReadVariantBlock relies on
 * that zero to refuse them. Two small helpers for option groups and key cards stand apart from the
 * table.
 */
#include "games/solitaire/model/games/solvariants.h"

#include "games/solitaire/model/engine/solsavedata.h"

namespace {

struct VariantRow {
  const char* className;
  int32_t ownBytes;
};

// The row's index is the type, so rows must keep the order of the type numbers. `ownBytes` is also
// where the common block starts, and must match the game's layout: Terrace's 512 is
// TE_COMMON_OFFSET.
constexpr VariantRow kVariants[SOL_NUM_VARIANTS] = {
    {"AcesUp", 160},    {"BakersDozen", 332}, {"Baroness", 212},     {"BelCastle", 252},
    {"Betsy", 192},     {"Bowling", 156},     {"Bristol", 332},      {"Calculation", 224},
    {"Canfield", 264},  {"Clock", 276},       {"CribSquare", 168},   {"Eagle", 264},
    {"Eight", 308},     {"Eliminator", 576},  {"EuchreSol", 84},     {"Flower", 248},
    {"Fortress", 300},  {"FreeCell", 328},    {"FourSeasons", 324},  {"Gaps", 88},
    {"Golf", 152},      {"Klondike", 324},    {"LaBelleLucie", 328}, {"Nestor", 248},
    {"Penguin", 336},   {"PokrSquare", 248},  {"Pyramid", 408},      {"Scorpion", 212},
    {"SeaHaven", 380},  {"Shamrock", 288},    {"Slide", 372},        {"Spider", 232},
    {"Strategy", 264},  {"Triplets", 260},    {"Yukon", 296},        {"AcesKings", 360},
    {"Alhambra", 396},  {"Batsford", 536},    {"Colorado", 540},     {"FortyThieves", 512},
    {"MtOlympus", 588}, {"RedBlack", 1144},   {"TwoPkSpider", 332},  {"Sultan", 368},
    {"Terrace", 512},
};

}  // namespace

bool IsVariantType(int32_t type) {
  return type >= 0 && type < SOL_NUM_VARIANTS;
}

const char* GetVariantClassName(int32_t type) {
  return IsVariantType(type) ? kVariants[type].className : "";
}

int32_t GetVariantOwnBytes(int32_t type) {
  return IsVariantType(type) ? kVariants[type].ownBytes : 0;
}

int32_t GetVariantSaveBytes(int32_t type) {
  return IsVariantType(type) ? kVariants[type].ownBytes + SOL_COMMON_BLOCK_BYTES : 0;
}

int32_t HighestSetOption(const bool* bits, int32_t count) {
  if (!bits) return 0;
  // Bit 0 needs no test, since it and an empty group both give 0. Bits 1 and 3 set give 3.
  for (int32_t i = count - 1; i > 0; --i)
    if (bits[i]) return i;
  return 0;
}

uint8_t GetStepKeyCard(int32_t f) {
  // The rank sits in the low four bits and the suit above it: f = 2 gives 3 | 32 = 0x23.
  return uint8_t((f + 1) | f << 4);
}

std::vector<uint8_t> GetStepKeyCards() {
  return {GetStepKeyCard(0), GetStepKeyCard(1), GetStepKeyCard(2), GetStepKeyCard(3)};
}
