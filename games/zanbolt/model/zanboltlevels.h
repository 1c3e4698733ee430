// Zanbolt's level tables: the format of a level's blocks and the set of 48 levels the game plays.
#pragma once

#include <cstdint>

#include "games/zanbolt/model/zanboltrecord.h"

// A level table is a run of entries of four int32 {type, x, y, pill} in placement order, ended by
// a negative value in the type position. x and y place the block's centre from the field's
// top-left corner (`left`, `top`); pill is a power-pill code 0..12, 0 for none.
constexpr int32_t ZANBOLT_LEVEL_ENTRY_VALUES = 4;

// The tables of levels 1..48, at index level - 1.
struct ZanboltLevelSet {
  const int32_t* tables[ZANBOLT_LEVELS];
};

// The 48 designed levels, compiled by the data build from data/zanbolt/levels.
const ZanboltLevelSet& ZanboltBuiltInLevels();

// The designed name of a level 1..48, "" for any other.
const char* ZanboltLevelName(int32_t level);
