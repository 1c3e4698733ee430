/*
 * Holds everything a game consists of and keeps it consistent: board, rack, draw pile, collected
 * stars and level parameters, with a single undo copy. Tiles circulate between pile, rack and
 * board; cleared lines and returned racks go back to the pile, and RefillRack draws until the rack
 * can be played. The record is saved and read field by field, and a saved one is checked in full
 * before it replaces the live one. Statistics live apart from the record in a settings block owned
 * by the store, which each setter reads, changes and writes back whole.
 */
#include "games/orbelle/model/orbellestate.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "games/orbelle/model/orbellerules.h"
#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"
#include "gexlib/platform/random.h"

namespace {

// The constellations in the order of their name numbers. Stars are {x, y, link}; the extra lines
// end at {-1, -1}.
const OrbelleConstellation kConstellationsByName[OB_NUM_CONSTELLATIONS] = {
    {18,
     0,
     {{337, 452, 4},
      {355, 452, 0},
      {385, 452, 5},
      {313, 464, 7},
      {325, 464, 3},
      {373, 464, 1},
      {295, 476, 9},
      {313, 482, 6},
      {283, 488, 10},
      {289, 488, 8},
      {265, 500, 13},
      {325, 500, 7},
      {325, 507, 11},
      {259, 518, 16},
      {301, 524, 15},
      {319, 524, 12},
      {277, 530, 17},
      {295, 530, 14}},
     {{-1, -1}, {-1, -1}}},
    {9,
     1,
     {{379, 464, 1},
      {361, 470, 3},
      {391, 470, 0},
      {355, 482, 5},
      {307, 488, 7},
      {373, 489, 8},
      {283, 500, 4},
      {307, 500, 6},
      {373, 500, 7}},
     {{-1, -1}, {-1, -1}}},
    {14,
     2,
     {{349, 446, 1},
      {337, 452, 2},
      {354, 464, 3},
      {331, 476, 4},
      {295, 488, 6},
      {396, 500, 10},
      {265, 506, 7},
      {331, 506, 8},
      {367, 506, 9},
      {385, 506, 5},
      {415, 512, 12},
      {379, 518, 9},
      {403, 523, 13},
      {391, 524, 11}},
     {{-1, -1}, {-1, -1}}},
    {4, 3, {{337, 446, 1}, {337, 488, -1}, {307, 506, 1}, {373, 518, 1}}, {{-1, -1}, {-1, -1}}},
    {10,
     4,
     {{373, 452, 6},
      {379, 452, 0},
      {277, 464, 7},
      {289, 470, 2},
      {313, 470, 3},
      {379, 470, 1},
      {337, 476, 4},
      {289, 500, 9},
      {337, 518, 5},
      {325, 524, 8}},
     {{-1, -1}, {-1, -1}}},
    {12,
     5,
     {{301, 464, 6},
      {307, 464, 0},
      {379, 464, 5},
      {343, 470, 1},
      {361, 470, 3},
      {367, 470, 4},
      {283, 476, 7},
      {277, 482, 8},
      {301, 500, 9},
      {319, 500, 10},
      {367, 506, 11},
      {361, 518, -1}},
     {{-1, -1}, {-1, -1}}},
    {12,
     6,
     {{295, 464, 1},
      {319, 476, 3},
      {277, 488, 0},
      {337, 488, 4},
      {343, 494, 5},
      {349, 494, 6},
      {355, 500, 11},
      {337, 506, 8},
      {343, 506, 11},
      {403, 506, 11},
      {409, 506, 9},
      {373, 512, -1}},
     {{-1, -1}, {-1, -1}}},
    {9,
     7,
     {{361, 446, 1},
      {367, 464, 2},
      {391, 470, 8},
      {277, 476, 4},
      {325, 476, 5},
      {349, 482, 8},
      {283, 513, 3},
      {313, 513, 6},
      {367, 524, 7}},
     {{-1, -1}, {-1, -1}}},
    {8,
     8,
     {{343, 470, 3},
      {307, 476, 3},
      {283, 482, 1},
      {319, 482, 6},
      {361, 488, 0},
      {391, 488, 7},
      {289, 500, 2},
      {355, 512, 4}},
     {{4, 5}, {-1, -1}}},
    {15,
     9,
     {{373, 446, 1},
      {379, 452, 3},
      {385, 458, 1},
      {355, 470, 4},
      {349, 476, 5},
      {343, 482, 6},
      {331, 494, 10},
      {295, 500, 8},
      {301, 500, -1},
      {289, 506, 7},
      {331, 506, 12},
      {283, 512, 9},
      {331, 518, 14},
      {295, 524, 11},
      {319, 524, 13}},
     {{-1, -1}, {-1, -1}}},
    {3, 10, {{349, 476, 2}, {367, 482, 0}, {295, 488, -1}}, {{-1, -1}, {-1, -1}}},
    {6,
     11,
     {{355, 446, 2}, {319, 458, 0}, {385, 476, 4}, {295, 512, 4}, {349, 512, 1}, {283, 518, 3}},
     {{-1, -1}, {-1, -1}}},
    {1, 12, {{337, 482, -1}}, {{-1, -1}, {-1, -1}}},
    {7,
     13,
     {{301, 464, 1},
      {326, 465, 3},
      {277, 476, 0},
      {343, 476, 4},
      {385, 482, 6},
      {343, 500, 3},
      {373, 506, 5}},
     {{-1, -1}, {-1, -1}}},
    {4, 14, {{331, 452, 3}, {301, 476, 2}, {361, 476, -1}, {331, 518, -1}}, {{-1, -1}, {-1, -1}}},
    {8,
     15,
     {{319, 440, 1},
      {343, 452, 3},
      {307, 458, 0},
      {337, 476, 5},
      {319, 482, 2},
      {343, 506, 4},
      {361, 506, 5},
      {319, 518, 5}},
     {{-1, -1}, {-1, -1}}},
    {9,
     16,
     {{283, 500, -1},
      {283, 488, -1},
      {307, 494, -1},
      {331, 512, -1},
      {361, 500, -1},
      {367, 482, -1},
      {361, 464, -1},
      {343, 458, -1},
      {343, 476, -1}},
     {{-1, -1}, {-1, -1}}},
    {8,
     17,
     {{331, 458, 1},
      {355, 464, -1},
      {379, 482, 1},
      {319, 500, 1},
      {313, 512, 3},
      {331, 518, 4},
      {283, 524, 4},
      {336, 524, 5}},
     {{-1, -1}, {-1, -1}}},
    {15,
     18,
     {{361, 446, 1},
      {374, 452, 2},
      {385, 470, 5},
      {289, 476, 6},
      {313, 482, 3},
      {373, 482, 7},
      {289, 488, 9},
      {361, 500, 12},
      {319, 506, 4},
      {283, 517, 10},
      {290, 524, 14},
      {331, 524, 8},
      {349, 524, 11},
      {277, 530, 9},
      {289, 536, 13}},
     {{-1, -1}, {-1, -1}}},
    {10,
     19,
     {{361, 446, 3},
      {307, 452, 5},
      {373, 452, 0},
      {349, 464, 4},
      {343, 476, 7},
      {319, 482, 4},
      {331, 506, 5},
      {349, 506, 6},
      {319, 524, 6},
      {361, 530, 7}},
     {{-1, -1}, {-1, -1}}},
    {17,
     20,
     {{313, 446, 3},
      {295, 452, 4},
      {373, 458, 5},
      {313, 464, 6},
      {307, 470, 6},
      {385, 470, 7},
      {319, 476, 8},
      {391, 476, 10},
      {325, 482, 10},
      {391, 482, 7},
      {355, 488, 14},
      {385, 488, 9},
      {325, 506, 8},
      {337, 506, 14},
      {349, 506, 16},
      {313, 536, 12},
      {355, 536, 15}},
     {{12, 13}, {-1, -1}}},
    {19,
     21,
     {{301, 446, 2},
      {283, 458, 4},
      {301, 464, 5},
      {379, 464, 7},
      {289, 476, 6},
      {307, 476, 9},
      {301, 482, 9},
      {361, 482, 10},
      {391, 482, 12},
      {313, 494, 10},
      {349, 494, 15},
      {361, 500, 10},
      {367, 506, 11},
      {409, 518, 18},
      {307, 524, 9},
      {349, 524, 14},
      {361, 530, 15},
      {373, 536, 16},
      {397, 536, 17}},
     {{-1, -1}, {-1, -1}}},
    {19,
     22,
     {{367, 446, 3},
      {289, 458, 4},
      {349, 458, 0},
      {391, 458, 5},
      {301, 464, 7},
      {373, 464, 9},
      {277, 465, 1},
      {313, 470, 2},
      {343, 476, 2},
      {367, 476, 11},
      {313, 482, 7},
      {373, 494, 14},
      {307, 500, 10},
      {385, 500, 11},
      {319, 512, 12},
      {404, 512, 13},
      {397, 518, 13},
      {337, 530, 14},
      {331, 536, 14}},
     {{8, 10}, {-1, -1}}},
    {17,
     23,
     {{313, 452, 1},
      {319, 452, 5},
      {355, 452, 3},
      {361, 452, 7},
      {307, 458, 0},
      {325, 458, -1},
      {349, 458, 2},
      {367, 458, -1},
      {337, 476, -1},
      {295, 482, -1},
      {379, 482, 12},
      {301, 500, 9},
      {373, 500, 14},
      {313, 512, 11},
      {361, 512, 16},
      {331, 518, 13},
      {349, 518, 15}},
     {{-1, -1}, {-1, -1}}},
    {11,
     24,
     {{313, 452, 2},
      {301, 458, 0},
      {319, 458, 4},
      {349, 458, 5},
      {319, 470, 7},
      {349, 470, 6},
      {349, 488, -1},
      {319, 494, 6},
      {319, 512, 7},
      {349, 512, 6},
      {343, 530, 9}},
     {{-1, -1}, {-1, -1}}},
};

// Sorted once by star count; among equal counts the name order stands, so the order is fixed.
const std::array<OrbelleConstellation, OB_NUM_CONSTELLATIONS>& SortedConstellations() {
  // Built on the first call and kept for the program's life, so references into it stay valid. A
  // constellation's index in the record is its place in this table, not its name number.
  static const std::array<OrbelleConstellation, OB_NUM_CONSTELLATIONS> sorted = [] {
    std::array<OrbelleConstellation, OB_NUM_CONSTELLATIONS> table;
    std::copy(std::begin(kConstellationsByName), std::end(kConstellationsByName), table.begin());
    std::stable_sort(table.begin(), table.end(),
                     [](const OrbelleConstellation& a, const OrbelleConstellation& b) {
                       // Rising star counts let ChooseConstellation stop at the first entry with
                       // enough stars.
                       return a.iNumStars < b.iNumStars;
                     });
    return table;
  }();
  return sorted;
}

// Fills the entries of aiStars that hold no star; the counts read only the iNumStars entries
// before them.
constexpr int32_t kNoStarEntry = 10;
constexpr int32_t kNoCollectedStar = 14;
// Greater than any distance on a board of 9 by 13, where the farthest squares lie 12 apart, and so
// beyond the detector's range.
constexpr int32_t kNoHiddenStarDistance = 14;

// Six values in a fixed order that ReadTile repeats; changing one without the other makes saved
// games unreadable.
void WriteTile(ByteWriter& out, const OrbelleTile& tile) {
  out.WriteInt32(tile.iColor);
  out.WriteInt32(tile.iTop);
  out.WriteInt32(tile.iRight);
  out.WriteInt32(tile.iBottom);
  out.WriteInt32(tile.iLeft);
  out.WriteInt32(tile.iKind);
}

// Stops at the first value that cannot be read and leaves the later fields as they were.
bool ReadTile(ByteReader& in, OrbelleTile& tile) {
  return in.ReadInt32(tile.iColor) && in.ReadInt32(tile.iTop) && in.ReadInt32(tile.iRight) &&
         in.ReadInt32(tile.iBottom) && in.ReadInt32(tile.iLeft) && in.ReadInt32(tile.iKind);
}

bool ReadInts(ByteReader& in, int32_t* values, int32_t count) {
  for (int32_t i = 0; i < count; ++i)
    if (!in.ReadInt32(values[i])) return false;
  return true;
}

void WriteInts(ByteWriter& out, const int32_t* values, int32_t count) {
  for (int32_t i = 0; i < count; ++i) out.WriteInt32(values[i]);
}

bool IsColor(int32_t value) {
  return value >= 0 && value < OB_NUM_COLORS;
}

// Each quarter has to be a real colour, as the faces are compared and matched to stars by it.
bool HasColoredQuarters(const OrbelleTile& tile) {
  return IsColor(tile.iTop) && IsColor(tile.iRight) && IsColor(tile.iBottom) && IsColor(tile.iLeft);
}

// A tile a player can hold: plain, a laser or a multicoloured tile with four real colours.
bool IsPlayableTile(const OrbelleTile& tile) {
  if (tile.IsPlain()) return true;
  if (tile.iColor != OB_NO_COLOR) return false;
  return tile.IsLaser() || (tile.IsMulti() && HasColoredQuarters(tile));
}

// Checks a square by its colour first: empty and cleared squares may carry only certain kinds, a
// star is coloured or hidden, and anything else has to be a playable tile. Lasers are refused
// because they are fired and do not stay on the board.
bool IsBoardTile(const OrbelleTile& tile) {
  switch (tile.iColor) {
    case OB_EMPTY:
      return tile.iKind == OB_KIND_NONE;
    case OB_CLEARED:
      // A laser leaves the removed tile's kind behind.
      return tile.iKind == OB_KIND_NONE || tile.iKind == OB_KIND_MULTI ||
             (tile.iKind >= 0 && tile.iKind < OB_NUM_SHAPES);
    default:
      if (tile.iKind == OB_KIND_STAR) return IsColor(tile.iColor) || tile.iColor == OB_HIDDEN_STAR;
      return !tile.IsLaser() && IsPlayableTile(tile);
  }
}

// An empty slot must be empty in both colour and kind; a filled one may also hold a laser.
bool IsRackTile(const OrbelleTile& tile) {
  return (tile.iColor == OB_EMPTY && tile.iKind == OB_KIND_NONE) || IsPlayableTile(tile);
}

bool InRange(int32_t value, int32_t low, int32_t high) {
  return value >= low && value <= high;
}

// The limit itself is excluded, which is why the star counts are tested against OB_MAX_STARS + 1.
bool AreEntriesBelow(const int32_t* values, int32_t count, int32_t limit) {
  return std::all_of(values, values + count, [limit](int32_t v) { return v >= 0 && v < limit; });
}

bool IsValidLevelParams(const OrbelleLevelParams& p) {
  return InRange(p.iStarsToCollect, 0, OB_MAX_STARS) && InRange(p.iColors, 0, OB_NUM_COLORS) &&
         InRange(p.iShapes, 0, OB_NUM_SHAPES) &&
         AreEntriesBelow(p.aiColorSet, OB_NUM_COLORS, OB_NUM_COLORS) &&
         AreEntriesBelow(p.aiShapeSet, OB_NUM_SHAPES, OB_NUM_SHAPES) &&
         AreEntriesBelow(p.aiVisibleStars, OB_NUM_REGIONS, OB_MAX_STARS + 1) &&
         AreEntriesBelow(p.aiHiddenStars, OB_NUM_REGIONS, OB_MAX_STARS + 1) &&
         InRange(p.iConstellation, -1, OB_NUM_CONSTELLATIONS - 1);
}

// Tests a record read from outside before the game uses it. Colours, kinds and counters serve as
// array indexes and loop bounds elsewhere, so one value out of range rejects the whole record.
bool IsValidRecord(const OrbelleStateRecord& r) {
  for (const auto& row : r.aBoard)
    for (const OrbelleTile& tile : row)
      if (!IsBoardTile(tile)) return false;
  for (const OrbelleTile& tile : r.aRack)
    if (!IsRackTile(tile)) return false;
  // The index is tested before it bounds the loop below. OB_MAXTILES itself is allowed and means a
  // full pile; entries above the index are not looked at.
  if (!InRange(r.iDrawPileIndex, 0, OB_MAXTILES)) return false;
  for (int32_t i = 0; i < r.iDrawPileIndex; ++i)
    if (!IsPlayableTile(r.aDrawPile[i])) return false;
  // Tested first for the same reason: it limits how far aiStars is read.
  if (!InRange(r.iNumStars, 0, OB_MAX_STARS)) return false;
  for (int32_t i = 0; i < r.iNumStars; ++i)
    if (!IsColor(r.aiStars[i]) && r.aiStars[i] != OB_HIDDEN_STAR) return false;
  return InRange(r.iRerackCredits, 0, OB_MAX_RERACKS) && r.iScore >= 0 && r.iLevel >= 0 &&
         InRange(r.iLastConstellation, -1, OB_NUM_CONSTELLATIONS - 1) &&
         IsValidLevelParams(r.rLevelParams);
}

// The order of the fields is the saved format and has to match ReadLevelParams.
void WriteLevelParams(ByteWriter& out, const OrbelleLevelParams& p) {
  out.WriteInt32(p.iStarsToCollect);
  WriteInts(out, p.aiVisibleStars, OB_NUM_REGIONS);
  WriteInts(out, p.aiHiddenStars, OB_NUM_REGIONS);
  out.WriteInt32(p.iColors);
  WriteInts(out, p.aiColorSet, OB_NUM_COLORS);
  out.WriteInt32(p.iShapes);
  WriteInts(out, p.aiShapeSet, OB_NUM_SHAPES);
  out.WriteInt32(p.iLasers);
  out.WriteInt32(p.iMulti);
  out.WriteInt32(p.iDupes);
  out.WriteInt32(p.iConstellation);
}

bool ReadLevelParams(ByteReader& in, OrbelleLevelParams& p) {
  return in.ReadInt32(p.iStarsToCollect) && ReadInts(in, p.aiVisibleStars, OB_NUM_REGIONS) &&
         ReadInts(in, p.aiHiddenStars, OB_NUM_REGIONS) && in.ReadInt32(p.iColors) &&
         ReadInts(in, p.aiColorSet, OB_NUM_COLORS) && in.ReadInt32(p.iShapes) &&
         ReadInts(in, p.aiShapeSet, OB_NUM_SHAPES) && in.ReadInt32(p.iLasers) &&
         in.ReadInt32(p.iMulti) && in.ReadInt32(p.iDupes) && in.ReadInt32(p.iConstellation);
}

int32_t Clamp(int32_t value, int32_t low, int32_t high) {
  return std::max(low, std::min(value, high));
}

// The shell's record shuffle over the first count entries of an int array.
void ShuffleInts(int32_t* values, int32_t count) {
  // Starting from 0, 1, 2 and so on makes the result a permutation, so no colour or shape occurs
  // twice in a level's set.
  for (int32_t i = 0; i < count; ++i) values[i] = i;
  ShuffleRecords(values, count, sizeof(int32_t));
}

}  // namespace

