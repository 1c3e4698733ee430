/*
 * Constant data for the maze games, read through the extern declarations in the header; nothing
 * here runs or changes. The tables refer to one another by item code, so a code in a round list,
 * monster list or drop list needs its row in the item table. That table packs its codes without
 * gaps: 0 to 19 sit at their own index, 100 at row 20 and 200 at row 28, so 204 is at row 32.
 * Inserting a row shifts those offsets for every later code. Unfilled trailing rows are zero.
 */
#include "games/maze/model/gorlantables.h"

// code, name, count, points, sound, minLevel, indicator, self, display, placeable, rearms
const GorlanItemRecord kGorlanItemTable[GORLAN_ITEM_TABLE_ROWS] = {
    {0, "None", 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {1, "Item", 9, 100, 3602010, 0, 0, 1, 0, 1, 0},
    {2, "Small Bonus", 1, 100, 3602014, 0, 0, 1, 0, 1, 0},
    {3, "Medium Bonus", 1, 300, 3602014, 0, 0, 1, 0, 1, 0},
    {4, "Large Bonus", 1, 500, 3602014, 0, 0, 1, 0, 1, 0},
    {5, "Speedup Me", 3, 25, 3602011, 0, 1, 1, 0, 1, 1},
    {6, "Slowdown Me", 1, 25, 3602012, 0, 1, 1, 0, 1, 1},
    {7, "Stop Me", 1, 25, 3602013, 0, 1, 1, 0, 1, 1},
    {8, "Speedup You", 1, 25, 3602011, 0, 1, 0, 0, 1, 1},
    {9, "Slowdown You", 3, 25, 3602012, 0, 1, 0, 0, 1, 1},
    {10, "Stop You", 2, 25, 3602013, 0, 1, 0, 0, 1, 1},
    {11, "Maze Reorient", 2, 25, 3602015, 0, 0, 1, 0, 1, 0},
    {12, "Strong", 1, 25, 3602024, 0, 2, 1, 0, 1, 0},
    {13, "Fly", 1, 25, 0, 0, 2, 1, 0, 1, 0},
    {14, "Weapon", 2, 25, 3602023, 2, 4, 1, 0, 1, 0},
    {15, "Shield", 2, 25, 3602022, 1, 3, 1, 0, 1, 0},
    {16, "Oracle", 1, 0, 3602017, 0, 0, 1, 1, 1, 0},
    {17, "Key", 5, 0, 0, 0, 0, 1, 0, 0, 0},
    {18, "Fire Corridor", 1, -10, 3602231, 0, 0, 1, 1, 1, 1},
    {19, "Teleport", 1, 0, 3602016, 0, 0, 1, 0, 1, 1},
    {100, "Minotaur", 1, -40, 3602210, 0, 7, 1, 1, 1, 0},
    {101, "Cyclops", 1, -40, 3602212, 0, 7, 1, 1, 1, 0},
    {102, "Hydra", 1, -100, 3602214, 0, 7, 1, 1, 1, 1},
    {103, "Aphrodite Me", 1, 25, 3602201, 2, 6, 1, 0, 1, 1},
    {104, "Aphrodite You", 1, 25, 3602201, 2, 6, 0, 0, 1, 1},
    {105, "Neptune", 1, 25, 3602202, 0, 5, 1, 1, 1, 0},
    {106, "Trap Door", 3, -25, 3602020, 0, 7, 1, 1, 1, 1},
    {107, "Fleece", 1, 500, 3602203, 1, 3, 1, 0, 1, 0},
    {200, "Creature", 1, -40, 3602210, 0, 7, 1, 1, 1, 0},
    {201, "Doctor", 1, -50, 0, 0, 7, 1, 1, 1, 0},
    {202, "Spider", 1, -25, 0, 0, 7, 1, 1, 0, 0},
    {203, "Killer Plant", 1, -50, 0, 0, 7, 1, 1, 1, 0},
    {204, "Ghost", 1, 25, 3602305, 0, 2, 1, 0, 1, 0},
    {205, "Vampire", 3, 25, 3602306, 0, 2, 0, 0, 1, 0},
    {206, "Scythe", 1, 25, 3602309, 0, 5, 1, 1, 1, 0},
    {207, "Black Cat Me", 2, -20, 3602308, 2, 0, 1, 0, 1, 1},
    {208, "Black Cat You", 2, -20, 3602308, 2, 0, 0, 0, 1, 1},
    {209, "Plant Food", 0, 25, 0, 4, 0, 1, 0, 0, 0},
    {210, "Crushing Wall", 2, -10, 3602331, 0, 0, 1, 1, 1, 1},
    {211, "Axe Corridor", 1, -10, 3602332, 0, 0, 1, 1, 1, 1},
};

// type, theme, move period, step, follow steps, sight, hearing, hears through walls, smashes
// walls, teleports, -, teleport wait, hunts, -, treasure range, look-around, junction pause,
// own KO time, player KO time, points
const GorlanMonsterAttributes kGorlanMonsterTable[GORLAN_MONSTER_TYPES] = {
    {100, 0, 6, 10, 20, 6, 4, 1, 1, 0, 0, 0, 1, {}, 0, 0, 0, 240, 360, 50},
    {101, 0, 4, 10, 20, 15, 4, 1, 0, 0, 0, 0, 0, {}, 10, 0, 0, 360, 240, 30},
    {102, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {}, 0, 0, 0, 0, 180, 25},
    {200, 1, 6, 50, 0, 6, 4, 1, 1, 0, 0, 0, 1, {}, 0, 0, 30, 240, 240, 25},
    {201, 1, 6, 10, 40, 15, 7, 1, 0, 1, 0, 30, 1, {}, 0, 120, 0, 240, 360, 60},
    {202, 1, 4, 10, 0, 15, 7, 0, 0, 0, 0, 0, 0, {}, 0, 0, 0, 300, 180, 20},
    {203, 1, 30, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, {}, 0, 0, 0, 1, 0, 30},
};

// First index is the theme, 0 for the codes from 100 and 1 for those from 200. The ending 0 comes
// from zero-filling the unused places, so a list may hold at most 29 codes.
const int32_t kGorlanRoundObjects[2][GORLAN_ROUND_LIST_SIZE] = {
    {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 19, 103, 104, 105, 106},
    {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 19, 204, 205, 207, 208, 206, 210, 211},
};

// Each count must stay within the filled entries of the same level below: level 3 asks for 2 and
// both themes list exactly 2 there.
const int32_t kGorlanMonstersInRound[GORLAN_ROUND_LEVELS] = {0, 1, 2, 2, 2};

// Places left out are 0, which is no monster. Level 0 is empty and matches its count of 0.
const int32_t kGorlanMonsterLists[2][GORLAN_ROUND_LEVELS][GORLAN_MONSTER_LIST_SIZE] = {
    {{}, {100, 101, 102}, {102, 101, 100}, {101, 101}, {101, 100}},
    {{}, {200, 201, 203}, {203, 201, 200}, {201, 200}, {200, 200}},
};

// Row r of a text starts at r x (flames + 1): in the first record row 2 starts at character 8 and
// reads "--O". A text takes steps x (flames + 1) - 1 characters, 19 for 5 by 3, and must leave
// room for the final zero. Only the first four records of each ten are filled; the others have
// zero steps and flames.
const GorlanFirePattern kGorlanFirePatterns[GORLAN_FIRE_PATTERNS] = {
    {5, 3, "OO-*O--*--O*O-O*O--"},
    {5, 3, "OOO*-OO*O-O*---*OOO"},
    {5, 3, "OO-*OO-*O--*--O*O--"},
    {5, 3, "O-O*OO-*O-O*---*O--"},
    {},
    {},
    {},
    {},
    {},
    {},
    {5, 4, "OOOO*-OOO*--O-*O---*--OO"},
    {5, 4, "OOOO*-OO-*OOOO*-OO-*----"},
    {5, 4, "OOO-*O-OO*--OO*O---*--OO"},
    {5, 4, "--OO*OO--*--OO*O---*---O"},
    {},
    {},
    {},
    {},
    {},
    {},
    {5, 5, "OO-OO*-OOO-*---OO*OO---*---OO"},
    {5, 5, "OOO-O*-OO-O*--O--*O---O*--O-O"},
    {5, 5, "OOOOO*--OO-*OO---*---OO*OO---"},
    {6, 5, "---O-*OO-OO*O--O-*O-O--*O---O*OO---"},
    {},
    {},
    {},
    {},
    {},
    {},
};

// Every row adds up to 168 updates, so the cells of a corridor keep their offset to each other
// cycle after cycle. Each further cell waits 6 longer in the first and last phase and 12 less in
// the middle one. All lengths are even, so halving loses nothing.
const int32_t kGorlanCrushingTiming[GORLAN_CRUSHING_CELLS][GORLAN_CRUSHING_PHASES] = {
    {12, 12, 24, 12, 48, 12, 24, 12, 12},
    {18, 12, 24, 12, 36, 12, 24, 12, 18},
    {24, 12, 24, 12, 24, 12, 24, 12, 24},
    {30, 12, 24, 12, 12, 12, 24, 12, 30},
};

// The order matters: the last five codes have 0 in the item table's self column and must stay
// behind the first 13.
const int32_t kGorlanDoctorDrops[GORLAN_DOCTOR_DROPS] = {2,  3,  4,   5,   6, 7, 11, 12,  13,
                                                         14, 15, 204, 207, 8, 9, 10, 205, 208};
