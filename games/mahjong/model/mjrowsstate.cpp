/*
 * Keeps the board and counters of a sliding tile-matching game and works out which moves it still
 * offers. A record's index in tiles_ is its grid spot, so slides and shuffles exchange faces and
 * statuses while the coordinates stay. The match search, gap counts and slide stops walk the grid
 * with Step and rely on its -1 at an edge. SetSkill has to come before Restart and CreateDeal,
 * which take the click allowance and the number of spaces from the skill. Save and Restore carry
 * the state as bytes and also serve the undo, but leave the skill out.
 */
#include "games/mahjong/model/mjrowsstate.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "gexlib/platform/debug.h"
#include "gexlib/platform/littleendian.h"

namespace {

constexpr int32_t kGround = MAHJONG_GROUND_LAYER;
constexpr int32_t kShuffleRounds = 5;
// RemovePair gives the first match the same value, so status 1 alone does not tell which of the
// two emptied a spot.
constexpr uint8_t kInitialSpace = 1;  // the status of a space the deal left
// Two tiles leave with each match, so 128 spots allow 64 stamps, which also fit the status byte.
constexpr int32_t kMaxStamp = MJR_GRID_SPOTS / 2;

int32_t Column(int32_t spot) {
  return spot % MJR_GRID_2D_WIDTH;
}
int32_t Row(int32_t spot) {
  return spot / MJR_GRID_2D_WIDTH;
}
bool OnGrid(int32_t spot) {
  return spot >= 0 && spot < MJR_GRID_SPOTS;
}
bool IsHorizontal(int32_t dir) {
  return dir == MJR_DIR_RIGHT || dir == MJR_DIR_LEFT;
}

// The place of a grid spot's record: two half-tile units a column, rows from y 2 on.
MahjongTileRecord PlaceOf(int32_t spot, uint8_t face, uint8_t status) {
  // Spot 17 is column 1, row 1 and gets x 2, y 4. ReadTable compares loaded records with this, so
  // another formula here would make it refuse blocks already saved.
  return {face, uint8_t(2 * Column(spot)), uint8_t(2 + 2 * Row(spot)), uint8_t(kGround), status};
}

// Writes the fields one by one, so the saved bytes do not depend on the struct's layout; ReadTable
// expects the same order.
void SaveTable(const MahjongTileTable& table, uint8_t* out) {
  for (const MahjongTileRecord& record : table) {
    *out++ = record.face;
    *out++ = record.x;
    *out++ = record.y;
    *out++ = record.z;
    *out++ = record.status;
  }
}

// A table from outside: every grid record at its own place with a face, removed at most by the
// last match, and the records beyond the grid not dealt.
bool ReadTable(const uint8_t* in, int32_t lastStamp, MahjongTileTable& table) {
  for (int32_t i = 0; i < MAHJONG_MAXTILES; ++i) {
    MahjongTileRecord record{in[0], in[1], in[2], in[3], in[4]};
    in += MAHJONG_TILE_RECORD_BYTES;
    if (i >= MJR_GRID_SPOTS) {
      // Only the status counts here; the face and coordinates of these records are accepted as
      // they come.
      if (record.status != MAHJONG_STATUS_UNUSED) return false;
    } else {
      const MahjongTileRecord place = PlaceOf(i, record.face, record.status);
      if (!IsFace(record.face) || record.x != place.x || record.y != place.y ||
          record.z != place.z || record.status > lastStamp)
        return false;
    }
    // When a later record fails, the earlier ones are already written, so the caller passes a
    // table it can throw away.
    table[size_t(i)] = record;
  }
  return true;
}

bool IsFlag(uint8_t byte) {
  return byte <= 1;
}

}  // namespace

void MJRowsState::SetSkill(int32_t skill) {
  // Units already earned are not converted: 6 units are three clicks at skill 1 but one click at
  // skill 3.
  skill_ = std::clamp(skill, SKILL_CHILD, SKILL_EXPERT);
}