// A multicoloured tile has a colour when any quarter shows it, whichever way the tile is turned; a
// visible star therefore accepts it for one matching quarter.
bool OrbelleTile::HasColor(int32_t color) const {
  if (IsMulti()) return iTop == color || iRight == color || iBottom == color || iLeft == color;
  return iColor == color;
}

// Each quarter moves on one side: top 1, right 2, bottom 3, left 4 become top 4, right 1, bottom
// 2, left 3. Four turns restore the tile.
void OrbelleTile::RotateClockwise() {
  const int32_t oldTop = iTop;
  iTop = iLeft;
  iLeft = iBottom;
  iBottom = iRight;
  iRight = oldTop;
}

// Writes each field as a number instead of copying the struct, so padding does not enter the
// format. The draw pile is written to its full length, used or not, which keeps the size constant.
void WriteStateRecord(const OrbelleStateRecord& r, uint8_t out[OB_STATE_RECORD_BYTES]) {
  std::vector<uint8_t> bytes;
  bytes.reserve(OB_STATE_RECORD_BYTES);
  ByteWriter writer(bytes);
  for (const auto& row : r.aBoard)
    for (const OrbelleTile& tile : row) WriteTile(writer, tile);
  for (const OrbelleTile& tile : r.aRack) WriteTile(writer, tile);
  writer.WriteInt32(r.iRerackCredits);
  writer.WriteInt32(r.iReserved);
  writer.WriteInt32(r.iScore);
  writer.WriteInt32(r.iLevel);
  WriteLevelParams(writer, r.rLevelParams);
  writer.WriteInt32(r.iLastConstellation);
  WriteInts(writer, r.aiStars, OB_MAX_STARS);
  writer.WriteInt32(r.iNumStars);
  for (const OrbelleTile& tile : r.aDrawPile) WriteTile(writer, tile);
  writer.WriteInt32(r.iDrawPileIndex);
  VASSERT(bytes.size() == OB_STATE_RECORD_BYTES);
  // The smaller of the two sizes bounds the copy, so `out` is not overrun even if the assertion
  // above fails.
  std::memcpy(out, bytes.data(), std::min(bytes.size(), OB_STATE_RECORD_BYTES));
}

