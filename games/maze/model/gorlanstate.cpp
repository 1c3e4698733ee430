/*
 * Keeps the state of one maze game in a single record and gives checked access to it by player and
 * monster number. The player count, the room and the settings words are not held in the record:
 * each call asks the host again, so the game type, the theme and the colour limit follow the host
 * at once. Bad input is handled in three ways: a player or monster index falls back to record 0, a
 * settings value is clamped into its range, and values such as the stage or a player's direction
 * are refused, leaving the old one. Many other fields, among them most tick counts and the player
 * numbers held by monsters, are stored exactly as passed.
 */
#include "games/maze/model/gorlanstate.h"

#include <algorithm>

#include "gexlib/platform/debug.h"

namespace {

// An index that breaks the invariant is reported and play goes on with record 0, so that no
// caller's slip reads or writes outside the record.
int32_t CheckedPlayer(int32_t p) {
  // The result of VASSERT decides the fallback, so the macro has to yield the tested condition in
  // every build. The bound is the fixed maximum, not the number of players in the game: with two
  // players, index 2 still passes here if the maximum is above 2.
  if (!VASSERT(p >= 0 && p < MAZE_MAX_PLAYERS)) return 0;
  return p;
}

int32_t CheckedMonster(int32_t which) {
  // As with players, the limit is the most monsters a round can hold, so the index of a slot that
  // no monster is using passes without a report.
  if (!VASSERT(which >= 0 && which < MAZE_MAX_MONSTERS_IN_ROUND)) return 0;
  return which;
}

}  // namespace

// Gives each cell its own coordinates, so that code handed only a cell can tell where it lies. The
// array is indexed row first: the cell at x 3, y 5 is cells[5][3]. Swapping the two indices would
// mislabel the cells, and on a grid that is not square could run past a row.
GorlanState::GorlanState(GorlanHost& host) : host_(host) {
  for (int32_t y = 0; y < MAZE_MAX_GRID_HEIGHT; ++y) {
    for (int32_t x = 0; x < MAZE_MAX_GRID_WIDTH; ++x) {
      record_.cells[y][x].x = x;
      record_.cells[y][x].y = y;
    }
  }
}

// Returns a reference into the record, so an assignment through it changes the state directly. A
// setter called with a bad index therefore writes to player 0 instead of doing nothing.
GorlanPlayer& GorlanState::PlayerRecord(int32_t p) {
  return record_.players[CheckedPlayer(p)];
}

// The const overload serves the getters. It repeats the same index check, so reads and writes with
// a bad index land on the same record.
const GorlanPlayer& GorlanState::PlayerRecord(int32_t p) const {
  return record_.players[CheckedPlayer(p)];
}

GorlanMonster& GorlanState::MonsterRecord(int32_t which) {
  return record_.monsters[CheckedMonster(which)];
}

const GorlanMonster& GorlanState::MonsterRecord(int32_t which) const {
  return record_.monsters[CheckedMonster(which)];
}

// --- The game and the settings words ---

int32_t GorlanState::GetNumPlayersInGame() const {
  // A host count of 0 becomes 1 and one above the maximum becomes the maximum, so a loop up to
  // this value runs at least once and stays within the valid player indices.
  return std::clamp(host_.NumPlayersInGame(), 1, MAZE_MAX_PLAYERS);
}

int32_t GorlanState::GetGameRoom() const {
  return host_.GameRoom();
}

int32_t GorlanState::GetGameType() const {
  // The type is worked out from the room on each call and not stored. Just the one room gives the
  // simple game; every other room number, including an unknown one, counts as regular.
  return GetGameRoom() == MAZE_ROOM_GORLAN ? MAZE_GT_SIMPLE : MAZE_GT_REGULAR;
}

// The settings words come from the player's file: each is held within its choices when read.
int32_t GorlanState::GetSkillLevel() const {
  // Only the returned value is clamped; the word held by the host is left as it was. std::clamp
  // takes one type for all three arguments and needs the lower limit not to exceed the upper.
  return std::clamp(host_.GetSettingWord(MAZE_SETTING_SKILL), SKILL_POOR, SKILL_EXPERT);
}