// Leaves skill_ alone. The constructor can call this because the member initializers, skill_
// included, have run by then.
void MJRowsState::Reset() {
  noGameInPlay_ = true;
  selected_ = {-1, -1};
  matchStamp_ = 0;
  numCheats_ = 0;
  numReshuffles_ = 0;
  numUndos_ = 0;
  undoFloor_ = 0;
  elapsedTicks_ = 0;
  phase_ = MJRPHASE_OPENED;
  matchesFound_ = 0;
  clickSoundPending_ = false;
  multiMatchPending_ = false;
  slideDir_ = MJR_DIR_NONE;
  tiles_.fill(MahjongTileRecord{});
  initialTiles_ = tiles_;
  SetClicksLeft(0);
  InvalidateUndoSnapshot();
}

// The reshuffle count decides what survives and must be set before the call: at 0 the stamp,
// cheats, undos and matches found start again, otherwise they carry on.
void MJRowsState::Restart(bool sameDeal) {
  phase_ = MJRPHASE_DEAL;
  if (numReshuffles_ == 0) matchesFound_ = 0;
  if (sameDeal) tiles_ = initialTiles_;
  // A game that carries on raises the floor to its latest match; the stamp is at most 64 and fits
  // 16 bits.
  undoFloor_ = static_cast<int16_t>(numReshuffles_ == 0 ? 0 : matchStamp_);
  elapsedTicks_ = 0;
  if (numReshuffles_ == 0) {
    noGameInPlay_ = true;
    matchStamp_ = 0;
    numCheats_ = 0;
    numUndos_ = 0;
  }
  selected_ = {-1, -1};
  clickSoundPending_ = false;
  multiMatchPending_ = false;
  slideDir_ = MJR_DIR_NONE;
  InvalidateUndoSnapshot();
  // Skill 1 starts with 3 clicks (6 units), skill 2 with 2 (8 units), skill 3 with 1 (6 units). At
  // skill 0 a click costs nothing, so this stores 0 units and IsClickAllowed decides by the skill
  // instead.
  SetClicksLeft(4 - skill_);
}

int32_t MJRowsState::GetNumSpaces() const {
  // Stays a multiple of 4, because CreateDeal takes out whole groups of four.
  return skill_ <= SKILL_BEGINNER ? 12 : 16 - 4 * skill_;
}

void MJRowsState::CreateDeal(const MahjongRandom& random) {
  DealFaces(tiles_, MJR_GRID_SPOTS, random);
  for (int32_t i = 0; i < MAHJONG_MAXTILES; ++i) {
    MahjongTileRecord& record = tiles_[size_t(i)];
    if (i < MJR_GRID_SPOTS) {
      // Only the face from the deal is kept; place and status are set anew, which also clears the
      // spaces of an earlier deal.
      record = PlaceOf(i, record.face, MAHJONG_STATUS_ON_BOARD);
    } else {
      record.x = record.y = record.z = MAHJONG_NO_PLACE;
      record.status = MAHJONG_STATUS_UNUSED;
    }
  }
  int32_t removed = 0;
  for (int32_t set = 0; set < GetNumSpaces() / 4; ++set) {
    int32_t t = 0;
    do {
      // Draws again until it hits an inner tile still standing, so a later set never picks a space
      // made by an earlier one.
      t = random(MJR_GRID_SPOTS);
    } while (!OnGrid(t) || IsBorderSpot(t) || !IsOnBoard(t));
    tiles_[size_t(t)].status = kInitialSpace;
    ++removed;
    DebugPrint("Initial tile: Removing Tile: %d, value %d\n", t, tiles_[size_t(t)].face);
    // The face of t stays in its record after the removal and FacesMatch ignores the status, so t
    // can still be used to find the rest of its group.
    for (int32_t j = 0; j < MJR_GRID_SPOTS; ++j) {
      if (j == t || !IsOnBoard(j) || !FacesMatch(t, j)) continue;
      // The matching face moves to the nearest inner spot from j on whose face does not match.
      int32_t u = j;
      // An inner j stops at once and is removed where it stands. A border j walks on, wrapping
      // after the last spot: from 5 the first inner spot is 17. Spots with a matching face are
      // passed over, since trading with one would leave a face of the group standing on the
      // border.
      while (IsBorderSpot(u) || !IsOnBoard(u) || (u != j && FacesMatch(u, j)))
        u = (u + 1) % MJR_GRID_SPOTS;
      if (u != j) std::swap(tiles_[size_t(u)].face, tiles_[size_t(j)].face);
      tiles_[size_t(u)].status = kInitialSpace;
      ++removed;
      DebugPrint("Removing Matching Tile: %d, value %d\n", u, tiles_[size_t(u)].face);
    }
  }
  VASSERT(removed == GetNumSpaces());
  // Has to follow the removals, so that a restart with the same deal brings back the same spaces.
  KeepInitialDeal();
}

