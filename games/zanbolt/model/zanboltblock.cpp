/*
 * Answers questions about a block type from its number, and turns stored pixel outlines into
 * polygons around the block centre. Two tables are built on first use and only read afterwards:
 * one leads from a type id to its row of rules, the other holds the polygons. Class, jitter and
 * obstacle queries read the first; outline queries reduce state and hits to a variant and look
 * that up in the second. A block's bounds come from its current outline, so after a change of
 * position, type, state or hits they are stale until ComputeBounds runs again.
 */
#include "games/zanbolt/model/zanboltblock.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "gexlib/platform/debug.h"

namespace {

struct TypeRange {
  int32_t first, last;
  int32_t blockClass;
  int32_t jitter;
  int32_t obstacleKind;
};

// Every valid type, by ranges of one class, jitter and released obstacle.
constexpr TypeRange kTypeRanges[] = {
    {1100, 1104, 1, 30, 0},  {1105, 1110, 11, 30, 0}, {1111, 1122, 1, 30, 0},
    {1200, 1204, 1, 23, 0},  {1205, 1210, 11, 23, 0}, {1211, 1222, 1, 23, 0},
    {1300, 1304, 2, 23, 0},  {1305, 1310, 11, 23, 0}, {1311, 1322, 2, 23, 0},
    {1400, 1407, 10, 30, 0}, {1500, 1500, 1, 23, 9},  {1501, 1501, 1, 15, 10},
    {2100, 2104, 1, 10, 0},  {2105, 2110, 11, 10, 0}, {2111, 2123, 1, 10, 0},
    {2200, 2209, 1, 10, 0},  {2210, 2213, 1, 30, 0},  {2300, 2311, 3, 10, 0},
    {2400, 2402, 10, 10, 0}, {2403, 2413, 10, 20, 0}, {2414, 2416, 10, 10, 0},
    {2500, 2500, 3, 10, 11}, {2501, 2501, 3, 10, 12}, {3100, 3100, 1, 15, 0},
    {3101, 3101, 1, 20, 0},  {3102, 3102, 1, 15, 0},  {3103, 3103, 3, 10, 0},
    {3104, 3104, 3, 20, 0},  {3105, 3105, 5, 15, 0},  {3106, 3106, 7, 10, 0},
    {3107, 3107, 7, 25, 0},  {3108, 3108, 10, 15, 0}, {3109, 3109, 10, 12, 0},
    {3110, 3110, 10, 18, 0}, {3111, 3111, 1, 10, 13}, {3112, 3112, 1, 18, 14},
    {4100, 4103, 1, 5, 0},   {4104, 4108, 4, 5, 0},   {4109, 4112, 6, 5, 0},
    {4113, 4113, 9, 15, 0},  {4114, 4121, 8, 5, 0},   {4122, 4124, 10, 15, 0},
    {4125, 4125, 1, 5, 15},  {4126, 4126, 1, 5, 16},
};

// TypeTable subtracts kFirstType and indexes without a check while it is built, so these two must
// stay the lowest and highest ids in kTypeRanges; a row beyond them would write outside the array.
constexpr int32_t kFirstType = 1100;
constexpr int32_t kLastType = 4126;

// The range of every type by its id, made once: the rules ask for classes at every tick.
class TypeTable {
 public:
  TypeTable() {
    // Ids between the rows, such as 1123, stay null, and that is how IsValidID tells a gap from a
    // type.
    ranges_.fill(nullptr);
    for (const TypeRange& range : kTypeRanges)
      for (int32_t type = range.first; type <= range.last; ++type)
        ranges_[size_t(type - kFirstType)] = &range;
  }
  const TypeRange* Find(int32_t type) const {
    if (type < kFirstType || type > kLastType) return nullptr;
    return ranges_[size_t(type - kFirstType)];
  }