void GorlanState::SetSkillLevel(int32_t skillLevel) {
  // The check only reports here, since its result is not used. An out-of-range level is still
  // stored, clamped to the nearest end, unlike in SetStage, which drops a bad value.
  VASSERT(skillLevel >= SKILL_POOR && skillLevel <= SKILL_EXPERT);
  host_.SetSettingWord(MAZE_SETTING_SKILL, std::clamp(skillLevel, SKILL_POOR, SKILL_EXPERT));
}

int32_t GorlanState::GetMazeTheme() const {
  return std::clamp(host_.GetSettingWord(MAZE_SETTING_THEME), MAZE_MT_GREEK, MAZE_MT_HAUNTED);
}

void GorlanState::SetMazeTheme(int32_t mazeTheme) {
  VASSERT(mazeTheme >= MAZE_MT_GREEK && mazeTheme <= MAZE_MT_HAUNTED);
  host_.SetSettingWord(MAZE_SETTING_THEME, std::clamp(mazeTheme, MAZE_MT_GREEK, MAZE_MT_HAUNTED));
}

int32_t GorlanState::GetPieceColor(int32_t p) const {
  // The highest colour allowed depends on the game type, so the same stored word can read
  // differently from one room to another.
  const int32_t last = GetGameType() == MAZE_GT_REGULAR ? MAZE_BLUE : MAZE_YELLOW;
  // Players have one word each, in a row from MAZE_SETTING_COLOR: player 0 uses that word and
  // player 2 the word two further on. CheckedPlayer keeps a bad index from reaching a neighbouring
  // setting.
  return std::clamp(host_.GetSettingWord(MAZE_SETTING_COLOR + CheckedPlayer(p)), MAZE_RED, last);
}

// The range is chosen by game type before anything is written, so the value stored is one that
// GetPieceColor returns unchanged while the game type stays the same.
void GorlanState::SetPieceColor(int32_t p, int32_t color) {
  int32_t last = MAZE_YELLOW;
  if (GetGameType() == MAZE_GT_REGULAR) {
    VASSERT(color >= MAZE_RED && color <= MAZE_BLUE);
    last = MAZE_BLUE;
  } else {
    VASSERT(color >= MAZE_RED && color <= MAZE_YELLOW);
  }
  host_.SetSettingWord(MAZE_SETTING_COLOR + CheckedPlayer(p), std::clamp(color, MAZE_RED, last));
}

int32_t GorlanState::GetPieceGender(int32_t p) const {
  return std::clamp(host_.GetSettingWord(MAZE_SETTING_GENDER + CheckedPlayer(p)), MAZE_GIRL,
                    MAZE_BOY);
}

void GorlanState::SetPieceGender(int32_t p, int32_t gender) {
  VASSERT(gender >= MAZE_GIRL && gender <= MAZE_BOY);
  host_.SetSettingWord(MAZE_SETTING_GENDER + CheckedPlayer(p),
                       std::clamp(gender, MAZE_GIRL, MAZE_BOY));
}

// --- The round ---

void GorlanState::SetFirstFinisher(int32_t p) {
  // The value -1, which is no player's index, is accepted as well. Code that reads the field must
  // test for it before using it as an index, because CheckedPlayer would report it and answer with
  // player 0.
  if (!VASSERT(p >= -1 && p < MAZE_MAX_PLAYERS)) return;
  record_.firstFinisher = p;
}

void GorlanState::SetStage(int32_t stage) {
  // A stage outside the range is dropped and the current one stays. Any stage in the range is
  // accepted from any other; the order of stages is not enforced here.
  if (!VASSERT(stage >= MAZE_GS_PREGAME && stage <= MAZE_GS_GAME_OVER)) return;
  record_.stage = stage;
}