bool MJRowsState::IsBorderSpot(int32_t spot) {
  // Numbers off the grid also count as border, as they fall below 16 or from 112 up.
  return spot < MJR_GRID_2D_WIDTH || spot >= MJR_GRID_SPOTS - MJR_GRID_2D_WIDTH ||
         Column(spot) == 0 || Column(spot) == MJR_GRID_2D_WIDTH - 1;
}

int32_t MJRowsState::DirectionOffset(int32_t dir) {
  // Indexed by the direction constants, in the order up, right, down, left.
  constexpr int32_t kOffsets[4] = {-MJR_GRID_2D_WIDTH, 1, MJR_GRID_2D_WIDTH, -1};
  if (!VASSERT(dir >= MJR_DIR_UP && dir <= MJR_DIR_LEFT)) return 0;
  return kOffsets[dir];
}

int32_t MJRowsState::Distance(int32_t a, int32_t b, int32_t dir) {
  if (dir == MJR_DIR_UP || dir == MJR_DIR_DOWN) return std::abs(Row(a) - Row(b));
  // Holds only for two spots of one row; the vertical case compares rows, so 20 and 100 (rows 1
  // and 6) are 5 apart.
  if (IsHorizontal(dir)) return std::abs(a - b);
  VASSERT(false);
  return 0;
}

int32_t MJRowsState::Step(int32_t spot, int32_t dir) {
  if (!OnGrid(spot) || dir < MJR_DIR_UP || dir > MJR_DIR_LEFT) return -1;
  // The column tests stop a wrap between rows: without them a step right from 15 would reach 16,
  // the start of the next row. Up and down need only the grid test, as 5 - 16 is negative.
  if (dir == MJR_DIR_LEFT && Column(spot) == 0) return -1;
  if (dir == MJR_DIR_RIGHT && Column(spot) == MJR_GRID_2D_WIDTH - 1) return -1;
  const int32_t next = spot + DirectionOffset(dir);
  return OnGrid(next) ? next : -1;
}

bool MJRowsState::IsOnBoard(int32_t spot) const {
  return OnGrid(spot) && IsStanding(tiles_[size_t(spot)]);
}

const MahjongTileRecord& MJRowsState::GetTile(int32_t index) const {
  // Static, so the returned reference stays valid after the call.
  static const MahjongTileRecord kNone{0, MAHJONG_NO_PLACE, MAHJONG_NO_PLACE, MAHJONG_NO_PLACE,
                                       MAHJONG_STATUS_UNUSED};
  if (!VASSERT(index >= 0 && index < MAHJONG_MAXTILES)) return kNone;
  return tiles_[size_t(index)];
}

int32_t MJRowsState::CountRemainingTiles() const {
  int32_t count = 0;
  for (const MahjongTileRecord& record : tiles_) count += record.status == 0 ? 1 : 0;
  return count;
}

