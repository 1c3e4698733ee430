/*
 * Looks up what a monster type can do, keeps monsters on their walking lines, picks whom or what
 * they go after and chooses the cel to draw. Monsters live in record_.monsters, packed from the
 * front, and a type of 0 ends the list. Type traits come from kGorlanMonsterTable through
 * GetMonsterAttributes, while a monster's mode, direction, habit and plant state steer the
 * choices. Positions are screen points, and GetMonsterCell turns them into grid cells for the
 * tests on walls and distances. The killer plant adds its own cycle of states, with sight extents
 * and one item of food placed beyond its sight.
 */
#include <algorithm>
#include <cstdlib>

#include "games/maze/model/gorlanstate.h"
#include "games/maze/model/gorlantables.h"
#include "gexlib/platform/debug.h"

namespace {

constexpr int32_t kMaxSightExtent = 4;
constexpr int32_t kMaxSpotsNearTrackPoint = 10;
// A random spot away from the monster almost always differs at the first draw; the bound only
// keeps a degenerate generator from spinning.
constexpr int32_t kSpotDraws = 64;

// A first cel above the last is allowed and makes AdvanceHabit play the range backwards. A habit
// counts as running while currentCel is 0 or more, so it is running from the moment it is made.
GorlanHabit MakeHabit(int32_t first, int32_t last, bool repeat, bool attack) {
  GorlanHabit habit;
  habit.firstCel = first;
  habit.lastCel = last;
  habit.currentCel = first;
  habit.repeatFlag = repeat ? 1 : 0;
  habit.attackFlag = attack ? 1 : 0;
  return habit;
}

}  // namespace

// Searches the table row by row. On failure attributes is left untouched, so callers must test the
// result before they read it.
bool GorlanState::GetMonsterAttributes(int32_t type, GorlanMonsterAttributes& attributes) {
  for (const GorlanMonsterAttributes& row : kGorlanMonsterTable) {
    if (row.type == type) {
      attributes = row;
      return true;
    }
  }
  return false;
}

bool GorlanState::IsMonster(int32_t type) {
  GorlanMonsterAttributes attributes;
  return GetMonsterAttributes(type, attributes);
}

// For the first three types the period drops by one with each skill level: skill values 1, 2 and 3
// add 1, 0 and -1. A type that is not a monster gives 0.
int32_t GorlanState::GetMonsterMovePeriod(int32_t type) const {
  GorlanMonsterAttributes attributes;
  if (!GetMonsterAttributes(type, attributes)) return 0;
  int32_t skill = GetSkillLevel();
  switch (type) {
    case MAZE_I_MINOTAUR:
    case MAZE_I_CREATURE:
    case MAZE_I_DOCTOR:
      return attributes.movePeriod + 2 - skill;
    case MAZE_I_CYCLOPS:
      return attributes.movePeriod + (skill == SKILL_POOR ? 2 : 0);
    default:
      return attributes.movePeriod;
  }
}

// The word and flag look-ups give 0 for a type that is not a monster.
#define GORLAN_MONSTER_WORD(Name, field)                                  \
  int32_t GorlanState::Name(int32_t type) {                               \
    GorlanMonsterAttributes attributes;                                   \
    return GetMonsterAttributes(type, attributes) ? attributes.field : 0; \
  }
// Any nonzero field counts as true.
#define GORLAN_MONSTER_FLAG(Name, field)                                    \
  bool GorlanState::Name(int32_t type) {                                    \
    GorlanMonsterAttributes attributes;                                     \
    return GetMonsterAttributes(type, attributes) && attributes.field != 0; \
  }
GORLAN_MONSTER_WORD(GetMonsterStep, step)
GORLAN_MONSTER_WORD(GetMonsterFollowSteps, followSteps)
GORLAN_MONSTER_WORD(GetMonsterSightRange, sightRange)
GORLAN_MONSTER_WORD(GetMonsterHearingRange, hearingRange)
GORLAN_MONSTER_FLAG(CanMonsterHearThroughWalls, hearsThroughWalls)
GORLAN_MONSTER_FLAG(CanMonsterSmashWalls, smashesWalls)
GORLAN_MONSTER_FLAG(CanMonsterTeleport, teleports)
GORLAN_MONSTER_WORD(GetMonsterTeleportWait, teleportWait)
GORLAN_MONSTER_FLAG(DoesMonsterHunt, hunts)
GORLAN_MONSTER_WORD(GetMonsterTreasureRange, treasureRange)
GORLAN_MONSTER_WORD(GetMonsterLookAroundTime, lookAroundTime)
GORLAN_MONSTER_WORD(GetMonsterJunctionPause, junctionPause)
GORLAN_MONSTER_WORD(GetMonsterKOTime, koTime)
GORLAN_MONSTER_WORD(GetPlayerKOTimeForMonster, playerKOTime)
GORLAN_MONSTER_WORD(GetMonsterPoints, points)
#undef GORLAN_MONSTER_WORD
#undef GORLAN_MONSTER_FLAG