GorlanPoint GorlanState::GetSolutionPathCell(int32_t step) const {
  // The bound is the size of the whole grid, the longest a path without repeats could be, not the
  // length of the present path. A step beyond the path's end but inside this bound returns
  // whatever the array holds there.
  if (!VASSERT(step >= 0 && step < MAZE_MAX_GRID_HEIGHT * MAZE_MAX_GRID_WIDTH)) return {};
  return record_.solutionPath[step];
}

// Rounds count from 1 while the array counts from 0, so round 1 is read from index 0 and round
// MAZE_NUM_ROUNDS from index MAZE_NUM_ROUNDS - 1. Round 0 has no goal and reads as 0, whatever
// SetRoundGoal stored for it.
int32_t GorlanState::GetRoundGoal(int32_t round) const {
  if (!VASSERT(round >= 0 && round <= MAZE_NUM_ROUNDS)) return 0;
  return round == 0 ? 0 : record_.roundGoals[round - 1];
}

void GorlanState::SetRoundGoal(int32_t round, int32_t goal) {
  if (!VASSERT(round >= 0 && round <= MAZE_NUM_ROUNDS)) return;
  // Round 0 stands for the bonus, which has a field of its own. Without this branch the index
  // would be -1.
  if (round == 0) {
    record_.roundBonus = goal;
  } else {
    record_.roundGoals[round - 1] = goal;
  }
}

// --- Players ---

int32_t GorlanState::GetPlayerScore(int32_t p) const {
  return PlayerRecord(p).score;
}

void GorlanState::SetPlayerScore(int32_t p, int32_t score) {
  // A score never goes below zero: with 30 points and a penalty of 50 the caller passes -20 and 0
  // is stored. The part of the penalty beyond the score is lost, not carried over.
  PlayerRecord(p).score = std::max(score, 0);
}

int32_t GorlanState::GetPlayerRoundStartScore(int32_t p) const {
  return PlayerRecord(p).roundStartScore;
}

void GorlanState::SetPlayerRoundStartScore(int32_t p, int32_t score) {
  PlayerRecord(p).roundStartScore = std::max(score, 0);
}

int32_t GorlanState::GetPlayerExitBonus(int32_t p) const {
  // Stricter than the check in PlayerRecord, as it tests against the players really in the game,
  // but it only reports. An index between that count and the maximum still reaches its own record.
  VASSERT(p >= 0 && p < GetNumPlayersInGame());
  return PlayerRecord(p).exitBonus;
}

void GorlanState::SetPlayerExitBonus(int32_t p, int32_t bonus) {
  VASSERT(p >= 0 && p < GetNumPlayersInGame());
  PlayerRecord(p).exitBonus = bonus;
}

GorlanPoint GorlanState::GetPlayerPosition(int32_t p) const {
  // Only the upper end is tested here; a negative index is caught and reported by PlayerRecord.
  VASSERT(p < GetNumPlayersInGame());
  return PlayerRecord(p).position;
}

void GorlanState::SetPlayerPosition(int32_t p, GorlanPoint position) {
  VASSERT(p < GetNumPlayersInGame());
  PlayerRecord(p).position = position;
}

GorlanPoint GorlanState::GetPlayerLastCell(int32_t p) const {
  return PlayerRecord(p).lastCell;
}

void GorlanState::SetPlayerLastCell(int32_t p, GorlanPoint cell) {
  // A fire corridor is never the cell a player is sent back to.
  const GorlanCell* target = GetCell(cell.x, cell.y);
  // A refused cell leaves the earlier one in place, so the player keeps the last cell that was not
  // a fire corridor. When GetCell gives null there is no item to test, and the point is stored as
  // passed.
  if (target && target->object.item == MAZE_I_FIRE_CORRIDOR) return;
  PlayerRecord(p).lastCell = cell;
}

int32_t GorlanState::GetPlayerMotion(int32_t p) const {
  return PlayerRecord(p).motion;
}

int32_t GorlanState::GetPlayerDirection(int32_t p) const {
  return PlayerRecord(p).direction;
}

