// Block types and their outlines, the obstacles' outlines, the built-in level tables, and the
// purity of the rules' sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "games/zanbolt/model/zanboltlevels.h"
#include "games/zanbolt/model/zanboltstate.h"

namespace {

// Tries each number from 1000 to 4999, so the result is in ascending order and without duplicates.
// A type that IsValidID wrongly refused would silently drop out of the loops over this list; the
// expected total in the next test catches that.
std::vector<int32_t> ValidTypes() {
  std::vector<int32_t> types;
  for (int32_t type = 1000; type < 5000; ++type)
    if (ZanboltBlock::IsValidID(type)) types.push_back(type);
  return types;
}

TEST(ZanboltBlockTypeTest, TypeRulesOfEachFamily) {
  // One term for each run of types, 188 in all; 23u * 3 stands for three families of 23. The u
  // makes the sum unsigned, to match size().
  EXPECT_EQ(ValidTypes().size(), 23u * 3 + 8 + 2 + 24 + 14 + 12 + 17 + 2 + 13 + 27);
  const struct {
    int32_t type, blockClass, jitter, obstacle;
    double halfWidth, halfHeight;
  } cases[] = {
      {1100, 1, 30, 0, 42.5, 42.5},  {1105, 11, 30, 0, 42.5, 42.5}, {1311, 2, 23, 0, 42.5, 42.5},
      {1407, 10, 30, 0, 42.5, 42.5}, {1500, 1, 23, 9, 42.5, 42.5},  {1501, 1, 15, 10, 100, 100},
      {2213, 1, 30, 0, 92.5, 52.5},  {2403, 10, 20, 0, 92.5, 52.5}, {2416, 10, 10, 0, 92.5, 52.5},
      {2501, 3, 10, 12, 92.5, 52.5}, {3105, 5, 15, 0, 92.5, 52.5},  {3107, 7, 25, 0, 92.5, 52.5},
      {3112, 1, 18, 14, 100, 100},   {4113, 9, 15, 0, 50.5, 50.5},  {4124, 10, 15, 0, 50.5, 50.5},
      {4126, 1, 5, 16, 50.5, 50.5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ZanboltBlock::GetBlockClass(c.type), c.blockClass) << c.type;
    EXPECT_EQ(ZanboltBlock::GetBounceJitter(c.type), c.jitter) << c.type;
    EXPECT_EQ(ZanboltBlock::GetObstacleKind(c.type), c.obstacle) << c.type;
    EXPECT_DOUBLE_EQ(ZanboltBlock::GetHalfWidth(c.type), c.halfWidth) << c.type;
    EXPECT_DOUBLE_EQ(ZanboltBlock::GetHalfHeight(c.type), c.halfHeight) << c.type;
  }
  // Most of these sit right beside a valid type: 1408 follows 1407, 2417 follows 2416 and 4127
  // follows 4126, so a range check off by one fails here.
  for (int32_t type : {1099, 1123, 1408, 1502, 2124, 2417, 2502, 3113, 4127, 0, -1})
    EXPECT_FALSE(ZanboltBlock::IsValidID(type)) << type;
  // Halves of the splitting blocks, F05 + k splitting into F11 + 2k and F12 + 2k.
  const int32_t halves[][3] = {{1105, 1111, 1112}, {1109, 1119, 1120}, {1110, 1121, 1122},
                               {2107, 2115, 2116}, {2110, 2121, 2122}, {1305, 1311, 1312}};
  // For 2107 k is 2, so its halves are 2100 + 11 + 4 = 2115 and 2116; for 1110 k is 5, which gives
  // 1121 and 1122.
  for (const auto& [parent, first, second] : halves) {
    EXPECT_EQ(ZanboltBlock::GetChildType(parent, 0), first);
    EXPECT_EQ(ZanboltBlock::GetChildType(parent, 1), second);
  }
  // -1 answers both a type that does not split and a half other than 0 or 1. 1405 ends in 05 like
  // a splitting type, but its family has no halves.
  EXPECT_EQ(ZanboltBlock::GetChildType(1100, 0), -1);
  EXPECT_EQ(ZanboltBlock::GetChildType(1405, 0), -1);
  EXPECT_EQ(ZanboltBlock::GetChildType(1105, 2), -1);
}

TEST(ZanboltBlockTypeTest, EveryOutlineIsStoredWellAndLiesInItsPicture) {
  for (int32_t type : ValidTypes()) {
    // Variant 0 must exist for each type; variants 1 to 3 may be absent and are then skipped.
    ASSERT_NE(FindBlockOutlineCoords(type, 0), nullptr) << type;
    for (int32_t variant = 0; variant < 4; ++variant) {
      const int32_t* coords = FindBlockOutlineCoords(type, variant);
      if (!coords) continue;
      // A table holds the count n, then n pairs of x and y, then a closing 0, which makes 2n + 2
      // values. A triangle has its count at index 0, coordinates at 1 to 6 and the 0 at 7. n is
      // asserted before it serves as an index.
      const int32_t n = coords[0];
      ASSERT_GE(n, 3) << type;
      ASSERT_LE(n, ZANBOLT_MAX_POLYGON_POINTS) << type;
      EXPECT_EQ(coords[2 * n + 1], 0) << type;
      EXPECT_NE(coords[2 * n], 0) << type;
      for (int32_t i = 0; i < n; ++i) {
        EXPECT_GE(coords[1 + 2 * i], 0) << type;
        // Stored coordinates run from the picture's corner, not its centre, so the limit is the
        // full size: 0 to 85 for a half width of 42.5.
        EXPECT_LE(coords[1 + 2 * i], 2 * ZanboltBlock::GetHalfWidth(type)) << type;
        EXPECT_GE(coords[2 + 2 * i], 0) << type;
        EXPECT_LE(coords[2 + 2 * i], 2 * ZanboltBlock::GetHalfHeight(type)) << type;
      }
    }
  }
  // Outlines whose shape is known, relative to the block centre.
  const ZanboltPolygon& p2119 = ZanboltBlock::GetPolygon(2119, 1, 0);
  ASSERT_EQ(p2119.count, 3);
  // GetPolygon moves the stored point (73, 70) to the centre by taking off the half sizes, which
  // gives (-19.5, 17.5).
  EXPECT_DOUBLE_EQ(p2119.points[2].x, 73 - 92.5);
  EXPECT_DOUBLE_EQ(p2119.points[2].y, 70 - 52.5);
  // 3108 faces the other way after each hit; 4113 shrinks with its hits.
  EXPECT_DOUBLE_EQ(ZanboltBlock::GetPolygon(3108, 1, 0).points[0].x, 80 - 92.5);
  // 80 and 105 lie equally far from the centre at 92.5, so the first point goes from -12.5 to 12.5
  // after one hit and back after two.
  EXPECT_DOUBLE_EQ(ZanboltBlock::GetPolygon(3108, 1, 1).points[0].x, 105 - 92.5);
  EXPECT_DOUBLE_EQ(ZanboltBlock::GetPolygon(3108, 1, 2).points[0].x, 80 - 92.5);
  EXPECT_EQ(ZanboltBlock::GetPolygon(4113, 4, 3).count, 8);
  EXPECT_EQ(ZanboltBlock::GetPolygon(4113, 1, 0).count, 12);
  // Shared outlines are one outline.
  EXPECT_EQ(&ZanboltBlock::GetPolygon(2100, 1, 0), &ZanboltBlock::GetPolygon(2304, 1, 0));
  // Addresses are compared, not contents: two equal copies would fail.
  EXPECT_EQ(&ZanboltBlock::GetPolygon(2101, 1, 0), &ZanboltBlock::GetPolygon(2309, 1, 0));
  // A type the rules do not know meets the default rectangle.
  const ZanboltPolygon& unknown = ZanboltBlock::GetPolygon(999, 1, 0);
  // The unknown type is centred with half sizes of 42.5, so its checked values are -20.5 and 9.5.
  ASSERT_EQ(unknown.count, 4);
  EXPECT_DOUBLE_EQ(unknown.points[0].x, 22 - 42.5);
  EXPECT_DOUBLE_EQ(unknown.points[2].y, 52 - 42.5);
}

TEST(ZanboltBlockTypeTest, EachPairOfHalvesTilesItsParentAlongASeamOfItsOwn) {
  for (int32_t family : {11, 12, 13}) {
    // Starts afresh for each family, so outlines may repeat between families but not within one.
    std::vector<std::vector<int32_t>> seen;
    for (int32_t parent = family * 100 + 5; parent <= family * 100 + 10; ++parent) {
      const ZanboltPolygon& whole = ZanboltBlock::GetPolygon(parent, 1, 0);
      const ZanboltPolygon& upper =
          ZanboltBlock::GetPolygon(ZanboltBlock::GetChildType(parent, 0), 1, 0);
      const ZanboltPolygon& lower =
          ZanboltBlock::GetPolygon(ZanboltBlock::GetChildType(parent, 1), 1, 0);
      // Wound the same way as the parent, and no sliver left over or covered twice.
      EXPECT_GT(upper.SignedArea2() * whole.SignedArea2(), 0) << parent;
      EXPECT_GT(lower.SignedArea2() * whole.SignedArea2(), 0) << parent;
      // The sum proves little without the two sign checks: a half wound backwards could still
      // balance it, as 150 and -50 make 100.
      EXPECT_DOUBLE_EQ(upper.SignedArea2() + lower.SignedArea2(), whole.SignedArea2()) << parent;
      for (int32_t half = 0; half < 2; ++half) {
        const int32_t* coords = FindBlockOutlineCoords(ZanboltBlock::GetChildType(parent, half), 0);
        // Copies the count and the closing 0 along with the points. Each table is added only after
        // its own search, so the second half is also compared with the first half of the same
        // parent.
        std::vector<int32_t> table(coords, coords + 2 * coords[0] + 2);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), table), 0) << parent << " half " << half;
        seen.push_back(table);
      }
    }
  }
}

