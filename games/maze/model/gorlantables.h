// The maze games' constant tables: items, monster attributes, round lists, fire patterns,
// crushing-wall timings, the Doctor's drops and the darkness blobs.
#pragma once

#include <cstdint>

#include "games/maze/model/gorlanstate.h"

// The item table's rows are found by code (codes below 100 by their own number, the monster and
// theme codes above them by an offset per theme), so the table keeps its fixed order.
constexpr int32_t GORLAN_ITEM_TABLE_ROWS = 50;
extern const GorlanItemRecord kGorlanItemTable[GORLAN_ITEM_TABLE_ROWS];

// One step in a direction (MAZE_DIR_UNMOVING to MAZE_DIR_RIGHT; y grows downward).
constexpr int32_t kGorlanStepX[5] = {0, 0, -1, 0, 1};
constexpr int32_t kGorlanStepY[5] = {0, -1, 0, 1, 0};

constexpr int32_t GORLAN_MONSTER_TYPES = 7;

// The monsters that walk the corridors and attack (the Hydra and the Killer Plant stay put).
constexpr bool IsWalkingMonsterCode(int32_t code) {
  return code == MAZE_I_MINOTAUR || code == MAZE_I_CYCLOPS || code == MAZE_I_CREATURE ||
         code == MAZE_I_DOCTOR || code == MAZE_I_SPIDER;
}
extern const GorlanMonsterAttributes kGorlanMonsterTable[GORLAN_MONSTER_TYPES];

// The round object lists of the two themes, each ended by 0.
constexpr int32_t GORLAN_ROUND_LIST_SIZE = 30;
extern const int32_t kGorlanRoundObjects[2][GORLAN_ROUND_LIST_SIZE];

// The monsters of a round by theme and round level: how many, and the list they come from.
constexpr int32_t GORLAN_ROUND_LEVELS = 5;
constexpr int32_t GORLAN_MONSTER_LIST_SIZE = 3;
extern const int32_t kGorlanMonstersInRound[GORLAN_ROUND_LEVELS];
extern const int32_t kGorlanMonsterLists[2][GORLAN_ROUND_LEVELS][GORLAN_MONSTER_LIST_SIZE];

// A fire or axe corridor's pattern: each step is a row of "O" (dangerous) and "-" (safe), one
// character per flame, rows separated by "*".
struct GorlanFirePattern {
  int32_t steps;
  int32_t flames;
  char text[52];
};
static_assert(sizeof(GorlanFirePattern) == 60, "a fire pattern is 60 bytes");

// Patterns of length n start at record (n - 3) x 10; the rest are empty.
constexpr int32_t GORLAN_FIRE_PATTERNS = 30;
extern const GorlanFirePattern kGorlanFirePatterns[GORLAN_FIRE_PATTERNS];

// Phase lengths of a crushing-wall cell in object updates, by its index in the corridor and the
// phase; halved above the easiest skill.
constexpr int32_t GORLAN_CRUSHING_CELLS = 4;
constexpr int32_t GORLAN_CRUSHING_PHASES = 9;
extern const int32_t kGorlanCrushingTiming[GORLAN_CRUSHING_CELLS][GORLAN_CRUSHING_PHASES];

// What the Doctor drops: a one-player game draws from the first 13, two players from all.
constexpr int32_t GORLAN_DOCTOR_DROPS = 18;
constexpr int32_t GORLAN_DOCTOR_DROPS_ONE_PLAYER = 13;
extern const int32_t kGorlanDoctorDrops[GORLAN_DOCTOR_DROPS];

// The rectangles in which a dark blob grows, by blob size index.
struct GorlanBlobSize {
  int32_t width;
  int32_t height;
};
constexpr int32_t GORLAN_BLOB_SIZES = 3;
constexpr GorlanBlobSize kGorlanBlobSizes[GORLAN_BLOB_SIZES] = {{8, 4}, {10, 5}, {12, 6}};

// The Killer Plant's state durations and its base picture cels by direction (up, left, down,
// right at indexes 1 to 4).
constexpr int32_t GORLAN_PLANT_STATES = 8;
constexpr int32_t kGorlanPlantStateDurations[GORLAN_PLANT_STATES] = {6, 2, 3, 1, 3, 1, 3, 4};
constexpr int32_t kGorlanPlantBaseCels[5] = {0, 13, 7, 4, 10};
