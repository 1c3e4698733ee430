// Colorado's rules that need no table: its pile numbers and where its saved block keeps its
// piles and counters.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Colorado: twenty discard columns, the one-card flip pile, four foundations up from the ace and
// four down from the king, one of each a suit.
constexpr int32_t CO_COLUMNS = 20;
constexpr int32_t CO_FLIP = 20;
constexpr int32_t CO_FIRST_FOUNDATION = 21;
constexpr int32_t CO_FOUNDATIONS = 8;
constexpr int32_t CO_PILES = 29;
constexpr int32_t CO_COLUMN_CAPACITY = 100;
constexpr int32_t CO_STOCK_SIZE = 84;
constexpr int32_t CO_PACKED_BYTES = 200;
constexpr int32_t CO_SAVE_BYTES = 1904;
constexpr int32_t CO_COMMON_OFFSET = 540;

// The game's saved block and what a block may hold.
// Colorado's columns lie packed in one area.
const SolVariantLayout& GetColoradoLayout();
SolVariantLimits GetColoradoLimits();