void GorlanState::ResetMonster(int32_t which) {
  if (!VASSERT(which >= 0 && which < MAZE_MAX_MONSTERS_IN_ROUND)) return;
  // Every field back to its empty value, the walking counter of this record included.
  record_.monsters[which] = GorlanMonster();
  // Must follow the assignment above, which would otherwise overwrite the plant state and its
  // ticks set here.
  ResetMonsterSight(which);
}

// Only the last monster can go, because GetNumMonstersInRound stops at the first empty slot and a
// gap would hide the monsters behind it. The caller passes the type it expects there; on a
// mismatch nothing is removed.
void GorlanState::RemoveLastMonster(int32_t type) {
  int32_t count = GetNumMonstersInRound();
  if (!VASSERT(count > 0 && record_.monsters[count - 1].type == type)) return;
  ResetMonster(count - 1);
  if (type == MAZE_I_HYDRA) RemoveFleece();
}

void GorlanState::RemoveFleece() {
  GorlanPoint fleece = FindItemOfType(MAZE_I_FLEECE);
  // A negative x means that no fleece was found.
  if (fleece.x >= 0) SetMazeGridCellItem(fleece.x, fleece.y, MAZE_I_NONE);
}

int32_t GorlanState::GetNumMonstersInRound() const {
  int32_t count = 0;
  while (count < MAZE_MAX_MONSTERS_IN_ROUND && record_.monsters[count].type != 0) ++count;
  return count;
}

// Gives the first slot with that type, or -1. A MAZE_GT_SIMPLE game gives -1 whatever the slots
// hold.
int32_t GorlanState::GetMonsterIndexOfType(int32_t type) const {
  if (GetGameType() == MAZE_GT_SIMPLE) return -1;
  for (int32_t which = 0; which < MAZE_MAX_MONSTERS_IN_ROUND; ++which) {
    if (record_.monsters[which].type == type) return which;
  }
  return -1;
}

bool GorlanState::HasGreekHydra() const {
  return GetGameType() == MAZE_GT_REGULAR && GetMazeTheme() == MAZE_MT_GREEK &&
         GetMonsterIndexOfType(MAZE_I_HYDRA) >= 0;
}

void GorlanState::SetMonsterPosition(int32_t which, GorlanPoint position) {
  if (!VASSERT(which >= 0 && which < MAZE_MAX_MONSTERS_IN_ROUND)) return;
  // AlignMonsterPosition takes position by reference and corrects it, so this call does real work
  // and has to be evaluated in every build. The point stored below is the corrected one.
  VASSERT(AlignMonsterPosition(which, position));
  record_.monsters[which].position = position;
}

// Returns true if the point already fits the walking lines, false if it had to be pulled onto one.
// The default position and monsters with a step of 0 are accepted as they are.
bool GorlanState::AlignMonsterPosition(int32_t which, GorlanPoint& position) {
  GorlanMonster& monster = record_.monsters[which];
  int32_t step = GetMonsterStep(monster.type);
  if (position == GorlanPoint() || step == 0) return true;
  int32_t size = GetCellSize();
  int32_t left = GetGridLeft();
  int32_t top = GetGridTop();
  bool moved = false;
  if (position.x < left) {
    position.x = left + step;
    moved = true;
  } else if (position.x > left + size * GetMazeGridWidth()) {
    position.x = left + size * GetMazeGridWidth() + step;
    moved = true;
  }
  if (position.y < top) {
    position.y = top + step;
    moved = true;
  } else if (position.y > top + size * GetMazeGridHeight()) {
    position.y = top + size * GetMazeGridHeight() + step;
    moved = true;
  }
  // A monster whose point had to be moved at the grid's edge is also halted, so that it does not
  // walk on in its old direction.
  if (moved) monster.direction = MAZE_DIR_UNMOVING;
  // Taken after the edge correction, so that the lines belong to the cell the monster ends up in.
  GorlanPoint cell = ScreenToCell(position.x, position.y);
  GorlanPoint line = GetMonsterScreenPoint(monster.type, cell.x, cell.y);
  // A monster walks along the lines through its cells' monster points, a whole step at a time.
  auto wholeSteps = [step](int32_t distance) {
    // Rounds towards the cell's monster point: with a step of 10, a distance of 27 becomes 20 and
    // -27 becomes -20.
    return distance < 0 ? -((-distance) / step) * step : (distance / step) * step;
  };
  if (position.y == line.y) {
    int32_t distance = position.x - line.x;
    if (distance % step == 0) return true;
    position.x = line.x + wholeSteps(distance);
    return false;
  }
  if (position.x == line.x) {
    int32_t distance = position.y - line.y;
    if (distance % step == 0) return true;
    position.y = line.y + wholeSteps(distance);
    return false;
  }
  // Off both lines there is no direction to round along, so the monster goes to the cell's own
  // point.
  position = line;
  return false;
}

