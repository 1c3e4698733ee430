/*
 * Answers questions about a player in the maze, such as cell, draw position, speed and whether it
 * can be hurt, and drives its motion, Oracle time and hint path. The queries build on one another:
 * position gives the cell, power and motion together give flying, and flying then alters drawing,
 * speed and who can hurt the player. A hint path lives in record_.players and ends at its first
 * (-1, -1) square. Small helpers for directions, feature rectangles and object timing stand beside
 * these.
 */
#include <algorithm>
#include <cstdlib>

#include "games/maze/model/gorlanstate.h"
#include "gexlib/platform/debug.h"

namespace {

constexpr int32_t kFlightSound = 3602018;
constexpr int32_t kFlightSoundPriority = 10;
constexpr int32_t kFlightSoundRepeats = 50;
// At the rate of 120 ticks in two seconds that GetObjectTiming works with, this is one minute. The
// record check in gorlanrecord.cpp refuses a longer time, so its constant of the same name must be
// raised together with this one.
constexpr int32_t kOracleTicks = 3600;
constexpr int32_t kAnchorSlack = 5;
constexpr int32_t kAirborneLift = 10;
// The timing table is written in ticks; the object updates run once every five.
constexpr int32_t kTicksPerObjectUpdate = 5;

}  // namespace

int32_t GorlanState::GetOppositeDirection(int32_t dir) {
  if (!VASSERT(dir >= MAZE_DIR_UNMOVING && dir <= MAZE_DIR_RIGHT)) return MAZE_DIR_UNMOVING;
  // Directions run 1 to 4 as Up, Left, Down, Right, so the opposite lies two steps on: Up gives 2
  // % 4 + 1 = 3, Down, and Right gives 5 % 4 + 1 = 2, Left. Unmoving is kept out because the
  // formula would turn 0 into 2.
  return dir == MAZE_DIR_UNMOVING ? MAZE_DIR_UNMOVING : (dir + 1) % 4 + 1;
}

// The horizontal difference wins: from (2, 2) to (3, 9) the answer is Right. Up or Down comes back
// only when both x values are equal.
int32_t GorlanState::GetDirectionTowards(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (x1 < x2) return MAZE_DIR_RIGHT;
  if (x2 < x1) return MAZE_DIR_LEFT;
  if (y1 < y2) return MAZE_DIR_DOWN;
  if (y2 < y1) return MAZE_DIR_UP;
  return MAZE_DIR_UNMOVING;
}

const char* GorlanState::GetDirectionName(int32_t dir) {
  static const char* const kNames[5] = {"None", "Up", "Left", "Down", "Right"};
  if (!VASSERT(dir >= MAZE_DIR_UNMOVING && dir <= MAZE_DIR_RIGHT)) return "";
  return kNames[dir];
}

const char* GorlanState::GetNoticeName(int32_t how) {
  static const char* const kNames[4] = {"none", "hears through wall", "hears", "sees"};
  if (!VASSERT(how >= 0 && how <= 3)) return "";
  return kNames[how];
}

void GorlanState::MakeFeatureRect(Rect& rect, int32_t featureWidth, int32_t featureHeight,
                                  int32_t x, int32_t y) {
  rect.left = x + 5;
  rect.top = y + 5;
  rect.right = rect.left + featureWidth;
  rect.bottom = rect.top + featureHeight;
}

const GorlanCell* GorlanState::GetPlayerCell(int32_t p) const {
  GorlanPoint position = GetPlayerPosition(p);
  int32_t size = GetCellSize();
  return GetCell((position.x - GetGridLeft()) / size, (position.y - GetGridTop()) / size);
}

GorlanCell* GorlanState::GetPlayerCell(int32_t p) {
  return const_cast<GorlanCell*>(static_cast<const GorlanState*>(this)->GetPlayerCell(p));
}

GorlanPoint GorlanState::GetPlayerCellCoords(int32_t p) const {
  GorlanPoint position = GetPlayerPosition(p);
  return ScreenToCell(position.x, position.y);
}

