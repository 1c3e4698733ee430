/*
 * Holds the item side of the maze state: table lookups by item code, the objects lying in the grid
 * cells, the timed effects on players and the start and end of object animations. Most questions
 * about a code go through GetItemRecord, which picks the table row by theme. The timers count down
 * in the saved record and tell the host when an effect ends. Starting an animation raises a shared
 * count of running ones, which limits new idle runs, so each ended run has to be given back
 * through ResetObjectAnimation.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "games/maze/model/gorlanobjectcels.h"
#include "games/maze/model/gorlanstate.h"
#include "games/maze/model/gorlantables.h"
#include "gexlib/platform/debug.h"

namespace {

// Played when a speed effect or the safe time runs out.
constexpr int32_t kWearOffSound = 3602026;
// From this many shields on, the end of the safe time makes no sound.
constexpr int32_t kSafeShieldLimit = 5;
constexpr int32_t kSpeedEffectTicks = 600;
// Durations are in ticks, 60 to the second as in GetPowerDuration: a stop lasts 7 seconds and the
// slow spell after it 3.
constexpr int32_t kStopTicks = 420;
constexpr int32_t kSlowAfterStopTicks = 180;

// An animation run's length in object updates: ten per cel, twice that for a bouncing run.
int32_t RunLength(const GorlanCelRange& range) {
  // Both ends count and a run may go backwards: cels 8 to 5 are 4 cels, so 40 updates, or 80 when
  // bouncing.
  int32_t cels = std::abs(range.lastCel - range.firstCel) + 1;
  return cels * (range.bounce ? 20 : 10);
}

// Leaves updatesToNextCel and targetPlayer alone, so the caller sets the timing after this call.
void StartRun(GorlanAnimation& animation, const GorlanCelRange& range) {
  animation.firstCel = range.firstCel;
  animation.lastCel = range.lastCel;
  animation.bounce = range.bounce;
  animation.reserved = 0;
  animation.currentCel = range.firstCel;
  animation.step = range.firstCel <= range.lastCel ? 1 : -1;
}

}  // namespace

bool GorlanState::GetItemRecord(int32_t code, GorlanItemRecord& record) const {
  int32_t row = code;
  // Codes from 100 up belong to a theme and are shifted down to their table row: Greek code 100 is
  // row 20, and in the other theme code 200 is row 28.
  if (code >= 100) row = GetMazeTheme() == MAZE_MT_GREEK ? code - 80 : code - 172;
  // The row's own code must match as well, which turns away gaps in the numbering. On failure the
  // caller's record stays unchanged.
  if (row < 0 || row >= GORLAN_ITEM_TABLE_ROWS || kGorlanItemTable[row].code != code) return false;
  record = kGorlanItemTable[row];
  return true;
}

int32_t GorlanState::GetItemPlacementCount(int32_t code, int32_t level) const {
  GorlanItemRecord record;
  if (!GetItemRecord(code, record)) return 0;
  // An item whose self field is not 1 is placed only in a game of exactly two players.
  if (record.self != 1 && GetNumPlayersInGame() != 2) return 0;
  return level >= record.minLevel ? record.count : 0;
}

bool GorlanState::IsItemForOpponent(int32_t code) const {
  // The Vampire is the taker's power though it is placed only with two players; an empty cell
  // acts on nobody.
  GorlanItemRecord record;
  return code != MAZE_I_NONE && GetItemRecord(code, record) && record.self == 0 &&
         code != MAZE_I_VAMPIRE;
}

bool GorlanState::GetItemDisplayFlag(int32_t code) const {
  GorlanItemRecord record;
  return GetItemRecord(code, record) && record.display != 0;
}

bool GorlanState::IsItemPlaceable(int32_t code) const {
  GorlanItemRecord record;
  return GetItemRecord(code, record) && record.placeable != 0;
}

bool GorlanState::DoesItemRearm(int32_t code) const {
  GorlanItemRecord record;
  return GetItemRecord(code, record) && record.rearms != 0;
}

int32_t GorlanState::GetItemIndicator(int32_t code) const {
  // The event codes are answered before the table is asked, since they get fixed indicators.
  if (code == MAZE_EVENT_KNOCKOUT || code == MAZE_EVENT_PENALTY) return 7;
  if (code == MAZE_EVENT_CREATURE_MAD) return 8;
  GorlanItemRecord record;
  return GetItemRecord(code, record) ? record.indicator : 0;
}

std::string GorlanState::GetItemName(int32_t code) const {
  GorlanItemRecord record;
  return GetItemRecord(code, record) ? std::string(record.name) : std::string();
}

int32_t GorlanState::GetItemTypeByName(const char* text) const {
  if (!VASSERT(text)) return -1;
  GorlanItemRecord record;
  // The search stops at the first code without a record, so a name behind a gap in the numbering
  // is not found. The second loop does the same over the current theme's codes.
  for (int32_t code = 2; code < 50 && GetItemRecord(code, record); ++code) {
    if (std::strcmp(record.name, text) == 0) return code;
  }
  int32_t first = GetMazeTheme() == MAZE_MT_GREEK ? 100 : 200;
  for (int32_t code = first; code < first + 50 && GetItemRecord(code, record); ++code) {
    if (std::strcmp(record.name, text) == 0) return code;
  }
  return -1;
}

bool GorlanState::IsBonusObject(int32_t code) {
  return code == MAZE_I_SMALL_BONUS || code == MAZE_I_MEDIUM_BONUS || code == MAZE_I_LARGE_BONUS ||
         code == MAZE_I_FLEECE;
}

// The caller's array needs room for MAZE_MAX_OBJECTS_IN_ROUND codes; the return value tells how
// many were written.
int32_t GorlanState::GetItemsToPlace(int32_t* codes, int32_t level) {
  const int32_t* list = kGorlanRoundObjects[GetMazeTheme()];
  int32_t count = 0;
  bool bonusMet = false;
  for (int32_t i = 0; i < GORLAN_ROUND_LIST_SIZE && list[i] != 0; ++i) {
    int32_t code = list[i];
    int32_t copies = GetItemPlacementCount(code, level);
    if (copies == 0 || !IsItemPlaceable(code)) continue;
    // A round holds one of the small, medium and large bonus, drawn afresh for every copy.
    bool bonus = code != MAZE_I_FLEECE && IsBonusObject(code);
    if (bonus && bonusMet) continue;
    for (int32_t c = 0; c < copies && count < MAZE_MAX_OBJECTS_IN_ROUND; ++c) {
      // The draw adds 0, 1 or 2 to the listed code, so the three bonus sizes must have consecutive
      // codes and the list must name the lowest. Other items use no draw, which matters for a
      // seeded sequence.
      codes[count++] = bonus ? code + host_.RandomInt(3) : code;
    }
    // Set only after the copy loop, so that all copies of the first bonus entry are placed and
    // later bonus entries are skipped.
    bonusMet = bonusMet || bonus;
  }
  return count;
}

bool GorlanState::GetObjectAnimation(int32_t code, GorlanObjectAnimation& animation) const {
  // The Haunted rows are tried first; a code without one falls back to the Greek rows, which
  // therefore also serve items common to both themes.
  if (GetMazeTheme() == MAZE_MT_HAUNTED) {
    for (const GorlanObjectAnimation& row : kGorlanHauntedAnimations) {
      if (row.code == code) {
        animation = row;
        return true;
      }
    }
  }
  // Row 0 of the Greek block is empty, not the record of code 0.
  for (int32_t i = 1; i < GORLAN_GREEK_ANIMATIONS; ++i) {
    if (kGorlanGreekAnimations[i].code == code) {
      animation = kGorlanGreekAnimations[i];
      return true;
    }
  }
  VASSERT(false);
  return false;
}

int32_t GorlanState::GetMazeGridCellItem(int32_t x, int32_t y) const {
  const GorlanCell* cell = GetCell(x, y);
  if (!VASSERT(cell)) return MAZE_I_NONE;
  return cell->object.item;
}

void GorlanState::SetMazeGridCellItem(int32_t x, int32_t y, int32_t code) {
  GorlanCell* cell = GetCell(x, y);
  if (!VASSERT(cell) || !VASSERT(code >= MAZE_I_NONE && code <= MAZE_I_LASTITEM)) return;
  // Only the code changes; the cell's state, display flag and animation stay as they were.
  cell->object.item = code;
}

bool GorlanState::GetMazeGridCellObject(int32_t x, int32_t y, GorlanObject& object) const {
  const GorlanCell* cell = GetCell(x, y);
  if (!VASSERT(cell)) return false;
  object = cell->object;
  return true;
}

void GorlanState::SetMazeGridCellObject(int32_t x, int32_t y, const GorlanObject& object) {
  GorlanCell* cell = GetCell(x, y);
  if (!VASSERT(cell)) return;
  cell->object = object;
}

void GorlanState::ClearObject(GorlanObject& object) {
  // The count of running animations is not lowered here; ResetObjectAnimation does that.
  object = GorlanObject();
}

void GorlanState::ClearCellObject(int32_t x, int32_t y) {
  GorlanCell* cell = GetCell(x, y);
  if (!VASSERT(cell)) return;
  ClearObject(cell->object);
}

int32_t GorlanState::GetObjectState(int32_t x, int32_t y) const {
  const GorlanCell* cell = GetCell(x, y);
  // A cell outside the grid reads as spent.
  if (!VASSERT(cell)) return MAZE_OS_SPENT;
  return cell->object.state;
}

void GorlanState::SetObjectState(int32_t x, int32_t y, int32_t state) {
  GorlanCell* cell = GetCell(x, y);
  if (!VASSERT(cell) || !VASSERT(state >= MAZE_OS_ACTIVE && state <= MAZE_OS_SPENT)) return;
  cell->object.state = state;
}

bool GorlanState::GetCellDisplayFlag(int32_t x, int32_t y) const {
  const GorlanCell* cell = GetCell(x, y);
  if (!VASSERT(cell)) return false;
  return cell->object.displayFlag != 0;
}

void GorlanState::SetCellDisplayFlag(int32_t x, int32_t y, bool on) {
  GorlanCell* cell = GetCell(x, y);
  if (!VASSERT(cell)) return;
  cell->object.displayFlag = on ? 1 : 0;
}

int32_t GorlanState::CountItemsOfType(int32_t code) const {
  int32_t count = 0;
  for (int32_t y = 0; y < GetMazeGridHeight(); ++y) {
    for (int32_t x = 0; x < GetMazeGridWidth(); ++x) {
      if (record_.cells[y][x].object.item == code) ++count;
    }
  }
  return count;
}

// Scans row by row from the top, so with several matches the one with the lowest y, then the
// lowest x, is returned. Without a match the result is a default point.
GorlanPoint GorlanState::FindItemOfType(int32_t code) const {
  for (int32_t y = 0; y < GetMazeGridHeight(); ++y) {
    for (int32_t x = 0; x < GetMazeGridWidth(); ++x) {
      if (record_.cells[y][x].object.item == code) return {x, y};
    }
  }
  return {};
}

bool GorlanState::HasOracle() const {
  return CountItemsOfType(MAZE_I_ORACLE) > 0;
}

bool GorlanState::IsRearmingObject(int32_t x, int32_t y) const {
  const GorlanCell* cell = GetCell(x, y);
  if (!VASSERT(cell)) return false;
  const GorlanObject& object = cell->object;
  return object.item >= MAZE_I_SMALL_BONUS && object.state != MAZE_OS_SPENT &&
         DoesItemRearm(object.item);
}

int32_t GorlanState::GetPowerForItem(int32_t code) {
  switch (code) {
    case MAZE_I_STRONG:
      return MAZE_POWER_STRONG;
    case MAZE_I_FLY:
      return MAZE_POWER_FLY;
    case MAZE_I_GHOST:
      return MAZE_POWER_GHOST;
    case MAZE_I_VAMPIRE:
      return MAZE_POWER_VAMPIRE;
  }
  VASSERT(false);
  return -1;
}

int32_t GorlanState::GetPowerDuration(int32_t code) const {
  // A base duration and a few seconds more on the easier skills.
  static constexpr int32_t kStrongSeconds[3] = {5, 2, 0};
  static constexpr int32_t kFlightSeconds[3] = {3, 1, 0};
  // Turns the skill into an index into the three-entry tables, so the skill must lie between
  // SKILL_POOR and two above it.
  int32_t skill = GetSkillLevel() - SKILL_POOR;
  switch (code) {
    case MAZE_I_STRONG:
      // Gives 600, 420 and 300 ticks from the easiest skill to the hardest; flying and ghost below
      // give 420, 300 and 240.
      return 300 + kStrongSeconds[skill] * 60;
    case MAZE_I_FLY:
    case MAZE_I_GHOST:
      return 240 + kFlightSeconds[skill] * 60;
    case MAZE_I_VAMPIRE:
      return 600;
  }
  VASSERT(false);
  return -1;
}

int32_t GorlanState::GetSpeedEffectForItem(int32_t code) {
  if (!VASSERT(code >= MAZE_I_SPEEDUP_ME && code <= MAZE_I_STOP_YOU)) return MAZE_SPEED_NORMAL;
  switch (code) {
    case MAZE_I_SPEEDUP_ME:
    case MAZE_I_SPEEDUP_YOU:
      return MAZE_SPEED_FAST;
    case MAZE_I_SLOWDOWN_ME:
    case MAZE_I_SLOWDOWN_YOU:
      return MAZE_SPEED_SLOW;
    // The range check above leaves the stop codes for this case.
    default:
      return MAZE_SPEED_STOPPED;
  }
}

int32_t GorlanState::GetSpeedEffectDuration(int32_t code, bool afterStop) {
  if (!VASSERT(code >= MAZE_I_SPEEDUP_ME && code <= MAZE_I_STOP_YOU)) return 0;
  if (afterStop) return kSlowAfterStopTicks;
  return GetSpeedEffectForItem(code) == MAZE_SPEED_STOPPED ? kStopTicks : kSpeedEffectTicks;
}

// Each call takes one tick off every running timer of the players in the game.
void GorlanState::UpdatePlayerTimers() {
  for (int32_t p = 0; p < GetNumPlayersInGame() && p < MAZE_MAX_PLAYERS; ++p) {
    GorlanPlayer& player = record_.players[p];
    // Counted down to 0 or below, so that a restored effect with no time left still ends.
    if (player.speed != MAZE_SPEED_NORMAL && --player.speedTicks <= 0) {
      // A stop does not end in normal speed but turns into a slow spell: 420 ticks stopped, then
      // 180 slow. The sound waits for the end of the slow spell.
      if (player.speed == MAZE_SPEED_STOPPED) {
        player.speedTicks = kSlowAfterStopTicks;
        player.speed = MAZE_SPEED_SLOW;
      } else {
        player.speedTicks = 0;
        player.speed = MAZE_SPEED_NORMAL;
        host_.PlayWav(kWearOffSound);
      }
    }
    // Testing for a positive value first makes the end fire once, on the step from 1 to 0, and not
    // again while the timer rests at 0.
    if (player.powerTicks > 0 && --player.powerTicks == 0) host_.EndPower(p);
    if (player.koTicks > 0 && --player.koTicks == 0) {
      player.koShown = 0;
      host_.EndKnockOutDisplay(p);
    }
    if (player.safeTicks > 0 && --player.safeTicks == 0 && player.shields < kSafeShieldLimit) {
      host_.PlayWav(kWearOffSound);
    }
  }
}

// Starts either the run of an object just taken or, by chance, an idle run. Returns true only if a
// run began, and the running count has then gone up by one.
bool GorlanState::StartObjectAnimation(GorlanObject& object, bool taken, int32_t targetPlayer) {
  GorlanObjectAnimation table;
  if (!GetObjectAnimation(object.item, table)) return false;
  GorlanAnimation& animation = object.animation;
  // The index is negative when no such plant is in play, so it is tested before the plant is
  // asked.
  int32_t plant = GetMonsterIndexOfType(MAZE_I_KILLERPLANT);
  bool plantEating = plant >= 0 && IsKillerPlantEating(plant);
  if (taken) {
    VASSERT(object.state == MAZE_OS_GLOWING);
    StartRun(animation, table.trigger);
    // A taken object's run steps forward whatever direction StartRun worked out.
    animation.step = 1;
    if (object.item == MAZE_I_PLANT_FOOD && plantEating) {
      animation.currentCel = GetPlantFoodCel(object);
    }
    animation.updatesToNextCel = GetObjectTiming(7);
    if (IsItemForOpponent(object.item)) {
      // An item aimed at the opponent holds its first cel, because the run ends where it starts,
      // and it remembers the player it acts on.
      animation.lastCel = animation.firstCel;
      animation.targetPlayer = targetPlayer;
    }
    ++record_.animatingObjectCount;
    return true;
  }

  // A current cel of 0 or more means that a run is already under way.
  if (animation.currentCel >= 0) return false;
  bool fire = object.item == MAZE_I_FIRE_CORRIDOR;
  // Apart from the fire corridor, an idle run starts with a chance of 1 in 60 per call, and only
  // while at most four objects are animating. No number is drawn when the count already forbids
  // it.
  if (!fire && (record_.animatingObjectCount > 4 || host_.RandomInt(60) != 0)) return false;
  if (object.item == MAZE_I_PLANT_FOOD && plantEating) return false;
  // With animations switched off, the fire corridor, trap door, crushing wall and axe corridor
  // still move.
  if (!host_.AreAnimationsOn() && !fire && object.item != MAZE_I_TRAP_DOOR &&
      object.item != MAZE_I_CRUSHING_WALL && object.item != MAZE_I_AXE_CORRIDOR) {
    return false;
  }
  bool hauntedTeleporter = object.item == MAZE_I_TELEPORT && GetMazeTheme() == MAZE_MT_HAUNTED;
  const GorlanCelRange* chosen = nullptr;
  if (object.state == MAZE_OS_ACTIVE) {
    const GorlanCelRange* candidates[2];
    int32_t count = 0;
    bool rearms = DoesItemRearm(object.item);
    for (const GorlanCelRange* range : {&table.idleA, &table.idleB}) {
      // A first cel of 0 or below marks a run the object does not have.
      if (range->firstCel <= 0) continue;
      int32_t length = RunLength(*range);
      // The Haunted teleporter's straight run is reckoned at 5 updates per cel instead of 10.
      if (hauntedTeleporter && !range->bounce) length /= 2;
      // An object that rearms may only start a run shorter than the updates it has left, so a
      // 40-update run needs at least 41. Other objects and the fire corridor take any run.
      if ((length != 0 && length < object.updatesLeft) || !rearms || fire) {
        candidates[count++] = range;
      }
    }
    if (count == 0) return false;
    chosen = candidates[count == 1 ? 0 : host_.RandomInt(count)];
  } else if (object.state == MAZE_OS_RESTING) {
    if (table.resting.firstCel <= 0) return false;
    // A resting run may fill the remaining updates exactly: 40 updates fit when 40 are left.
    if (!fire && RunLength(table.resting) > object.updatesLeft) return false;
    chosen = &table.resting;
  } else {
    return false;
  }
  StartRun(animation, *chosen);
  animation.updatesToNextCel = GetObjectTiming(7);
  if (hauntedTeleporter && object.state == MAZE_OS_ACTIVE) animation.updatesToNextCel = 1;
  ++record_.animatingObjectCount;
  return true;
}

void GorlanState::ResetObjectAnimation(GorlanAnimation& animation, bool wasAnimating) {
  animation = GorlanAnimation();
  // Pass true only for an animation that was counted when it started, or the shared count falls
  // too low and lets extra idle runs begin.
  if (wasAnimating) SetAnimatingObjectCount(record_.animatingObjectCount - 1);
}

void GorlanState::SetAnimatingObjectCount(int32_t count) {
  // Held at 0 or above, so an extra decrease cannot make the count negative.
  record_.animatingObjectCount = std::max(count, 0);
}