GorlanPoint GorlanState::GetMonsterCell(int32_t which) const {
  GorlanPoint position = GetMonsterPosition(which);
  return ScreenToCell(position.x, position.y);
}

GorlanPoint GorlanState::GetMonsterFacingPoint(int32_t which) const {
  static constexpr GorlanPoint kOffsets[5] = {{0, 0}, {10, -30}, {-5, 5}, {5, 5}, {25, 0}};
  GorlanPoint position = GetMonsterPosition(which);
  int32_t facing = GetMonsterFacing(which);
  // An unexpected facing uses entry 0, which adds no offset.
  if (facing < 0 || facing > 4) facing = 0;
  return {position.x + kOffsets[facing].x, position.y + kOffsets[facing].y};
}

GorlanPoint GorlanState::GetMonsterDrawPosition(int32_t which) const {
  GorlanPoint position = GetMonsterPosition(which);
  GorlanPoint cell = GetMonsterCell(which);
  int32_t type = GetMonsterType(which);
  GorlanPoint line = GetMonsterScreenPoint(type, cell.x, cell.y);
  GorlanPoint corner = CellToScreenCorner(cell.x, cell.y);
  GorlanPoint offset;
  switch (type) {
    case MAZE_I_MINOTAUR:
    case MAZE_I_CYCLOPS:
      offset = {-12, -20};
      break;
    case MAZE_I_HYDRA:
      offset = {-70, -70};
      break;
    case MAZE_I_CREATURE:
      offset = {-2, -10};
      break;
    case MAZE_I_DOCTOR:
      offset = {-2, -15};
      break;
    case MAZE_I_SPIDER:
      offset = {-25, -25};
      break;
    case MAZE_I_KILLERPLANT:
      offset = {-214, -221};
      break;
    default:
      offset = {0, 0};
  }
  // The distance walked from the cell's monster point is cut to whole tens, then counted from the
  // cell corner. A spider 37 to the right of its point is drawn at corner.x + 30 - 25, or corner.x
  // + 5.
  return {(position.x - line.x) / 10 * 10 + corner.x + offset.x,
          (position.y - line.y) / 10 * 10 + corner.y + offset.y};
}

// Gives the distance from the cell's monster point in tens, counted along dir. A monster 40 to the
// right of the point gives 4 for MAZE_DIR_RIGHT and -4 for MAZE_DIR_LEFT.
int32_t GorlanState::GetMonsterOffsetInCell(int32_t which, int32_t dir) const {
  GorlanPoint position = GetMonsterPosition(which);
  GorlanPoint cell = GetMonsterCell(which);
  GorlanPoint line = GetMonsterScreenPoint(GetMonsterType(which), cell.x, cell.y);
  switch (dir) {
    case MAZE_DIR_UP:
      return (line.y - position.y) / 10;
    case MAZE_DIR_LEFT:
      return (line.x - position.x) / 10;
    case MAZE_DIR_DOWN:
      return (position.y - line.y) / 10;
    case MAZE_DIR_RIGHT:
      return (position.x - line.x) / 10;
  }
  VASSERT(false);
  return 0;
}

GorlanPoint GorlanState::GetHydraHeadCell(int32_t which) const {
  // Outside mode 8 the result is a default point, not the monster's own cell.
  if (GetMonsterMode(which) != 8) return {};
  GorlanPoint cell = GetMonsterCell(which);
  return GetNeighbourPoint(cell.x, cell.y, GetMonsterDirection(which));
}

void GorlanState::TurnMonsterRandomly(int32_t which) {
  GorlanPoint cell = GetMonsterCell(which);
  const GorlanCell* here = GetCell(cell.x, cell.y);
  int32_t open[4];
  int32_t count = 0;
  for (int32_t dir = MAZE_DIR_UP; dir <= MAZE_DIR_RIGHT; ++dir) {
    if (here && !IsThereWallInDirection(here, dir, true, false)) open[count++] = dir;
  }
  // Walled in on every side, or off the grid, the monster keeps both its direction and its mode.
  if (count == 0) return;
  SetMonsterDirection(which, open[host_.RandomInt(count)]);
  SetMonsterMode(which, 7);
}