GorlanPoint GorlanState::GetPlayerDrawPosition(int32_t p) const {
  GorlanPoint position = GetPlayerPosition(p);
  if (GetGameType() == MAZE_GT_SIMPLE) return {position.x - 7, position.y - 8};
  // A piece is drawn in steps of ten pixels from its cell's anchor.
  GorlanPoint cell = GetPlayerCellCoords(p);
  GorlanPoint anchor = CellToScreen(cell.x, cell.y);
  int32_t size = GetCellSize();
  // The division drops the remainder towards zero on either side of the anchor, so 17 pixels to
  // the right draws at +10 and 17 to the left at -10.
  GorlanPoint draw = {GetGridLeft() + size * cell.x + (position.x - anchor.x) / 10 * 10,
                      GetGridTop() + size * cell.y + (position.y - anchor.y) / 10 * 10};
  if (IsPlayerFlying(p)) draw.y -= kAirborneLift;
  return draw;
}

bool GorlanState::IsPlayerAtAnchor(int32_t p) const {
  GorlanPoint position = GetPlayerPosition(p);
  GorlanPoint cell = GetPlayerCellCoords(p);
  GorlanPoint anchor = CellToScreen(cell.x, cell.y);
  return std::abs(position.x - anchor.x) <= kAnchorSlack &&
         std::abs(position.y - anchor.y) <= kAnchorSlack;
}

// Holding the power is not enough: a player who stands still counts as being on the ground, and is
// drawn, slowed and hurt like one.
bool GorlanState::IsPlayerFlying(int32_t p) const {
  return GetPlayerPower(p) == MAZE_POWER_FLY && GetPlayerMotion(p) != MAZE_DIR_UNMOVING;
}

bool GorlanState::IsPlayerGhost(int32_t p) const {
  return GetPlayerPower(p) == MAZE_POWER_GHOST;
}

bool GorlanState::IsPlayerVampire(int32_t p) const {
  return GetPlayerPower(p) == MAZE_POWER_VAMPIRE;
}

void GorlanState::SetPlayerMotion(int32_t p, int32_t motion, bool quiet) {
  if (!VASSERT(p >= 0 && p < MAZE_MAX_PLAYERS)) return;
  GorlanPlayer& player = record_.players[p];
  // The old motion must be read before it is overwritten, since it tells a take-off from a mere
  // turn in the air. Only a take-off plays the sound.
  int32_t before = player.motion;
  player.motion = motion;
  if (player.power != MAZE_POWER_FLY || quiet || player.finished) return;
  if (motion != MAZE_DIR_UNMOVING) {
    if (before == MAZE_DIR_UNMOVING) {
      host_.PlayWav(kFlightSound, kFlightSoundPriority, kFlightSoundRepeats);
    }
    return;
  }
  // Landing: the piece comes down on the cell under it.
  GorlanPoint cell = GetPlayerCellCoords(p);
  // The motion is already unmoving here, so IsPlayerFlying is false by the time the piece is
  // placed. A player with no cell beneath stays where it is.
  if (GetCell(cell.x, cell.y)) PlacePlayerOnCell(p, cell.x, cell.y, false);
}

// The index which names the attacking monster. A value outside the monster range stands for harm
// from something else, and a flying player then escapes it; the range test also keeps such a value
// from reaching GetMonsterType.
bool GorlanState::CanPlayerBeHurt(int32_t p, int32_t which) const {
  if (GetPlayerKOTicks(p) > 0 || GetPlayerSafeTicks(p) > 0) return false;
  bool hydra =
      which >= 0 && which < MAZE_MAX_MONSTERS_IN_ROUND && GetMonsterType(which) == MAZE_I_HYDRA;
  if (IsPlayerFlying(p) && !hydra) return false;
  return !GetPlayerFellThroughTrapDoor(p) && !IsPlayerGhost(p) && !HasPlayerFinished(p);
}

int32_t GorlanState::GetPlayerEffectiveSpeed(int32_t p) const {
  if (GetGameType() == MAZE_GT_SIMPLE) return MAZE_SPEED_NORMAL;
  const GorlanCell* cell = GetPlayerCell(p);
  if (!cell) return MAZE_SPEED_STOPPED;
  int32_t speed = GetPlayerSpeed(p);
  bool onWater = IsCellWater(cell);
  // Walking on water spares the water only; a web or the plant's reach still hold the player.
  bool slowed = (onWater && !GetPlayerWalkOnWater(p)) || GetCellWeb(cell->x, cell->y) ||
                host_.IsInKillerPlantReach(p);
  if (!slowed || IsPlayerFlying(p) || IsPlayerGhost(p)) return speed;
  // Slowing takes off one step: fast becomes normal, normal becomes slow, and slow stays slow. A
  // stopped player must stay stopped, or the hindrance would set it moving.
  if (speed == MAZE_SPEED_FAST) return MAZE_SPEED_NORMAL;
  if (speed == MAZE_SPEED_STOPPED) return MAZE_SPEED_STOPPED;
  return MAZE_SPEED_SLOW;
}