int32_t MJRowsState::CountDealtTiles() const {
  return CountLayoutTiles(tiles_);
}

bool MJRowsState::IsFree(int32_t index) const {
  if (!IsOnBoard(index)) return false;
  // At a row's end Step gives -1, which is never on the board, so an end tile is free whatever its
  // other neighbour.
  return !(IsOnBoard(Step(index, MJR_DIR_LEFT)) && IsOnBoard(Step(index, MJR_DIR_RIGHT)));
}

int32_t MJRowsState::CountFreeTiles() const {
  int32_t count = 0;
  for (int32_t i = 0; i < MJR_GRID_SPOTS; ++i) count += IsFree(i) ? 1 : 0;
  return count;
}

bool MJRowsState::FacesMatch(int32_t a, int32_t b) const {
  if (!OnGrid(a) || !OnGrid(b) || a == b) return false;
  // The leading :: is needed to reach the global function, which the member of the same name
  // hides.
  return ::FacesMatch(tiles_[size_t(a)].face, tiles_[size_t(b)].face);
}

// Goes on past standing tiles, because pushed tiles close the gaps behind them. A gap, a tile and
// two more gaps give 3, the farthest the tile can be pushed.
int32_t MJRowsState::CountEmptyInDirection(int32_t spot, int32_t dir) const {
  int32_t count = 0;
  for (int32_t p = Step(spot, dir); p >= 0; p = Step(p, dir)) count += IsEmpty(p) ? 1 : 0;
  return count;
}

int32_t MJRowsState::CountEmptyBetween(int32_t a, int32_t b, int32_t dir, bool inclusive) const {
  int32_t count = 0;
  // If b does not lie in this direction, the walk ends at the edge and counts every gap on the
  // way.
  for (int32_t p = Step(a, dir); p >= 0; p = Step(p, dir)) {
    if (p == b && !inclusive) break;
    count += IsEmpty(p) ? 1 : 0;
    if (p == b) break;
  }
  return count;
}

// Tests a move without making it, reading the table as it stands. That works for the two side
// neighbours, since a slide changes only its own line.
int32_t MJRowsState::MatchesAtDestination(int32_t spot, int32_t k, int32_t dir, bool clearPath,
                                          int32_t* partner,
                                          std::vector<MJRowsSlideOption>* options) {
  int32_t b = spot;
  for (int32_t i = 0; i < k && b >= 0; ++i) b = Step(b, dir);
  if (b < 0 || k < 1) return 0;
  const int32_t across = IsHorizontal(dir) ? MJR_DIR_UP : MJR_DIR_LEFT;
  // Adding 2 modulo 4 turns a direction round: left (3) becomes right (1). The spot ahead is tried
  // only with a clear path; when tiles are pushed, the table does not show what will stand there.
  const int32_t candidates[3] = {Step(b, across), Step(b, (across + 2) % 4),
                                 clearPath ? Step(b, dir) : -1};
  int32_t count = 0;
  for (int32_t candidate : candidates) {
    if (!IsOnBoard(candidate) || !FacesMatch(spot, candidate)) continue;
    ++count;
    if (partner) {
      // Only a call with a partner changes slideDir_, so the counting scans, which pass none,
      // leave it alone.
      slideDir_ = dir;
      *partner = candidate;
    }
    if (options) options->push_back({spot, candidate, dir});
  }
  return count;
}

int32_t MJRowsState::CountSlideMatches(int32_t spot, std::vector<MJRowsSlideOption>* options) {
  if (!IsOnBoard(spot)) return 0;
  int32_t count = 0;
  for (int32_t dir = MJR_DIR_UP; dir <= MJR_DIR_LEFT; ++dir) {
    // k cannot exceed the spots left in the line, so the steps below stay on the grid. One k can
    // add up to three matches.
    for (int32_t k = CountEmptyInDirection(spot, dir); k >= 1; --k) {
      int32_t b = spot;
      for (int32_t i = 0; i < k; ++i) b = Step(b, dir);
      // Clear means that all k spots, the destination included, are empty. With gaps at distances
      // 1 and 3 and a tile at 2, k = 2 finds one gap and is not clear, while k = 1 is clear and
      // may match the tile at 2.
      const bool clearPath = CountEmptyBetween(spot, b, dir, true) == k;
      count += MatchesAtDestination(spot, k, dir, clearPath, nullptr, options);
    }
  }
  return count;
}