// The result is a MAZE_FP_ value or a cell number, x + y * width, and callers have to tell them
// apart. It is -1 when no player is left to hurt.
int32_t GorlanState::ChooseTrackTarget(int32_t which) {
  int32_t players = std::min(GetNumPlayersInGame(), MAZE_MAX_PLAYERS);
  int32_t unhurtable = 0;
  int32_t unhurtablePlayer = -1;
  for (int32_t p = 0; p < players; ++p) {
    if (!CanPlayerBeHurt(p, which)) {
      ++unhurtable;
      unhurtablePlayer = p;
    }
  }
  if (unhurtable > 0) {
    if (!VASSERT(unhurtable == 1 && players == 2)) return -1;
    // Picks the other of the two players: if player 0 cannot be hurt, (0 + 1) % 2 selects player
    // 1.
    return MAZE_FP_PLAYER1 + (unhurtablePlayer + 1) % 2;
  }
  int32_t limit = GetMonsterType(which) == MAZE_I_DOCTOR ? 3 : 2;
  // Evens out the attacks between the players. With 5 attacks on player 0 and 2 on player 1 the
  // difference is 3: most types then turn to player 1, while the doctor, with a limit of 3, still
  // takes either.
  int32_t difference = GetMonsterAttacksOn(which, 0) - GetMonsterAttacksOn(which, 1);
  if (std::abs(difference) <= limit) return MAZE_FP_ANY_PLAYER;
  if (players == 2) return difference > 0 ? MAZE_FP_PLAYER1 + 1 : MAZE_FP_PLAYER1;
  // One player hounded too long: the monster wanders off to some other spot for a while.
  int32_t width = GetMazeGridWidth();
  int32_t height = GetMazeGridHeight();
  GorlanPoint start = GetMonsterCell(which);
  // A monster off the grid is clamped onto it, which already makes spot differ from start, so the
  // loop below draws nothing.
  GorlanPoint spot = {std::clamp(start.x, 0, width - 1), std::clamp(start.y, 0, height - 1)};
  for (int32_t draw = 0; draw < kSpotDraws && spot == start; ++draw) {
    // The sum wraps round the grid. For a width of 15 the draw is below 10 and for a height of 9
    // below 7, so both can be 0 and leave the spot where it was.
    spot.x = (spot.x + host_.RandomInt(width / 2 + 3)) % width;
    spot.y = (spot.y + host_.RandomInt(height / 2 + 3)) % height;
    // With one player the second counter belongs to nobody. Raising it shrinks the difference
    // computed above, so that after some wandering the monster can go for the player again.
    SetMonsterAttacksOn(which, 1, GetMonsterAttacksOn(which, 1) + 1);
  }
  // If every draw failed, the next column is taken, wrapping at the right edge, so that the target
  // is never the monster's own cell.
  if (spot == start) spot.x = (spot.x + 1) % width;
  return spot.x + spot.y * width;
}

bool GorlanState::IsMonsterTracking(int32_t which) const {
  int32_t mode = GetMonsterMode(which);
  return mode == 4 || mode == 5 || mode == 6;
}

// Collects the cells up to three steps from the track point along each open corridor and picks
// one. The track point is a cell, but the result is a screen point.
GorlanPoint GorlanState::PickSpotNearTrackPoint(int32_t which) {
  GorlanPoint track = GetMonsterTrackPoint(which);
  int32_t type = GetMonsterType(which);
  GorlanPoint spots[kMaxSpotsNearTrackPoint];
  int32_t count = 0;
  // Four directions of three cells could give 12 spots for an array of 10, so both loops test
  // count. If everything is open, up, left and down supply nine spots and right just one.
  for (int32_t dir = MAZE_DIR_UP; dir <= MAZE_DIR_RIGHT && count < kMaxSpotsNearTrackPoint; ++dir) {
    const GorlanCell* cell = GetCell(track.x, track.y);
    for (int32_t walked = 0; walked < 3 && cell && count < kMaxSpotsNearTrackPoint; ++walked) {
      if (IsThereWallInDirection(cell, dir, true, false)) break;
      cell = GetCell(cell->x, cell->y, dir);
      if (cell) spots[count++] = {cell->x, cell->y};
    }
  }
  // A track point walled in on every side (or off the grid) is its own spot.
  if (count == 0) {
    // With the track point off the grid, the monster's present position is returned, so it has
    // nowhere new to go.
    if (!GetCell(track.x, track.y)) return GetMonsterPosition(which);
    return GetMonsterScreenPoint(type, track.x, track.y);
  }
  GorlanPoint spot = spots[host_.RandomInt(count)];
  return GetMonsterScreenPoint(type, spot.x, spot.y);
}