// Accepts only a block of the exact size whose values all pass the checks. `out` is left untouched
// on failure, which matters because RestoreRecord passes the live record.
bool ReadStateRecord(const uint8_t* data, std::size_t size, OrbelleStateRecord& out) {
  if (!data || size != OB_STATE_RECORD_BYTES) return false;
  auto record = std::make_unique<OrbelleStateRecord>();
  OrbelleStateRecord& r = *record;
  ByteReader in(data, size);
  // Once a read fails the flag stays false, and the later reads are skipped.
  bool read = true;
  for (auto& row : r.aBoard)
    for (OrbelleTile& tile : row) read = read && ReadTile(in, tile);
  for (OrbelleTile& tile : r.aRack) read = read && ReadTile(in, tile);
  read = read && in.ReadInt32(r.iRerackCredits) && in.ReadInt32(r.iReserved) &&
         in.ReadInt32(r.iScore) && in.ReadInt32(r.iLevel) && ReadLevelParams(in, r.rLevelParams) &&
         in.ReadInt32(r.iLastConstellation) && ReadInts(in, r.aiStars, OB_MAX_STARS) &&
         in.ReadInt32(r.iNumStars);
  for (OrbelleTile& tile : r.aDrawPile) read = read && ReadTile(in, tile);
  read = read && in.ReadInt32(r.iDrawPileIndex);
  if (!read || !IsValidRecord(r)) {
    DebugPrint("Orbelle: the saved state is not a game's\n");
    return false;
  }
  out = r;
  return true;
}