void GorlanState::StartOracle(int32_t p, bool stop) {
  if (stop) {
    SetPlayerOracleTicks(p, 0);
    ClearHintPath(p);
    return;
  }
  // A second Oracle only renews the time; the path shown stays.
  bool running = GetPlayerOracleTicks(p) > 0;
  SetPlayerOracleTicks(p, kOracleTicks);
  // This depends on running having been read before the ticks were renewed; read afterwards, it
  // would be true each time and an old path would survive a fresh start.
  if (!running) ClearHintPath(p);
}

void GorlanState::ClearHintPath(int32_t p) {
  if (!VASSERT(p >= 0 && p < MAZE_MAX_PLAYERS)) return;
  std::fill(std::begin(record_.players[p].hintPath), std::end(record_.players[p].hintPath),
            GorlanHintSquare());
}

int32_t GorlanState::GetHintPathLength(int32_t p) const {
  if (!VASSERT(p >= 0 && p < MAZE_MAX_PLAYERS)) return 0;
  const GorlanHintSquare* path = record_.players[p].hintPath;
  int32_t length = 0;
  // Both coordinates must be -1 to end the path. Testing the index first keeps a completely filled
  // path from being read past its last slot.
  while (length < MAZE_MAX_HINTPATH_SQUARES && !(path[length].x == -1 && path[length].y == -1)) {
    ++length;
  }
  return length;
}

GorlanHintSquare GorlanState::GetHintPathSquare(int32_t p, int32_t i) const {
  if (!VASSERT(p >= 0 && p < MAZE_MAX_PLAYERS) ||
      !VASSERT(i >= 0 && i < MAZE_MAX_HINTPATH_SQUARES)) {
    return {};
  }
  return record_.players[p].hintPath[i];
}

// With unique set, a square whose coordinates are already on the path is refused, whatever its
// value and even if it sits in slot i itself. False therefore means either a bad index or a
// duplicate, and nothing is written in both cases.
bool GorlanState::SetHintPathSquare(int32_t p, int32_t i, int32_t x, int32_t y, int32_t value,
                                    bool unique) {
  if (!VASSERT(p >= 0 && p < MAZE_MAX_PLAYERS) ||
      !VASSERT(i >= 0 && i < MAZE_MAX_HINTPATH_SQUARES)) {
    return false;
  }
  GorlanHintSquare* path = record_.players[p].hintPath;
  if (unique) {
    int32_t length = GetHintPathLength(p);
    for (int32_t k = 0; k < length; ++k) {
      if (path[k].x == x && path[k].y == y) return false;
    }
  }
  path[i] = {x, y, value};
  return true;
}

int32_t GorlanState::GetObjectTiming(int32_t kind) const {
  int32_t skill = GetSkillLevel();
  int32_t round = GetRound();
  int32_t ticks = 0;
  switch (kind) {
    case 0:
      ticks = 30 + 10 * host_.RandomInt(4) + 10 * (3 - skill) + 10 * (3 - round);
      break;
    case 1:
      ticks = 180;
      break;
    case 2:
      ticks = 50 + 10 * (3 - skill) + 10 * (3 - round);
      break;
    case 3:
      ticks = 10;
      break;
    case 4:
      ticks = 120;
      break;
    case 5:
    case 6: {
      // A trap door opens or closes in the same two seconds whatever its number of cels.
      GorlanObjectAnimation trapDoor;
      if (!GetObjectAnimation(MAZE_I_TRAP_DOOR, trapDoor)) return 1;
      const GorlanCelRange& range = kind == 5 ? trapDoor.idleA : trapDoor.trigger;
      // For cels 0 to 5 this is 120 / 12 = 10 ticks per step, or 2 object updates. The lower bound
      // of 1 prevents a division by zero when lastCel is one below firstCel.
      ticks = 120 / std::max((range.lastCel - range.firstCel) * 2 + 2, 1);
      break;
    }
    case 7:
      ticks = 10;
      break;
    case 8:
      ticks = 15;
      break;
    default:
      VASSERT(false);
      return 1;
  }
  // The result is in object updates, not ticks: kind 2 at skill 1 in round 1 gives 50 + 20 + 20 =
  // 90 ticks, hence 18 updates. The early returns of 1 are already in updates and skip this
  // division.
  return ticks / kTicksPerObjectUpdate;
}
