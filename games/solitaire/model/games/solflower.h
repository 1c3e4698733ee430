// Flower Garden's rules that need no table: its pile numbers, how the option splits the deal
// between the beds and the bouquet, and where its saved block keeps each pile.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Pile numbers: six beds, the bouquet, four foundations.
constexpr int32_t FLOWER_BEDS = 6;
constexpr int32_t FLOWER_BOUQUET = 6;
constexpr int32_t FLOWER_FIRST_FOUNDATION = 7;
constexpr int32_t FLOWER_FOUNDATIONS = 4;
constexpr int32_t FLOWER_PILES = 11;
constexpr int32_t FLOWER_BED_CAPACITY = 14;
constexpr int32_t FLOWER_BOUQUET_CAPACITY = 22;
constexpr int32_t FLOWER_SAVE_BYTES = 1612;
constexpr int32_t FLOWER_COMMON_OFFSET = 248;
// The one game option: six cards a bed and sixteen in the bouquet.
constexpr int32_t FLOWER_OPTION_SIXTEEN = 0;

// The cards the deal gives each bed, and the bouquet the rest.
int32_t GetFlowerBedCards(bool sixteen);
int32_t GetFlowerBouquetCards(bool sixteen);

// The saved block's own part and what a block may hold; the game keeps no counter.
const SolVariantLayout& GetFlowerLayout();
SolVariantLimits GetFlowerLimits();
