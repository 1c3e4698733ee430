// Setting up a level: the walls, the emptied slots and the blocks of the level's table, with the
// pill swaps that make the easier skills kinder.
#include <algorithm>

#include "games/zanbolt/model/zanboltstate.h"
#include "gexlib/platform/debug.h"

namespace {

constexpr int32_t kPillSlow = 1;
constexpr int32_t kPillNarrow = 4;
constexpr int32_t kPillWide = 3;
constexpr int32_t kPillFast = 5;
constexpr int32_t kPillDud = 9;

// Every other fast, narrow and (at skill 0) dud pill of a level is swapped for a kinder one; the
// switches say whether the next one met is swapped.
struct PillSwaps {
  bool fast, narrow, dud;
};

// The switch for a code flips as pills of that code are met, so the outcome depends on entry order
// and the same swaps object must serve the whole level. With the fast switch off at skill 1, the
// first fast pill stays, the second becomes slow and the third stays.
int32_t SwapPill(int32_t code, int32_t skill, int32_t levelIndex, PillSwaps& swaps) {
  if (code == kPillFast) {
    if (swaps.fast) {
      swaps.fast = false;
      return kPillSlow;
    }
    // At skill 2 the switch is never turned on, here or in SetupLevel, so expert levels keep their
    // pills as written.
    swaps.fast = skill != 2;
  } else if (code == kPillNarrow) {
    if (swaps.narrow) {
      swaps.narrow = false;
      return kPillWide;
    }
    swaps.narrow = skill != 2;
  } else if (code == kPillDud) {
    if (swaps.dud) {
      swaps.dud = false;
      // Only skill 0 gets here, since the dud switch is never set otherwise; the replacement
      // depends on the level's index.
      switch (levelIndex) {
        case 0:
        case 1:
        case 4:
        case 7:
          return 11;
        case 2:
          return 6;
        default:
          return 10;
      }
    }
    swaps.dud = skill == 0;
  }
  return code;
}

}  // namespace

void ZanboltState::SetupLevel(int32_t level, bool resetPaddle) {
  ZanboltWorldState& w = World();
  // Level 0 is valid and gives a field without blocks; a level out of range is played as level 1.
  if (!VASSERT(level >= 0 && level <= ZANBOLT_LEVELS)) level = 1;
  w.level = level;
  const int32_t L = LevelIndex();
  const int32_t skill = gameState.skill;
  const bool odd = L % 2 == 1;
  // The start values decide which pill is swapped first. Below skill 2, index 5 swaps the first
  // fast pill but keeps the first narrow one, index 3 does the reverse, and 9 and 11 swap the
  // first of both.
  PillSwaps swaps{skill != 2 && odd && L != 3, skill != 2 && odd && (L == 3 || L == 9 || L == 11),
                  skill == 0 && odd};

  host_.ClearDynamicViews();
  SetLevelSpeed(true);
  w.top = 36;
  w.bottom = 536;
  w.left = 36;
  w.right = 603;
  for (ZanboltBall& ball : w.balls) ball.state = ZANBOLT_BALLSTATE_NONE;
  for (int32_t b = 0; b < ZANBOLT_MAX_BLOCKS; ++b) {
    w.blocks[b].state = ZANBOLT_BLOCKSTATE_GONE;
    w.blocks[b].index = b;
    w.blocks[b].animSeed = Draw(100) + 5;
  }
  for (ZanboltPowerPill& pill : w.powerpills) pill.state = 0;
  for (ZanboltLaserShot& shot : w.lasershots) shot.state = 0;
  for (ZanboltObstacle& o : w.obstacles) o.state = ZANBOLT_OBSTACLESTATE_FREE;
  w.quietTicks = 0;
  // Index 0 gives 4, index 1 gives 8, and from index 2 on the cap of 10 holds.
  w.sideSpawnsLeft = std::min(4 * L + 4, 10);
  for (int32_t loop : {ZANBOLT_SOUND_HUM, ZANBOLT_SOUND_SPACE_EIGHT, ZANBOLT_SOUND_SPACE_SEVEN})
    host_.StopLoopSound(loop);

  ZanboltPaddle& paddle = w.paddle;
  if (resetPaddle) {
    paddle.mode = ZANBOLT_PADDLE_NORMAL;
    paddle.x = (w.left + w.right) / 2;
    paddle.y = ZANBOLT_PADDLE_Y;
  }
  paddle.catchCooldown = paddle.shownMode = paddle.changeTicks = paddle.laserCooldown = 0;
  // Target and lag follow the current position even when the paddle was not reset, so no earlier
  // target outlives the setup.
  paddle.targetX = paddle.lagX = paddle.x;
  paddle.targetY = paddle.lagY = paddle.y;
  // Level 0 must leave here, as the table index below would be -1.
  if (level == 0) return;

  const int32_t* entry = levels_.tables[level - 1];
  int32_t slot = 0;
  for (; entry && entry[0] >= 0; entry += ZANBOLT_LEVEL_ENTRY_VALUES) {
    if (!VASSERT(slot < ZANBOLT_MAX_BLOCKS)) break;
    const int32_t type = entry[0];
    // A type the rules do not know would take no hit the way any block does: it is left out.
    if (!VASSERT(ZanboltBlock::IsValidID(type))) continue;
    ZanboltBlock& block = w.blocks[slot];
    block.type = type;
    block.state = 1;
    block.hits = 0;
    block.x = w.left + entry[1];
    block.y = w.top + entry[2];
    block.ComputeBounds();
    block.stateTimer = 0;
    block.animTicks = type == 4123 ? Draw(225) : type == 3109 ? Draw(300) : 0;
    block.pill = SwapPill(entry[3], skill, L, swaps);
    block.obstacleKind = ZanboltBlock::GetObstacleKind(type);
    std::fill(std::begin(block.ballCooldown), std::end(block.ballCooldown), 0);
    int32_t usedChildren = 0;
    for (int32_t i = 0; i < 2; ++i) {
      block.childIndex[i] = -1;
      const int32_t childType = ZanboltBlock::GetChildType(type, i);
      if (childType < 0) continue;
      // Halves take the slots right after their parent: a parent in slot 5 with two halves uses 6
      // and 7, and the next entry goes to 8.
      const int32_t childSlot = slot + 1 + usedChildren;
      // The same test as childSlot < ZANBOLT_MAX_BLOCKS; a half without room is dropped and its
      // index stays -1.
      if (!VASSERT((slot + usedChildren) < ZANBOLT_MAX_BLOCKS - 1)) continue;
      ++usedChildren;
      block.childIndex[i] = childSlot;
      ZanboltBlock& half = w.blocks[childSlot];
      half.type = childType;
      half.state = ZANBOLT_BLOCKSTATE_HIDDEN;
      half.x = block.x;
      half.y = block.y;
      half.stateTimer = half.animTicks = half.hits = half.pill = 0;
      half.ComputeBounds();
      half.obstacleKind = ZanboltBlock::GetObstacleKind(childType);
      std::fill(std::begin(half.ballCooldown), std::end(half.ballCooldown), 0);
      half.childIndex[0] = half.childIndex[1] = -1;
    }
    slot += 1 + usedChildren;
  }
}
