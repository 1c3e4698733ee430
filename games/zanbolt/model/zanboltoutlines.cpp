// The block outlines, in picture pixels. Those of 1100, 1500, 2100, 2105, 2111, 2112, 2119, both
// faces of 3108, 4100, both of 4109 and the largest and smallest of 4113 are the block set's own;
// the others are plain shapes in each sector's style until the designed block set comes with its
// pictures, which are drawn from these outlines.
#include <cstdint>

#include "games/zanbolt/model/zanboltblock.h"

const int32_t kZanboltDefaultBlockOutline[] = {4, 22, 32, 62, 32, 62, 52, 22, 52, 0};

namespace {

// Sector 0: irregular shapes inside the 85 x 85 picture.
constexpr int32_t k1100[] = {9,  26, 34, 61, 34, 61, 48, 59, 51, 46,
                             52, 29, 52, 25, 50, 23, 42, 23, 37, 0};
constexpr int32_t k1500[] = {9,  25, 33, 59, 32, 62, 34, 62, 50, 56,
                             53, 27, 53, 23, 50, 22, 42, 22, 36, 0};
constexpr int32_t kRock[] = {8, 24, 33, 40, 30, 58, 32, 62, 40, 60, 50, 44, 54, 28, 52, 22, 44, 0};
constexpr int32_t kPebble[] = {6, 30, 30, 55, 30, 60, 42, 55, 55, 30, 55, 25, 42, 0};
constexpr int32_t kSplitter[] = {8,  22, 32, 42, 30, 62, 32, 63, 42,
                                 62, 52, 42, 54, 22, 52, 21, 42, 0};
constexpr int32_t kSplitterLeft[] = {5, 22, 32, 42, 30, 42, 54, 22, 52, 21, 42, 0};
constexpr int32_t kSplitterRight[] = {5, 42, 30, 62, 32, 63, 42, 62, 52, 42, 54, 0};
constexpr int32_t kFort[] = {8, 24, 28, 60, 28, 64, 34, 64, 50, 60, 56, 24, 56, 20, 50, 20, 34, 0};
constexpr int32_t k1501[] = {8,   80,  84,  100, 76, 120, 84, 126, 100,
                             120, 116, 100, 124, 80, 116, 74, 100, 0};

// Sector 1: rectangles of 40 x 20 or 20 x 40, triangles for some halves, in 185 x 105.
constexpr int32_t k2100[] = {4, 72, 43, 112, 43, 112, 63, 72, 63, 0};
constexpr int32_t k2105[] = {4, 73, 32, 113, 32, 113, 72, 73, 72, 0};
constexpr int32_t k2111[] = {4, 73, 32, 100, 32, 84, 72, 73, 72, 0};
constexpr int32_t k2112[] = {4, 102, 32, 113, 32, 113, 72, 85, 72, 0};
constexpr int32_t k2119[] = {3, 73, 32, 112, 32, 73, 70, 0};
constexpr int32_t k2120[] = {3, 113, 33, 113, 72, 74, 72, 0};
constexpr int32_t kUpright[] = {4, 82, 32, 102, 32, 102, 72, 82, 72, 0};
constexpr int32_t kLong[] = {4, 67, 43, 117, 43, 117, 63, 67, 63, 0};
constexpr int32_t kTile[] = {4, 77, 37, 107, 37, 107, 67, 77, 67, 0};
constexpr int32_t kPost[] = {4, 84, 34, 101, 34, 101, 70, 84, 70, 0};
constexpr int32_t kWall[] = {4, 70, 40, 115, 40, 115, 65, 70, 65, 0};

// Sector 2: slabs and the two faces of 3108 in 185 x 105; 3112 in 200 x 200.
constexpr int32_t kSlab[] = {4, 72, 40, 113, 40, 113, 65, 72, 65, 0};
constexpr int32_t kHexSlab[] = {6, 75, 40, 110, 40, 116, 52, 110, 65, 75, 65, 69, 52, 0};
constexpr int32_t k3108First[] = {17, 80,  35, 92,  34, 102, 35, 109, 30, 113, 30, 113,
                                  34, 106, 40, 106, 45, 103, 46, 103, 63, 98,  69, 92,
                                  72, 85,  69, 81,  66, 77,  66, 77,  65, 80,  61, 0};
constexpr int32_t k3108Second[] = {17, 105, 35, 93,  34, 83,  35, 76,  30, 72,  30, 72,
                                   34, 79,  40, 79,  45, 82,  46, 82,  63, 87,  69, 93,
                                   72, 100, 69, 104, 66, 108, 66, 108, 65, 105, 61, 0};
constexpr int32_t k3112[] = {4, 80, 80, 120, 80, 120, 120, 80, 120, 0};

// Sector 3: shapes inside 101 x 101.
constexpr int32_t k4100[] = {4, 45, 27, 75, 57, 58, 68, 22, 67, 0};
constexpr int32_t k4109Larger[] = {8,  49, 39, 58, 42, 61, 50, 59, 56,
                                   51, 61, 43, 57, 38, 51, 44, 42, 0};
constexpr int32_t k4109Smaller[] = {4, 50, 24, 74, 49, 50, 76, 24, 50, 0};
constexpr int32_t k4113Largest[] = {12, 50, 31, 61, 35, 66, 39, 70, 50, 67, 60, 61, 66,
                                    50, 70, 40, 67, 34, 62, 31, 50, 34, 39, 40, 34, 0};
constexpr int32_t k4113Worn[] = {12, 50, 35, 59, 38, 63, 41, 66, 50, 64, 58, 59, 63,
                                 50, 66, 42, 64, 37, 60, 35, 50, 37, 41, 42, 38, 0};
constexpr int32_t k4113Cracked[] = {12, 50, 39, 57, 41, 60, 44, 62, 50, 60, 56, 57, 60,
                                    50, 62, 44, 60, 40, 57, 39, 50, 40, 44, 44, 41, 0};
constexpr int32_t k4113Smallest[] = {8,  50, 40, 56, 43, 60, 50, 57, 57,
                                     50, 60, 44, 57, 40, 50, 43, 43, 0};
constexpr int32_t kDiamond[] = {4, 50, 26, 74, 50, 50, 74, 26, 50, 0};
constexpr int32_t kSquare[] = {4, 32, 32, 68, 32, 68, 68, 32, 68, 0};
constexpr int32_t kOctagon[] = {8,  42, 30, 58, 30, 70, 42, 70, 58,
                                58, 70, 42, 70, 30, 58, 30, 42, 0};

struct OutlineEntry {
  int32_t first, last;  // types
  int32_t variant;
  const int32_t* coords;
};

constexpr OutlineEntry kOutlines[] = {
    {1100, 1100, 0, k1100},       {1101, 1101, 0, kRock},        {1102, 1102, 0, kPebble},
    {1103, 1103, 0, kRock},       {1104, 1104, 0, kPebble},      {1200, 1204, 0, kPebble},
    {1300, 1304, 0, kRock},       {1105, 1110, 0, kSplitter},    {1205, 1210, 0, kSplitter},
    {1305, 1310, 0, kSplitter},   {1400, 1407, 0, kFort},        {1500, 1500, 0, k1500},
    {1501, 1501, 0, k1501},       {2100, 2100, 0, k2100},        {2301, 2301, 0, k2100},
    {2303, 2304, 0, k2100},       {2101, 2101, 0, kUpright},     {2205, 2209, 0, kUpright},
    {2308, 2310, 0, kUpright},    {2102, 2104, 0, k2100},        {2105, 2110, 0, k2105},
    {2119, 2119, 0, k2119},       {2120, 2120, 0, k2120},        {2123, 2123, 0, k2100},
    {2200, 2204, 0, kLong},       {2210, 2213, 0, kTile},        {2300, 2300, 0, kLong},
    {2302, 2302, 0, kLong},       {2305, 2306, 0, kTile},        {2307, 2307, 0, kPost},
    {2501, 2501, 0, kPost},       {2311, 2311, 0, kLong},        {2400, 2400, 0, kWall},
    {2402, 2402, 0, kWall},       {2401, 2401, 0, kUpright},     {2403, 2416, 0, kWall},
    {2500, 2500, 0, kLong},       {3100, 3107, 0, kSlab},        {3108, 3108, 0, k3108First},
    {3108, 3108, 1, k3108Second}, {3109, 3110, 0, kHexSlab},     {3111, 3111, 0, kSlab},
    {3112, 3112, 0, k3112},       {4100, 4100, 0, k4100},        {4101, 4101, 0, kDiamond},
    {4102, 4102, 0, kSquare},     {4103, 4103, 0, kOctagon},     {4104, 4108, 0, kDiamond},
    {4109, 4112, 0, k4109Larger}, {4109, 4112, 1, k4109Smaller}, {4113, 4113, 0, k4113Largest},
    {4113, 4113, 1, k4113Worn},   {4113, 4113, 2, k4113Cracked}, {4113, 4113, 3, k4113Smallest},
    {4114, 4121, 0, kOctagon},    {4122, 4124, 0, kSquare},      {4125, 4126, 0, kOctagon},
};

}  // namespace

const int32_t* FindBlockOutlineCoords(int32_t type, int32_t variant) {
  // The halves of the splitting blocks: the first of each pair the left part, the second the right.
  const int32_t family = type / 100, number = type % 100;
  if (variant == 0 && number >= 11 && number <= 22 && family >= 11 && family <= 13)
    return number % 2 ? kSplitterLeft : kSplitterRight;
  if (variant == 0 && family == 21 && number >= 11 && number <= 22 && number != 19 && number != 20)
    return number % 2 ? k2111 : k2112;
  for (const OutlineEntry& entry : kOutlines)
    if (type >= entry.first && type <= entry.last && variant == entry.variant) return entry.coords;
  return nullptr;
}