// Reads the values in the order WriteOrbelleSettings puts them down, then brings them into the
// ranges the rest of the class relies on.
OrbelleSettings ReadOrbelleSettings(const uint8_t block[OB_SETTINGS_BYTES]) {
  OrbelleSettings s;
  ByteReader in(block, OB_SETTINGS_BYTES);
  int32_t playable = 0;
  in.ReadInt32(s.iRackSize);
  in.ReadInt32(playable);
  in.ReadInt32(s.iSkill);
  ReadInts(in, s.aiGamesPlayed, OB_NUM_SKILLS);
  for (auto& scores : s.aiTopScores) ReadInts(in, scores, OB_NUM_TOP_SCORES);
  ReadInts(in, s.aiAverageScore, OB_NUM_SKILLS);
  ReadInts(in, s.aiHighLevel, OB_NUM_SKILLS);
  // A block of zeros was never written by this game (a player file older than it): its
  // settings are the defaults.
  if (s.iRackSize == 0 && playable == 0 && s.iSkill == 0) {
    s.iRackSize = OB_DEFAULT_RACK_SIZE;
    s.iSkill = OB_DEFAULT_SKILL;
  }
  s.iRackSize = Clamp(s.iRackSize, OB_MIN_RACK_SIZE, OB_MAX_RACK_SIZE);
  // The skill indexes the arrays of statistics, so it has to be in range before anyone uses it.
  s.iSkill = Clamp(s.iSkill, 0, OB_NUM_SKILLS - 1);
  // The switch is the first byte alone.
  s.bPlayableSquares = (playable & 0xFF) != 0 ? 1 : 0;
  for (int32_t skill = 0; skill < OB_NUM_SKILLS; ++skill) {
    // With no negative count, the divisor played + 1 in RecordGame is at least 1.
    s.aiGamesPlayed[skill] = std::max(0, s.aiGamesPlayed[skill]);
    s.aiHighLevel[skill] = std::max(0, s.aiHighLevel[skill]);
  }
  return s;
}

void WriteOrbelleSettings(const OrbelleSettings& s, uint8_t block[OB_SETTINGS_BYTES]) {
  std::vector<uint8_t> bytes;
  bytes.reserve(OB_SETTINGS_BYTES);
  ByteWriter out(bytes);
  out.WriteInt32(s.iRackSize);
  // Written as 0 or 1, which the reader finds again in the lowest byte.
  out.WriteInt32(s.bPlayableSquares ? 1 : 0);
  out.WriteInt32(s.iSkill);
  WriteInts(out, s.aiGamesPlayed, OB_NUM_SKILLS);
  for (const auto& scores : s.aiTopScores) WriteInts(out, scores, OB_NUM_TOP_SCORES);
  WriteInts(out, s.aiAverageScore, OB_NUM_SKILLS);
  WriteInts(out, s.aiHighLevel, OB_NUM_SKILLS);
  VASSERT(bytes.size() == OB_SETTINGS_BYTES);
  std::memcpy(block, bytes.data(), std::min(bytes.size(), OB_SETTINGS_BYTES));
}