 private:
  std::array<const TypeRange*, size_t(kLastType - kFirstType + 1)> ranges_;
};

const TypeRange* FindRange(int32_t type) {
  static const TypeTable table;
  return table.Find(type);
}

constexpr int32_t kVariants = 4;

// Which stored outline a block in this state and wear uses.
int32_t OutlineVariant(int32_t type, int32_t state, int32_t hits) {
  if (type == 3108) return hits % 2;  // hits mod 4 of 1 or 3: the mirrored outline
  if (type >= 4109 && type <= 4112) return state == 3 || state == 7 || state == 11 ? 1 : 0;
  if (type == 4113) {
    switch (state) {
      case 2:
      case 6:
      case 10:
        return 1;
      case 3:
      case 7:
      case 11:
        return 2;
      case 4:
      case 8:
      case 12:
        return 3;
      default:
        return 0;
    }
  }
  return 0;
}

ZanboltPolygon PolygonFromCoords(const int32_t* coords, double halfWidth, double halfHeight) {
  ZanboltPolygon polygon;
  if (!VASSERT(coords[0] <= ZANBOLT_MAX_POLYGON_POINTS) || !VASSERT(coords[0] >= 3)) return polygon;
  // The count is checked against the layout: the closing 0 must follow the last pair, and the
  // number before it, the last y, must not be 0. A table therefore may not end on a point in the
  // picture's top row.
  VASSERT(coords[coords[0] * 2 + 1] == 0);
  VASSERT(coords[coords[0] * 2] != 0);
  polygon.count = coords[0];
  for (int32_t i = 0; i < polygon.count; ++i)
    polygon.points[size_t(i)] = {coords[1 + 2 * i] - halfWidth, coords[2 + 2 * i] - halfHeight};
  return polygon;
}

// Every outline as a polygon about the block centre, made once: the ball step asks for outlines
// at every sub-step.
class OutlineCache {
 public:
  OutlineCache() {
    // The default outline must go in first, because slot 0 stands for it: in slots_ of unused ids,
    // for types without a table, and in Get and GetReach for ids out of range.
    polygons_.push_back(PolygonFromCoords(kZanboltDefaultBlockOutline, 42.5, 42.5));
    slots_.fill(0);
    reach_.fill(Reach(polygons_[0]));
    for (int32_t type = kFirstType; type <= kLastType; ++type) {
      if (!ZanboltBlock::IsValidID(type)) continue;
      const double hw = ZanboltBlock::GetHalfWidth(type), hh = ZanboltBlock::GetHalfHeight(type);
      for (int32_t variant = 0; variant < kVariants; ++variant) {
        const int32_t* coords = FindBlockOutlineCoords(type, variant);
        // A variant without its own table repeats variant 0, so Get can be asked for any of the
        // four variants of any type.
        if (!coords) coords = FindBlockOutlineCoords(type, 0);
        // Types that share a stored outline (and a picture size) share one polygon.
        int16_t slot = 0;
        if (coords) {
          // The half sizes are part of the match because they are already subtracted from the
          // points: one table centred for two picture sizes gives two different polygons.
          const auto shared = std::find_if(sources_.begin(), sources_.end(), [&](const Source& s) {
            return s.coords == coords && s.halfWidth == hw && s.halfHeight == hh;
          });
          if (shared != sources_.end()) {
            slot = shared->slot;
          } else {
            slot = int16_t(polygons_.size());
            polygons_.push_back(PolygonFromCoords(coords, hw, hh));
            sources_.push_back({coords, hw, hh, slot});
          }
        }
        // Each type owns four neighbouring entries: type 1101 with variant 2 lands at (1101 -
        // 1100) * 4 + 2 = 6.
        slots_[size_t((type - kFirstType) * kVariants + variant)] = slot;
        // The array was filled with the default outline's reach, which could be larger than this
        // type's own, so the maximum over the four variants has to start from 0.
        if (variant == 0) reach_[size_t(type - kFirstType)] = 0;
        reach_[size_t(type - kFirstType)] =
            std::max(reach_[size_t(type - kFirstType)], Reach(polygons_[size_t(slot)]));
      }
    }
  }

  double GetReach(int32_t type) const {
    if (type < kFirstType || type > kLastType) return Reach(polygons_[0]);
    return reach_[size_t(type - kFirstType)];
  }

  const ZanboltPolygon& Get(int32_t type, int32_t variant) const {
    if (type < kFirstType || type > kLastType || variant < 0 || variant >= kVariants)
      return polygons_[0];
    return polygons_[size_t(slots_[size_t((type - kFirstType) * kVariants + variant)])];
  }

 private:
  static double Reach(const ZanboltPolygon& polygon) {
    double reach = 0;
    for (int32_t i = 0; i < polygon.count; ++i)
      reach = std::max(reach, std::hypot(polygon.points[size_t(i)].x, polygon.points[size_t(i)].y));
    return reach;
  }

  struct Source {
    const int32_t* coords;
    double halfWidth, halfHeight;
    int16_t slot;
  };
  std::vector<Source> sources_;
  // Slots are indices rather than pointers because this vector may move its contents while the
  // constructor adds to it. Nothing is added later, so the references that Get hands out stay
  // good.
  std::vector<ZanboltPolygon> polygons_;
  std::array<int16_t, size_t(kLastType - kFirstType + 1) * kVariants> slots_;
  std::array<double, size_t(kLastType - kFirstType + 1)> reach_;
};

const OutlineCache& Outlines() {
  static const OutlineCache cache;
  return cache;
}

}  // namespace