void GorlanState::SetPlayerDirection(int32_t p, int32_t direction) {
  // MAZE_DIR_UNMOVING is a valid value here. A direction outside the range is dropped, so the
  // player keeps the old one.
  if (!VASSERT(direction >= MAZE_DIR_UNMOVING && direction <= MAZE_DIR_RIGHT)) return;
  PlayerRecord(p).direction = direction;
}

int32_t GorlanState::GetPlayerWalkCel(int32_t p) const {
  // Turns the step count into one of two pictures: counts 0 to 2 give 2 and counts 3 to 5 give 1,
  // so in a cycle of six each picture lasts three steps.
  return PlayerRecord(p).walkCel < 3 ? 2 : 1;
}

// Wraps the count, so a caller can pass the old count plus one without testing for the end. In the
// Haunted theme 0, 1 and 2 are kept and 3 goes back to 1; otherwise 5 is the last count and 6 goes
// back to 0. A negative count restarts the cycle too.
void GorlanState::SetPlayerWalkCel(int32_t p, int32_t cel) {
  // Greek pieces step through six counts, Haunted ones through three from 1.
  if (GetMazeTheme() == MAZE_MT_HAUNTED) {
    if (cel > 2 || cel < 0) cel = 1;
  } else if (cel > 5 || cel < 0) {
    cel = 0;
  }
  PlayerRecord(p).walkCel = cel;
}

bool GorlanState::IsPlayerMoving(int32_t p) const {
  // On/off values are kept in the record as 0 or 1: the setters write just these two, and the
  // getters test for anything other than 0.
  return PlayerRecord(p).moving != 0;
}

void GorlanState::SetPlayerMoving(int32_t p, bool on) {
  PlayerRecord(p).moving = on ? 1 : 0;
}

bool GorlanState::HasPlayerFinished(int32_t p) const {
  return PlayerRecord(p).finished != 0;
}

void GorlanState::SetPlayerFinished(int32_t p, bool on) {
  PlayerRecord(p).finished = on ? 1 : 0;
}

int32_t GorlanState::GetPlayerDisplayWord(int32_t p) const {
  return PlayerRecord(p).displayWord;
}

void GorlanState::SetPlayerDisplayWord(int32_t p, int32_t word) {
  PlayerRecord(p).displayWord = word;
}

int32_t GorlanState::GetPlayerSpeed(int32_t p) const {
  return PlayerRecord(p).speed;
}

void GorlanState::SetPlayerSpeed(int32_t p, int32_t speed) {
  // Stored as given, with no range check, so a caller gets back exactly what was set, a negative
  // value included.
  PlayerRecord(p).speed = speed;
}

int32_t GorlanState::GetPlayerSpeedTicks(int32_t p) const {
  return PlayerRecord(p).speedTicks;
}

void GorlanState::SetPlayerSpeedTicks(int32_t p, int32_t ticks) {
  PlayerRecord(p).speedTicks = ticks;
}

int32_t GorlanState::GetPlayerPower(int32_t p) const {
  return PlayerRecord(p).power;
}

void GorlanState::SetPlayerPower(int32_t p, int32_t power) {
  PlayerRecord(p).power = power;
}

int32_t GorlanState::GetPlayerPowerTicks(int32_t p) const {
  return PlayerRecord(p).powerTicks;
}

void GorlanState::SetPlayerPowerTicks(int32_t p, int32_t ticks) {
  PlayerRecord(p).powerTicks = ticks;
}

int32_t GorlanState::GetPlayerKOTicks(int32_t p) const {
  return PlayerRecord(p).koTicks;
}

void GorlanState::SetPlayerKOTicks(int32_t p, int32_t ticks, bool show) {
  PlayerRecord(p).koTicks = ticks;
  // The knock-out is shown only while there is time left: ticks of 0 or less clear the flag even
  // when show is true. Setting the time again also overwrites whatever SetPlayerKOShown had set.
  PlayerRecord(p).koShown = (show && ticks > 0) ? 1 : 0;
}

bool GorlanState::IsPlayerKOShown(int32_t p) const {
  return PlayerRecord(p).koShown != 0;
}

void GorlanState::SetPlayerKOShown(int32_t p, bool on) {
  PlayerRecord(p).koShown = on ? 1 : 0;
}

