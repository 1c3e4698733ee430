// The two-deck games' rules that need no table: their pile numbers and where each game's saved
// block keeps its piles and counters.
#pragma once

#include <cstdint>

#include "games/solitaire/model/games/solvariantsave.h"

// Forty Thieves: ten columns, the waste, eight foundations; the stock goes round once.
constexpr int32_t FORTY_COLUMNS = 10;
constexpr int32_t FORTY_WASTE = 10;
constexpr int32_t FORTY_FIRST_FOUNDATION = 11;
constexpr int32_t FORTY_FOUNDATIONS = 8;
constexpr int32_t FORTY_PILES = 19;
constexpr int32_t FORTY_COLUMN_CAPACITY = 15;
constexpr int32_t FORTY_DEALT_PER_COLUMN = 4;
constexpr int32_t FORTY_STOCK_SIZE = 64;
constexpr int32_t FORTY_SAVE_BYTES = 1876;
constexpr int32_t FORTY_COMMON_OFFSET = 512;

// Mount Olympus: nine columns, eight foundations of the aces and eight of the twos, all built by
// twos in suit; a stock click deals a card to each column.
constexpr int32_t MO_COLUMNS = 9;
constexpr int32_t MO_FIRST_FOUNDATION = 9;
constexpr int32_t MO_FIRST_TWO_FOUNDATION = 17;
constexpr int32_t MO_FOUNDATIONS = 16;
constexpr int32_t MO_PILES = 25;
constexpr int32_t MO_COLUMN_CAPACITY = 30;
constexpr int32_t MO_STOCK_SIZE = 79;
constexpr int32_t MO_PACKED_BYTES = 180;
constexpr int32_t MO_SAVE_BYTES = 1952;
constexpr int32_t MO_COMMON_OFFSET = 588;

// Red and Black: eight columns, the waste, eight foundations that start with the aces; one reset.
constexpr int32_t RB_COLUMNS = 8;
constexpr int32_t RB_WASTE = 8;
constexpr int32_t RB_FIRST_FOUNDATION = 9;
constexpr int32_t RB_FOUNDATIONS = 8;
constexpr int32_t RB_PILES = 17;
constexpr int32_t RB_STOCK_SIZE = 87;
constexpr int32_t RB_RESETS = 1;
constexpr int32_t RB_SAVE_BYTES = 2508;
constexpr int32_t RB_COMMON_OFFSET = 1144;

// Sultan: eight one-card reserves, the waste, the king of hearts in the centre and the eight
// foundations round it; two resets.
constexpr int32_t SU_RESERVES = 8;
constexpr int32_t SU_WASTE = 8;
constexpr int32_t SU_CENTRE = 9;
constexpr int32_t SU_FIRST_FOUNDATION = 10;
constexpr int32_t SU_FOUNDATIONS = 8;
constexpr int32_t SU_PILES = 18;
constexpr int32_t SU_STOCK_SIZE = 87;
constexpr int32_t SU_RESETS = 2;
constexpr int32_t SU_SAVE_BYTES = 1732;
constexpr int32_t SU_COMMON_OFFSET = 368;

// Aces and Kings: four one-card columns, the waste, two reserves of thirteen, four foundations up
// from the ace and four down from the king, in any suit; the stock goes round once.
constexpr int32_t AK_COLUMNS = 4;
constexpr int32_t AK_WASTE = 4;
constexpr int32_t AK_FIRST_RESERVE = 5;
constexpr int32_t AK_RESERVES = 2;
constexpr int32_t AK_RESERVE_CARDS = 13;
constexpr int32_t AK_FIRST_ACE_FOUNDATION = 7;
constexpr int32_t AK_FIRST_KING_FOUNDATION = 11;
constexpr int32_t AK_FOUNDATIONS = 8;
constexpr int32_t AK_PILES = 15;
constexpr int32_t AK_STOCK_SIZE = 74;
constexpr int32_t AK_SAVE_BYTES = 1724;
constexpr int32_t AK_COMMON_OFFSET = 360;

