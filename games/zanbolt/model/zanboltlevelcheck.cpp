/*
 * Judges a level by fixed rules and geometry, and by letting the autopilot play it.
 * CheckZanboltLevel runs the table checks first and places the blocks only if they find nothing,
 * so the geometry works on known types that fit the slots. The reachability search floods the ball
 * centre's free cells from the serve point, takes away the cells of breakable blocks it touches,
 * and repeats until a pass breaks nothing. PlayZanboltLevel runs one seeded game, and
 * SummarisePlay reduces a set of such results to medians.
 */
#include "games/zanbolt/model/zanboltlevelcheck.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "games/zanbolt/model/zanboltautopilot.h"
#include "games/zanbolt/model/zanboltstate.h"

namespace {

constexpr double kBallRadius = 5;
constexpr int32_t kTicksPerSecond = 60;
// The longest a level may take the autopilot, and the longest a ball may fly without a hit.
constexpr int32_t kPlayLimitTicks = 20 * 60 * kTicksPerSecond;
// This is 3600 ticks and the limit above 72000; both are measured in ticks of actual play, not of
// intros or serve waits.
constexpr int32_t kIdleLimitTicks = 60 * kTicksPerSecond;

// The first entries that levels 1, 25 and 37 begin with, as the block set was first drawn.
constexpr int32_t kFirstEntries1[] = {
    1100, 22, 75,  0, 1101, 15, 108, 0, 1100, 69,  75, 0, 1200, 51, 97,  7, 1100, 48, 121, 8,
    1113, 22, 153, 0, 1404, 92, 103, 0, 1115, 110, 90, 0, 1105, 23, 178, 0, 1111, 64, 153, 2};
constexpr int32_t kFirstEntries25[] = {3104, 21, 67,   0,  3101, 22, 104,  0,  3104, 70,
                                       60,   0,  3102, 46, 116,  0,  3101, 69, 99,   7};
// Must hold as many values as kFirstEntries25 (20), because CheckTable uses that array's size for
// both levels.
constexpr int32_t kFirstEntries37[] = {4103, 32, 94,   1,  4111, 74, 76,   0,   4102, 35,
                                       141,  3,  4104, 84, 127,  10, 4106, 127, 86,   2};
// The pills of level 1 of every sector, and those of the endurance wall (level 9).
constexpr int32_t kFirstLevelPills[13] = {0, 4, 2, 3, 1, 1, 2, 4, 3, 2, 2, 0, 1};
// Like the list above, indexed by pill code with place 0 left at 0, so it compares directly with
// the result of PillCounts.
constexpr int32_t kEndurancePills[13] = {0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 1};

struct EntryLimits {
  int32_t fewest, most;
};
// Indexed by sector, with both ends allowed.
constexpr EntryLimits kEntryLimits[ZANBOLT_SECTORS] = {{35, 144}, {35, 144}, {50, 91}, {35, 70}};

std::string Where(const int32_t* e, int32_t index) {
  return "entry " + std::to_string(index + 1) + " (" + std::to_string(e[0]) + " at " +
         std::to_string(e[1]) + ", " + std::to_string(e[2]) + ")";
}

// The family is the type without its last two digits: 1404 gives 14, which belongs to sector 0.
// Sectors other than 0, 1 and 2 are judged as the last one.
bool InFamily(int32_t type, int32_t sector) {
  const int32_t family = type / 100;
  switch (sector) {
    case 0:
      return family >= 11 && family <= 15;
    case 1:
      return family >= 21 && family <= 25;
    case 2:
      return family == 31;
    default:
      return family == 41;
  }
}

// Code 0 and codes outside 1..12 are not counted, so the 13 places can be indexed by the code
// itself.
std::vector<int32_t> PillCounts(const int32_t* table) {
  std::vector<int32_t> counts(13, 0);
  for (const int32_t* e = table; e[0] >= 0; e += ZANBOLT_LEVEL_ENTRY_VALUES)
    if (e[3] >= 1 && e[3] <= 12) ++counts[size_t(e[3])];
  return counts;
}

// The outline of a block as placed, in field units.
std::vector<ZanboltPoint> PlacedOutline(const ZanboltBlock& block) {
  const ZanboltPolygon& polygon = block.GetPolygon();
  std::vector<ZanboltPoint> points;
  for (int32_t i = 0; i < polygon.count; ++i)
    points.push_back(
        {block.x + polygon.points[size_t(i)].x, block.y + polygon.points[size_t(i)].y});
  return points;
}

// Counts the edges that lie to the right of the point at its height; an odd count means inside.
// For a square from 0 to 10 and the point (5, 5), only the right edge counts.
bool Inside(const std::vector<ZanboltPoint>& polygon, ZanboltPoint p) {
  bool inside = false;
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const ZanboltPoint a = polygon[i], b = polygon[j];
    // Comparing both ends with the same strict test counts a corner shared by two edges once and
    // passes over horizontal edges, which would otherwise divide by zero.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

// The sign tells on which side of the line from o to a the point b lies; 0 means all three are in
// line.
double Cross(ZanboltPoint o, ZanboltPoint a, ZanboltPoint b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Proper crossings only: outlines that merely touch along a seam do not overlap.
bool SegmentsCross(ZanboltPoint a, ZanboltPoint b, ZanboltPoint c, ZanboltPoint d) {
  const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Crossing edges settle it first. Without them one outline may still lie wholly within the other,
// which the centre tests below catch.
bool Overlap(const std::vector<ZanboltPoint>& p, const std::vector<ZanboltPoint>& q) {
  for (size_t i = 0; i < p.size(); ++i)
    for (size_t j = 0; j < q.size(); ++j)
      if (SegmentsCross(p[i], p[(i + 1) % p.size()], q[j], q[(j + 1) % q.size()])) return true;
  // The mean of the corners is tested rather than a corner, which may lie right on the other
  // outline. Two identical squares have no proper crossing, yet each holds the other's mean point.
  ZanboltPoint pc{0, 0}, qc{0, 0};
  for (const ZanboltPoint& v : p)
    pc = {pc.x + v.x / double(p.size()), pc.y + v.y / double(p.size())};
  for (const ZanboltPoint& v : q)
    qc = {qc.x + v.x / double(q.size()), qc.y + v.y / double(q.size())};
  return Inside(q, pc) || Inside(p, qc);
}

double DistanceToOutline(const std::vector<ZanboltPoint>& polygon, ZanboltPoint p) {
  double best = 1e9;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const ZanboltPoint a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    best = std::min(best, ZanboltSegment{a.x, a.y, b.x, b.y}.DistanceToPoint(p));
  }
  return best;
}

// A block that carries an obstacle need not be cleared, even if it can be broken.
bool MustBeCleared(const ZanboltBlock& block) {
  return ZanboltBlock::GetBlockClass(block.type) != ZANBOLT_BLOCKCLASS_INDESTRUCTIBLE &&
         ZanboltBlock::GetObstacleKind(block.type) == 0;
}

// A world with the level set up, for the checks that look at the placed blocks.
struct PlacedLevel {
  // The fixed seed makes the checks repeatable: the same level gets the same draws on every run.
  explicit PlacedLevel(const ZanboltLevelSet& levels, int32_t level)
      : host(1), state(host, levels) {
    state.Init();
    state.SetupLevel(level, true);
  }
  // Declared before the state, which is constructed from it; members are built in this order and
  // destroyed in reverse.
  ZanboltSeededHost host;
  ZanboltState state;
};

// Since y grows downward, max picks the lower of the field's middle and 23 units below the blocks
// near the centre. With walls at 36 and 536 the middle is 286; a lowest bottom of 280 moves the
// serve to 303.
ZanboltPoint ServePoint(const ZanboltState& state) {
  const ZanboltWorldState& w = state.gameState.worldState;
  return {(w.left + w.right) / 2,
          std::max((w.top + w.bottom) / 2, state.GetLowestBlockBottomNearCentre() + 23)};
}

// Adds a message for each broken rule instead of stopping at the first. The level must be 1..48,
// as it indexes the tables directly.
void CheckTable(const ZanboltLevelSet& levels, int32_t level, std::vector<std::string>& out) {
  const int32_t sector = (level - 1) / ZANBOLT_LEVELS_PER_SECTOR;
  const int32_t* table = levels.tables[level - 1];
  const int32_t count = CountZanboltLevelEntries(table);
  if (count < kEntryLimits[sector].fewest || count > kEntryLimits[sector].most)
    out.push_back("holds " + std::to_string(count) + " entries, not " +
                  std::to_string(kEntryLimits[sector].fewest) + ".." +
                  std::to_string(kEntryLimits[sector].most));
  // Counting stops at any negative type, so this is where an end marker other than -1 shows up.
  if (table[count * ZANBOLT_LEVEL_ENTRY_VALUES] != -1) out.push_back("does not end with -1");
  int32_t slots = 0;
  for (int32_t i = 0; i < count; ++i) {
    const int32_t* e = table + i * ZANBOLT_LEVEL_ENTRY_VALUES;
    if (!ZanboltBlock::IsValidID(e[0])) out.push_back(Where(e, i) + ": no such block type");
    if (!InFamily(e[0], sector)) out.push_back(Where(e, i) + ": not of this sector's family");
    if (e[1] < 11 || e[1] > 555 || e[2] < 9 || e[2] > 291)
      out.push_back(Where(e, i) + ": outside x 11..555, y 9..291");
    if (e[3] < 0 || e[3] > 12) out.push_back(Where(e, i) + ": pill code outside 0..12");
    // Each comparison adds 1 for a half that exists, so a block with two halves needs 3 slots, the
    // same reckoning as in SetupLevel.
    slots +=
        1 + (ZanboltBlock::GetChildType(e[0], 0) >= 0) + (ZanboltBlock::GetChildType(e[0], 1) >= 0);
  }
  if (slots > ZANBOLT_MAX_BLOCKS)
    out.push_back("needs " + std::to_string(slots) + " block slots with its halves");

  const int32_t inSector = (level - 1) % ZANBOLT_LEVELS_PER_SECTOR;
  const std::vector<int32_t> pills = PillCounts(table);
  // The first sector is the model for the others; its own levels are compared with themselves and
  // pass.
  if (PillCounts(levels.tables[inSector]) != pills)
    out.push_back("its pills differ from those of level " + std::to_string(inSector + 1));
  const int32_t* wanted = inSector == 0   ? kFirstLevelPills
                          : inSector == 8 ? kEndurancePills
                                          : nullptr;
  if (wanted && !std::equal(pills.begin(), pills.end(), wanted))
    out.push_back("does not carry the pill collection of its level number");

  const int32_t* first = level == 1    ? kFirstEntries1
                         : level == 25 ? kFirstEntries25
                         : level == 37 ? kFirstEntries37
                                       : nullptr;
  const size_t firstValues = level == 1 ? std::size(kFirstEntries1) : std::size(kFirstEntries25);
  // The count is tested before the comparison, which would otherwise read past the end of a
  // shorter table.
  if (first && (count * 4 < int32_t(firstValues) || !std::equal(first, first + firstValues, table)))
    out.push_back("does not begin with its fixed first entries");
}

void CheckPlacement(const ZanboltLevelSet& levels, int32_t level, std::vector<std::string>& out) {
  PlacedLevel placed(levels, level);
  const ZanboltWorldState& w = placed.state.gameState.worldState;
  // Indexed by slot; slots without a present block keep an empty outline.
  std::vector<std::vector<ZanboltPoint>> outlines(ZANBOLT_MAX_BLOCKS);
  for (int32_t i = 0; i < ZANBOLT_MAX_BLOCKS; ++i) {
    const ZanboltBlock& block = w.blocks[size_t(i)];
    if (!block.IsPresent()) continue;
    outlines[size_t(i)] = PlacedOutline(block);
    for (const ZanboltPoint& p : outlines[size_t(i)])
      if (p.x < w.left || p.x > w.right || p.y < w.top || p.y > w.bottom) {
        out.push_back("block " + std::to_string(block.type) + " at slot " + std::to_string(i) +
                      " reaches past the walls");
        // One corner past the walls is enough, so a block is reported once.
        break;
      }
  }
  for (int32_t i = 0; i < ZANBOLT_MAX_BLOCKS; ++i)
    for (int32_t j = i + 1; j < ZANBOLT_MAX_BLOCKS; ++j) {
      // Starting j after i reports a pair once. The bounds rule out distant pairs before the
      // costlier outline test; boxes that merely touch still go on to it.
      const ZanboltBlock &a = w.blocks[size_t(i)], &b = w.blocks[size_t(j)];
      if (!a.IsPresent() || !b.IsPresent() || a.boundRight < b.boundLeft ||
          b.boundRight < a.boundLeft || a.boundBottom < b.boundTop || b.boundBottom < a.boundTop)
        continue;
      if (Overlap(outlines[size_t(i)], outlines[size_t(j)]))
        out.push_back("blocks " + std::to_string(a.type) + " at (" +
                      std::to_string(int(a.x - w.left)) + ", " + std::to_string(int(a.y - w.top)) +
                      ") and " + std::to_string(b.type) + " at (" +
                      std::to_string(int(b.x - w.left)) + ", " + std::to_string(int(b.y - w.top)) +
                      ") overlap");
    }
  const ZanboltPoint serve = ServePoint(placed.state);
  // The serve point must keep two ball radii, 10 units, from the outlines, twice what the ball
  // needs to fit.
  for (int32_t i = 0; i < ZANBOLT_MAX_BLOCKS; ++i)
    if (w.blocks[size_t(i)].IsPresent() &&
        (Inside(outlines[size_t(i)], serve) ||
         DistanceToOutline(outlines[size_t(i)], serve) < kBallRadius * 2)) {
      out.push_back("the serve point is not clear");
      break;
    }
  // The search builds a world of its own, but the same table fills the same slots, so the slot
  // numbers it returns are valid in w too.
  const std::vector<int32_t> unreachable = FindUnreachableZanboltBlocks(levels, level);
  for (int32_t slot : unreachable)
    out.push_back("a ball cannot reach block " + std::to_string(w.blocks[size_t(slot)].type) +
                  " at (" + std::to_string(int(w.blocks[size_t(slot)].x - w.left)) + ", " +
                  std::to_string(int(w.blocks[size_t(slot)].y - w.top)) + ")");
}

// The ball centre's space on a grid of whole units over the field.
class Flood {
 public:
  // A cell stands for a position of the ball's centre, so the grid ends one radius inside the
  // walls. With walls at 36 and 603, x runs from 41 to 598, which makes 558 columns.
  explicit Flood(const ZanboltWorldState& w)
      : x0_(int32_t(std::ceil(w.left + kBallRadius))),
        y0_(int32_t(std::ceil(w.top + kBallRadius))),
        width_(int32_t(std::floor(w.right - kBallRadius)) - x0_ + 1),
        height_(int32_t(std::floor(w.bottom - kBallRadius)) - y0_ + 1),
        cover_(size_t(width_ * height_), 0),
        reached_(size_t(width_ * height_), 0) {}

  // The cells a block keeps the ball's centre out of.
  std::vector<int32_t> Cover(const ZanboltBlock& block) {
    // Besides returning the cells, this adds the block to their cover counts; the caller keeps the
    // list, as Free needs the same one to take the block away.
    const std::vector<ZanboltPoint> outline = PlacedOutline(block);
    std::vector<int32_t> cells;
    // Truncation can cut off part of a unit, so the far ends get one more row and column; the
    // distance test below decides on each cell.
    for (int32_t y = std::max(0, int32_t(block.boundTop - kBallRadius) - y0_);
         y <= std::min(height_ - 1, int32_t(block.boundBottom + kBallRadius) + 1 - y0_); ++y)
      for (int32_t x = std::max(0, int32_t(block.boundLeft - kBallRadius) - x0_);
           x <= std::min(width_ - 1, int32_t(block.boundRight + kBallRadius) + 1 - x0_); ++x) {
        const ZanboltPoint p{double(x + x0_), double(y + y0_)};
        if (Inside(outline, p) || DistanceToOutline(outline, p) < kBallRadius) {
          cells.push_back(y * width_ + x);
          // A count rather than a flag, since neighbouring blocks can cover the same cell and it
          // opens only when the last of them is gone.
          ++cover_[size_t(y * width_ + x)];
        }
      }
    return cells;
  }

  // Call it once per Cover list, or the counts fall below the blocks still standing.
  void Free(const std::vector<int32_t>& cells) {
    // Reached neighbours have already left the queue and will not look again, so freed cells
    // beside them are queued here. The other freed cells are found by Spread, which runs once all
    // counts are lowered.
    for (int32_t cell : cells)
      if (--cover_[size_t(cell)] == 0 && TouchesReached(cell)) Visit(cell);
    Spread();
  }

  // Gives false, with nothing reached, if the point rounds to a cell off the grid or covered by a
  // block.
  bool Start(ZanboltPoint p) {
    const int32_t x = int32_t(std::lround(p.x)) - x0_, y = int32_t(std::lround(p.y)) - y0_;
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || cover_[size_t(y * width_ + x)])
      return false;
    Visit(y * width_ + x);
    Spread();
    return true;
  }

  // Covered cells are never reached themselves, so a block counts as touched when a cell next to
  // its cover is.
  bool Touched(const std::vector<int32_t>& cells) const {
    for (int32_t cell : cells)
      if (TouchesReached(cell)) return true;
    return false;
  }

 private:
  // The column tests stop a step at the edge from landing in the row before or after, as rows
  // follow each other in one array.
  bool TouchesReached(int32_t cell) const {
    const int32_t x = cell % width_, y = cell / width_;
    return (x > 0 && reached_[size_t(cell - 1)]) ||
           (x + 1 < width_ && reached_[size_t(cell + 1)]) ||
           (y > 0 && reached_[size_t(cell - width_)]) ||
           (y + 1 < height_ && reached_[size_t(cell + width_)]);
  }
  // Marking the cell as it is queued, not as it is taken out, keeps it from entering the queue
  // twice.
  void Visit(int32_t cell) {
    if (reached_[size_t(cell)]) return;
    reached_[size_t(cell)] = 1;
    queue_.push_back(cell);
  }
  void Spread() {
    while (!queue_.empty()) {
      const int32_t cell = queue_.front();
      queue_.pop_front();
      const int32_t x = cell % width_, y = cell / width_;
      const int32_t next[4] = {x > 0 ? cell - 1 : -1, x + 1 < width_ ? cell + 1 : -1,
                               y > 0 ? cell - width_ : -1, y + 1 < height_ ? cell + width_ : -1};
      for (int32_t n : next)
        if (n >= 0 && cover_[size_t(n)] == 0) Visit(n);
    }
  }

  // The order of these members matters: the width and height are computed from x0_ and y0_, and
  // the arrays below are sized from both.
  int32_t x0_, y0_, width_, height_;
  std::vector<int32_t> cover_;
  std::vector<uint8_t> reached_;
  std::deque<int32_t> queue_;
};

}  // namespace

int32_t CountZanboltLevelEntries(const int32_t* table) {
  int32_t count = 0;
  while (table && table[count * ZANBOLT_LEVEL_ENTRY_VALUES] >= 0) ++count;
  return count;
}

std::vector<int32_t> FindUnreachableZanboltBlocks(const ZanboltLevelSet& levels, int32_t level) {
  PlacedLevel placed(levels, level);
  const ZanboltWorldState& w = placed.state.gameState.worldState;
  Flood flood(w);
  std::vector<std::vector<int32_t>> cover(ZANBOLT_MAX_BLOCKS);
  std::vector<int32_t> left;
  for (int32_t i = 0; i < ZANBOLT_MAX_BLOCKS; ++i)
    if (w.blocks[size_t(i)].IsPresent()) {
      // All covers have to be counted before Start, or the flood would run through blocks not yet
      // entered.
      cover[size_t(i)] = flood.Cover(w.blocks[size_t(i)]);
      left.push_back(i);
    }
  if (!flood.Start(ServePoint(placed.state))) return left;
  // Break every breakable block the flood touches, and flood on through the room it leaves.
  for (bool broke = true; broke;) {
    // A block passed over early in a pass may be opened up by one broken later, so another pass
    // follows whenever something broke. Each further pass costs at least one block, so the loop
    // ends.
    broke = false;
    std::vector<int32_t> still;
    for (int32_t slot : left) {
      const ZanboltBlock& block = w.blocks[size_t(slot)];
      const bool breakable =
          ZanboltBlock::GetBlockClass(block.type) != ZANBOLT_BLOCKCLASS_INDESTRUCTIBLE;
      if (breakable && flood.Touched(cover[size_t(slot)])) {
        // Free floods on at once, so blocks later in this same pass already see the new room.
        flood.Free(cover[size_t(slot)]);
        broke = true;
      } else {
        still.push_back(slot);
      }
    }
    left.swap(still);
  }
  std::vector<int32_t> unreachable;
  // What remains may include indestructible blocks and obstacle carriers; these do not keep a
  // level from being cleared.
  for (int32_t slot : left)
    if (MustBeCleared(w.blocks[size_t(slot)])) unreachable.push_back(slot);
  return unreachable;
}

std::vector<std::string> CheckZanboltLevel(const ZanboltLevelSet& levels, int32_t level) {
  std::vector<std::string> problems;
  CheckTable(levels, level, problems);
  if (problems.empty()) CheckPlacement(levels, level, problems);
  return problems;
}

// Equal arguments seed the host alike. The skill is handed over through the host's options, which
// must be filled before the state is made.
ZanboltPlayResult PlayZanboltLevel(int32_t level, int32_t skill, uint32_t seed) {
  ZanboltOptions options;
  options.skill = skill;
  ZanboltSeededHost host(seed, options);
  ZanboltState state(host);
  state.Init();
  const int32_t sector = (level - 1) / ZANBOLT_LEVELS_PER_SECTOR;
  state.EnterSectorStart(0, sector);
  state.SetupLevel(level, false);
  state.EnterLevelIntro(240);

  ZanboltPlayResult result;
  int32_t idleTicks = 0, lastScore = state.gameState.score;
  while (result.ticks < kPlayLimitTicks) {
    ZanboltWorldState& w = state.gameState.worldState;
    // Taken before the tick and compared before the top-up, which would hide a loss. Going from 2
    // lives to 1 counts as a lost ball, and only then are the lives set to 3.
    const int32_t lives = state.gameState.lives;
    DriveZanboltAutopilot(state);
    state.Tick();
    if (state.gameState.lives < lives) ++result.ballsLost;
    // Lives are topped up: the check is whether the level can be cleared, not survived.
    if (state.gameState.lives < 2) state.gameState.lives = 3;
    // Has to come before the phase test below, which skips everything outside play, the wind-down
    // included.
    if (w.phase == ZANBOLT_PHASE_WIND_DOWN && !state.HasBlocksToClear()) {
      result.cleared = true;
      break;
    }
    if (w.phase != ZANBOLT_PHASE_PLAY || w.timer >= 1) continue;
    ++result.ticks;
    bool moving = false;
    for (const ZanboltBall& ball : w.balls)
      moving = moving || ball.state == ZANBOLT_BALLSTATE_MOVING;
    // A changed score stands for a hit. Time without a moving ball, such as one held on the
    // paddle, does not count as idle either.
    if (state.gameState.score != lastScore || !moving) {
      idleTicks = 0;
      lastScore = state.gameState.score;
    } else if (++idleTicks >= kIdleLimitTicks) {
      // A stall is only noted: play goes on with a fresh idle count, and the level can still be
      // cleared.
      result.stalled = true;
      idleTicks = 0;
    }
  }
  return result;
}

ZanboltPlaySummary SummarisePlay(const std::vector<ZanboltPlayResult>& results) {
  ZanboltPlaySummary summary;
  std::vector<double> seconds, lost;
  for (const ZanboltPlayResult& r : results) {
    summary.stalled = summary.stalled || r.stalled;
    // Lost balls are taken from all runs, while times come from cleared runs alone, since an
    // uncleared run has no finishing time.
    lost.push_back(r.ballsLost);
    if (!r.cleared) continue;
    ++summary.cleared;
    seconds.push_back(double(r.ticks) / kTicksPerSecond);
  }
  // Works on a copy, so sorting leaves the caller's list as it was. An even count gives the mean
  // of the middle two: 40, 50, 70, 90 gives 60. An empty list gives 0.
  const auto median = [](std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
  };
  summary.medianSeconds = median(seconds);
  summary.medianBallsLost = median(lost);
  return summary;
}