// Near means within two cells on both axes, a square of 5 by 5, whatever walls stand between.
// Players are packed from the front: players[1] is set only if both are near, and
// ChooseDirectionTowardPlayer relies on that.
bool GorlanState::GetPlayersNearMonster(int32_t which, int32_t players[MAZE_MAX_PLAYERS]) const {
  players[0] = players[1] = -1;
  GorlanPoint monster = GetMonsterCell(which);
  int32_t found = 0;
  for (int32_t p = 0; p < GetNumPlayersInGame() && p < MAZE_MAX_PLAYERS; ++p) {
    GorlanPoint cell = GetPlayerCellCoords(p);
    if (std::abs(cell.x - monster.x) <= 2 && std::abs(cell.y - monster.y) <= 2) {
      players[found++] = p;
    }
  }
  return found > 0;
}

// Here walls do count: the cell must be reachable from a player in one or two steps through open
// sides. The second step may turn back, so a player's own cell can be found too.
bool GorlanState::IsCellNearPlayers(int32_t x, int32_t y) const {
  for (int32_t p = 0; p < GetNumPlayersInGame() && p < MAZE_MAX_PLAYERS; ++p) {
    const GorlanCell* start = GetPlayerCell(p);
    if (!start) continue;
    for (int32_t first = MAZE_DIR_UP; first <= MAZE_DIR_RIGHT; ++first) {
      if (IsThereWallInDirection(start, first, true, false)) continue;
      const GorlanCell* one = GetCell(start->x, start->y, first);
      if (!one) continue;
      if (one->x == x && one->y == y) return true;
      for (int32_t second = MAZE_DIR_UP; second <= MAZE_DIR_RIGHT; ++second) {
        if (IsThereWallInDirection(one, second, true, false)) continue;
        const GorlanCell* two = GetCell(one->x, one->y, second);
        if (two && two->x == x && two->y == y) return true;
      }
    }
  }
  return false;
}

int32_t GorlanState::ChooseDirectionTowardPlayer(int32_t which,
                                                 const int32_t players[MAZE_MAX_PLAYERS]) {
  if (!VASSERT(players[0] >= 0)) return MAZE_DIR_UNMOVING;
  // A random number is drawn only when two players are near.
  int32_t p = players[1] >= 0 ? players[host_.RandomInt(2)] : players[0];
  GorlanPoint target = GetPlayerCellCoords(p);
  GorlanPoint monster = GetMonsterCell(which);
  // Indexed by direction, with entry 0 unused. Opposite entries cannot both be true, so at most
  // two directions qualify.
  bool toward[5] = {
      false, target.y<monster.y, target.x<monster.x, target.y> monster.y, target.x> monster.x};
  int32_t chosen = MAZE_DIR_UNMOVING;
  for (int32_t dir = MAZE_DIR_UP; dir <= MAZE_DIR_RIGHT; ++dir) {
    if (!toward[dir]) continue;
    // The first fitting direction is taken, and a second replaces it half the time. For a target
    // up and to the right, up is chosen first and right takes over if the draw is below 50. Walls
    // are not looked at, and a target in the same cell gives MAZE_DIR_UNMOVING.
    if (chosen == MAZE_DIR_UNMOVING || host_.RandomInt(100) < 50) chosen = dir;
  }
  return chosen;
}

void GorlanState::ResetMonsterSight(int32_t which) {
  if (!VASSERT(which >= 0 && which < MAZE_MAX_MONSTERS_IN_ROUND)) return;
  GorlanMonster& monster = record_.monsters[which];
  std::fill(std::begin(monster.sightExtent), std::end(monster.sightExtent), 0);
  monster.plantState = MAZE_KPS_REST;
  // The ticks are loaded with the state's full duration, so the two fields have to be set
  // together.
  monster.plantStateTicks = GetPlantStateDuration(MAZE_KPS_REST);
}