bool ZanboltBlock::IsValidID(int32_t type) {
  return FindRange(type) != nullptr;
}

int32_t ZanboltBlock::GetBlockClass(int32_t type) {
  const TypeRange* range = FindRange(type);
  // An unknown type trips the assertion and is treated as class 1, whereas the jitter and obstacle
  // queries below quietly return 30 and 0.
  if (!VASSERT(range != nullptr)) return 1;
  return range->blockClass;
}

int32_t ZanboltBlock::GetBounceJitter(int32_t type) {
  const TypeRange* range = FindRange(type);
  return range ? range->jitter : 30;
}

int32_t ZanboltBlock::GetObstacleKind(int32_t type) {
  const TypeRange* range = FindRange(type);
  return range ? range->obstacleKind : 0;
}

// These ranges are wider than the valid ids: 1150 gets class 0 although IsValidID rejects it. A
// result of 0 or more is no proof that the type exists.
int32_t ZanboltBlock::GetSizeClass(int32_t type) {
  if (type == 1501) return 4;
  if (type == 3112) return 5;
  if (type >= 1100 && type <= 1500) return 0;
  if (type >= 2100 && type <= 2501) return 1;
  if (type >= 3100 && type <= 3111) return 2;
  if (type >= 4100 && type <= 4126) return 3;
  return -1;
}

// The picture half sizes of the size classes 0..5.
constexpr ZanboltPoint kHalfSizes[] = {{42.5, 42.5}, {92.5, 52.5}, {92.5, 52.5},
                                       {50.5, 50.5}, {100, 100},   {100, 100}};

double ZanboltBlock::GetHalfWidth(int32_t type) {
  const int32_t sizeClass = GetSizeClass(type);
  if (!VASSERT(sizeClass >= 0)) return 42.5;
  return kHalfSizes[sizeClass].x;
}

double ZanboltBlock::GetHalfHeight(int32_t type) {
  const int32_t sizeClass = GetSizeClass(type);
  if (!VASSERT(sizeClass >= 0)) return 42.5;
  return kHalfSizes[sizeClass].y;
}

// Each splitting type owns two consecutive child types, starting at number 11 of its family: 1105
// gives 1111 and 1112, and 1110 gives 1100 + 11 + 10 + half, so 1121 and 1122.
int32_t ZanboltBlock::GetChildType(int32_t type, int32_t half) {
  if (half != 0 && half != 1) return -1;
  const int32_t family = type / 100;
  const int32_t number = type % 100;
  if (family != 11 && family != 12 && family != 13 && family != 21) return -1;
  if (number < 5 || number > 10) return -1;
  return family * 100 + 11 + 2 * (number - 5) + half;
}

bool ZanboltBlock::HasWearPictures(int32_t type) {
  return type == 3106 || type == 3107 || type == 3108 || type == 3110;
}

int32_t ZanboltBlock::GetWearFrame() const {
  switch (type) {
    case 3106:
      return hits > 1 ? 2 : hits == 1 ? 1 : 0;
    case 3110:
      return hits > 0 ? 1 : 0;
    case 3107:
      // Type 3107 takes its frame from the state, not from hits. The reaction states 6 and 7
      // already show the next frame, and the flash states 10 and 11 share it with them.
      if (state == 3 || state == 6 || state == 10) return 1;
      if (state == 7 || state == 11 || state == 15 || state == 16) return 2;
      return 0;
    case 3108:
      return hits % 4;
    default:
      return 0;
  }
}

const ZanboltPolygon& ZanboltBlock::GetPolygon(int32_t type, int32_t state, int32_t hits) {
  return Outlines().Get(type, OutlineVariant(type, state, hits));
}

double ZanboltBlock::GetOutlineReach(int32_t type) {
  return Outlines().GetReach(type);
}

const ZanboltPolygon& ZanboltBlock::GetPolygon() const {
  return GetPolygon(type, state, hits);
}

void ZanboltBlock::ComputeBounds() {
  boundLeft = boundRight = x;
  boundTop = boundBottom = y;
  const ZanboltPolygon& polygon = GetPolygon();
  for (int32_t i = 0; i < polygon.count; ++i) {
    const ZanboltPoint& p = polygon.points[size_t(i)];
    boundLeft = std::min(boundLeft, x + p.x);
    boundRight = std::max(boundRight, x + p.x);
    boundTop = std::min(boundTop, y + p.y);
    boundBottom = std::max(boundBottom, y + p.y);
  }
}