// An index out of range takes the nearest end of the table; callers for whom -1 means no
// constellation test for it first.
const OrbelleConstellation& GetOrbelleConstellation(int32_t index) {
  return SortedConstellations()[std::size_t(Clamp(index, 0, OB_NUM_CONSTELLATIONS - 1))];
}

// The state.

bool OrbelleState::Init() {
  record_ = OrbelleStateRecord{};
  // Needed after the zeroing above, because 0 is a real colour and a zeroed square would not count
  // as empty.
  for (auto& row : record_.aBoard) std::fill(std::begin(row), std::end(row), kEmptyTile);
  std::fill(std::begin(record_.aRack), std::end(record_.aRack), kEmptyTile);
  std::fill(std::begin(record_.aDrawPile), std::end(record_.aDrawPile), kEmptyTile);
  ResetStars();
  // No constellation yet. A 0 would be a valid index and keep the first constellation from being
  // chosen for the first level.
  record_.iLastConstellation = -1;
  record_.rLevelParams = OrbelleLevelParams{};
  undoAvailable_ = false;
  return true;
}

// Copies the entire record, pile included; a second call replaces the first copy, so only one step
// can be taken back.
void OrbelleState::TakeUndoCopy() {
  undo_ = record_;
  undoAvailable_ = true;
}

bool OrbelleState::Undo() {
  if (!undoAvailable_) return false;
  record_ = undo_;
  // The copy is used up, and a second undo in a row answers false.
  undoAvailable_ = false;
  return true;
}

bool OrbelleState::IsOnBoard(int32_t row, int32_t column) {
  return row >= 0 && row < OB_ROWS && column >= 0 && column < OB_COLUMNS;
}

// A square off the board counts as free, so code that needs a real square must also ask IsOnBoard,
// as HoldsTile does. Cleared and empty squares are equally free.
bool OrbelleState::IsSquareFree(int32_t row, int32_t column) const {
  if (!IsOnBoard(row, column)) return true;
  const int32_t color = Square(row, column).iColor;
  return color == OB_CLEARED || color == OB_EMPTY;
}

bool OrbelleState::IsStarSquare(int32_t row, int32_t column) const {
  return IsOnBoard(row, column) && Square(row, column).iKind == OB_KIND_STAR;
}

// A hidden star carries a colour value outside the real colours, which is what tells the two sorts
// apart.
bool OrbelleState::IsVisibleStar(int32_t row, int32_t column) const {
  return IsStarSquare(row, column) && Square(row, column).iColor < OB_NUM_COLORS;
}

// True only for a laid tile: the square is on the board, not free and not a star. Matching, full
// lines and the empty-board test all rest on this.
bool OrbelleState::HoldsTile(int32_t row, int32_t column) const {
  return IsOnBoard(row, column) && !IsSquareFree(row, column) && !IsStarSquare(row, column);
}

void OrbelleState::ClearBoard() {
  for (auto& row : record_.aBoard) std::fill(std::begin(row), std::end(row), kEmptyTile);
}

// Stars and cleared squares do not count, so a board with only those still allows a tile anywhere
// the star rules permit.
bool OrbelleState::IsBoardEmpty() const {
  for (int32_t row = 0; row < OB_ROWS; ++row)
    for (int32_t column = 0; column < OB_COLUMNS; ++column)
      if (HoldsTile(row, column)) return false;
  return true;
}

// A star in the row keeps it from being full until a tile has been laid on it.
bool OrbelleState::IsRowFull(int32_t row) const {
  for (int32_t column = 0; column < OB_COLUMNS; ++column)
    if (!HoldsTile(row, column)) return false;
  return true;
}

bool OrbelleState::IsColumnFull(int32_t column) const {
  for (int32_t row = 0; row < OB_ROWS; ++row)
    if (!HoldsTile(row, column)) return false;
  return true;
}

// Meant for a full row, as ScoreLines ensures: every square's colour and kind goes into the pile,
// and a free square would add something that is no tile.
void OrbelleState::ClearRow(int32_t row) {
  for (int32_t column = 0; column < OB_COLUMNS; ++column) {
    OrbelleTile& square = Square(row, column);
    AddToDrawPile(square.iColor, square.iKind);
    // Cleared, not empty, so the next tile laid here earns the lower points.
    square = kClearedTile;
  }
}

// Like ClearRow, this expects each square of the column to hold a tile.
void OrbelleState::ClearColumn(int32_t column) {
  for (int32_t row = 0; row < OB_ROWS; ++row) {
    OrbelleTile& square = Square(row, column);
    AddToDrawPile(square.iColor, square.iKind);
    square = kClearedTile;
  }
}

// Counts a diagonal step as one: from row 2, column 3 to a star at row 4, column 4 the distance is
// max(2, 1) = 2. Without a hidden star the answer is 14.
int32_t OrbelleState::DistanceToHiddenStar(int32_t row, int32_t column) const {
  int32_t nearest = kNoHiddenStarDistance;
  for (int32_t r = 0; r < OB_ROWS; ++r)
    for (int32_t c = 0; c < OB_COLUMNS; ++c)
      if (Square(r, c).iColor == OB_HIDDEN_STAR)
        nearest = std::min(nearest, std::max(std::abs(row - r), std::abs(column - c)));
  return nearest;
}

// An index of -1 asks about the level's own constellation and gives 0 when there is none; any
// other index outside the table gives -1.
int32_t OrbelleState::GetNumStarsInConstellation(int32_t index) const {
  if (index == -1) {
    const int32_t current = record_.rLevelParams.iConstellation;
    return current == -1 ? 0 : GetNumStarsInConstellation(current);
  }
  if (index < 0 || index >= OB_NUM_CONSTELLATIONS) return -1;
  return GetOrbelleConstellation(index).iNumStars;
}

// Turns the place in the sorted table into the number that belongs to the constellation's name.
int32_t OrbelleState::GetConstellationNameNumber() const {
  const int32_t current = record_.rLevelParams.iConstellation;
  return current == -1 ? -1 : GetOrbelleConstellation(current).iNameNumber;
}

void OrbelleState::GetStarPosition(int32_t star, int32_t* x, int32_t* y) const {
  *x = 0;
  *y = 0;
  // The count is 0 without a constellation, so this test also keeps -1 from reaching the table;
  // the caller then gets the position 0, 0.
  if (star < 0 || star >= GetNumStarsInConstellation(-1)) return;
  const OrbelleStar& point =
      GetOrbelleConstellation(record_.rLevelParams.iConstellation).stars[star];
  *x = point.x;
  *y = point.y;
}