void GorlanState::SetMonsterSightExtent(int32_t which, int32_t dir, int32_t extent) {
  if (!VASSERT(which >= 0 && which < MAZE_MAX_MONSTERS_IN_ROUND) ||
      !VASSERT(dir >= MAZE_DIR_UP && dir <= MAZE_DIR_RIGHT)) {
    return;
  }
  extent = std::max(extent, 0);
  GorlanPoint cell = GetMonsterCell(which);
  // Stays -1 for a monster off the grid, which switches off the check on the extent below.
  int32_t limit = -1;
  if (GetCell(cell.x, cell.y)) {
    switch (dir) {
      case MAZE_DIR_UP:
        limit = cell.y;
        break;
      case MAZE_DIR_LEFT:
        limit = cell.x;
        break;
      case MAZE_DIR_DOWN:
        limit = GetMazeGridHeight() - 1 - cell.y;
        break;
      default:
        limit = GetMazeGridWidth() - 1 - cell.x;
    }
    // The limit is the number of cells up to the grid's edge, at most 4. On a grid 15 wide, a
    // monster in column 12 can see 15 - 1 - 12 = 2 cells to the right.
    limit = std::min(limit, kMaxSightExtent);
  }
  VASSERT(limit < 0 || (limit >= 0 && extent <= limit));
  // The limit is asserted, not applied: extent is stored as given, apart from negative values,
  // which became 0. Directions start at 1, hence dir - 1.
  record_.monsters[which].sightExtent[dir - 1] = extent;
}

GorlanPoint GorlanState::GetMonsterSightEnd(int32_t which, int32_t dir) const {
  GorlanPoint cell = GetMonsterCell(which);
  // Without a real direction the sight ends in the monster's own cell.
  if (dir < MAZE_DIR_UP || dir > MAZE_DIR_RIGHT) return cell;
  int32_t extent = GetMonsterSightExtent(which, dir);
  return {cell.x + kGorlanStepX[dir] * extent, cell.y + kGorlanStepY[dir] * extent};
}

// Writes habit only when the type and mode call for one; otherwise the caller's value stays as it
// was.
void GorlanState::ChooseMonsterHabit(int32_t which, GorlanHabit& habit) {
  const GorlanMonster& monster = record_.monsters[which];
  int32_t mode = monster.mode;
  switch (monster.type) {
    case MAZE_I_MINOTAUR:
      if (mode == 1 || mode == 3) {
        // 30 of the 50 possible draws give the lunge, a chance of 60 percent. In mode 3 the same
        // cels play without the attack flag.
        bool lunge = host_.RandomInt(50) < 30;
        habit = lunge ? MakeHabit(3, 6, false, mode == 1) : MakeHabit(7, 8, false, mode == 1);
      }
      break;
    case MAZE_I_CYCLOPS:
      if (mode == 1) {
        // The attack replaces a running habit, while the idle habits below wait until none is
        // running.
        habit = MakeHabit(3, 6, false, true);
      } else if (monster.facing == MAZE_DIR_DOWN && monster.habit.currentCel < 0 &&
                 host_.AreAnimationsOn()) {
        habit = host_.RandomInt(50) >= 30 ? MakeHabit(10, 11, false, false)
                                          : MakeHabit(8, 9, false, false);
      }
      break;
    case MAZE_I_CREATURE:
      if (mode == 1 || mode == 3) habit = MakeHabit(4, 9, false, mode == 1);
      break;
    case MAZE_I_DOCTOR:
      if (mode == 10) habit = MakeHabit(13, 15, false, false);
      // The same cels as in mode 10, played backwards.
      if (mode == 11) habit = MakeHabit(15, 13, false, false);
      if (mode == 7) habit = MakeHabit(7, 8, false, true);
      if (mode == 12) habit = MakeHabit(9, 10, false, true);
      if (mode == 13) habit = MakeHabit(3, 6, false, false);
      break;
    case MAZE_I_KILLERPLANT:
      if ((monster.plantState == MAZE_KPS_REST || monster.plantState == MAZE_KPS_CHOPPED) &&
          host_.AreAnimationsOn()) {
        int32_t g = host_.RandomInt(60);
        if (g <= 20) {
          // Integer division sorts the draws into groups of three cels: a draw of 7 gives 7 / 5 =
          // 1, so cels 7 to 9, repeated.
          habit = MakeHabit(g / 5 * 3 + 4, g / 5 * 3 + 6, true, false);
        } else {
          habit = g <= 40 ? MakeHabit(23, 25, false, false) : MakeHabit(22, 23, false, false);
        }
      }
      break;
  }
}

// Returns true only on the call that ends the habit; false means that it goes on or that none was
// running. A habit from 15 to 13 shows 15, 14, 13, and the next step to 12 ends it.
bool GorlanState::AdvanceHabit(int32_t which) {
  GorlanHabit habit;
  if (!GetMonsterCurrentHabit(which, habit)) return false;
  int32_t step = habit.firstCel <= habit.lastCel ? 1 : -1;
  habit.currentCel += step;
  if ((step > 0 && habit.currentCel > habit.lastCel) ||
      (step < 0 && habit.currentCel < habit.lastCel)) {
    SetMonsterCurrentHabit(which, GorlanHabit());
    return true;
  }
  SetMonsterCurrentHabit(which, habit);
  return false;
}