TEST(ZanboltBlockTypeTest, WearPicturesFollowHitsOrStates) {
  const struct {
    int32_t type, state, hits, frame;
  } cases[] = {
      {3106, 1, 0, 0}, {3106, 2, 1, 1}, {3106, 3, 2, 2}, {3110, 1, 0, 0},  {3110, 1, 3, 1},
      {3107, 3, 2, 1}, {3107, 6, 0, 1}, {3107, 7, 0, 2}, {3107, 16, 0, 2}, {3107, 1, 0, 0},
      {3108, 1, 5, 1}, {3108, 1, 7, 3}, {3100, 1, 4, 0},
  };
  // 3107 goes by its state: states 3 and 6 both show frame 1 though their hits differ. The 3108
  // rows fit hits modulo 4, as 5 gives 1 and 7 gives 3. 3100 has no wear pictures and stays at 0
  // after four hits.
  for (const auto& c : cases) {
    ZanboltBlock block;
    block.type = c.type;
    block.state = c.state;
    block.hits = c.hits;
    EXPECT_EQ(block.GetWearFrame(), c.frame) << c.type << " " << c.state << " " << c.hits;
    EXPECT_EQ(ZanboltBlock::HasWearPictures(c.type), c.type != 3100) << c.type;
  }
}

TEST(ZanboltBlockTypeTest, ObstacleBoxesComeFromTheirOutlines) {
  ZanboltObstacle o;
  o.kind = 11;
  o.ComputeBounds();
  EXPECT_DOUBLE_EQ(o.outerLeft, -10.5);
  EXPECT_DOUBLE_EQ(o.outerBottom, 21.5);
  // The inner box is no fixed share of the outer one: here 5.25 is half of 10.5, while kind 10
  // below has 5 against 15, a third.
  EXPECT_DOUBLE_EQ(o.innerLeft, -5.25);
  o.kind = 10;
  // The same obstacle is used again, so ComputeBounds must replace what kind 11 left behind.
  o.ComputeBounds();
  EXPECT_DOUBLE_EQ(o.outerRight, 15);
  EXPECT_DOUBLE_EQ(o.innerRight, 5);
  for (int32_t kind = 1; kind <= 16; ++kind) {
    const ZanboltPolygon& outline = ZanboltObstacle::GetPolygon(kind);
    EXPECT_GE(outline.count, 4) << kind;
    for (int32_t i = 0; i < outline.count; ++i) {
      EXPECT_LE(std::abs(outline.points[size_t(i)].x), ZanboltObstacle::GetHalfWidth(kind)) << kind;
      EXPECT_LE(std::abs(outline.points[size_t(i)].y), ZanboltObstacle::GetHalfHeight(kind))
          << kind;
    }
  }
}