// Looks for a line stored from a to b. A star's link names one partner, so the same pair the other
// way round is a separate question. A link of -1 matches nothing, as b is not negative.
bool OrbelleState::AreStarsLinked(int32_t a, int32_t b) const {
  const int32_t count = GetNumStarsInConstellation(-1);
  if (a < 0 || a >= count || b < 0 || b >= count) return false;
  const OrbelleConstellation& c = GetOrbelleConstellation(record_.rLevelParams.iConstellation);
  if (c.stars[a].link == b) return true;
  for (const auto& line : c.extraLines) {
    // The pair starting with -1 ends the list of extra lines.
    if (line[0] == -1) break;
    if (line[0] == a && line[1] == b) return true;
  }
  return false;
}

// A slot is idle when it holds neither a plain tile nor a laser: empty slots, multicoloured tiles
// and indexes off the rack all answer true.
bool OrbelleState::IsRackSlotIdle(int32_t index) const {
  if (!IsRackIndexValid(index)) return true;
  const OrbelleTile& tile = record_.aRack[index];
  return !(tile.IsPlain() || tile.IsLaser());
}

// Only a multicoloured tile has quarters to turn; for any other slot the answer is false and the
// rack stays as it is.
bool OrbelleState::RotateRackTile(int32_t index) {
  if (!IsRackIndexValid(index) || !record_.aRack[index].IsMulti()) return false;
  record_.aRack[index].RotateClockwise();
  return true;
}

// Builds a finder for this one question; to ask about the whole rack, AnyRackTileFits shares one
// finder.
bool OrbelleState::RackTileFitsAnywhere(int32_t index) const {
  if (!IsRackIndexValid(index) || record_.aRack[index].iColor == OB_EMPTY) return false;
  return OrbelleFitFinder(*this).FitsInAnyTurn(record_.aRack[index]);
}

bool OrbelleState::AnyRackTileFits() const {
  // One finder serves all slots, so the board is scanned once and equal plain tiles are tested
  // once.
  const OrbelleFitFinder fits(*this);
  for (const OrbelleTile& tile : record_.aRack)
    if (tile.iColor != OB_EMPTY && fits.FitsInAnyTurn(tile)) return true;
  return false;
}

void OrbelleState::ClearRack() {
  std::fill(std::begin(record_.aRack), std::end(record_.aRack), kEmptyTile);
}

bool OrbelleState::IsRackEmpty() const {
  return std::all_of(std::begin(record_.aRack), std::end(record_.aRack),
                     [](const OrbelleTile& tile) { return tile.iColor == OB_EMPTY; });
}

// Puts the tiles back exactly as drawn, quarters included, unlike AddToDrawPile, which gives a
// multicoloured tile new colours.
void OrbelleState::ReturnRackToPile() {
  for (OrbelleTile& slot : record_.aRack) {
    if (slot.iColor != OB_EMPTY) PushToPile(slot);
    slot = kEmptyTile;
  }
}

// Fills the rack and answers whether it may stay: at least one tile must fit the board, and no
// laser may be among them while lasers are not allowed. A refused rack is left in the slots for
// the caller to return.
bool OrbelleState::DrawRack(int32_t rackSize, bool allowLasers, const OrbelleFitFinder& fits) {
  bool refused = false;
  bool playable = false;
  for (int32_t slot = 0; slot < OB_RACK_SLOTS; ++slot) {
    OrbelleTile& tile = record_.aRack[slot];
    // Slots beyond the chosen rack size stay empty, and so do the remaining ones when the pile
    // runs out.
    tile = slot < rackSize ? DrawFromPile() : kEmptyTile;
    if (tile.iColor == OB_EMPTY) continue;
    if (tile.IsLaser() && !allowLasers) refused = true;
    // The first tile that fits settles the question, so later slots skip the search.
    if (!playable && fits.FitsInAnyTurn(tile)) playable = true;
  }
  return !refused && playable;
}

// Swaps the whole rack for a new one that can be played. The board and the level's parameters must
// be in place first, since the draw is tested against the one and recoloured from the other. The
// answer is OB_RACK_SLOTS in every case, so it does not tell whether a playable rack was found.
int32_t OrbelleState::RefillRack(bool allowLasers) {
  // The rack's own tiles come back recoloured, as every tile that returns to the pile.
  for (OrbelleTile& slot : record_.aRack) {
    if (slot.iColor != OB_EMPTY) AddToDrawPile(slot.iColor, slot.iKind);
    slot = kEmptyTile;
  }
  ShuffleDrawPile();
  const int32_t rackSize = GetRackSize();
  // The board does not change while the rack is drawn: what fits is found once.
  const OrbelleFitFinder fits(*this);
  for (int32_t attempt = 0; attempt < OB_REFILL_ATTEMPTS; ++attempt) {
    if (DrawRack(rackSize, allowLasers, fits)) return OB_RACK_SLOTS;
    // The last rack drawn stays in the slots, so the player is not left with an empty rack when no
    // attempt succeeds.
    if (attempt == OB_REFILL_ATTEMPTS - 1) break;
    // A refused draw goes back whole, so that no tile leaves the game.
    ReturnRackToPile();
    ShuffleDrawPile();
  }
  ReportAssertion("iKickOut < 10000", __FILE__, __LINE__);
  return OB_RACK_SLOTS;
}

void OrbelleState::ResetStars() {
  std::fill(std::begin(record_.aiStars), std::end(record_.aiStars), kNoStarEntry);
  record_.iNumStars = 0;
}

int32_t OrbelleState::CountColoredStars() const {
  // The clamp keeps the pointer range below inside aiStars.
  const int32_t count = Clamp(record_.iNumStars, 0, OB_MAX_STARS);
  return int32_t(std::count_if(record_.aiStars, record_.aiStars + count, IsColor));
}

int32_t OrbelleState::CountHiddenStars() const {
  const int32_t count = Clamp(record_.iNumStars, 0, OB_MAX_STARS);
  return int32_t(std::count(record_.aiStars, record_.aiStars + count, OB_HIDDEN_STAR));
}

// Answers 14 for a place where no star has been collected.
int32_t OrbelleState::GetCollectedStar(int32_t index) const {
  if (index < 0 || index >= record_.iNumStars || index >= OB_MAX_STARS) return kNoCollectedStar;
  return record_.aiStars[index];
}

// Takes a real colour or the hidden mark. Any other value, or a full list, is refused and leaves
// the count alone.
bool OrbelleState::AddCollectedStar(int32_t value) {
  if (!IsColor(value) && value != OB_HIDDEN_STAR) return false;
  if (record_.iNumStars >= OB_MAX_STARS) return false;
  record_.aiStars[record_.iNumStars++] = value;
  return true;
}