// Not a plain query: it can advance the walk cycle or drop a habit, so an extra call changes what
// is drawn next. Mode 2 comes first, then a running habit, then standing still, then walking, for
// the types that have these.
int32_t GorlanState::GetMonsterCel(int32_t which) {
  if (!VASSERT(which >= 0 && which < MAZE_MAX_MONSTERS_IN_ROUND)) return 0;
  GorlanMonster& monster = record_.monsters[which];
  bool habit = monster.habit.currentCel >= 0;
  auto walking = [&](bool advance) {
    // The cel is read before the cycle moves on, so the present step is shown before the next one.
    // A negative cel becomes 0.
    int32_t cel = std::max(GetMonsterWalkCel(which), 0);
    if (advance) SetMonsterWalkCycle(which, monster.walkCycle + 1);
    return cel;
  };
  switch (monster.type) {
    case MAZE_I_MINOTAUR:
    case MAZE_I_CYCLOPS:
    case MAZE_I_CREATURE: {
      if (monster.mode == 2) {
        return monster.type == MAZE_I_MINOTAUR ? 9 : monster.type == MAZE_I_CYCLOPS ? 7 : 11;
      }
      if (habit) {
        if (monster.mode == 1 || monster.mode == 3 || monster.facing == MAZE_DIR_DOWN) {
          return monster.habit.currentCel;
        }
        // Outside modes 1 and 3 a habit is shown only while the monster faces down. Once it turns
        // away the habit is dropped, so that it does not resume later.
        monster.habit = GorlanHabit();
      }
      if (monster.direction == MAZE_DIR_UNMOVING) return 0;
      // The creature's walk cycle is read but not advanced here, unlike that of the other two.
      return walking(monster.type != MAZE_I_CREATURE);
    }
    case MAZE_I_HYDRA:
      return monster.hydraCel;
    case MAZE_I_DOCTOR:
      if (monster.mode == 2) return 12;
      if (habit) return monster.habit.currentCel;
      if (monster.mode == 12) return 8;
      return monster.direction == MAZE_DIR_UNMOVING ? 0 : walking(true);
    case MAZE_I_SPIDER:
      if (monster.mode == 2) return 4;
      if (monster.mode == 7 || monster.direction == MAZE_DIR_UNMOVING) return 0;
      return monster.mode == 12 ? 3 : 0;
    case MAZE_I_KILLERPLANT:
      return GetKillerPlantCel(which);
  }
  return 0;
}

int32_t GorlanState::GetPlantStateDuration(int32_t state) {
  if (!VASSERT(state >= MAZE_KPS_REST && state <= MAZE_KPS_CHOPPED)) return 0;
  return kGorlanPlantStateDurations[state];
}

bool GorlanState::IsKillerPlantEating(int32_t which) const {
  if (!VASSERT(which >= 0)) return false;
  return GetMonsterPlantState(which) == MAZE_KPS_EATING;
}

int32_t GorlanState::GetKillerPlantCel(int32_t which) const {
  GorlanHabit habit;
  // A running habit takes precedence over the cels of the plant's state.
  if (GetMonsterCurrentHabit(which, habit)) return habit.currentCel;
  int32_t dir = GetMonsterDirection(which);
  if (!VASSERT(dir != MAZE_DIR_UNMOVING) || dir < MAZE_DIR_UP || dir > MAZE_DIR_RIGHT) {
    // A cel is still needed without a usable direction, and this also keeps the index into
    // kGorlanPlantBaseCels in range.
    dir = MAZE_DIR_DOWN;
  }
  int32_t ticks = GetMonsterPlantStateTicks(which);
  int32_t base = kGorlanPlantBaseCels[dir];
  switch (GetMonsterPlantState(which)) {
    case 1: {
      if (ticks == 2) return 0;
      // The two turning cels: toward the food one way round or the other.
      int32_t food = GetPlantFacingForFood(which);
      if (dir - food == 3) return 20 + (dir >= food ? 1 : 0);
      return 20 + (dir < food ? 1 : 0);
    }
    case 2:
      // Ticks of 0 to 2 give base + 1 and 3 gives base.
      return ticks < 2 ? base + 1 : base - ticks + 3;
    case 3:
    case 4:
    case 5:
      // The further the plant sees, the higher the cel: extents 0, 1 and 2 give 16, 17 and 18,
      // while 3 and 4 share 19.
      return std::min(GetMonsterSightExtent(which, dir) + 16, 19);
    case 6:
      return base + std::min(ticks, 1);
  }
  return 0;
}