int32_t GorlanState::GetPlayerSafeTicks(int32_t p) const {
  return PlayerRecord(p).safeTicks;
}

void GorlanState::SetPlayerSafeTicks(int32_t p, int32_t ticks) {
  // Replaces the safe time outright, even with a shorter one, whereas KnockOutPlayerFor can only
  // lengthen it.
  PlayerRecord(p).safeTicks = ticks;
}

void GorlanState::KnockOutPlayerFor(int32_t p, int32_t ticks) {
  SetPlayerKOTicks(p, ticks, true);
  // Both run down together; a protection's longer safe time is kept.
  PlayerRecord(p).safeTicks = std::max(PlayerRecord(p).safeTicks, ticks + kRecoveredSafeTicks);
}

bool GorlanState::GetPlayerWalkOnWater(int32_t p) const {
  return PlayerRecord(p).walkOnWater != 0;
}

void GorlanState::SetPlayerWalkOnWater(int32_t p, bool on) {
  PlayerRecord(p).walkOnWater = on ? 1 : 0;
}

bool GorlanState::GetPlayerFellThroughTrapDoor(int32_t p) const {
  return PlayerRecord(p).fellThroughTrapDoor != 0;
}

void GorlanState::SetPlayerFellThroughTrapDoor(int32_t p, bool on) {
  PlayerRecord(p).fellThroughTrapDoor = on ? 1 : 0;
}

bool GorlanState::GetPlayerIsCreatureMadAtYou(int32_t p) const {
  return PlayerRecord(p).creatureMadAtYou != 0;
}

void GorlanState::SetPlayerIsCreatureMadAtYou(int32_t p, bool on) {
  PlayerRecord(p).creatureMadAtYou = on ? 1 : 0;
}

int32_t GorlanState::GetPlayerShields(int32_t p) const {
  return PlayerRecord(p).shields;
}

void GorlanState::SetPlayerShields(int32_t p, int32_t shields) {
  PlayerRecord(p).shields = shields;
}

int32_t GorlanState::GetPlayerWeapons(int32_t p) const {
  return PlayerRecord(p).weapons;
}

void GorlanState::SetPlayerWeapons(int32_t p, int32_t weapons) {
  PlayerRecord(p).weapons = weapons;
}

GorlanPoint GorlanState::GetPlayerProjectile(int32_t p) const {
  return PlayerRecord(p).projectile;
}

void GorlanState::SetPlayerProjectile(int32_t p, GorlanPoint position) {
  PlayerRecord(p).projectile = position;
}

int32_t GorlanState::GetPlayerProjectileDirection(int32_t p) const {
  return PlayerRecord(p).projectileDirection;
}

void GorlanState::SetPlayerProjectileDirection(int32_t p, int32_t direction) {
  PlayerRecord(p).projectileDirection = direction;
}

int32_t GorlanState::GetPlayerProjectileSteps(int32_t p) const {
  return PlayerRecord(p).projectileSteps;
}

void GorlanState::SetPlayerProjectileSteps(int32_t p, int32_t steps) {
  PlayerRecord(p).projectileSteps = steps;
}

int32_t GorlanState::GetPlayerOracleTicks(int32_t p) const {
  return PlayerRecord(p).oracleTicks;
}

void GorlanState::SetPlayerOracleTicks(int32_t p, int32_t ticks) {
  PlayerRecord(p).oracleTicks = ticks;
}

int32_t GorlanState::GetPlayerIndicator(int32_t p, int32_t ind) const {
  // The two indices fail differently: a bad indicator slot ends the call, reading as 0 here and
  // storing nothing in the setter, while a bad player index is turned into player 0.
  if (!VASSERT(ind >= 0 && ind < MAZE_MAX_INDICATORS)) return 0;
  return PlayerRecord(p).indicators[ind];
}

void GorlanState::SetPlayerIndicator(int32_t p, int32_t ind, int32_t kind) {
  if (!VASSERT(ind >= 0 && ind < MAZE_MAX_INDICATORS)) return;
  PlayerRecord(p).indicators[ind] = kind;
}