TEST(ZanboltLevelTableTest, TheBuiltInTablesKeepTheFormatAndTheirSectorsFamilies) {
  const ZanboltLevelSet& levels = ZanboltBuiltInLevels();
  for (int32_t level = 1; level <= ZANBOLT_LEVELS; ++level) {
    const int32_t* entry = levels.tables[level - 1];
    ASSERT_NE(entry, nullptr) << level;
    // Taking 1 off first keeps the last level of a sector in its own family. The result must equal
    // the thousands digit of each block type.
    const int32_t family = (level - 1) / ZANBOLT_LEVELS_PER_SECTOR + 1;
    int32_t slots = 0;
    // Any negative type ends the walk, and the check after the loop then insists on exactly -1.
    for (; entry[0] >= 0; entry += ZANBOLT_LEVEL_ENTRY_VALUES) {
      EXPECT_TRUE(ZanboltBlock::IsValidID(entry[0])) << level;
      EXPECT_EQ(entry[0] / 1000, family) << level;
      EXPECT_TRUE(entry[1] >= 11 && entry[1] <= 555) << level;
      EXPECT_TRUE(entry[2] >= 9 && entry[2] <= 291) << level;
      EXPECT_TRUE(entry[3] >= 0 && entry[3] <= 12) << level;
      // A splitting block is counted with both its halves: 1105 takes three slots, 1100 one. The
      // total must fit even if every block splits.
      slots += 1 + (ZanboltBlock::GetChildType(entry[0], 0) >= 0 ? 2 : 0);
    }
    EXPECT_EQ(entry[0], -1) << level;
    EXPECT_LE(slots, ZANBOLT_MAX_BLOCKS) << level;
  }
}

