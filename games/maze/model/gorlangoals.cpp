/*
 * Decides how hard the rounds are, what score a lone Vessik player must reach, how the round bonus
 * runs down, and what points and sound an event gives. The goal is worked out from the maze as it
 * lies, so items, water, darkness, rotating walls and monsters must be in place before
 * CalculateRoundGoal runs; it hands the number back and leaves storing it to the caller.
 * HasBeatenGoal later compares scores with what GetRoundGoal returns. Levels, times, scores and
 * the bonus live in record_, while random draws and sounds go through host_.
 */
#include <algorithm>
#include <utility>

#include "games/maze/model/gorlanstate.h"
#include "games/maze/model/gorlantables.h"
#include "gexlib/platform/debug.h"

namespace {

constexpr int32_t kMinGoalPercent = 3500;
constexpr int32_t kMaxGoalPercent = 8000;
constexpr int32_t kBonusTickSound = 3602005;
constexpr int32_t kBonusMarkSound = 3602006;
constexpr int32_t kDrainSound = 3602007;
constexpr int32_t kDrainLowSound = 3602008;
constexpr int32_t kDrainLowBonus = 200;
constexpr int32_t kDoctorAttackSound = 3602318;
constexpr int32_t kPlayerHitSound = 3602320;  // + one of three

}  // namespace

// Round 0 is accepted and reads the first round's level; SetRoundLevel has no such case and
// refuses 0.
int32_t GorlanState::GetRoundLevel(int32_t round) const {
  if (!VASSERT(round >= 0 && round <= MAZE_NUM_ROUNDS)) return 0;
  return record_.roundLevels[std::max(round, 1) - 1];
}

void GorlanState::SetRoundLevel(int32_t round, int32_t level) {
  if (!VASSERT(round >= 1 && round <= MAZE_NUM_ROUNDS)) return;
  record_.roundLevels[round - 1] = level;
}

void GorlanState::ChooseRoundLevels() {
  int32_t levels[MAZE_NUM_ROUNDS];
  switch (GetSkillLevel()) {
    case SKILL_POOR:
      levels[0] = 0;
      levels[1] = 1;
      levels[2] = host_.RandomInt(2) != 1 ? 1 : 0;
      break;
    case SKILL_EXPERT:
      levels[0] = host_.RandomInt(2) != 1 ? 1 : 0;
      levels[1] = host_.RandomInt(2) == 1 ? 2 : 1;
      // RandomInt(n) gives 0 to n - 1, so this level is 1 to 4.
      levels[2] = 1 + host_.RandomInt(4);
      break;
    default:
      levels[0] = 0;
      levels[1] = 1;
      levels[2] = host_.RandomInt(2) == 1 ? 2 : 1;
  }
  // Shuffled so the hardest round may come first.
  for (int32_t i = 0; i < 9; ++i) {
    int32_t r = host_.RandomInt(3);
    if (r != i) std::swap(levels[r], levels[i % 3]);
  }
  for (int32_t round = 1; round <= MAZE_NUM_ROUNDS; ++round) {
    SetRoundLevel(round, levels[round - 1]);
  }
}

int32_t GorlanState::GetTotalGoal() const {
  int32_t total = 0;
  for (int32_t round = 1; round <= MAZE_NUM_ROUNDS; ++round) total += GetRoundGoal(round);
  return total;
}