// --- Monsters ---

int32_t GorlanState::GetMonsterType(int32_t which) const {
  return MonsterRecord(which).type;
}

void GorlanState::SetMonsterType(int32_t which, int32_t type) {
  MonsterRecord(which).type = type;
}

int32_t GorlanState::GetMonsterDirection(int32_t which) const {
  return MonsterRecord(which).direction;
}

void GorlanState::SetMonsterDirection(int32_t which, int32_t direction) {
  // Printed before the index is checked, so the log shows the number the caller passed even when
  // the write then goes to record 0. Unlike a player's direction, this one is stored without a
  // range check.
  DebugPrint("Monster %d changes direction to %s\n", which, GetDirectionName(direction));
  MonsterRecord(which).direction = direction;
}

int32_t GorlanState::GetMonsterWalkCel(int32_t which) const {
  // A creature reports its raw count, while any other monster gets one of two pictures: counts 0
  // to 5 give 1 and 6 to 11 give 2.
  const GorlanMonster& monster = MonsterRecord(which);
  if (monster.type == MAZE_I_CREATURE) return monster.walkCycle;
  return monster.walkCycle < 6 ? 1 : 2;
}

void GorlanState::SetMonsterWalkCycle(int32_t which, int32_t cycle) {
  // A count of 12 or more restarts at 0, which gives a cycle of twelve steps, six for each
  // picture. Only the upper end wraps; a negative count is stored as it is.
  MonsterRecord(which).walkCycle = cycle >= 12 ? 0 : cycle;
}

GorlanPoint GorlanState::GetMonsterPosition(int32_t which) const {
  return MonsterRecord(which).position;
}

GorlanPoint GorlanState::GetMonsterTrackPoint(int32_t which) const {
  return MonsterRecord(which).trackPoint;
}

void GorlanState::SetMonsterTrackPoint(int32_t which, GorlanPoint cell) {
  MonsterRecord(which).trackPoint = cell;
}

int32_t GorlanState::GetMonsterChasePlayer(int32_t which) const {
  return MonsterRecord(which).chasePlayer;
}

void GorlanState::SetMonsterChasePlayer(int32_t which, int32_t p) {
  // The player number is not checked when stored. It is checked only once it is passed to a player
  // method, where a value that is no player's index would be reported and taken as player 0.
  MonsterRecord(which).chasePlayer = p;
}

GorlanPoint GorlanState::GetMonsterLurePoint(int32_t which) const {
  return MonsterRecord(which).lurePoint;
}

void GorlanState::SetMonsterLurePoint(int32_t which, GorlanPoint cell) {
  MonsterRecord(which).lurePoint = cell;
}

bool GorlanState::HasMonsterLurePoint(int32_t which) const {
  // A negative x marks the absence of a lure and y is not looked at. To remove a lure, set a point
  // whose x is below 0; a point at x 0 counts as a real one.
  return MonsterRecord(which).lurePoint.x >= 0;
}

int32_t GorlanState::GetMonsterCharmTicks(int32_t which) const {
  return MonsterRecord(which).charmTicks;
}

void GorlanState::SetMonsterCharmTicks(int32_t which, int32_t ticks) {
  MonsterRecord(which).charmTicks = ticks;
}

int32_t GorlanState::GetMonsterCharmedBy(int32_t which) const {
  return MonsterRecord(which).charmedBy;
}

void GorlanState::SetMonsterCharmedBy(int32_t which, int32_t p) {
  MonsterRecord(which).charmedBy = p;
}

GorlanPoint GorlanState::GetMonsterTreasureCell(int32_t which) const {
  return MonsterRecord(which).treasureCell;
}

void GorlanState::SetMonsterTreasureCell(int32_t which, GorlanPoint cell) {
  MonsterRecord(which).treasureCell = cell;
}

int32_t GorlanState::GetMonsterFacing(int32_t which) const {
  return MonsterRecord(which).facing;
}

