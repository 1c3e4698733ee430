// The block outlines, in picture pixels from the picture's top-left corner. The block pictures are
// drawn from these outlines, so what a player sees is what a ball meets.
#include <array>
#include <cstddef>
#include <cstdint>

#include "games/zanbolt/model/zanboltblock.h"

const int32_t kZanboltDefaultBlockOutline[] = {4, 22, 32, 62, 32, 62, 52, 22, 52, 0};

namespace {

// 1100: a slab of rock
constexpr int32_t k1100[] = {9,  26, 34, 61, 34, 61, 48, 59, 51, 46,
                             52, 29, 52, 25, 50, 23, 42, 23, 37, 0};
// 1500: the rock a crawler hides in
constexpr int32_t k1500[] = {9,  25, 33, 59, 32, 62, 34, 62, 50, 56,
                             53, 27, 53, 23, 50, 22, 42, 22, 36, 0};
// 2100, 2301, 2303, 2304: a panel
constexpr int32_t k2100[] = {4, 72, 43, 112, 43, 112, 63, 72, 63, 0};
// 2105..2110: a square that splits in two
constexpr int32_t k2105[] = {4, 73, 32, 113, 32, 113, 72, 73, 72, 0};
// 2111 and 2112: a square cut on a slant
constexpr int32_t k2111[] = {4, 73, 32, 100, 32, 84, 72, 73, 72, 0};
constexpr int32_t k2112[] = {4, 102, 32, 113, 32, 113, 72, 85, 72, 0};
// 2119: a square cut corner to corner
constexpr int32_t k2119[] = {3, 73, 32, 112, 32, 73, 70, 0};
// 3108: a swinging crystal, and its mirror image after an odd number of hits
constexpr int32_t k3108First[] = {17, 80,  35, 92,  34, 102, 35, 109, 30, 113, 30, 113,
                                  34, 106, 40, 106, 45, 103, 46, 103, 63, 98,  69, 92,
                                  72, 85,  69, 81,  66, 77,  66, 77,  65, 80,  61, 0};
constexpr int32_t k3108Second[] = {17, 105, 35, 93,  34, 83,  35, 76,  30, 72,  30, 72,
                                   34, 79,  40, 79,  45, 82,  46, 82,  63, 87,  69, 93,
                                   72, 100, 69, 104, 66, 108, 66, 108, 65, 105, 61, 0};
// 4100: an ice floe
constexpr int32_t k4100[] = {4, 45, 27, 75, 57, 58, 68, 22, 67, 0};
// 4109: a frozen core, and the shell it shows in states 3, 7 and 11
constexpr int32_t k4109Larger[] = {8,  49, 39, 58, 42, 61, 50, 59, 56,
                                   51, 61, 43, 57, 38, 51, 44, 42, 0};
constexpr int32_t k4109Smaller[] = {4, 50, 24, 74, 49, 50, 76, 24, 50, 0};
// 4113: a snowball that shrinks with each hit: whole, and after its third hit
constexpr int32_t k4113Largest[] = {12, 50, 31, 61, 35, 66, 39, 70, 50, 67, 60, 61, 66,
                                    50, 70, 40, 67, 34, 62, 31, 50, 34, 39, 40, 34, 0};
constexpr int32_t k4113Smallest[] = {8,  50, 40, 56, 43, 60, 50, 57, 57,
                                     50, 60, 44, 57, 40, 50, 43, 43, 0};
// 1101: a round pebble
constexpr int32_t k1101[] = {9,  42, 32, 49, 36, 54, 42, 54, 47, 46,
                             52, 40, 51, 33, 46, 31, 41, 36, 35, 0};
// 1102: a long flat rock
constexpr int32_t k1102[] = {11, 43, 34, 54, 34, 60, 39, 63, 43, 58, 49, 49,
                             52, 38, 51, 27, 49, 22, 43, 26, 39, 33, 34, 0};
// 1103: a knobbly rock
constexpr int32_t k1103[] = {12, 42, 32, 52, 32, 56, 38, 58, 43, 59, 48, 51, 51,
                             44, 53, 32, 52, 29, 48, 24, 41, 28, 36, 35, 34, 0};
// 1104: a sliver of rock
constexpr int32_t k1104[] = {10, 41, 33, 53, 35, 62, 39, 63, 45, 54, 49,
                             44, 51, 33, 49, 25, 45, 23, 40, 30, 36, 0};
// 1105..1110: a cracked rock that splits along its seam
constexpr int32_t k1105[] = {12, 24, 42, 28, 37, 33, 32, 42, 31, 51, 33, 57, 37,
                             60, 42, 58, 49, 52, 53, 42, 54, 33, 53, 28, 48, 0};
// 1200: a cut gem
constexpr int32_t k1200[] = {8, 34, 32, 42, 32, 50, 32, 56, 38, 56, 51, 42, 54, 28, 51, 28, 38, 0};
// 1201: a pentagonal gem
constexpr int32_t k1201[] = {8, 42, 32, 50, 36, 56, 40, 52, 54, 42, 54, 34, 54, 28, 40, 36, 36, 0};
// 1202: a hexagonal gem
constexpr int32_t k1202[] = {8, 42, 32, 49, 34, 56, 37, 56, 48, 49, 51, 42, 54, 30, 48, 30, 37, 0};
// 1203: an octagonal gem
constexpr int32_t k1203[] = {8, 28, 36, 36, 32, 48, 32, 56, 36, 56, 48, 48, 54, 36, 54, 28, 48, 0};
// 1204: a flat hexagonal gem
constexpr int32_t k1204[] = {8, 28, 42, 34, 32, 42, 32, 50, 32, 58, 42, 50, 52, 42, 52, 34, 52, 0};
// 1205..1210: a twin gem that splits along its girdle
constexpr int32_t k1205[] = {8, 24, 42, 30, 32, 42, 32, 54, 32, 60, 42, 54, 54, 42, 54, 30, 54, 0};
// 1300: a hard stone
constexpr int32_t k1300[] = {12, 42, 32, 51, 34, 57, 37, 61, 43, 57, 48, 50, 52,
                             43, 53, 34, 51, 26, 47, 25, 44, 27, 38, 32, 32, 0};
// 1301: a hard stone, round
constexpr int32_t k1301[] = {10, 44, 32, 50, 34, 56, 40, 57, 46, 51, 53,
                             42, 53, 35, 52, 30, 45, 29, 39, 35, 33, 0};
// 1302: a hard stone, long
constexpr int32_t k1302[] = {12, 44, 33, 52, 34, 59, 39, 60, 43, 59, 48, 54, 51,
                             41, 52, 33, 52, 27, 48, 24, 43, 24, 38, 31, 34, 0};
// 1303: a hard stone, small
constexpr int32_t k1303[] = {9,  42, 31, 52, 34, 54, 42, 54, 49, 46,
                             54, 37, 52, 32, 49, 30, 40, 35, 34, 0};
// 1304: a hard stone, jagged
constexpr int32_t k1304[] = {11, 42, 32, 53, 33, 57, 39, 59, 43, 56, 50, 48,
                             53, 36, 52, 29, 49, 28, 44, 26, 39, 34, 33, 0};
// 1305..1310: a hard stone with a seam
constexpr int32_t k1305[] = {12, 24, 42, 26, 37, 33, 33, 42, 31, 52, 32, 60, 36,
                             62, 42, 58, 48, 51, 52, 42, 54, 33, 53, 25, 49, 0};
// 1400: an armour plate
constexpr int32_t k1400[] = {8, 28, 32, 56, 32, 60, 36, 60, 50, 56, 54, 28, 54, 24, 50, 24, 36, 0};
// 1401: a short armour plate
constexpr int32_t k1401[] = {8, 34, 32, 50, 32, 54, 36, 54, 50, 50, 54, 34, 54, 30, 50, 30, 36, 0};
// 1402: a long armour plate
constexpr int32_t k1402[] = {8, 24, 32, 60, 32, 63, 36, 63, 48, 60, 52, 24, 52, 21, 48, 21, 36, 0};
// 1403: an upright armour plate
constexpr int32_t k1403[] = {8, 36, 24, 48, 24, 52, 28, 52, 56, 48, 60, 36, 60, 32, 56, 32, 28, 0};
// 1404: a riveted armour plate
constexpr int32_t k1404[] = {8, 30, 32, 54, 32, 60, 38, 60, 48, 54, 54, 30, 54, 24, 48, 24, 38, 0};
// 1405: a square armour plate
constexpr int32_t k1405[] = {8, 34, 28, 52, 28, 56, 34, 56, 52, 52, 56, 34, 56, 28, 52, 28, 34, 0};
// 1406: an armour bar
constexpr int32_t k1406[] = {8, 26, 34, 60, 34, 62, 38, 62, 48, 60, 50, 26, 50, 22, 48, 22, 38, 0};
// 1407: an upright armour bar
constexpr int32_t k1407[] = {8, 38, 22, 48, 22, 50, 26, 50, 60, 48, 62, 38, 62, 34, 60, 34, 26, 0};
// 1501: the great egg (200 x 200)
constexpr int32_t k1501[] = {16,  101, 78,  107, 79,  121, 86,  124, 93,  125, 101, 124,
                             106, 118, 115, 109, 120, 97,  122, 87,  120, 82,  116, 76,
                             111, 74,  101, 77,  91,  82,  86,  87,  81,  0};
// 2101, 2205..2209, 2308..2310: an upright panel
constexpr int32_t k2101[] = {4, 82, 32, 102, 32, 102, 72, 82, 72, 0};
// 2102: a panel with cut corners
constexpr int32_t k2102[] = {8,   76, 43, 108, 43, 112, 47, 112, 59,
                             108, 63, 76, 63,  72, 59,  72, 47,  0};
// 2103: a short panel
constexpr int32_t k2103[] = {4, 77, 43, 107, 43, 107, 63, 77, 63, 0};
// 2104: a thin panel
constexpr int32_t k2104[] = {4, 72, 46, 112, 46, 112, 60, 72, 60, 0};
// 2113: the stepped half of a square
constexpr int32_t k2113[] = {6, 73, 32, 93, 32, 93, 52, 113, 52, 113, 72, 73, 72, 0};
// 2114: its other part
constexpr int32_t k2114[] = {4, 93, 32, 113, 32, 113, 52, 93, 52, 0};
// 2115: the upper half of a square
constexpr int32_t k2115[] = {4, 73, 32, 113, 32, 113, 52, 73, 52, 0};
// 2116: its lower half
constexpr int32_t k2116[] = {4, 73, 52, 113, 52, 113, 72, 73, 72, 0};
// 2117: a sloping top of a square
constexpr int32_t k2117[] = {4, 73, 32, 113, 32, 113, 44, 73, 60, 0};
// 2118: its sloping foot
constexpr int32_t k2118[] = {4, 73, 60, 113, 44, 113, 72, 73, 72, 0};
// 2120: the other triangle of a square
constexpr int32_t k2120[] = {3, 113, 34, 113, 72, 75, 72, 0};
// 2121: the left half of a square
constexpr int32_t k2121[] = {4, 73, 32, 93, 32, 93, 72, 73, 72, 0};
// 2122: its right half
constexpr int32_t k2122[] = {4, 93, 32, 113, 32, 113, 72, 93, 72, 0};
// 2123: a small square
constexpr int32_t k2123[] = {4, 82, 42, 102, 42, 102, 62, 82, 62, 0};
// 2200..2204: a glass panel
constexpr int32_t k2200[] = {4, 72, 44, 112, 44, 112, 62, 72, 62, 0};
// 2210: an octagonal bumper
constexpr int32_t k2210[] = {8,   83, 42, 101, 42, 107, 48, 107, 56,
                             101, 62, 83, 62,  77, 56,  77, 48,  0};
// 2211: a diamond bumper
constexpr int32_t k2211[] = {4, 72, 52, 92, 42, 112, 52, 92, 62, 0};
// 2212: a hexagonal bumper
constexpr int32_t k2212[] = {6, 77, 42, 107, 42, 112, 52, 107, 62, 77, 62, 72, 52, 0};
// 2213: a short hexagonal bumper
constexpr int32_t k2213[] = {6, 82, 42, 102, 42, 112, 52, 102, 62, 82, 62, 72, 52, 0};
// 2300: a reinforced panel
constexpr int32_t k2300[] = {8,   75, 43, 109, 43, 112, 46, 112, 60,
                             109, 63, 75, 63,  72, 60,  72, 46,  0};
// 2302: a long reinforced panel
constexpr int32_t k2302[] = {4, 72, 44, 112, 44, 112, 62, 72, 62, 0};
// 2305, 2306: a reinforced tile
constexpr int32_t k2305[] = {4, 77, 37, 107, 37, 107, 67, 77, 67, 0};
// 2307, 2501: a reinforced post
constexpr int32_t k2307[] = {4, 84, 34, 101, 34, 101, 70, 84, 70, 0};
// 2311: a heavy reinforced panel
constexpr int32_t k2311[] = {8,   78, 42, 106, 42, 112, 48, 112, 58,
                             106, 64, 78, 64,  72, 58,  72, 48,  0};
// 2400, 2402: a wall slab
constexpr int32_t k2400[] = {4, 71, 42, 113, 42, 113, 64, 71, 64, 0};
// 2401: an upright wall slab
constexpr int32_t k2401[] = {4, 82, 32, 102, 32, 102, 72, 82, 72, 0};
// 2403: a wall block
constexpr int32_t k2403[] = {4, 82, 42, 102, 42, 102, 62, 82, 62, 0};
// 2404: a long wall slab
constexpr int32_t k2404[] = {4, 72, 42, 112, 42, 112, 64, 72, 64, 0};
// 2405: a tall wall slab
constexpr int32_t k2405[] = {4, 84, 32, 100, 32, 100, 72, 84, 72, 0};
// 2406: a wall corner
constexpr int32_t k2406[] = {6, 72, 32, 92, 32, 92, 52, 112, 52, 112, 72, 72, 72, 0};
// 2407: a wall corner, turned
constexpr int32_t k2407[] = {6, 72, 32, 112, 32, 112, 72, 92, 72, 92, 52, 72, 52, 0};
// 2408: a wall corner, turned again
constexpr int32_t k2408[] = {6, 72, 32, 112, 32, 112, 52, 92, 52, 92, 72, 72, 72, 0};
// 2409: the fourth wall corner
constexpr int32_t k2409[] = {6, 92, 32, 112, 32, 112, 72, 72, 72, 72, 52, 92, 52, 0};
// 2410: a rounded wall slab
constexpr int32_t k2410[] = {8,   82, 42, 102, 42, 112, 52, 112, 52,
                             102, 62, 82, 62,  72, 52,  72, 52,  0};
// 2411: a wall arch
constexpr int32_t k2411[] = {8,   72, 42, 112, 42, 112, 62, 102, 62,
                             102, 52, 82, 52,  82, 62,  72, 62,  0};
// 2412: a wall cup
constexpr int32_t k2412[] = {8,   72, 42,  82, 42,  82, 52, 102, 52,
                             102, 42, 112, 42, 112, 62, 72, 62,  0};
// 2413: a square wall slab
constexpr int32_t k2413[] = {4, 77, 37, 107, 37, 107, 67, 77, 67, 0};
// 2414: a thin wall slab
constexpr int32_t k2414[] = {4, 72, 46, 112, 46, 112, 58, 72, 58, 0};
// 2415: a thin upright wall slab
constexpr int32_t k2415[] = {4, 86, 32, 98, 32, 98, 72, 86, 72, 0};
// 2416: an octagonal wall slab
constexpr int32_t k2416[] = {8,  85, 37, 99, 37, 107, 45, 107, 59,
                             99, 67, 85, 67, 77, 59,  77, 45,  0};
// 2500: a hatch
constexpr int32_t k2500[] = {8,   75, 42, 109, 42, 112, 45, 112, 59,
                             109, 62, 75, 62,  72, 59,  72, 45,  0};
// 3100: an upright crystal
constexpr int32_t k3100[] = {6, 92, 36, 104, 44, 104, 60, 92, 68, 82, 60, 82, 44, 0};
// 3101: a crystal lozenge
constexpr int32_t k3101[] = {4, 92, 36, 104, 52, 92, 68, 82, 52, 0};
// 3102: a rounded crystal
constexpr int32_t k3102[] = {8,  88, 38, 98, 38, 104, 44, 104, 60,
                             98, 68, 88, 68, 82, 60,  82, 44,  0};
// 3103: a crystal cluster
constexpr int32_t k3103[] = {8,  88, 36, 96, 40, 104, 48, 102, 62,
                             96, 68, 86, 68, 82, 58,  82, 44,  0};
// 3104: a crystal shard
constexpr int32_t k3104[] = {6, 90, 36, 104, 46, 100, 66, 88, 68, 82, 56, 84, 42, 0};
// 3105: a crystal block
constexpr int32_t k3105[] = {8,  86, 36, 98, 36, 104, 42, 104, 62,
                             98, 68, 86, 68, 82, 62,  82, 42,  0};
// 3106: a geode
constexpr int32_t k3106[] = {9,  92, 36, 102, 40, 104, 48, 104, 60, 98,
                             68, 88, 68, 82,  60, 80,  48, 84,  40, 0};
// 3107: a pulsing crystal
constexpr int32_t k3107[] = {6, 92, 38, 104, 45, 104, 60, 92, 68, 82, 60, 82, 45, 0};
// 3109: a beacon
constexpr int32_t k3109[] = {8,  86, 36, 98, 36, 104, 46, 104, 58,
                             98, 68, 86, 68, 80, 58,  80, 46,  0};
// 3110: an armoured crystal
constexpr int32_t k3110[] = {6, 92, 36, 104, 44, 104, 62, 92, 70, 80, 62, 80, 44, 0};
// 3111: a seed pod
constexpr int32_t k3111[] = {12, 92, 38, 97, 38, 103, 45, 104, 53, 102, 59, 98, 65,
                             91, 68, 87, 66, 81, 59,  80, 52,  81, 45,  86, 39, 0};
// 3112: the great seed pod (200 x 200)
constexpr int32_t k3112[] = {14, 98,  78, 109, 79, 115, 87, 120, 97, 120, 102, 114, 115, 108, 120,
                             99, 122, 90, 119, 84, 113, 80, 103, 80, 94,  86,  84,  91,  80,  0};
// 4101: an ice diamond
constexpr int32_t k4101[] = {4, 50, 32, 68, 50, 50, 68, 32, 50, 0};
// 4102: an ice cube
constexpr int32_t k4102[] = {4, 34, 34, 66, 34, 66, 66, 34, 66, 0};
// 4103: an ice disc
constexpr int32_t k4103[] = {8, 42, 32, 58, 32, 68, 42, 68, 58, 58, 68, 42, 68, 32, 58, 32, 42, 0};
// 4104: a hard ice hexagon
constexpr int32_t k4104[] = {6, 50, 32, 68, 42, 68, 60, 50, 70, 34, 60, 34, 42, 0};
// 4105: a hard ice slab
constexpr int32_t k4105[] = {4, 32, 38, 68, 38, 68, 62, 32, 62, 0};
// 4106: a hard ice wedge
constexpr int32_t k4106[] = {3, 50, 32, 68, 64, 32, 64, 0};
// 4107: a hard ice wedge, downwards
constexpr int32_t k4107[] = {3, 32, 36, 68, 36, 50, 68, 0};
// 4108: a hard ice column
constexpr int32_t k4108[] = {4, 38, 32, 62, 32, 62, 68, 38, 68, 0};
// 4110: a frozen core
constexpr int32_t k4110[] = {8, 38, 42, 48, 38, 60, 40, 62, 50, 60, 60, 48, 62, 38, 60, 36, 50, 0};
// 4110 in states 3, 7 and 11
constexpr int32_t k4110Out[] = {4, 50, 24, 76, 50, 50, 76, 24, 50, 0};
// 4111: a frozen core, square
constexpr int32_t k4111[] = {4, 40, 40, 62, 40, 62, 62, 40, 62, 0};
// 4111 in states 3, 7 and 11
constexpr int32_t k4111Out[] = {4, 28, 28, 72, 28, 72, 72, 28, 72, 0};
// 4112: a frozen core, three-sided
constexpr int32_t k4112[] = {3, 50, 38, 62, 60, 38, 60, 0};
// 4112 in states 3, 7 and 11
constexpr int32_t k4112Out[] = {3, 50, 24, 74, 66, 26, 66, 0};
// 4113 in states 2, 6 and 10
constexpr int32_t k4113Worn[] = {12, 50, 34, 59, 37, 63, 41, 66, 50, 64, 58, 59, 63,
                                 50, 66, 42, 64, 37, 60, 35, 50, 37, 41, 42, 37, 0};
// 4113 in states 3, 7 and 11
constexpr int32_t k4113Cracked[] = {12, 50, 37, 58, 40, 61, 44, 63, 50, 61, 56, 58, 60,
                                    50, 63, 43, 61, 39, 57, 37, 50, 39, 44, 43, 40, 0};
// 4114: a glacier stone of 5 sides
constexpr int32_t k4114[] = {5, 50, 34, 67, 45, 60, 64, 41, 64, 34, 45, 0};
// 4115: a glacier stone of 6 sides
constexpr int32_t k4115[] = {6, 57, 35, 67, 48, 61, 64, 44, 66, 34, 53, 40, 37, 0};
// 4116: a glacier stone of 7 sides
constexpr int32_t k4116[] = {7, 63, 38, 67, 52, 60, 65, 45, 67, 34, 56, 36, 41, 49, 34, 0};
// 4117: a glacier stone of 8 sides
constexpr int32_t k4117[] = {8, 66, 44, 66, 57, 57, 66, 44, 66, 35, 57, 35, 44, 44, 35, 57, 35, 0};
// 4118: a glacier stone of 5 sides
constexpr int32_t k4118[] = {5, 68, 50, 56, 67, 37, 60, 37, 41, 56, 34, 0};
// 4119: a glacier stone of 6 sides
constexpr int32_t k4119[] = {6, 66, 57, 53, 67, 37, 61, 35, 44, 48, 34, 64, 40, 0};
// 4120: a glacier stone of 7 sides
constexpr int32_t k4120[] = {7, 63, 63, 49, 67, 36, 60, 34, 45, 45, 34, 60, 36, 67, 49, 0};
// 4121: a glacier stone of 8 sides
constexpr int32_t k4121[] = {8, 57, 66, 44, 66, 35, 57, 35, 44, 44, 35, 57, 35, 66, 44, 66, 57, 0};
// 4122: a frozen gate
constexpr int32_t k4122[] = {4, 32, 32, 68, 32, 68, 68, 32, 68, 0};
// 4123: a turning ice wheel
constexpr int32_t k4123[] = {8, 42, 32, 58, 32, 70, 42, 70, 58, 58, 70, 42, 70, 32, 58, 32, 42, 0};
// 4124: a frozen gate, diamond
constexpr int32_t k4124[] = {4, 50, 30, 70, 50, 50, 70, 30, 50, 0};
// 4125: a frozen egg
constexpr int32_t k4125[] = {10, 52, 34, 59, 36, 66, 44, 66, 57, 62, 64,
                             51, 66, 42, 65, 35, 56, 34, 44, 40, 38, 0};
// 4126: a frozen cocoon
constexpr int32_t k4126[] = {10, 51, 37, 62, 39, 68, 46, 68, 56, 62, 61,
                             50, 65, 39, 60, 33, 54, 34, 45, 41, 38, 0};

// The halves of the splitting rocks, gems and stones: the pair of parent F05 + k (F = 11, 12, 13)
// is its parent's outline cut along seam k, which runs from the outline's left end (its first
// point) to its right end; the points listed are the seam's inner ones, left to right. Each pair
// tiles its parent exactly, and each pair parts along a seam of its own.
struct Seam {
  int32_t count;
  ZanboltPoint points[5];
};
constexpr int32_t kSeamsPerFamily = 6;
// wavy; climbing to the right; dipping in the middle; peaking in the middle; zig-zag; falling to
// the right
constexpr Seam kSeams[3][kSeamsPerFamily] = {
    {{3, {{34, 44}, {42, 42}, {52, 44}}},
     {2, {{36, 46}, {48, 38}}},
     {3, {{33, 38}, {42, 47}, {51, 38}}},
     {3, {{33, 46}, {42, 38}, {51, 46}}},
     {5, {{30, 42}, {36, 46}, {42, 39}, {48, 46}, {54, 40}}},
     {2, {{36, 38}, {48, 47}}}},
    {{3, {{34, 42}, {42, 42}, {52, 42}}},
     {2, {{36, 46}, {48, 38}}},
     {3, {{33, 38}, {42, 48}, {51, 38}}},
     {3, {{33, 46}, {42, 37}, {51, 46}}},
     {5, {{30, 42}, {36, 46}, {42, 38}, {48, 46}, {54, 40}}},
     {2, {{36, 38}, {48, 47}}}},
    {{3, {{33, 42}, {42, 44}, {52, 42}}},
     {2, {{36, 46}, {50, 38}}},
     {3, {{33, 38}, {43, 47}, {53, 38}}},
     {3, {{33, 46}, {43, 38}, {53, 46}}},
     {5, {{30, 42}, {37, 46}, {43, 39}, {49, 46}, {55, 40}}},
     {2, {{36, 38}, {50, 47}}}},
};
// The parents' outlines and the index of their right end.
constexpr const int32_t* kSplitParents[3] = {k1105, k1205, k1305};
constexpr int32_t kSplitParentRightEnd[3] = {6, 4, 6};

// A table as FindBlockOutlineCoords gives it: the count, the pairs, a 0.
using CoordTable = std::array<int32_t, 2 * ZANBOLT_MAX_POLYGON_POINTS + 2>;
using std::size_t;

CoordTable MakeHalf(int32_t family, int32_t k, bool upper) {
  const int32_t* parent = kSplitParents[family];
  const int32_t n = parent[0], rightEnd = kSplitParentRightEnd[family];
  const Seam& seam = kSeams[family][k];
  CoordTable table{};
  int32_t count = 0;
  const auto add = [&](double x, double y) {
    table[size_t(1 + 2 * count)] = int32_t(x);
    table[size_t(2 + 2 * count)] = int32_t(y);
    ++count;
  };
  // The upper half: over the top from the left end to the right end, back along the seam. The
  // lower one: under the bottom from the right end to the left end, then along the seam.
  const int32_t from = upper ? 0 : rightEnd, to = upper ? rightEnd : n;
  for (int32_t i = from; i <= to; ++i) add(parent[1 + 2 * (i % n)], parent[2 + 2 * (i % n)]);
  for (int32_t j = 0; j < seam.count; ++j) {
    const ZanboltPoint& p = seam.points[upper ? seam.count - 1 - j : j];
    add(p.x, p.y);
  }
  table[0] = count;
  return table;
}

const int32_t* FindHalf(int32_t type) {
  static const auto halves = [] {
    std::array<CoordTable, 3 * kSeamsPerFamily * 2> all{};
    for (int32_t family = 0; family < 3; ++family)
      for (int32_t k = 0; k < kSeamsPerFamily; ++k)
        for (int32_t half = 0; half < 2; ++half)
          all[size_t((family * kSeamsPerFamily + k) * 2 + half)] = MakeHalf(family, k, half == 0);
    return all;
  }();
  const int32_t family = type / 100 - 11, number = type % 100;
  if (family < 0 || family > 2 || number < 11 || number > 22) return nullptr;
  return halves[size_t(family * kSeamsPerFamily * 2 + number - 11)].data();
}

struct OutlineEntry {
  int32_t first, last;  // types
  int32_t variant;
  const int32_t* coords;
};

// Types that share an outline share a range.
constexpr OutlineEntry kOutlines[] = {
    {1100, 1100, 0, k1100},         {1101, 1101, 0, k1101},       {1102, 1102, 0, k1102},
    {1103, 1103, 0, k1103},         {1104, 1104, 0, k1104},       {1105, 1110, 0, k1105},
    {1200, 1200, 0, k1200},         {1201, 1201, 0, k1201},       {1202, 1202, 0, k1202},
    {1203, 1203, 0, k1203},         {1204, 1204, 0, k1204},       {1205, 1210, 0, k1205},
    {1300, 1300, 0, k1300},         {1301, 1301, 0, k1301},       {1302, 1302, 0, k1302},
    {1303, 1303, 0, k1303},         {1304, 1304, 0, k1304},       {1305, 1310, 0, k1305},
    {1400, 1400, 0, k1400},         {1401, 1401, 0, k1401},       {1402, 1402, 0, k1402},
    {1403, 1403, 0, k1403},         {1404, 1404, 0, k1404},       {1405, 1405, 0, k1405},
    {1406, 1406, 0, k1406},         {1407, 1407, 0, k1407},       {1500, 1500, 0, k1500},
    {1501, 1501, 0, k1501},         {2100, 2100, 0, k2100},       {2101, 2101, 0, k2101},
    {2102, 2102, 0, k2102},         {2103, 2103, 0, k2103},       {2104, 2104, 0, k2104},
    {2105, 2110, 0, k2105},         {2111, 2111, 0, k2111},       {2112, 2112, 0, k2112},
    {2113, 2113, 0, k2113},         {2114, 2114, 0, k2114},       {2115, 2115, 0, k2115},
    {2116, 2116, 0, k2116},         {2117, 2117, 0, k2117},       {2118, 2118, 0, k2118},
    {2119, 2119, 0, k2119},         {2120, 2120, 0, k2120},       {2121, 2121, 0, k2121},
    {2122, 2122, 0, k2122},         {2123, 2123, 0, k2123},       {2200, 2204, 0, k2200},
    {2205, 2209, 0, k2101},         {2210, 2210, 0, k2210},       {2211, 2211, 0, k2211},
    {2212, 2212, 0, k2212},         {2213, 2213, 0, k2213},       {2300, 2300, 0, k2300},
    {2301, 2301, 0, k2100},         {2302, 2302, 0, k2302},       {2303, 2304, 0, k2100},
    {2305, 2306, 0, k2305},         {2307, 2307, 0, k2307},       {2308, 2310, 0, k2101},
    {2311, 2311, 0, k2311},         {2400, 2400, 0, k2400},       {2401, 2401, 0, k2401},
    {2402, 2402, 0, k2400},         {2403, 2403, 0, k2403},       {2404, 2404, 0, k2404},
    {2405, 2405, 0, k2405},         {2406, 2406, 0, k2406},       {2407, 2407, 0, k2407},
    {2408, 2408, 0, k2408},         {2409, 2409, 0, k2409},       {2410, 2410, 0, k2410},
    {2411, 2411, 0, k2411},         {2412, 2412, 0, k2412},       {2413, 2413, 0, k2413},
    {2414, 2414, 0, k2414},         {2415, 2415, 0, k2415},       {2416, 2416, 0, k2416},
    {2500, 2500, 0, k2500},         {2501, 2501, 0, k2307},       {3100, 3100, 0, k3100},
    {3101, 3101, 0, k3101},         {3102, 3102, 0, k3102},       {3103, 3103, 0, k3103},
    {3104, 3104, 0, k3104},         {3105, 3105, 0, k3105},       {3106, 3106, 0, k3106},
    {3107, 3107, 0, k3107},         {3108, 3108, 0, k3108First},  {3108, 3108, 1, k3108Second},
    {3109, 3109, 0, k3109},         {3110, 3110, 0, k3110},       {3111, 3111, 0, k3111},
    {3112, 3112, 0, k3112},         {4100, 4100, 0, k4100},       {4101, 4101, 0, k4101},
    {4102, 4102, 0, k4102},         {4103, 4103, 0, k4103},       {4104, 4104, 0, k4104},
    {4105, 4105, 0, k4105},         {4106, 4106, 0, k4106},       {4107, 4107, 0, k4107},
    {4108, 4108, 0, k4108},         {4109, 4109, 0, k4109Larger}, {4109, 4109, 1, k4109Smaller},
    {4110, 4110, 0, k4110},         {4110, 4110, 1, k4110Out},    {4111, 4111, 0, k4111},
    {4111, 4111, 1, k4111Out},      {4112, 4112, 0, k4112},       {4112, 4112, 1, k4112Out},
    {4113, 4113, 0, k4113Largest},  {4113, 4113, 1, k4113Worn},   {4113, 4113, 2, k4113Cracked},
    {4113, 4113, 3, k4113Smallest}, {4114, 4114, 0, k4114},       {4115, 4115, 0, k4115},
    {4116, 4116, 0, k4116},         {4117, 4117, 0, k4117},       {4118, 4118, 0, k4118},
    {4119, 4119, 0, k4119},         {4120, 4120, 0, k4120},       {4121, 4121, 0, k4121},
    {4122, 4122, 0, k4122},         {4123, 4123, 0, k4123},       {4124, 4124, 0, k4124},
    {4125, 4125, 0, k4125},         {4126, 4126, 0, k4126},
};

}  // namespace

const int32_t* FindBlockOutlineCoords(int32_t type, int32_t variant) {
  if (variant == 0)
    if (const int32_t* half = FindHalf(type)) return half;
  for (const OutlineEntry& entry : kOutlines)
    if (type >= entry.first && type <= entry.last && variant == entry.variant) return entry.coords;
  return nullptr;
}
