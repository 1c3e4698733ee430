// The cel ranges of the maze objects' pictures, per theme: read by the state when an object's
// animation starts and by the pictures that draw those cels, so both keep to one table.
#pragma once

#include <cstdint>

#include "games/maze/model/gorlanstate.h"

// A run of cels (GorlanCelRange) goes from first to last; a bouncing run plays forward and back,
// so lasts twice as long; a run whose first cel is 0 is absent. The two display words of a record
// are its still cels: the first while the object is available (a corridor: dangerous), the second
// while it rests (a corridor: safe). The idle runs play now and then while the object waits, the
// resting run while it rests, the trigger run when it is taken or set off (a trap door's trigger
// run is its closing, its first idle run its opening).

// The common layout of an item picture: cel 0 still, 1 to 3 a bouncing idle run, 4 and 5 a second
// idle run, 6 and 7 resting, 8 to 11 the glow of a taken item.
constexpr GorlanObjectAnimation GorlanStandardAnimation(int32_t code, bool rearms) {
  return {code,      0,         rearms ? 6 : 0,
          {1, 3, 1}, {4, 5, 0}, rearms ? GorlanCelRange{6, 7, 0} : GorlanCelRange{0, 0, 0},
          {8, 11, 0}};
}

// The pictures of monsters are the monsters' own; their rows only mark the codes as known.
constexpr GorlanObjectAnimation GorlanNoAnimation(int32_t code) {
  return {code, {0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
}

// The marker beside an open exit.
constexpr int32_t GORLAN_EXIT_MARKER_CODE = 1000;

// The Greek block holds every code (row 0 empty); it is also the fall-back of the haunted block.
constexpr int32_t GORLAN_GREEK_ANIMATIONS = 41;
constexpr GorlanObjectAnimation kGorlanGreekAnimations[GORLAN_GREEK_ANIMATIONS] = {
    GorlanNoAnimation(0),
    GorlanStandardAnimation(1, false),
    GorlanStandardAnimation(2, false),
    GorlanStandardAnimation(3, false),
    GorlanStandardAnimation(4, false),
    GorlanStandardAnimation(5, true),
    GorlanStandardAnimation(6, true),
    GorlanStandardAnimation(7, true),
    GorlanStandardAnimation(8, true),
    GorlanStandardAnimation(9, true),
    GorlanStandardAnimation(10, true),
    GorlanStandardAnimation(11, false),
    GorlanStandardAnimation(12, false),
    GorlanStandardAnimation(13, false),
    GorlanStandardAnimation(14, false),
    GorlanStandardAnimation(15, false),
    GorlanStandardAnimation(16, false),
    GorlanStandardAnimation(17, false),
    // Fire: cels 0 to 3 are the flames rising and falling between the states, 4 and 5 burning,
    // 6 and 7 embers.
    {18, {4, 6}, {4, 5, 0}, {0, 0, 0}, {6, 7, 0}, {4, 5, 0}},
    // Teleporter: a long shimmer while it waits, its flash when used.
    {19, {0, 6}, {1, 3, 1}, {4, 5, 0}, {6, 7, 0}, {8, 13, 0}},
    GorlanNoAnimation(100),
    GorlanNoAnimation(101),
    GorlanNoAnimation(102),
    GorlanStandardAnimation(103, true),
    GorlanStandardAnimation(104, true),
    GorlanStandardAnimation(105, false),
    // Trap door: 1 to 4 opening, 5 to 8 closing.
    {106, {0, 0}, {1, 4, 0}, {0, 0, 0}, {0, 0, 0}, {5, 8, 0}},
    GorlanStandardAnimation(107, false),
    GorlanNoAnimation(200),
    GorlanNoAnimation(201),
    GorlanNoAnimation(202),
    GorlanNoAnimation(203),
    GorlanStandardAnimation(204, false),
    GorlanStandardAnimation(205, false),
    GorlanStandardAnimation(206, false),
    GorlanStandardAnimation(207, true),
    GorlanStandardAnimation(208, true),
    // Plant food: 1 to 4 the bag emptied while the plant eats, 5 and 6 a rustle.
    {209, {0, 0}, {5, 6, 1}, {0, 0, 0}, {0, 0, 0}, {1, 4, 0}},
    // Crushing walls and axes choose their cels from their phase.
    GorlanNoAnimation(210),
    GorlanNoAnimation(211),
    {GORLAN_EXIT_MARKER_CODE, {0, 0}, {1, 4, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
};

// The haunted theme draws these codes with pictures of its own.
constexpr int32_t GORLAN_HAUNTED_ANIMATIONS = 14;
constexpr GorlanObjectAnimation kGorlanHauntedAnimations[GORLAN_HAUNTED_ANIMATIONS] = {
    GorlanStandardAnimation(1, false),
    GorlanStandardAnimation(2, false),
    GorlanStandardAnimation(3, false),
    GorlanStandardAnimation(4, false),
    GorlanStandardAnimation(5, true),
    GorlanStandardAnimation(6, true),
    GorlanStandardAnimation(7, true),
    GorlanStandardAnimation(8, true),
    GorlanStandardAnimation(9, true),
    GorlanStandardAnimation(10, true),
    GorlanStandardAnimation(12, false),
    GorlanStandardAnimation(14, false),
    GorlanStandardAnimation(16, false),
    // The haunted teleporter is a swirl that spins without a bounce.
    {19, {0, 6}, {1, 5, 0}, {0, 0, 0}, {6, 7, 0}, {8, 13, 0}},
};