// Terrace: nine columns, the waste, the terrace of eleven, eight foundations that all start at the
// rank of the first card played to one; the stock goes round once.
constexpr int32_t TE_COLUMNS = 9;
constexpr int32_t TE_WASTE = 9;
constexpr int32_t TE_RESERVE = 10;
constexpr int32_t TE_RESERVE_CARDS = 11;
constexpr int32_t TE_FIRST_FOUNDATION = 11;
constexpr int32_t TE_FOUNDATIONS = 8;
constexpr int32_t TE_PILES = 19;
constexpr int32_t TE_COLUMN_CAPACITY = 15;
constexpr int32_t TE_DEALT_COLUMNS = 3;
constexpr int32_t TE_STOCK_SIZE = 90;
constexpr int32_t TE_SAVE_BYTES = 1876;
constexpr int32_t TE_COMMON_OFFSET = 512;

// Alhambra: eight reserves of four, the one-card flip pile, the waste, four foundations up from
// the ace and four down from the king; two resets.
constexpr int32_t AL_RESERVES = 8;
constexpr int32_t AL_RESERVE_CARDS = 4;
constexpr int32_t AL_FLIP = 8;
constexpr int32_t AL_WASTE = 9;
constexpr int32_t AL_FIRST_FOUNDATION = 10;
constexpr int32_t AL_FIRST_DOWN_FOUNDATION = 14;
constexpr int32_t AL_FOUNDATIONS = 8;
constexpr int32_t AL_PILES = 18;
constexpr int32_t AL_STOCK_SIZE = 64;
constexpr int32_t AL_RESETS = 2;
// The stock and the reserves' cards, which may all pass through the waste.
constexpr int32_t AL_MOST_RETURNED = AL_STOCK_SIZE + AL_RESERVES * AL_RESERVE_CARDS;
constexpr int32_t AL_SAVE_BYTES = 1760;
constexpr int32_t AL_COMMON_OFFSET = 396;

// Batsford: ten columns dealt as a triangle, the waste, a reserve of three kings, eight
// foundations; the stock goes round once.
constexpr int32_t BF_COLUMNS = 10;
constexpr int32_t BF_WASTE = 10;
constexpr int32_t BF_RESERVE = 11;
constexpr int32_t BF_RESERVE_KINGS = 3;
constexpr int32_t BF_FIRST_FOUNDATION = 12;
constexpr int32_t BF_FOUNDATIONS = 8;
constexpr int32_t BF_PILES = 20;
constexpr int32_t BF_COLUMN_SLOTS = 22;
constexpr int32_t BF_STOCK_SIZE = 49;
constexpr int32_t BF_SAVE_BYTES = 1900;
constexpr int32_t BF_COMMON_OFFSET = 536;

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

// Each game's saved block and what a block may hold. Red and Black's one counter is the
// reset-made byte, which counts as made whenever it is not zero; Sultan's is its resets made.
const SolVariantLayout& GetFortyThievesLayout();
SolVariantLimits GetFortyThievesLimits();
// Mount Olympus's columns lie packed in the area the columns' slots took, which holds every card
// however long a column grows.
const SolVariantLayout& GetMtOlympusLayout();
SolVariantLimits GetMtOlympusLimits();
const SolVariantLayout& GetRedBlackLayout();
SolVariantLimits GetRedBlackLimits();
const SolVariantLayout& GetSultanLayout();
SolVariantLimits GetSultanLimits();
const SolVariantLayout& GetAcesKingsLayout();
SolVariantLimits GetAcesKingsLimits();
// Alhambra's counters are the resets made and the stock's size, which each reset sets.
const SolVariantLayout& GetAlhambraLayout();
SolVariantLimits GetAlhambraLimits();
// A Batsford column holds at most its face-down cards and a run from king to ace.
const SolVariantLayout& GetBatsfordLayout();
SolVariantLimits GetBatsfordLimits();
// Colorado's columns lie packed in one area.
const SolVariantLayout& GetColoradoLayout();
SolVariantLimits GetColoradoLimits();
// Terrace's one counter is the base rank: 0 while no foundation is started, else a rank.
const SolVariantLayout& GetTerraceLayout();
SolVariantLimits GetTerraceLimits();