// The rules build without the engine: their sources include only each other, the standard library
// and the platform layer's random numbers, byte order, record fields and assertions.
TEST(ZanboltRulesTest, TheRulesIncludeNoEngineOrShellHeader) {
  namespace fs = std::filesystem;
  // Reads the sources from disk as the test runs, so the source tree must be present then.
  const fs::path rules = fs::path(VARARU_SOURCE_DIR) / "games/zanbolt/model";
  const std::regex include("^#include [<\"]([^>\"]+)[>\"]");
  int32_t sources = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(rules)) {
    ++sources;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      std::smatch match;
      if (!std::regex_search(line, match, include)) continue;
      const std::string header = match[1];
      // A name without a slash, such as vector, passes as a standard header. rfind with position 0
      // matches only at the start, so the model's folder must open the path.
      const bool allowed =
          header.find('/') == std::string::npos || header.rfind("games/zanbolt/model/", 0) == 0 ||
          header == "gexlib/platform/random.h" || header == "gexlib/platform/littleendian.h" ||
          header == "gexlib/platform/recordfields.h" || header == "gexlib/platform/debug.h";
      EXPECT_TRUE(allowed) << entry.path().filename() << " includes " << header;
    }
  }
  // Without a minimum, a nearly empty folder would pass with hardly anything checked.
  EXPECT_GT(sources, 10);
}

}  // namespace