int32_t MJRowsState::CountAllSlideMatches(std::vector<MJRowsSlideOption>* options) {
  int32_t count = 0;
  for (int32_t spot = 0; spot < MJR_GRID_SPOTS; ++spot) count += CountSlideMatches(spot, options);
  return count;
}

int32_t MJRowsState::CountMatches() {
  int32_t clicks = 0;
  // Once the allowance is spent, free pairs no longer count, so HasMatches can be false while
  // matching free tiles remain.
  if (IsClickAllowed()) {
    MahjongTileSet free;
    for (int32_t i = 0; i < MJR_GRID_SPOTS; ++i) free[size_t(i)] = IsFree(i);
    clicks = CountFreeMatchingPairs(tiles_, free, CountDealtTiles());
  }
  const int32_t slides = CountAllSlideMatches(nullptr);
  DebugPrint("   There are %i click matches available.\n", clicks);
  DebugPrint("   There are %i sliding moves available.\n", slides);
  DebugPrint("   There are %i free tiles.\n", CountFreeTiles());
  return clicks + slides;
}

// Exchanges just the two end spots and pushes nothing between them; a tile at the destination
// would land back at spot.
int32_t MJRowsState::MoveTile(int32_t spot, int32_t k, int32_t dir) {
  int32_t b = spot;
  for (int32_t i = 0; i < k && b >= 0; ++i) b = Step(b, dir);
  if (!VASSERT(b >= 0 && b < MJR_GRID_2D_WIDTH * MJR_GRID_2D_HEIGHT) || !OnGrid(spot)) return spot;
  MahjongTileRecord& from = tiles_[size_t(spot)];
  MahjongTileRecord& to = tiles_[size_t(b)];
  // Coordinates belong to the spot and must not travel, or ReadTable would refuse the saved table.
  std::swap(from.face, to.face);
  std::swap(from.status, to.status);
  return b;
}

// Returns the first spot beside partner, without testing the start itself. If there is none, the
// result is the last spot of the line, or spot when no step is possible. The partner has to be a
// grid spot, as -1 would equal Step's answer at an edge.
int32_t MJRowsState::FindSlideStop(int32_t spot, int32_t partner, int32_t dir) const {
  const int32_t across = IsHorizontal(dir) ? MJR_DIR_UP : MJR_DIR_LEFT;
  int32_t last = spot;
  for (int32_t p = Step(spot, dir); p >= 0; p = Step(p, dir)) {
    last = p;
    if (Step(p, across) == partner || Step(p, (across + 2) % 4) == partner ||
        Step(p, dir) == partner)
      return p;
  }
  return last;
}

int32_t MJRowsState::CountTilesInLine(int32_t line, bool isRow) const {
  int32_t count = 0;
  const int32_t length = isRow ? MJR_GRID_2D_WIDTH : MJR_GRID_2D_HEIGHT;
  for (int32_t i = 0; i < length; ++i)
    count += IsOnBoard(isRow ? line * MJR_GRID_2D_WIDTH + i : i * MJR_GRID_2D_WIDTH + line) ? 1 : 0;
  return count;
}

int32_t MJRowsState::CountTilesBeyond(int32_t line, bool isRow) const {
  int32_t count = 0;
  if (isRow) {
    for (int32_t row = 0; row < line; ++row) count += CountTilesInLine(row, true);
  } else {
    for (int32_t column = line + 1; column < MJR_GRID_2D_WIDTH; ++column)
      count += CountTilesInLine(column, false);
  }
  return count;
}