// Gives the next facing on the way to food in line with the plant, a quarter turn at most.
// Directions run in a circle, so a difference of 1 or 3 is one quarter turn. For food straight
// behind, a plant facing left or right goes through down, and one facing up or down goes through
// right.
int32_t GorlanState::GetPlantFacingForFood(int32_t which) const {
  int32_t food = GetPlantFoodDirection(which);
  int32_t facing = GetMonsterDirection(which);
  int32_t difference = std::abs(food - facing);
  if (food == facing || difference == 1 || difference == 3) return food;
  return facing == MAZE_DIR_LEFT || facing == MAZE_DIR_RIGHT ? MAZE_DIR_DOWN : MAZE_DIR_RIGHT;
}

GorlanPoint GorlanState::FindPlantFood() const {
  return FindItemOfType(MAZE_I_PLANT_FOOD);
}

void GorlanState::PutPlantFood(int32_t x, int32_t y) {
  // The food never replaces another item; an occupied cell leaves the grid unchanged.
  if (!VASSERT(GetMazeGridCellItem(x, y) == MAZE_I_NONE)) return;
  SetMazeGridCellItem(x, y, MAZE_I_PLANT_FOOD);
}

// Gives a direction only if the food shares a row or column with the plant; without food, or with
// food elsewhere, it gives MAZE_DIR_UNMOVING.
int32_t GorlanState::GetPlantFoodDirection(int32_t which) const {
  GorlanPoint food = FindPlantFood();
  if (food.x < 0) return MAZE_DIR_UNMOVING;
  GorlanPoint plant = GetMonsterCell(which);
  if (food == plant) {
    VASSERT(false);
    return MAZE_DIR_UNMOVING;
  }
  if (food.x == plant.x) return food.y < plant.y ? MAZE_DIR_UP : MAZE_DIR_DOWN;
  if (food.y == plant.y) return food.x < plant.x ? MAZE_DIR_LEFT : MAZE_DIR_RIGHT;
  return MAZE_DIR_UNMOVING;
}

void GorlanState::PlacePlantFood(int32_t which) {
  GorlanPoint plant = GetMonsterCell(which);
  int32_t width = GetMazeGridWidth();
  int32_t height = GetMazeGridHeight();
  // An unsuitable draw uses up an attempt. After ten failures nothing has changed and any old food
  // stays where it is.
  for (int32_t attempt = 0; attempt < 10; ++attempt) {
    int32_t dir = 1 + host_.RandomInt(4);
    if (dir == GetMonsterDirection(which)) continue;
    int32_t seen = GetMonsterSightExtent(which, dir);
    if (seen >= kMaxSightExtent) continue;
    // The nearest cell out of sight has to exist, or the clamp below could pull the food back into
    // the cells the plant already sees.
    GorlanPoint first = {plant.x + kGorlanStepX[dir] * (seen + 1),
                         plant.y + kGorlanStepY[dir] * (seen + 1)};
    if (!GetCell(first.x, first.y)) continue;
    // Reaches from just beyond sight up to 4 cells: with seen at 1 it is 2 plus a draw below 3, so
    // 2 to 4.
    int32_t distance = seen + 1 + host_.RandomInt(kMaxSightExtent - seen);
    GorlanPoint spot = {std::clamp(plant.x + kGorlanStepX[dir] * distance, 0, width - 1),
                        std::clamp(plant.y + kGorlanStepY[dir] * distance, 0, height - 1)};
    if (GetMazeGridCellItem(spot.x, spot.y) != MAZE_I_NONE) continue;
    // The old food goes only once a free cell is certain, so there is one item of food before and
    // after a move.
    GorlanPoint old = FindPlantFood();
    if (old.x >= 0) SetMazeGridCellItem(old.x, old.y, MAZE_I_NONE);
    PutPlantFood(spot.x, spot.y);
    SetObjectState(spot.x, spot.y, MAZE_OS_ACTIVE);
    return;
  }
}

int32_t GorlanState::GetPlantFoodCel(const GorlanObject& object) const {
  GorlanObjectAnimation table;
  if (!GetObjectAnimation(MAZE_I_PLANT_FOOD, table)) return 0;
  int32_t plant = GetMonsterIndexOfType(MAZE_I_KILLERPLANT);
  if (plant >= 0 && IsKillerPlantEating(plant)) {
    // The bag empties over the plant's meal.
    return std::min(table.trigger.lastCel, GetPlantStateDuration(MAZE_KPS_EATING) +
                                               table.trigger.firstCel -
                                               GetMonsterPlantStateTicks(plant));
  }
  // Outside the meal the object's own animation is shown, or the first idle cel if none is
  // running.
  return object.animation.currentCel >= 0 ? object.animation.currentCel : table.idleA.firstCel;
}