void GorlanState::SetMonsterFacing(int32_t which, int32_t facing) {
  MonsterRecord(which).facing = facing;
}

int32_t GorlanState::GetMonsterLastWebTick(int32_t which) const {
  return MonsterRecord(which).lastWebTick;
}

void GorlanState::SetMonsterLastWebTick(int32_t which, int32_t tick) {
  MonsterRecord(which).lastWebTick = tick;
}

int32_t GorlanState::GetMonsterWebCount(int32_t which) const {
  return MonsterRecord(which).webCount;
}

void GorlanState::SetMonsterWebCount(int32_t which, int32_t count) {
  // Held at zero or above, so taking away one web too many can't leave a negative count.
  MonsterRecord(which).webCount = std::max(count, 0);
}

int32_t GorlanState::GetMonsterAttackPlayer(int32_t which) const {
  return MonsterRecord(which).attackPlayer;
}

void GorlanState::SetMonsterAttackPlayer(int32_t which, int32_t p) {
  MonsterRecord(which).attackPlayer = p;
}

int32_t GorlanState::GetMonsterAttacksOn(int32_t which, int32_t p) const {
  // Each monster keeps a separate count for each player. Both indices are checked, and a bad
  // player index reads, or in the setter overwrites, the count for player 0.
  return MonsterRecord(which).attacksOn[CheckedPlayer(p)];
}

void GorlanState::SetMonsterAttacksOn(int32_t which, int32_t p, int32_t count) {
  MonsterRecord(which).attacksOn[CheckedPlayer(p)] = count;
}

int32_t GorlanState::GetMonsterMode(int32_t which) const {
  return MonsterRecord(which).mode;
}

void GorlanState::SetMonsterMode(int32_t which, int32_t mode) {
  MonsterRecord(which).mode = mode;
}

int32_t GorlanState::GetMonsterSightExtent(int32_t which, int32_t dir) const {
  if (!VASSERT(dir >= MAZE_DIR_UP && dir <= MAZE_DIR_RIGHT)) return 0;
  // The array starts at direction 1, so direction 1 is read from index 0. A direction of 0 has no
  // entry and would give index -1, which is why the check above starts at MAZE_DIR_UP.
  return MonsterRecord(which).sightExtent[dir - 1];
}

int32_t GorlanState::GetMonsterPlantState(int32_t which) const {
  return MonsterRecord(which).plantState;
}

void GorlanState::SetMonsterPlantState(int32_t which, int32_t state) {
  MonsterRecord(which).plantState = state;
}

int32_t GorlanState::GetMonsterPlantStateTicks(int32_t which) const {
  return MonsterRecord(which).plantStateTicks;
}

void GorlanState::SetMonsterPlantStateTicks(int32_t which, int32_t ticks) {
  MonsterRecord(which).plantStateTicks = ticks;
}

int32_t GorlanState::GetMonsterHydraCel(int32_t which) const {
  return MonsterRecord(which).hydraCel;
}

void GorlanState::SetMonsterHydraCel(int32_t which, int32_t cel) {
  MonsterRecord(which).hydraCel = cel;
}

int32_t GorlanState::GetMonsterWaitTicks(int32_t which) const {
  return MonsterRecord(which).waitTicks;
}

void GorlanState::SetMonsterWaitTicks(int32_t which, int32_t ticks) {
  MonsterRecord(which).waitTicks = ticks;
}

int32_t GorlanState::GetMonsterMoveTicks(int32_t which) const {
  return MonsterRecord(which).moveTicks;
}

void GorlanState::SetMonsterMoveTicks(int32_t which, int32_t ticks) {
  MonsterRecord(which).moveTicks = ticks;
}

int32_t GorlanState::GetMonsterCooldownTicks(int32_t which) const {
  return MonsterRecord(which).cooldownTicks;
}

void GorlanState::SetMonsterCooldownTicks(int32_t which, int32_t ticks) {
  MonsterRecord(which).cooldownTicks = ticks;
}

bool GorlanState::IsMonsterReoriented(int32_t which) const {
  return MonsterRecord(which).reoriented != 0;
}