// Coloured and hidden stars count alike, so a hidden star can stand in for a visible one. Laying a
// tile collects at most one star, so the sum meets the target exactly.
bool OrbelleState::IsLevelComplete() const {
  return record_.rLevelParams.iStarsToCollect == CountColoredStars() + CountHiddenStars();
}

// The pile works as a stack: iDrawPileIndex is the number of tiles in it, and the last one is
// drawn. An empty pile gives kEmptyTile, which callers must expect.
OrbelleTile OrbelleState::DrawFromPile() {
  if (record_.iDrawPileIndex <= 0) return kEmptyTile;
  return record_.aDrawPile[--record_.iDrawPileIndex];
}

// Stores the tile unchanged. A full pile reports and drops it rather than write past the array.
void OrbelleState::PushToPile(const OrbelleTile& tile) {
  if (record_.iDrawPileIndex >= OB_MAXTILES) {
    ReportAssertion("m_rOBState.iDrawPileIndex < OB_MAXTILES", __FILE__, __LINE__);
    return;
  }
  record_.aDrawPile[record_.iDrawPileIndex++] = tile;
}

// Makes a new tile from colour and kind. A multicoloured one gets four fresh quarters from the
// level's colours, so the parameters have to be chosen before the pile is filled.
bool OrbelleState::AddToDrawPile(int32_t color, int32_t kind) {
  if (record_.iDrawPileIndex >= OB_MAXTILES) {
    ReportAssertion("m_rOBState.iDrawPileIndex < OB_MAXTILES", __FILE__, __LINE__);
    return false;
  }
  OrbelleTile tile{color, 0, 0, 0, 0, kind};
  if (kind == OB_KIND_MULTI) {
    const OrbelleLevelParams& p = record_.rLevelParams;
    // At least 1, so the random draw has something to choose from, and at most the length of the
    // colour set.
    const int32_t colors = Clamp(p.iColors, 1, OB_NUM_COLORS);
    for (int32_t* quarter : {&tile.iTop, &tile.iRight, &tile.iBottom, &tile.iLeft})
      *quarter = p.aiColorSet[RandomInt(colors)];
  }
  PushToPile(tile);
  return true;
}

void OrbelleState::ShuffleDrawPile() {
  // Moves whole tiles as records of sizeof(OrbelleTile) bytes, and only those below the index;
  // fewer than two have no order to change.
  if (record_.iDrawPileIndex >= 2)
    ShuffleRecords(record_.aDrawPile, record_.iDrawPileIndex, sizeof(OrbelleTile));
}

// Sets the parameters back to their defaults and then fills in the tile part, so it has to run
// before GetLevelStarParams. At level 12 and skill 1 it gives 5 colours, 8 shapes, 8 lasers and 4
// multicoloured tiles.
bool OrbelleState::GetLevelTileParams(int32_t level, OrbelleLevelParams* params) const {
  if (!params || level < 1) return false;
  level = std::min(level, OB_HARDEST_LEVEL);
  *params = OrbelleLevelParams{};
  const int32_t skill = GetSkill(-1);
  params->iColors = level / 10 + 4;
  params->iShapes = level / 6 + 6;
  params->iLasers = 12 - 4 * skill;
  params->iMulti = 6 - 2 * skill;
  // Adding 1 after the division makes the plain tiles outnumber the squares unless the cap of 5
  // steps in: 117 squares with 4 colours and 6 shapes give 117 / 24 + 1 = 5 copies, or 120 tiles.
  params->iDupes = std::min(OB_SQUARES / (params->iColors * params->iShapes) + 1, 5);
  // The entire set is shuffled, and the level uses its first iColors entries.
  ShuffleInts(params->aiColorSet, OB_NUM_COLORS);
  ShuffleInts(params->aiShapeSet, OB_NUM_SHAPES);
  DebugPrint("Level: %i  Colors: %i  Shapes: %i  Lasers: %i  Multi: %i  Dupes: %i\r\n", level,
             params->iColors, params->iShapes, params->iLasers, params->iMulti, params->iDupes);
  return true;
}

// Adds the stars to parameters that GetLevelTileParams has already filled. They all go to the last
// region, which leaves the other regions at their defaults.
bool OrbelleState::GetLevelStarParams(int32_t level, OrbelleLevelParams* params) const {
  if (!params || level < 1) return false;
  level = std::min(level, OB_HARDEST_LEVEL);
  constexpr int32_t kWholeBoard = OB_NUM_REGIONS - 1;
  int32_t& visible = params->aiVisibleStars[kWholeBoard];
  int32_t& hidden = params->aiHiddenStars[kWholeBoard];
  visible = int32_t(level * 0.4 + 1.0);
  // Level 12 has 5 visible stars and 2 hidden ones. Up to level 6 the formula falls below 1 and
  // gives none.
  hidden = std::max(0, int32_t((level - 8.0 + 1.0) * 0.265625 + 1.0));
  // Fixed before the stars may be hidden below, so hiding them does not alter the target.
  params->iStarsToCollect = visible;
  // Now and then a late level hides every star it asks for.
  if (level >= 20 && RandomRange(0, 4) == 0) {
    // At level 20 the 9 visible and 4 hidden stars become 13 hidden ones, of which 9 are asked
    // for.
    hidden += visible;
    visible = 0;
  }
  DebugPrint("Level: %i  StarsCollect: %i  VisibleNeeded: %i  HiddenExtra: %i\r\n", level,
             params->iStarsToCollect, visible, hidden);
  return true;
}

// Sets up the parameters for a level and picks a constellation with enough stars for its target,
// avoiding the one used last where it can.
OrbelleLevelParams OrbelleState::ChooseConstellation(int32_t level) {
  OrbelleLevelParams& p = record_.rLevelParams;
  // Each skill step counts as ten levels, so level 3 at skill 1 is dealt as level 13. The sum is
  // 64 bits wide because the level may stand near the int32_t limit.
  const int32_t effective =
      int32_t(std::min<int64_t>(int64_t(level) + 10 * GetSkill(-1), OB_HARDEST_LEVEL));
  GetLevelTileParams(effective, &p);
  GetLevelStarParams(effective, &p);
  // Finds the first constellation with at least the stars asked for; the last entry is taken if
  // none has them.
  int32_t first = 0;
  while (first < OB_NUM_CONSTELLATIONS - 1 && GetNumStarsInConstellation(first) < p.iStarsToCollect)
    ++first;
  // Offers up to four constellations from there on: with 25 in all, a first index of 22 leaves 3
  // and a first index of 10 gives 4.
  const int32_t choices = OB_NUM_CONSTELLATIONS - first < 5 ? OB_NUM_CONSTELLATIONS - first : 4;
  int32_t chosen = first + RandomInt(choices);
  // The limit is needed because a single choice may be the last constellation itself; it is then
  // used again.
  for (int32_t redraw = 0; redraw < 1000 && chosen == record_.iLastConstellation; ++redraw)
    chosen = first + RandomInt(choices);
  if (GetNumStarsInConstellation(chosen) < p.iStarsToCollect)
    ReportAssertion("GetNumStarsInConstellation(iConstellation) >= prReturn->iStarsToCollect",
                    __FILE__, __LINE__);
  p.iConstellation = chosen;
  record_.iLastConstellation = chosen;
  return p;
}