// Rows go first, and a column is looked for only when no row qualifies. Empty rows above all tiles
// and empty columns right of all tiles are skipped, as nothing lies beyond them to move.
bool MJRowsState::FindEmptyLine(MJRowsEmptyLine* out) const {
  bool tilesAbove = false;
  for (int32_t row = 0; row < MJR_GRID_2D_HEIGHT; ++row) {
    const bool empty = CountTilesInLine(row, true) == 0;
    if (empty && tilesAbove) {
      if (out) *out = {row, true};
      return true;
    }
    tilesAbove = tilesAbove || !empty;
  }
  bool tilesRight = false;
  for (int32_t column = MJR_GRID_2D_WIDTH - 1; column >= 0; --column) {
    const bool empty = CountTilesInLine(column, false) == 0;
    if (empty && tilesRight) {
      if (out) *out = {column, false};
      return true;
    }
    tilesRight = tilesRight || !empty;
  }
  return false;
}

bool MJRowsState::ShuffleRemaining(const MahjongRandom& random) {
  // The fresh allowance and the loss of the undo apply even when too few tiles remain and false is
  // returned.
  SetClicksLeft(4 - skill_);
  InvalidateUndoSnapshot();
  std::vector<uint8_t> faces;
  for (const MahjongTileRecord& record : tiles_)
    if (record.status == MAHJONG_STATUS_ON_BOARD) faces.push_back(record.face);
  const int32_t n = int32_t(faces.size());
  if (n <= 2) return false;
  for (int32_t round = 0; round < kShuffleRounds; ++round)
    for (int32_t j = 0; j < n; ++j) std::swap(faces[size_t(random(n))], faces[size_t(j)]);
  int32_t written = 0;
  // Uses the same test and order as the collecting loop, so each standing tile gets exactly one
  // face and the spaces keep theirs.
  for (MahjongTileRecord& record : tiles_)
    if (record.status == MAHJONG_STATUS_ON_BOARD) record.face = faces[size_t(written++)];
  VASSERT(written == n);
  undoFloor_ = static_cast<int16_t>(matchStamp_);
  return true;
}

int32_t MJRowsState::GetUnitsPerClick(int32_t skill) {
  VASSERT(skill >= SKILL_CHILD && skill <= SKILL_EXPERT);
  // Gives 0 at skill 0, so anything that divides by it must deal with that skill first.
  return 2 * std::clamp(skill, SKILL_CHILD, SKILL_EXPERT);
}

int32_t MJRowsState::GetClicksLeft() const {
  if (skill_ == SKILL_CHILD) return MJR_UNLIMITED_CLICKS;
  // Rounds down: at skill 2 a click costs 4, so 11 units are 2 clicks with 3 units over.
  return clickUnits_ / GetUnitsPerClick(skill_);
}

void MJRowsState::SetClicksLeft(int32_t clicks) {
  SetClickUnits(clicks * GetUnitsPerClick(skill_));
}

void MJRowsState::SetClickUnits(int32_t units) {
  // Keeps the count from 0 up within 16 bits, so a payment larger than the balance leaves 0 and
  // Restore finds no negative count.
  clickUnits_ = static_cast<int16_t>(std::clamp<int32_t>(units, 0, INT16_MAX));
}

bool MJRowsState::IsClickAllowed() const {
  return skill_ == SKILL_CHILD || GetClicksLeft() >= 1;
}

void MJRowsState::OnClickMatch() {
  if (skill_ == SKILL_CHILD) {
    // Clicks are free here, so units gathered by slides are dropped and no sound is asked for.
    clickUnits_ = 0;
    return;
  }
  SetClickUnits(clickUnits_ - GetUnitsPerClick(skill_));
  clickSoundPending_ = true;
}