void GorlanState::SetMonsterReoriented(int32_t which, bool on) {
  MonsterRecord(which).reoriented = on ? 1 : 0;
}

// The caller's habit is overwritten in every case, also when the result is false. A negative
// currentCel means no habit is running, so storing a habit with such a value through
// SetMonsterCurrentHabit ends it.
bool GorlanState::GetMonsterCurrentHabit(int32_t which, GorlanHabit& habit) const {
  habit = MonsterRecord(which).habit;
  return habit.currentCel >= 0;
}

void GorlanState::SetMonsterCurrentHabit(int32_t which, const GorlanHabit& habit) {
  MonsterRecord(which).habit = habit;
}

int32_t GorlanState::GetMonsterStepCount(int32_t which) const {
  return MonsterRecord(which).stepCount;
}

void GorlanState::SetMonsterStepCount(int32_t which, int32_t steps) {
  MonsterRecord(which).stepCount = steps;
}

int32_t GorlanState::GetMonsterStepsWithoutChase(int32_t which) const {
  return MonsterRecord(which).stepsWithoutChase;
}

void GorlanState::SetMonsterStepsWithoutChase(int32_t which, int32_t steps) {
  MonsterRecord(which).stepsWithoutChase = steps;
}

bool GorlanState::IsMonsterPausedAtJunction(int32_t which) const {
  return MonsterRecord(which).pausedAtJunction != 0;
}

void GorlanState::SetMonsterPausedAtJunction(int32_t which, bool on) {
  MonsterRecord(which).pausedAtJunction = on ? 1 : 0;
}

int32_t GorlanState::GetMonsterFollowStepsLeft(int32_t which) const {
  return MonsterRecord(which).followStepsLeft;
}

void GorlanState::SetMonsterFollowStepsLeft(int32_t which, int32_t steps) {
  MonsterRecord(which).followStepsLeft = steps;
}

namespace {

// Maps a slot number to its field for both reading and writing. Monster is deduced as const in the
// getter and as non-const in the setter, so one switch serves both. As the return type is deduced,
// the three fields must keep the same type or this won't compile.
template <typename Monster>
auto& BehaviourFlag(Monster& monster, int32_t slot) {
  switch (slot) {
    case 1:
      return monster.behaviourFlag84;
    case 2:
      return monster.behaviourFlag156;
    default:
      // Slot 0 comes through here without a report. Any other unknown slot is reported and then
      // treated as slot 0.
      VASSERT(slot == 0);
      return monster.behaviourFlag48;
  }
}

int32_t CheckedPointSlot(int32_t slot) {
  // A bad slot becomes slot 0, so a write with one replaces the first point and is not dropped.
  if (!VASSERT(slot >= 0 && slot < MAZE_MONSTER_BEHAVIOUR_POINTS)) return 0;
  return slot;
}

}  // namespace

bool GorlanState::GetMonsterBehaviourFlag(int32_t which, int32_t slot) const {
  return BehaviourFlag(MonsterRecord(which), slot) != 0;
}

void GorlanState::SetMonsterBehaviourFlag(int32_t which, int32_t slot, bool on) {
  // The helper returns a reference to the field itself, so this assignment changes the monster's
  // record.
  BehaviourFlag(MonsterRecord(which), slot) = on ? 1 : 0;
}

GorlanPoint GorlanState::GetMonsterBehaviourPoint(int32_t which, int32_t slot) const {
  return MonsterRecord(which).behaviourPoints[CheckedPointSlot(slot)];
}

void GorlanState::SetMonsterBehaviourPoint(int32_t which, int32_t slot, GorlanPoint point) {
  MonsterRecord(which).behaviourPoints[CheckedPointSlot(slot)] = point;
}

int32_t GorlanState::GetMonsterBehaviourWord(int32_t which) const {
  return MonsterRecord(which).behaviourWord160;
}

void GorlanState::SetMonsterBehaviourWord(int32_t which, int32_t word) {
  MonsterRecord(which).behaviourWord160 = word;
}