// A game ends when no re-racks are left and none of the rack's tiles fits in any turn. An empty
// rack is not an end, since it will be refilled, and `tested` records that there was a tile to
// try.
bool OrbelleState::IsGameOver() const {
  if (record_.iRerackCredits != 0) return false;
  const OrbelleFitFinder fits(*this);
  bool tested = false;
  for (const OrbelleTile& tile : record_.aRack) {
    if (tile.iColor == OB_EMPTY) continue;
    tested = true;
    if (fits.FitsInAnyTurn(tile)) return false;
  }
  return tested;
}

// Statistics.

OrbelleSettings OrbelleState::GetSettings() const {
  // Without a store or a block the statistics read as defaults, so callers need no test of their
  // own.
  uint8_t* block = store_ ? store_->GetBlock() : nullptr;
  return block ? ReadOrbelleSettings(block) : OrbelleSettings{};
}

// Changes the block in memory only; callers that want it kept also call the store's Save.
void OrbelleState::SetSettings(const OrbelleSettings& settings) {
  if (uint8_t* block = store_ ? store_->GetBlock() : nullptr) WriteOrbelleSettings(settings, block);
}

// Turns a caller's skill into an index for the statistics: -1 means the player's current setting,
// and an unknown value is reported and replaced by the default.
int32_t OrbelleState::GetSkill(int32_t skill) const {
  if (skill == -1) return GetSettings().iSkill;
  if (skill >= 0 && skill < OB_NUM_SKILLS) return skill;
  ReportAssertion("false", __FILE__, __LINE__);
  return OB_DEFAULT_SKILL;
}

int32_t OrbelleState::GetGamesPlayed(int32_t skill) const {
  return GetSettings().aiGamesPlayed[GetSkill(skill)];
}

int32_t OrbelleState::GetTopScore(int32_t rank, int32_t skill) const {
  if (rank < 0 || rank >= OB_NUM_TOP_SCORES) return 0;
  return GetSettings().aiTopScores[GetSkill(skill)][rank];
}

// Replaces one rank without moving the others or saving; InsertTopScore keeps the table in order.
void OrbelleState::SetTopScore(int32_t score, int32_t rank, int32_t skill) {
  if (rank < 0 || rank >= OB_NUM_TOP_SCORES) return;
  OrbelleSettings s = GetSettings();
  s.aiTopScores[GetSkill(skill)][rank] = score;
  SetSettings(s);
}

bool OrbelleState::InsertTopScore(int32_t score, int32_t skill) {
  OrbelleSettings s = GetSettings();
  int32_t* ranks = s.aiTopScores[GetSkill(skill)];
  bool changed = false;
  // The score displaces the first lower entry, which is then carried down in its place: 600
  // entered into 900, 500, 300 gives 900, 600, 500, and 300 drops out. An equal entry keeps its
  // rank.
  int32_t carried = score;
  for (int32_t rank = 0; rank < OB_NUM_TOP_SCORES; ++rank) {
    if (ranks[rank] < carried) {
      std::swap(ranks[rank], carried);
      changed = true;
    }
  }
  // A score that reaches no rank costs neither a write nor a save.
  if (changed) {
    SetSettings(s);
    if (store_) store_->Save();
  }
  return changed;
}

int32_t OrbelleState::GetAverageScore(int32_t skill) const {
  return GetSettings().aiAverageScore[GetSkill(skill)];
}

void OrbelleState::SetAverageScore(int32_t value, int32_t skill) {
  OrbelleSettings s = GetSettings();
  s.aiAverageScore[GetSkill(skill)] = value;
  SetSettings(s);
}

int32_t OrbelleState::GetHighLevel(int32_t skill) const {
  return GetSettings().aiHighLevel[GetSkill(skill)];
}

// The stored level only rises; an equal or lower one answers false and saves nothing.
bool OrbelleState::UpdateHighLevel(int32_t level, int32_t skill) {
  OrbelleSettings s = GetSettings();
  int32_t& high = s.aiHighLevel[GetSkill(skill)];
  if (high >= level) return false;
  high = level;
  SetSettings(s);
  if (store_) store_->Save();
  return true;
}

// Enters a finished game into the statistics and answers the new number of games. It adds to the
// counts on each call, so the caller must see that a game is entered once.
int32_t OrbelleState::RecordGame(int32_t score, int32_t skill) {
  // Resolved once, so that all the figures below go to the same skill.
  skill = GetSkill(skill);
  if (store_) store_->EnterHighScore();
  // The count before this game, which weights the old average: 3 games at 100 and a score of 200
  // give (200 + 300) / 4 = 125.
  const int64_t played = GetGamesPlayed(skill);
  // Wide arithmetic: a block may hold any counts, and the sum must not overflow.
  const int64_t average =
      (int64_t(score) + int64_t(GetAverageScore(skill)) * played) / (played + 1);
  SetAverageScore(int32_t(std::clamp<int64_t>(average, INT32_MIN, INT32_MAX)), skill);
  InsertTopScore(score, skill);
  // Read afresh, because the two calls above have written the block; an older copy would put the
  // old average and top scores back.
  OrbelleSettings s = GetSettings();
  if (s.aiGamesPlayed[skill] < INT32_MAX) ++s.aiGamesPlayed[skill];
  SetSettings(s);
  if (store_) store_->Save();
  return s.aiGamesPlayed[skill];
}

// Replaces the record only when the data is a valid game; a failed restore leaves both the current
// game and its undo copy.
bool OrbelleState::RestoreRecord(const uint8_t* data, std::size_t size) {
  if (!ReadStateRecord(data, size, record_)) return false;
  // The copy belongs to the game played before the restore and must not be brought back into this
  // one.
  undoAvailable_ = false;
  return true;
}