void MJRowsState::AddSlideUnits(int32_t matches) {
  // Several matches in one slide pay more than the same matches singly: three at once earn 6
  // units, one by one only 3.
  SetClickUnits(clickUnits_ + matches * (matches + 1) / 2);
}

int32_t MJRowsState::GetClickFractionPercent(int32_t units) const {
  if (skill_ == SKILL_CHILD) return 0;
  const int32_t perClick = GetUnitsPerClick(skill_);
  if (units == 0) units = clickUnits_;
  // At skill 3 a click costs 6, so 8 units leave 2 towards the next one, which is 33 percent.
  // Skill 0 has returned by now, as its price of 0 cannot divide.
  return (units % perClick) * 100 / perClick;
}

int32_t MJRowsState::GetClicksSound(int32_t before, int32_t after) {
  if (before == after) return 0;
  // From 2 to 3 clicks gives the single sound, from 2 to 4 the one for several.
  return after > before + 1 ? MJRSOUND_CLICKS_GAINED : MJRSOUND_CLICK_GAINED;
}

void MJRowsState::RestoreUndoSnapshot() {
  if (!CanUndo()) return;
  const std::array<uint8_t, MJR_STATE_BYTES> snapshot = snapshot_;
  Restore(snapshot.data(), snapshot.size());
  // The snapshot may hold a selection made before the move, so it is dropped; wiping the snapshot
  // then stops a second undo.
  selected_ = {-1, -1};
  InvalidateUndoSnapshot();
}

int32_t MJRowsState::GetSelected(int32_t which) const {
  if (!VASSERT(which >= 0 && which < 2)) return -1;
  return selected_[size_t(which)];
}

void MJRowsState::SetSelected(int32_t index, int32_t which) {
  if (!VASSERT(index < MAHJONG_MAXTILES && which >= 0 && which < 2)) return;
  selected_[size_t(which)] = index < 0 ? -1 : index;
}

int32_t MJRowsState::RemovePair(int32_t a, int32_t b) {
  if (!VASSERT(a != b && OnGrid(a) && OnGrid(b))) return matchStamp_;
  // Both tiles share the new stamp as their status, which takes them off the board. Refused spots
  // leave the stamp as it was.
  matchStamp_ = std::min(matchStamp_ + 1, kMaxStamp);
  tiles_[size_t(a)].status = uint8_t(matchStamp_);
  tiles_[size_t(b)].status = uint8_t(matchStamp_);
  return matchStamp_;
}

void MJRowsState::SetSlideDir(int32_t dir) {
  if (!VASSERT(dir >= -1 && dir <= MJR_DIR_LEFT)) return;
  slideDir_ = dir;
}

void MJRowsState::Save(uint8_t* block) const {
  // Clears the unused bytes too, so equal states give equal blocks. The caller's buffer must hold
  // all MJR_STATE_BYTES.
  std::memset(block, 0, MJR_STATE_BYTES);
  block[MJR_STATE_NO_GAME] = noGameInPlay_ ? 1 : 0;
  StoreLEInt32(block + MJR_STATE_SELECTED, selected_[0]);
  StoreLEInt32(block + MJR_STATE_SELECTED + 4, selected_[1]);
  StoreLEInt32(block + MJR_STATE_MATCH_STAMP, matchStamp_);
  StoreLE16(block + MJR_STATE_CHEATS, uint16_t(numCheats_));
  StoreLE16(block + MJR_STATE_RESHUFFLES, uint16_t(numReshuffles_));
  StoreLE16(block + MJR_STATE_UNDO_FLOOR, uint16_t(undoFloor_));
  StoreLEInt32(block + MJR_STATE_ELAPSED, elapsedTicks_);
  block[MJR_STATE_CLICK_SOUND] = clickSoundPending_ ? 1 : 0;
  StoreLEInt32(block + MJR_STATE_SLIDE_DIR, slideDir_);
  block[MJR_STATE_MULTI_MATCH] = multiMatchPending_ ? 1 : 0;
  SaveTable(tiles_, block + MJR_STATE_TILES);
  SaveTable(initialTiles_, block + MJR_STATE_INITIAL_TILES);
  StoreLEInt32(block + MJR_STATE_PHASE, phase_);
  StoreLEInt32(block + MJR_STATE_MATCHES_FOUND, matchesFound_);
  StoreLE16(block + MJR_STATE_UNDOS, uint16_t(numUndos_));
  StoreLE16(block + MJR_STATE_CLICK_UNITS, uint16_t(clickUnits_));
}