int32_t GorlanState::CalculateRoundGoal() {
  if (GetNumPlayersInGame() != 1 || GetGameType() != MAZE_GT_REGULAR) return 0;
  int32_t skill = GetSkillLevel();
  // Tenths of an item's points that count towards the goal: 7 at skill 2, so an item worth 100
  // adds 70. percent is in hundredths of a percent, so 6000 stands for 60%.
  int32_t multiplier = skill == SKILL_POOR ? 5 : skill + 5;
  int32_t percent = skill == SKILL_EXPERT ? 6500 : skill == 2 ? 6000 : 5000;
  int32_t goal = 0;
  int32_t water = 0;
  int32_t dark = 0;
  int32_t rotating = 0;
  for (int32_t y = 0; y < GetMazeGridHeight(); ++y) {
    for (int32_t x = 0; x < GetMazeGridWidth(); ++x) {
      const GorlanCell* cell = GetCell(x, y);
      int32_t item = cell->object.item;
      GorlanItemRecord record;
      if (item != MAZE_I_NONE && GetItemRecord(item, record)) {
        if (item == MAZE_I_ITEM) {
          goal += record.points;
        } else if (record.points > 0) {
          goal += record.points * multiplier / 10;
        }
        percent += GetGoalBreak(x, y, item);
      }
      water += cell->object.water ? 1 : 0;
      dark += IsCellDark(x, y) ? 1 : 0;
      rotating += cell->rotatingWall ? 1 : 0;
    }
  }
  // Water, darkness and turning walls slow the player and so cost part of the bonus; the Oracle
  // shows the way through the dark.
  percent -= water * 100 / (5 + skill);
  // At skill 2, ten dark cells take off 500 without an Oracle and 333 with one. Skill is a divisor
  // here and so must not be 0.
  percent -= dark * 100 / (HasOracle() ? 1 + skill : skill);
  percent -= rotating * 100 / (3 + skill);

  int32_t breaking = 0;
  for (int32_t which = 0; which < GetNumMonstersInRound(); ++which) {
    int32_t type = GetMonsterType(which);
    int32_t points = GetMonsterPoints(type);
    int32_t breakPoints = 0;
    switch (type) {
      case MAZE_I_MINOTAUR:
      case MAZE_I_CYCLOPS:
        // GetEventPoints gives -points for one hit, so the goal allows for 6 - skill hits: four at
        // skill 2, where percent also drops by 400.
        breakPoints = -points * (6 - skill);
        percent -= (3 - skill) * 100 + 300;
        ++breaking;
        break;
      case MAZE_I_DOCTOR:
        breakPoints = -3 * points;
        percent -= 500;
        ++breaking;
        break;
      case MAZE_I_CREATURE:
        breakPoints = -points * (3 - skill);
        percent -= (3 - skill) * 100 + 200;
        ++breaking;
        break;
      case MAZE_I_HYDRA:
        breakPoints = skill == SKILL_EXPERT ? -2 * points : -points;
        break;
    }
    if (type != MAZE_I_KILLERPLANT) goal += breakPoints;
  }
  // Two monsters counted in breaking cost another 400 at skill 2, on top of their own cuts.
  if (breaking == 2) percent += (3 - skill) * 100 - 500;
  percent = std::clamp(percent, kMinGoalPercent, kMaxGoalPercent);
  // Twice the base bonus is scaled, so 5000 asks for exactly the base bonus, and the clamp keeps
  // this share between 0.7 and 1.6 times it.
  return goal + GetRoundBaseBonus() * 2 * percent / 10000;
}

// The result is added to percent in CalculateRoundGoal, so it is in hundredths of a percent:
// helpful items raise the goal, hindrances lower it, and an item without a case leaves it alone.
int32_t GorlanState::GetGoalBreak(int32_t x, int32_t y, int32_t item) const {
  int32_t s = GetSkillLevel();
  switch (item) {
    case MAZE_I_SPEEDUP_ME:
      return 200 - 50 * (3 - s);
    case MAZE_I_SLOWDOWN_ME:
      return -100 - 50 * (s - 1);
    case MAZE_I_STOP_ME:
      return -200 - 50 * (s - 1);
    case MAZE_I_STRONG:
      return 300 - 100 * (3 - s);
    case MAZE_I_FLY:
    case MAZE_I_GHOST:
      return 400 - 100 * (3 - s);
    case MAZE_I_WEAPON:
    case MAZE_I_SHIELD:
    case MAZE_I_ORACLE:
      return 300 - 50 * (3 - s);
    case MAZE_I_FIRE_CORRIDOR:
    case MAZE_I_CRUSHING_WALL:
    case MAZE_I_AXE_CORRIDOR: {
      // A corridor costs once, at its first cell.
      const GorlanCell* cell = GetCell(x, y);
      if (!cell || cell->object.corridorIndex != 0) return 0;
      // A corridor of four cells at skill 2 gives -100 * 2 - 50 = -250.
      return -100 * (cell->object.corridorLength - 2) - 50 * (s - 1);
    }
    case MAZE_I_TRAP_DOOR:
      return -400;
    case MAZE_I_FLEECE:
      return GetNumMonstersInRound() > 1 ? 300 - 50 * (3 - s) : 0;
  }
  return 0;
}