bool MJRowsState::Restore(const uint8_t* block, std::size_t size) {
  if (!block || size < MJR_STATE_BYTES) return false;
  // The cast back to signed turns stored values from 0x8000 up negative, and the range checks
  // below then refuse them.
  const auto load16 = [block](std::size_t at) { return int16_t(LoadLE16(block + at)); };
  const int32_t selected[2] = {LoadLEInt32(block + MJR_STATE_SELECTED),
                               LoadLEInt32(block + MJR_STATE_SELECTED + 4)};
  const int32_t stamp = LoadLEInt32(block + MJR_STATE_MATCH_STAMP);
  const int16_t cheats = load16(MJR_STATE_CHEATS), reshuffles = load16(MJR_STATE_RESHUFFLES);
  const int16_t floor = load16(MJR_STATE_UNDO_FLOOR), undos = load16(MJR_STATE_UNDOS);
  const int16_t units = load16(MJR_STATE_CLICK_UNITS);
  const int32_t elapsed = LoadLEInt32(block + MJR_STATE_ELAPSED);
  const int32_t dir = LoadLEInt32(block + MJR_STATE_SLIDE_DIR);
  const int32_t phase = LoadLEInt32(block + MJR_STATE_PHASE);
  const int32_t found = LoadLEInt32(block + MJR_STATE_MATCHES_FOUND);
  if (!IsFlag(block[MJR_STATE_NO_GAME]) || !IsFlag(block[MJR_STATE_CLICK_SOUND]) ||
      !IsFlag(block[MJR_STATE_MULTI_MATCH]))
    return false;
  for (int32_t s : selected)
    if (s < -1 || s >= MJR_GRID_SPOTS) return false;
  // The floor may not lie above the latest match, and neither stamp nor matches found may pass the
  // 64 pairs of the grid.
  if (stamp < 0 || stamp > kMaxStamp || floor < 0 || floor > stamp || cheats < 0 ||
      reshuffles < 0 || undos < 0 || units < 0 || elapsed < 0 || dir < MJR_DIR_NONE ||
      dir > MJR_DIR_LEFT || phase < MJRPHASE_OPENED || phase > MJRPHASE_PLAY_AGAIN || found < 0 ||
      found > kMaxStamp)
    return false;
  MahjongTileTable tiles, initial;
  // The deal's spaces carry status 1 before any match was made.
  if (!ReadTable(block + MJR_STATE_TILES, std::max(stamp, 1), tiles) ||
      !ReadTable(block + MJR_STATE_INITIAL_TILES, kInitialSpace, initial))
    return false;
  // Members change only from here on, after the last check. The skill is not in the block, so the
  // loaded units are priced at the current one.
  noGameInPlay_ = block[MJR_STATE_NO_GAME] != 0;
  selected_ = {selected[0], selected[1]};
  matchStamp_ = stamp;
  numCheats_ = cheats;
  numReshuffles_ = reshuffles;
  undoFloor_ = floor;
  elapsedTicks_ = elapsed;
  clickSoundPending_ = block[MJR_STATE_CLICK_SOUND] != 0;
  slideDir_ = dir;
  multiMatchPending_ = block[MJR_STATE_MULTI_MATCH] != 0;
  tiles_ = tiles;
  initialTiles_ = initial;
  phase_ = phase;
  matchesFound_ = found;
  numUndos_ = undos;
  clickUnits_ = units;
  return true;
}