// CheckRoundTime picks the mode: 1 lowers the bonus in steps down to the base bonus, 2 drains it
// point by point, and any other value leaves it unchanged.
void GorlanState::CountDownRoundBonus() {
  int32_t mode = CheckRoundTime();
  int32_t round = std::max(record_.round, 1);
  int32_t& bonus = record_.roundBonus;
  if (mode == 1) {
    if (record_.roundTime % 60 != 0) return;
    bonus -= (round - 1) * 5 + 10;
    if (bonus < GetRoundBaseBonus()) {
      bonus = GetRoundBaseBonus();
    } else {
      // In round 2 the bonus falls by 15, and the mark sounds at multiples of 30, the tick
      // otherwise. A step cut short by the floor is silent.
      host_.PlayWav(bonus % ((round - 1) * 10 + 20) == 0 ? kBonusMarkSound : kBonusTickSound);
    }
  } else if (mode == 2) {
    // A point goes when roundTime reaches 3 in round 1 but already at 1 in round 3; the reset
    // below starts the count for the next point.
    if (record_.roundTime != 4 - round) return;
    --bonus;
    record_.roundTime = 0;
    if (bonus < kDrainLowBonus) {
      if (!host_.IsWavPlaying(kDrainLowSound)) host_.PlayWav(kDrainLowSound);
    } else if (bonus % (round * 15) == 0) {
      host_.PlayWav(kDrainSound);
    }
  }
}

// With a start score of 800 and a round goal of 500, 1300 is a tie and 1301 beats it. The last
// round sets the whole score against the total goal instead.
bool GorlanState::HasBeatenGoal(bool opponentSide) const {
  if (GetGameType() != MAZE_GT_REGULAR) return false;
  bool onePlayer = GetNumPlayersInGame() == 1;
  int32_t a = record_.players[0].score;
  int32_t b = record_.players[1].score;
  if (onePlayer) {
    b = record_.round == MAZE_NUM_ROUNDS
            ? GetTotalGoal()
            : GetRoundGoal(record_.round) + record_.players[0].roundStartScore;
  }
  // Equal is not beaten, on either side.
  return opponentSide ? a < b : b < a;
}

int32_t GorlanState::GetEventPoints(int32_t /*p*/, int32_t item, bool hurt, int32_t event) const {
  if (item == MAZE_I_NONE) {
    switch (event) {
      case MAZE_EVENT_KNOCKOUT:
        return 500;
      case MAZE_EVENT_ROUND_BONUS:
        return record_.roundBonus;
      case MAZE_EVENT_PENALTY:
        return -25;
    }
    return 0;
  }
  if (IsWalkingMonsterCode(item)) return hurt ? -GetMonsterPoints(item) : 0;
  GorlanItemRecord record;
  return GetItemRecord(item, record) ? record.points : 0;
}

// Asking has effects: it may use up a random draw, and a hit by the Doctor stops his attack sound,
// so ask once for each event.
int32_t GorlanState::GetEventSound(int32_t /*p*/, int32_t item, bool hurt, int32_t event) {
  GorlanItemRecord record;
  int32_t tableSound = GetItemRecord(item, record) ? record.sound : 0;
  switch (item) {
    case MAZE_I_NONE:
      if (event == MAZE_EVENT_KNOCKOUT) return kPlayerHitSound + host_.RandomInt(3);
      return event == MAZE_EVENT_ROUND_BONUS ? 3602002 : 0;
    case MAZE_I_CYCLOPS:
      return hurt ? tableSound : 3602213;
    case MAZE_I_MINOTAUR:
    case MAZE_I_CREATURE:
      return hurt ? tableSound : 3602211;
    case MAZE_I_DOCTOR:
      if (!hurt) return 3602319;
      host_.StopWav(kDoctorAttackSound);
      return kPlayerHitSound + host_.RandomInt(3);
  }
  return tableSound;
}

bool GorlanState::IsStartStage() const {
  return record_.stage == MAZE_GS_PLAY_START;
}

bool GorlanState::IsPlayerWaitingToStart(int32_t p) const {
  return GetNumPlayersInGame() == 2 && !record_.paused && GetPlayerKOTicks(p) == 0 &&
         record_.stage == MAZE_GS_PLAY_START && !host_.IsDisplayPaused() && !IsPlayerMoving(p);
}
