/*
 * Moves the monsters of a maze game tick by tick. MoveMonsters runs down each monster's timers,
 * Step hands it to the routine for its mode, and Walk joins sensing, chasing, tracking, treasure
 * guarding and contact with players. Most timed actions share a pattern: a mode is set, StartHabit
 * begins its picture, and the mode's routine acts once AdvanceHabit reports the end. The lasting
 * data sits in the state's monster records, while drawing and knock-out reports go through the
 * events object. The Hydra and the Killer Plant bypass the walk and run state machines of their
 * own.
 */
#include "games/maze/model/gorlanai.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "games/maze/model/gorlantables.h"
#include "gexlib/platform/debug.h"

namespace {

// PathTo accepts paths shorter than this, so a path of 74 cells is followed and one of 75 counts
// as not found.
constexpr int32_t kPathLimit = 75;
constexpr int32_t kProtectionTicks = 180;
constexpr int32_t kProtectSound = 3602004;
constexpr int32_t kSmashSound = 3602019;
constexpr int32_t kAppearSound = 3602315;
constexpr int32_t kVanishSound = 3602316;
constexpr int32_t kDropSound = 3602317;
constexpr int32_t kShotSound = 3602318;
constexpr int32_t kHydraMissSound = 3602232;
constexpr int32_t kPlantEatSound = 3602323;
constexpr int32_t kShotSpeed = 10;
constexpr int32_t kMaxWebs = 8;
constexpr int32_t kWebPause = 420;
// Strike cels of the Hydra per direction, and its step time per skill level.
constexpr int32_t kHydraStrikeCels[5] = {0, 15, 8, 29, 22};
// Indexed by skill level 1 to 3; entry 0 is a filler, because MoveHydra clamps the level before it
// looks here.
constexpr int32_t kHydraStepTicks[4] = {0, 9, 8, 16};
// Parks the Hydra while its victims fly. It is far longer than a fling, and FinishFling sets the
// counter back to 0 instead of waiting for it to run out.
constexpr int32_t kHydraWaitForScript = 100000;
// Longest vine: the plant's food lies at most this far in line with it.
constexpr int32_t kMaxVine = 4;

// Relies on the tracking modes standing next to each other in the enum. StartTracking and
// ReactToSense also do arithmetic on them to get from a mode to a player and back.
bool IsTrackingMode(int32_t mode) {
  return mode >= MAZE_MM_TRACKING && mode <= MAZE_MM_TRACKING_OPP2;
}

// The result may lie outside the maze, so callers test it with GetCell or IsWalled before they use
// it.
GorlanPoint Neighbour(GorlanPoint cell, int32_t direction) {
  return {cell.x + kGorlanStepX[direction], cell.y + kGorlanStepY[direction]};
}

}  // namespace

// Touching here means sharing a cell; the distance in pixels plays no part.
bool GorlanMonsterEvents::IsTouching(const GorlanState& state, int32_t player, int32_t which) {
  return state.GetPlayerCellCoords(player) == state.GetMonsterCell(which);
}

GorlanAI::GorlanAI(GorlanState& state, GorlanMonsterEvents& events)
    : state_(state), events_(events) {}

// A line longer than 255 characters is cut off by vsnprintf, not written past the buffer.
void GorlanAI::Trace(const char* format, ...) {
  char line[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  events_.Trace(line);
}

std::string GorlanAI::Name(int32_t which) const {
  return state_.GetItemName(state_.GetMonsterType(which));
}

int32_t GorlanAI::StepInterval(int32_t which) const {
  return state_.GetMonsterMovePeriod(state_.GetMonsterType(which));
}

// A cell outside the maze counts as walled, which lets the loops that walk cell by cell stop at
// the edge without a test of their own.
bool GorlanAI::IsWalled(GorlanPoint cell, int32_t direction) const {
  const GorlanCell* here = state_.GetCell(cell.x, cell.y);
  return !here || state_.IsThereWallInDirection(here, direction, true, false);
}

// The path is left in path_, which the next search overwrites, so callers must read it at once.
// Entry 0 is the monster's own cell and entry 1 its next step, so a caller needs a length of at
// least 2. No path and a path that reaches the limit both give 0. Cells are numbered by row: in a
// maze 10 wide, (3, 2) is 2 * 10 + 3 = 23.
int32_t GorlanAI::PathTo(int32_t which, int32_t target, int32_t limit) {
  GorlanPoint cell = state_.GetMonsterCell(which);
  int32_t start = cell.x + cell.y * state_.GetMazeGridWidth();
  int32_t length = state_.FindPathInMaze(path_, limit, start, target, nullptr);
  return length >= 1 && length < limit ? length : 0;
}

// The state may find no habit for the monster's present mode, so callers that depend on one ask
// GetMonsterCurrentHabit again afterwards.
void GorlanAI::StartHabit(int32_t which) {
  GorlanHabit habit;
  state_.GetMonsterCurrentHabit(which, habit);
  state_.ChooseMonsterHabit(which, habit);
  state_.SetMonsterCurrentHabit(which, habit);
}

// Decisions are made only at a spot. The Creature moves in hops and is at its spot between two of
// them; the others must stand on the exact pixel, so a step size that jumps over that pixel would
// never count as arriving.
bool GorlanAI::IsAtSpot(int32_t which) const {
  const GorlanMonster& m = state_.Record().monsters[which];
  if (m.type == MAZE_I_CREATURE) return m.walkCycle == 0;
  GorlanPoint cell = state_.GetMonsterCell(which);
  return m.position == state_.GetMonsterScreenPoint(m.type, cell.x, cell.y);
}

bool GorlanAI::IsTouchingPlayer(int32_t player, int32_t which) {
  return state_.CanPlayerBeHurt(player, which) && events_.IsTouching(state_, player, which);
}

// --- The tick ---

void GorlanAI::MoveMonsters() {
  // Landed victims are knocked out before any monster moves, so nobody acts in this tick on the
  // long holding times HydraStrike gave them.
  if (IsFlingPending() && !events_.IsFlingRunning()) FinishFling();
  for (int32_t which = 0; which < MAZE_MAX_MONSTERS_IN_ROUND; ++which) {
    GorlanMonster& m = state_.Record().monsters[which];
    // The records are filled from the front, so the first empty type ends the list.
    if (m.type == 0) break;
    // The Hydra counts its moveTicks down by itself and takes no part in the wait, cooldown and
    // charm timers below.
    if (m.type == MAZE_I_HYDRA) {
      MoveHydra(which);
      continue;
    }
    if (m.waitTicks > 0) {
      --m.waitTicks;
      // A thrower that is still waiting keeps watching for contact, so a player who walks into it
      // is attacked at once. EndShot sets the mode to wander, which is why the attack is entered
      // after it.
      if (m.mode == MAZE_MM_SHOT_FLYING) {
        for (int32_t p = 0; p < state_.GetNumPlayersInGame(); ++p) {
          if (!IsTouchingPlayer(p, which)) continue;
          EndShot(which);
          m.attackPlayer = p;
          m.mode = MAZE_MM_ATTACKING;
          m.waitTicks = 0;
          break;
        }
      }
      // For a knocked-out monster waitTicks is the knock-out time, and its last tick returns the
      // monster to wandering.
      if (m.waitTicks == 0 && m.mode == MAZE_MM_KNOCKED_OUT) {
        m.mode = MAZE_MM_WANDER;
        events_.StopKODisplay(which);
      }
    }
    if (m.cooldownTicks > 0) --m.cooldownTicks;
    if (m.charmedBy >= 0) {
      if (m.charmTicks > 0) --m.charmTicks;
      if (m.charmTicks == 0) EndAttraction(which);
    }
    ++m.moveTicks;
    GorlanHabit habit;
    // Once the throwing picture is over, the shot moves on every tick instead of at the monster's
    // walking pace.
    bool throwing = m.mode == MAZE_MM_SHOT_FLYING && !state_.GetMonsterCurrentHabit(which, habit);
    if (m.moveTicks < StepInterval(which) && !throwing) continue;
    // The step counter keeps turning during a wait, so a wait ends on the next step boundary. If
    // it runs out when moveTicks is 2 of 4, two more ticks pass before the monster steps.
    m.moveTicks = 0;
    if (m.waitTicks > 0) continue;
    Step(which);
  }
}

void GorlanAI::Step(int32_t which) {
  if (state_.GetMonsterType(which) == MAZE_I_KILLERPLANT) {
    MoveKillerPlant(which);
    return;
  }
  switch (state_.GetMonsterMode(which)) {
    case MAZE_MM_ATTACKING:
      Attack(which);
      return;
    case MAZE_MM_SMASHING_WALL:
      SmashWall(which);
      return;
    case MAZE_MM_WINDING_UP:
      WindUp(which);
      return;
    case MAZE_MM_VANISHING:
    case MAZE_MM_APPEARING:
      Teleport(which);
      return;
    case MAZE_MM_SHOT_FLYING:
      FlyShot(which);
      return;
    case MAZE_MM_DROPPING:
      Drop(which);
      return;
    // Wandering and the three tracking modes share the walk, which tells them apart where it has
    // to.
    default:
      Walk(which);
  }
}

// A point with x below 0 stands for no point, which is how the tests of trackPoint read the value
// set here.
void GorlanAI::ForgetChase(int32_t which) {
  state_.SetMonsterChasePlayer(which, -1);
  state_.SetMonsterTrackPoint(which, GorlanPoint());
}

void GorlanAI::EndAttraction(int32_t which) {
  state_.ReleaseMonster(which);
}

// Takes one shield and gives 180 ticks of safety, so the same contact cannot use up a second
// shield on the next step. The count also tells the source for the trace: 12 leaves 11 and is
// reported as the fleece, 11 leaves 10 and is reported as a shield.
void GorlanAI::ProtectPlayer(int32_t player, const char* attacker, GorlanPoint at) {
  int32_t left = std::max(state_.GetPlayerShields(player) - 1, 0);
  state_.SetPlayerShields(player, left);
  state_.SetPlayerSafeTicks(player, kProtectionTicks);
  Trace("Player %d protected from %s by %s (%d, %d)\n", player, attacker,
        left < 11 ? "shield" : "fleece", at.x, at.y);
  state_.Host().PlayWav(kProtectSound);
}

void GorlanMonsterEvents::ApplyPlayerKnockOut(GorlanState& state, int32_t player, int32_t which) {
  const int32_t type = state.GetMonsterType(which);
  state.KnockOutPlayerFor(player, GorlanState::GetPlayerKOTimeForMonster(type));
  state.SetPlayerScore(player,
                       state.GetPlayerScore(player) + state.GetEventPoints(player, type, true, 0));
}

// A player of -1 means that the Hydra did it. A Creature knocked out by a player stays angry with
// that player, and Walk then no longer spares the player for standing still.
void GorlanMonsterEvents::ApplyMonsterKnockOut(GorlanState& state, int32_t which, int32_t player) {
  GorlanMonster& m = state.Record().monsters[which];
  m.waitTicks = GorlanState::GetMonsterKOTime(m.type);
  m.mode = MAZE_MM_KNOCKED_OUT;
  if (m.type == MAZE_I_CREATURE && player >= 0) state.SetPlayerIsCreatureMadAtYou(player, true);
}

// The rule is applied before the event is sent, so the receiver already sees the new score and
// knock-out time.
void GorlanAI::KnockOutPlayer(int32_t player, int32_t which) {
  events_.ApplyPlayerKnockOut(state_, player, which);
  events_.PlayerKnockedOut(player, which);
}

// The chase is dropped as well, or the monster would wake up still heading for the place where it
// last sensed a player.
void GorlanAI::KnockOutMonster(int32_t which, int32_t player) {
  events_.ApplyMonsterKnockOut(state_, which, player);
  ForgetChase(which);
  GorlanPoint cell = state_.GetMonsterCell(which);
  if (player >= 0) {
    Trace("Player %d KOes %s (%d, %d)\n", player, Name(which).c_str(), cell.x, cell.y);
  } else {
    Trace("Hydra KOes %s (%d, %d)\n", Name(which).c_str(), cell.x, cell.y);
  }
  events_.MonsterKnockedOut(which, player);
}

// --- Modes ---

void GorlanAI::Attack(int32_t which) {
  GorlanMonster& m = state_.Record().monsters[which];
  int32_t q = m.attackPlayer;
  // An attack takes two phases. The first call finds no habit running and decides whether there is
  // an attack at all; if so it starts the picture, and later calls advance it until the last cel
  // settles the hit.
  if (q < 0) {
    m.mode = MAZE_MM_WANDER;
    return;
  }
  GorlanPoint at = state_.GetPlayerCellCoords(q);
  auto endAttack = [&] {
    m.attackPlayer = -1;
    m.mode = MAZE_MM_WANDER;
  };
  GorlanHabit habit;
  if (!state_.GetMonsterCurrentHabit(which, habit)) {
    Trace("ATTACKING: %s %s in default position... Direction = %d\n", Name(which).c_str(),
          IsAtSpot(which) ? "IS" : "ISN'T", m.direction);
    // The contact was noted in an earlier step, and the player may have become protected since
    // then.
    if (!state_.CanPlayerBeHurt(q, which)) {
      endAttack();
      Trace("ATTACKING: Player %d can't be hurt now by %s (%d, %d)\n", q, Name(which).c_str(), at.x,
            at.y);
      TurnBackIfBlocked(which);
      return;
    }
    // These counts feed ForgetsTreasure, which compares the two players. Clearing the flag lets a
    // lopsided count distract the monster once more.
    if (m.type != MAZE_I_DOCTOR) {
      ++m.attacksOn[q];
      m.behaviourFlag84 = 0;
    }
    // A strong player turns the attack round, but only against a kind that has a knock-out time;
    // the others attack as usual.
    if (state_.GetPlayerPower(q) == MAZE_POWER_STRONG &&
        GorlanState::GetMonsterKOTime(m.type) > 0) {
      KnockOutMonster(which, q);
    } else if (m.type == MAZE_I_DOCTOR) {
      // Contact with the Doctor goes no further than this. His harm comes from the shot in
      // FlyShot.
      endAttack();
    } else {
      StartHabit(which);
      // The player's KO ticks go up by 60 for the length of the attack picture. They are cleared
      // when it ends, before the hit is judged, so that this holding time does not add to a real
      // knock-out.
      state_.SetPlayerKOTicks(q, state_.GetPlayerKOTicks(q) + 60, false);
      events_.UpdateMonster(which);
    }
    return;
  }
  if (!state_.AdvanceHabit(which)) {
    events_.UpdateMonster(which);
    return;
  }
  state_.SetPlayerKOTicks(q, 0, false);
  // Asked again because protection may have begun while the picture was playing; the attack then
  // ends without cost to the player.
  if (!state_.CanPlayerBeHurt(q, which)) {
    endAttack();
    TurnBackIfBlocked(which);
    Trace("Player %d can't be hurt now by %s (%d, %d)\n", q, Name(which).c_str(), at.x, at.y);
    return;
  }
  if (state_.GetPlayerShields(q) == 0) {
    KnockOutPlayer(q, which);
    Trace("%s KOes Player %d (%d, %d)\n", Name(which).c_str(), q, at.x, at.y);
  } else {
    ProtectPlayer(q, Name(which).c_str(), at);
  }
  // The attack is closed on both outcomes, shield or knock-out, and the chase is dropped so that
  // the monster does not go straight for the same player again.
  endAttack();
  ForgetChase(which);
  TurnBackIfBlocked(which);
}

void GorlanAI::SmashWall(int32_t which) {
  GorlanHabit habit;
  if (!state_.GetMonsterCurrentHabit(which, habit)) {
    Walk(which);
    return;
  }
  // The wall falls only when the swing is complete. The cooldown shrinks with skill: 540 - 120
  // gives 420 ticks at level 1, and 540 - 360 gives 180 at level 3.
  if (state_.AdvanceHabit(which)) {
    GorlanMonster& m = state_.Record().monsters[which];
    GorlanPoint cell = state_.GetMonsterCell(which);
    state_.FinishMonsterWallSmash(which);
    m.waitTicks = 30;
    m.cooldownTicks = 540 - 120 * state_.GetSkillLevel();
    m.mode = MAZE_MM_WANDER;
    Trace("%s smashed %s wall at %d, %d\n", Name(which).c_str(),
          GorlanState::GetDirectionName(m.direction), cell.x, cell.y);
    // The cell behind the fallen wall becomes the next goal, which sends the monster through the
    // gap.
    state_.SetMonsterTrackPoint(which, Neighbour(cell, m.direction));
    events_.DrawMaze();
    state_.Host().PlayWav(kSmashSound);
  }
  events_.UpdateMonster(which);
}

void GorlanAI::WindUp(int32_t which) {
  GorlanHabit habit;
  bool running = state_.GetMonsterCurrentHabit(which, habit);
  // A kind without a wind-up picture throws at once rather than winding up for ever.
  if (!running && state_.GetMonsterType(which) != MAZE_I_SPIDER) {
    Walk(which);
    return;
  }
  if (running && !state_.AdvanceHabit(which)) {
    events_.UpdateMonster(which);
    return;
  }
  GorlanMonster& m = state_.Record().monsters[which];
  m.mode = MAZE_MM_SHOT_FLYING;
  GorlanMonsterAttributes attributes;
  GorlanState::GetMonsterAttributes(m.type, attributes);
  int32_t skill = state_.GetSkillLevel();
  // The pause before the throw gets shorter with skill. With a lookAroundTime of 60 it is 60 / 4 =
  // 15 ticks at level 1, 60 / 6 = 10 at level 2 and 60 / 60 = 1 above that. The test for a
  // positive divisor guards the division when the time is 0.
  int32_t divisor = skill == 1 ? 4 : skill == 2 ? 6 : attributes.lookAroundTime;
  m.waitTicks = divisor > 0 ? attributes.lookAroundTime / divisor : 0;
  m.facing = m.direction;
  StartHabit(which);
  // A kind with a throwing picture launches in FlyShot when that picture ends; without one there
  // is nothing to wait for.
  if (!state_.GetMonsterCurrentHabit(which, habit)) LaunchShot(which);
  events_.UpdateMonster(which);
}

void GorlanAI::LaunchShot(int32_t which) {
  // Behaviour point 1 is the shot's position in pixels. FlyShot moves it and EndShot clears it.
  state_.SetMonsterBehaviourPoint(which, 1, state_.GetMonsterFacingPoint(which));
  state_.Host().PlayWav(kShotSound);
  ForgetChase(which);
}

void GorlanAI::Teleport(int32_t which) {
  GorlanHabit habit;
  if (!state_.GetMonsterCurrentHabit(which, habit)) {
    Walk(which);
    return;
  }
  GorlanMonster& m = state_.Record().monsters[which];
  bool ended = state_.AdvanceHabit(which);
  // Between vanishing and appearing the monster is hidden and its position changes. The cell it
  // leaves is kept in behaviour point 0. A spot with x below 0 means that none was found, and the
  // monster reappears where it was.
  if (ended && m.mode == MAZE_MM_VANISHING) {
    events_.HideMonster(which);
    m.mode = MAZE_MM_APPEARING;
    m.waitTicks = GorlanState::GetMonsterTeleportWait(m.type);
    state_.SetMonsterBehaviourPoint(which, 0, state_.GetMonsterCell(which));
    GorlanPoint spot = state_.PickSpotNearTrackPoint(which);
    if (spot.x >= 0) state_.SetMonsterPosition(which, spot);
    StartHabit(which);
    // Hardly depends on skill: 480 ticks at level 1 and 476 at level 3.
    m.cooldownTicks = 482 - 2 * state_.GetSkillLevel();
    GorlanPoint cell = state_.GetMonsterCell(which);
    Trace("Doctor teleports to spot %d, %d\n", cell.x, cell.y);
    return;
  }
  if (ended) {
    if (!state_.Host().IsWavPlaying(kAppearSound)) state_.Host().PlayWav(kAppearSound);
    m.mode = MAZE_MM_WANDER;
    m.trackPoint = GorlanPoint();
  }
  // Reached after each cel, not just the last, so this wait also sets the pace of the picture.
  m.waitTicks = 2 * GorlanState::GetMonsterJunctionPause(m.type);
  events_.UpdateMonster(which);
}

// Returns the monster to wandering with no shot and no habit. A caller that wants another mode has
// to set it afterwards.
void GorlanAI::EndShot(int32_t which) {
  GorlanMonster& m = state_.Record().monsters[which];
  m.facing = 0;
  state_.SetMonsterBehaviourPoint(which, 1, GorlanPoint());
  m.mode = MAZE_MM_WANDER;
  state_.SetMonsterCurrentHabit(which, GorlanHabit());
}

// If both players share the shot's cell, the lower-numbered one is hit.
int32_t GorlanAI::GetPlayerHitByShot(int32_t which) const {
  GorlanPoint shot = state_.GetMonsterBehaviourPoint(which, 1);
  GorlanPoint cell = state_.ScreenToCell(shot.x, shot.y);
  for (int32_t p = 0; p < state_.GetNumPlayersInGame(); ++p) {
    if (state_.CanPlayerBeHurt(p, which) && state_.GetPlayerCellCoords(p) == cell) return p;
  }
  return -1;
}

bool GorlanAI::DidShotHitWall(int32_t which, GorlanPoint from, GorlanPoint to) const {
  GorlanPoint a = state_.ScreenToCell(from.x, from.y);
  GorlanPoint b = state_.ScreenToCell(to.x, to.y);
  // Leaving the maze counts as hitting a wall. Otherwise only a change of cell can meet one, and
  // just the border of the old cell is examined, so a shot must never cross more than one cell in
  // a step.
  if (!state_.GetCell(b.x, b.y)) return true;
  if (a == b) return false;
  return IsWalled(a, state_.GetMonsterFacing(which));
}

// Other kinds of thrower pass through here without effect. The tick and the count stored at the
// end are what Walk tests before it lets a spider turn for another web.
void GorlanAI::LeaveWeb(int32_t which, GorlanPoint cell) {
  GorlanMonster& m = state_.Record().monsters[which];
  if (m.type != MAZE_I_SPIDER || !state_.GetCell(cell.x, cell.y)) return;
  state_.SetCellWeb(cell.x, cell.y, true);
  if (!events_.IsReorienting()) events_.DrawMaze();
  m.lastWebTick = state_.GetTickCount();
  ++m.webCount;
}

void GorlanAI::FlyShot(int32_t which) {
  GorlanMonster& m = state_.Record().monsters[which];
  // Contact with the thrower itself comes before the shot and cancels it in favour of a normal
  // attack.
  for (int32_t p = 0; p < state_.GetNumPlayersInGame(); ++p) {
    if (!IsTouchingPlayer(p, which)) continue;
    EndShot(which);
    m.attackPlayer = p;
    m.mode = MAZE_MM_ATTACKING;
    return;
  }
  GorlanHabit habit;
  if (state_.GetMonsterCurrentHabit(which, habit)) {
    if (state_.AdvanceHabit(which)) LaunchShot(which);
    events_.UpdateMonster(which);
    return;
  }
  GorlanPoint from = state_.GetMonsterBehaviourPoint(which, 1);
  int32_t d = m.facing;
  // Without a valid direction or a shot in the air there is nothing to move, so the mode is ended
  // here; it would otherwise never finish.
  if (d < MAZE_DIR_UP || d > MAZE_DIR_RIGHT || from.x < 0) {
    EndShot(which);
    return;
  }
  GorlanPoint to = {from.x + kShotSpeed * kGorlanStepX[d], from.y + kShotSpeed * kGorlanStepY[d]};
  // The new position is stored before the tests, because GetPlayerHitByShot reads it from the
  // state.
  state_.SetMonsterBehaviourPoint(which, 1, to);
  GorlanPoint cell = state_.ScreenToCell(to.x, to.y);
  int32_t q = GetPlayerHitByShot(which);
  // A player hit takes precedence over a wall met in the same step.
  bool wall = q < 0 && DidShotHitWall(which, from, to);
  if (wall) {
    state_.Host().StopWav(kShotSound);
    state_.Host().PlayWav(kSmashSound);
    // The web is left in the last cell before the wall. When a player is knocked out it lies in
    // that player's cell instead, and a shield leaves no web at all.
    LeaveWeb(which, state_.ScreenToCell(from.x, from.y));
  }
  if (q >= 0) {
    if (state_.GetPlayerShields(q) > 0) {
      ProtectPlayer(q, Name(which).c_str(), GorlanPoint());
    } else {
      KnockOutPlayer(q, which);
      LeaveWeb(which, cell);
    }
    ++m.attacksOn[q];
  }
  if (wall || q >= 0 || !state_.GetCell(cell.x, cell.y)) EndShot(which);
  events_.UpdateMonster(which);
}

void GorlanAI::Drop(int32_t which) {
  GorlanHabit habit;
  if (!VASSERT(state_.GetMonsterCurrentHabit(which, habit))) {
    state_.SetMonsterMode(which, MAZE_MM_WANDER);
    return;
  }
  // The object appears when the picture ends. During a reorientation the redraw is left out, since
  // that script uncovers the maze band by band and a full draw would show it too early.
  if (state_.AdvanceHabit(which)) {
    GorlanPoint cell = state_.GetMonsterCell(which);
    state_.DoctorDrop(which, cell.x, cell.y);
    state_.SetMonsterMode(which, MAZE_MM_WANDER);
    state_.Host().PlayWav(kDropSound);
    if (!events_.IsReorienting()) events_.DrawMaze();
  }
  events_.UpdateMonster(which);
}

// --- The walk ---

void GorlanAI::TurnBackIfBlocked(int32_t which) {
  // At a spot the walk chooses a new direction anyway. Between spots a monster would go on into a
  // wall that has come up ahead of it, so it is turned round here.
  if (IsAtSpot(which)) return;
  int32_t d = state_.GetMonsterDirection(which);
  if (d == MAZE_DIR_UNMOVING) return;
  if (IsWalled(state_.GetMonsterCell(which), d)) {
    state_.SetMonsterDirection(which, GorlanState::GetOppositeDirection(d));
  }
}

int32_t GorlanAI::AlterMoveToRemainOnBoard(int32_t which, int32_t direction) {
  GorlanPoint cell = state_.GetMonsterCell(which);
  bool blocked = false;
  GorlanPoint probe = cell;
  // The cell ahead matters only from the spot onwards. Before that the monster is still crossing
  // its own cell, and neither the wall nor the edge beyond concerns it yet.
  if (IsAtSpot(which) || state_.GetMonsterOffsetInCell(which, direction) >= 1) {
    blocked = IsWalled(cell, direction);
    probe = Neighbour(cell, direction);
  }
  int32_t width = state_.GetMazeGridWidth();
  int32_t height = state_.GetMazeGridHeight();
  int32_t d = direction;
  if (probe.x < 0) {
    d = MAZE_DIR_RIGHT;
  } else if (probe.x >= width) {
    d = MAZE_DIR_LEFT;
  } else if (probe.y < 0) {
    d = MAZE_DIR_DOWN;
  } else if (probe.y >= height) {
    d = MAZE_DIR_UP;
  }
  // The edge of the maze outranks walls: a probe at x = -1 turns the monster right without looking
  // further.
  if (d != direction) {
    Trace("AlterMoveToRemainOnBoard: changed direction from %d to %d to avoid leaving maze\n",
          direction, d);
    return d;
  }
  // A monster the state reports as reoriented keeps its direction even against a wall. Others draw
  // one of the open sides at random, and with all four closed the direction stays as it was.
  if (blocked && !state_.IsMonsterReoriented(which)) {
    int32_t open[4];
    int32_t count = 0;
    for (int32_t j = MAZE_DIR_UP; j <= MAZE_DIR_RIGHT; ++j) {
      if (!IsWalled(cell, j)) open[count++] = j;
    }
    if (count > 0) {
      d = open[state_.Host().RandomInt(count)];
      Trace("AlterMoveToRemainOnBoard: changed direction from %d to %d to avoid wall\n", direction,
            d);
    }
  }
  return d;
}

bool GorlanAI::IsEnteringDeadEnd(int32_t which) const {
  int32_t d = state_.GetMonsterDirection(which);
  if (d == MAZE_DIR_UNMOVING) return false;
  GorlanPoint cell = state_.GetMonsterCell(which);
  GorlanPoint treasure = state_.GetMonsterTreasureCell(which);
  // Follows the present direction cell by cell until the matter is settled. A cell with three
  // walls that is closed ahead is a dead end. A player or the guarded treasure on the way makes
  // the trip worthwhile, a cell with fewer than two walls beyond the first offers a way out, and a
  // wall ahead with fewer than three walls is just a bend. It ends at the maze's edge at the
  // latest, since each round moves one cell on.
  for (int32_t steps = 0;; ++steps, cell = Neighbour(cell, d)) {
    const GorlanCell* here = state_.GetCell(cell.x, cell.y);
    if (!here || cell == treasure) return false;
    for (int32_t p = 0; p < state_.GetNumPlayersInGame(); ++p) {
      if (state_.GetPlayerCellCoords(p) == cell) return false;
    }
    int32_t walls = state_.CountBlockingWalls(here);
    bool blocked = state_.IsThereWallInDirection(here, d, true, false);
    if (walls == 3 && blocked) return true;
    if (walls < 2 && steps > 0) return false;
    if (blocked) return false;
  }
}

bool GorlanAI::WantsToTeleport(int32_t which) const {
  const GorlanMonster& m = state_.Record().monsters[which];
  if (!GorlanState::CanMonsterTeleport(m.type) || m.type == MAZE_I_KILLERPLANT) return false;
  // A call from the Black Cat overrides the cooldown; teleporting for the monster's own ends has
  // to wait for it.
  if (m.lurePoint.x >= 0) return true;
  return IsTrackingMode(m.mode) && m.trackPoint.x >= 0 && m.cooldownTicks == 0;
}

bool GorlanAI::CanSmashWall(int32_t which) const {
  const GorlanMonster& m = state_.Record().monsters[which];
  // The count belongs to the whole maze, not to one monster. Smashing is off at 2 walls on level 1
  // and at 5 on level 2. On level 3 the formula gives 8, but SensePlayers stops hearing through
  // walls at 5 smashed, and Walk needs both.
  return GorlanState::CanMonsterSmashWalls(m.type) && m.cooldownTicks == 0 &&
         state_.GetWallsSmashed() != 3 * state_.GetSkillLevel() - 1;
}

// At a spot the monster senses players, may pause, start an action or pick a direction; between
// spots it just keeps going. After that come the step in pixels, the counters kept per cell and
// the contact with players. Several branches return before the step is taken, which uses up this
// turn.
void GorlanAI::Walk(int32_t which) {
  GorlanMonster& m = state_.Record().monsters[which];
  int32_t width = state_.GetMazeGridWidth();
  int32_t height = state_.GetMazeGridHeight();
  int32_t stepPixels = GorlanState::GetMonsterStep(m.type);
  bool needDirection = stepPixels >= 1 && m.direction == MAZE_DIR_UNMOVING;
  int32_t oldDirection = m.direction;
  bool atSpot = false;
  bool justDecided = false;
  if (needDirection || IsAtSpot(which)) {
    if (needDirection && !IsAtSpot(which)) {
      Trace("%s looking for move, NOT in center of square\n", Name(which).c_str());
    }
    m.reoriented = 0;
    GorlanSense sense = SensePlayers(which);
    ReactToSense(which, sense);
    // A monster that had no direction yet does not count as arriving, so it neither pauses nor
    // turns back on its first step.
    atSpot = IsAtSpot(which) && oldDirection != MAZE_DIR_UNMOVING;
    int32_t pause = GorlanState::GetMonsterJunctionPause(m.type);
    bool sensed = sense.howSpotted == MAZE_SENSE_HEARS || sense.howSpotted == MAZE_SENSE_SEES;
    bool throws = m.type == MAZE_I_DOCTOR || m.type == MAZE_I_SPIDER;
    // The flag lets the monster pause once at each spot. It is cleared when the monster moves on;
    // without it, the same spot would start a new pause every time the wait ran out.
    if (atSpot && m.mode != MAZE_MM_ATTACKING && pause > 0 && !m.pausedAtJunction) {
      m.waitTicks += pause;
      m.stepCount = 0;
      m.pausedAtJunction = 1;
      events_.UpdateMonster(which);
      return;
    }
    if (CanSmashWall(which) && sense.howSpotted == MAZE_SENSE_THROUGH_WALL) {
      state_.StartMonsterWallSmash(which, sense.direction);
      events_.UpdateMonster(which);
      return;
    }
    // A monster tracking one opponent throws only at that one: with player 1 sensed, the mode has
    // to be MAZE_MM_TRACKING_OPP1 + 1.
    if (throws && sensed &&
        (m.mode == MAZE_MM_WANDER || m.mode == MAZE_MM_TRACKING ||
         m.mode == MAZE_MM_TRACKING_OPP1 + sense.player)) {
      m.mode = MAZE_MM_WINDING_UP;
      StartHabit(which);
      return;
    }
    if (WantsToTeleport(which)) {
      // Having no direction forces a fresh choice as soon as the monster walks again at its new
      // place.
      m.direction = MAZE_DIR_UNMOVING;
      m.mode = MAZE_MM_VANISHING;
      StartHabit(which);
      // The Cat's spot becomes the track point before the picture starts, because Teleport later
      // picks a landing place near the track point. Clearing the lure makes the call count once.
      if (m.lurePoint.x >= 0) {
        m.trackPoint = m.lurePoint;
        m.lurePoint = GorlanPoint();
        Trace("Black Cat has told %s to go to spot (%d, %d)\n", Name(which).c_str(), m.trackPoint.x,
              m.trackPoint.y);
      }
      state_.Host().PlayWav(kVanishSound);
      return;
    }
    // The order sets the priority: a charm comes first, then a chase, then a free choice. The
    // first two set the direction themselves when they return true. The free choice is made at
    // junctions, at walls or without a direction, so a straight corridor is walked to its end.
    if (!FollowAttractor(which) && !ChaseSensedPlayer(which) &&
        (IsAtDecisionPoint(which) || m.direction == MAZE_DIR_UNMOVING)) {
      ChooseDirection(which);
      if (IsTrackingMode(m.mode)) {
        GorlanPoint cell = state_.GetMonsterCell(which);
        Trace("====%s is at decision point %d, %d: chose direction %s\n", Name(which).c_str(),
              cell.x, cell.y, GorlanState::GetDirectionName(m.direction));
      }
    }
    justDecided = atSpot;
  }
  if (!VASSERT(m.direction > MAZE_DIR_UNMOVING)) return;
  int32_t d = AlterMoveToRemainOnBoard(which, m.direction);
  GorlanPoint next = {m.position.x + stepPixels * kGorlanStepX[d],
                      m.position.y + stepPixels * kGorlanStepY[d]};
  GorlanPoint nextCell = state_.ScreenToCell(next.x, next.y);
  if (d != m.direction) state_.SetMonsterDirection(which, d);
  if (atSpot) {
    Trace("%s is at spot %d, %d\n", Name(which).c_str(), nextCell.x, nextCell.y);
    // A step that would leave the maze is given up and the direction turned inwards, unless the
    // monster was already heading that way.
    if (nextCell.x < 0 || nextCell.x >= width || nextCell.y < 0 || nextCell.y >= height) {
      int32_t back = nextCell.x < 0        ? MAZE_DIR_RIGHT
                     : nextCell.x >= width ? MAZE_DIR_LEFT
                     : nextCell.y < 0      ? MAZE_DIR_DOWN
                                           : MAZE_DIR_UP;
      if (back != oldDirection) {
        state_.SetMonsterDirection(which, back);
        return;
      }
    } else if (IsEnteringDeadEnd(which)) {
      // The chase is dropped too, or it would lead the monster back into the same dead end. The
      // turn uses up this step, and walking resumes on the next.
      ForgetChase(which);
      state_.SetMonsterDirection(which, GorlanState::GetOppositeDirection(oldDirection));
      Trace("%s entering dead end (%d, %d), direction now %s\n", Name(which).c_str(), nextCell.x,
            nextCell.y, GorlanState::GetDirectionName(m.direction));
      return;
    } else if (GorlanState::GetMonsterTreasureRange(m.type) > 0 && m.charmedBy == -1 &&
               GuardTreasure(which, oldDirection)) {
      return;
    }
  }
  // For all but the Creature hop stays 0, so they move on each step. The Creature's walkCycle runs
  // 0, -1, 1, 2 and back to 0, and it changes position only on the return to 0, which is one move
  // in four steps.
  int32_t hop = 0;
  if (m.type == MAZE_I_CREATURE) {
    if (justDecided && m.walkCycle == 0) {
      hop = -1;
    } else if (m.walkCycle != 0 && (m.mode == MAZE_MM_WANDER || IsTrackingMode(m.mode))) {
      hop = m.walkCycle == -1 ? 1 : m.walkCycle == 2 ? 0 : m.walkCycle + 1;
    }
    m.walkCycle = hop;
    atSpot = hop == 0;
  }
  if (hop == 0) {
    state_.SetMonsterPosition(which, next);
    m.pausedAtJunction = 0;
  }
  GorlanHabit habit;
  if (state_.GetMonsterCurrentHabit(which, habit)) {
    // With no habit running, a Cyclops walking down starts one in about 1 of 20 steps.
    state_.AdvanceHabit(which);
  } else if (m.type == MAZE_I_CYCLOPS && m.direction == MAZE_DIR_DOWN &&
             m.mode != MAZE_MM_ATTACKING && state_.Host().RandomInt(20) == 0) {
    StartHabit(which);
  }
  events_.UpdateMonster(which);
  // Counted once per cell, not per pixel step. stepsWithoutChase brings WantsToTrack nearer, and
  // followStepsLeft ends a chase that lasts too long, though not while the monster is charmed.
  if (atSpot) {
    state_.SetMonsterBehaviourPoint(which, 0, nextCell);
    ++m.stepCount;
    m.stepsWithoutChase = m.chasePlayer == -1 ? m.stepsWithoutChase + 1 : 0;
    if (m.followStepsLeft > 0 && m.charmedBy == -1 && --m.followStepsLeft == 0) ForgetChase(which);
    if (m.trackPoint == nextCell) ForgetChase(which);
  }
  // A kind with no knock-out time for players never attacks by contact.
  if (GorlanState::GetPlayerKOTimeForMonster(m.type) > 0) {
    for (int32_t p = 0; p < state_.GetNumPlayersInGame(); ++p) {
      if (!IsTouchingPlayer(p, which)) continue;
      if (m.charmedBy >= 0) EndAttraction(which);
      // On levels 1 and 2 a Creature ignores a player who stands still, unless that player has
      // made it angry. Passing over one player still leaves the other to be tested.
      if (m.type == MAZE_I_CREATURE && !state_.IsPlayerMoving(p) &&
          !state_.GetPlayerIsCreatureMadAtYou(p) && state_.GetSkillLevel() <= 2) {
        continue;
      }
      m.attackPlayer = p;
      m.mode = MAZE_MM_ATTACKING;
      Trace("%s sets mode to ATTACKING player %d\n", Name(which).c_str(), p);
      break;
    }
  }
  // The draw gives 0 to 99, so values above 80 make this a chance of 19 in 100 wherever a drop is
  // allowed.
  if (m.type == MAZE_I_DOCTOR && state_.CanDoctorDrop(which, nextCell.x, nextCell.y) &&
      state_.Host().RandomInt(100) > 80) {
    m.mode = MAZE_MM_DROPPING;
    StartHabit(which);
  }
  // Three limits hold webs back: fewer than 8 so far, more than 420 ticks since the last one, and
  // the same chance of 19 in 100.
  if (m.type == MAZE_I_SPIDER && m.mode == MAZE_MM_WANDER && m.webCount < kMaxWebs &&
      state_.GetTickCount() - m.lastWebTick > kWebPause && state_.Host().RandomInt(100) > 80) {
    state_.TurnMonsterRandomly(which);
  }
}

// --- Senses and decisions ---

GorlanSense GorlanAI::SensePlayers(int32_t which) {
  GorlanSense sense;
  const GorlanMonster& m = state_.Record().monsters[which];
  int32_t players = state_.GetNumPlayersInGame();
  for (int32_t q = 0; q < players; ++q) {
    // With a player already in contact the senses stay silent and the result is empty, which
    // leaves the matter to the contact test in Walk.
    if (IsTouchingPlayer(q, which)) return sense;
  }
  GorlanPoint home = state_.GetMonsterCell(which);
  int32_t behind = GorlanState::GetOppositeDirection(m.direction);
  for (int32_t q = 0; q < players; ++q) {
    if (!state_.CanPlayerBeHurt(q, which)) continue;
    GorlanPoint at = state_.GetPlayerCellCoords(q);
    bool recorded = false;
    for (int32_t j = MAZE_DIR_UP; j <= MAZE_DIR_RIGHT && !recorded; ++j) {
      // Behind its back the monster hears, and then only a player who moves; in the other three
      // directions it sees. A monster without a direction has no back and looks all four ways.
      bool listens = m.direction != MAZE_DIR_UNMOVING && j == behind;
      if (listens && !state_.IsPlayerMoving(q)) continue;
      int32_t range = listens ? GorlanState::GetMonsterHearingRange(m.type)
                              : GorlanState::GetMonsterSightRange(m.type);
      int32_t how = listens ? MAZE_SENSE_HEARS : MAZE_SENSE_SEES;
      GorlanPoint cell = home;
      // Starts at the monster's own cell and includes the range itself, so a range of 4 reaches
      // four cells away. A wall ends the line for hearing as well as for sight.
      for (int32_t k = 0; k <= range && state_.GetCell(cell.x, cell.y); ++k) {
        if (cell == at) {
          // The nearer player wins, and at equal distance the later one replaces the earlier.
          if (sense.player < 0 || k <= sense.distance ||
              sense.howSpotted == MAZE_SENSE_THROUGH_WALL) {
            sense = {how, q, k, j, cell};
            Trace("**** %s (#%d) %s player %d\n", Name(which).c_str(), which,
                  GorlanState::GetNoticeName(how), q);
          }
          recorded = true;
          break;
        }
        if (IsWalled(cell, j)) break;
        cell = Neighbour(cell, j);
      }
    }
  }
  // Listening through walls is a last resort, tried when nobody was seen or heard by a kind that
  // can both hear through a wall and break it.
  if (sense.player >= 0 || !GorlanState::CanMonsterSmashWalls(m.type) ||
      !GorlanState::CanMonsterHearThroughWalls(m.type) || state_.GetWallsSmashed() >= 5) {
    return sense;
  }
  for (int32_t q = 0; q < players; ++q) {
    if (!state_.CanPlayerBeHurt(q, which) || !state_.IsPlayerMoving(q)) continue;
    GorlanPoint at = state_.GetPlayerCellCoords(q);
    // A cheap first filter. Diagonal cells pass it but match none of the four neighbours below.
    if (std::abs(at.x - home.x) > 1 || std::abs(at.y - home.y) > 1) continue;
    for (int32_t j = MAZE_DIR_UP; j <= MAZE_DIR_RIGHT; ++j) {
      if (IsWalled(home, j) && Neighbour(home, j) == at) {
        sense = {MAZE_SENSE_THROUGH_WALL, q, 1, j, at};
        Trace("**** %s (#%d) %s player %d\n", Name(which).c_str(), which,
              GorlanState::GetNoticeName(MAZE_SENSE_THROUGH_WALL), q);
        return sense;
      }
    }
  }
  return sense;
}

bool GorlanAI::ReactToSense(int32_t which, const GorlanSense& sense) {
  GorlanMonster& m = state_.Record().monsters[which];
  // Turns the mode back into a player number, 0 or 1, and -1 for anything else. A monster tracking
  // one opponent pays no attention to the other.
  int32_t tracked = m.mode == MAZE_MM_TRACKING_OPP1 || m.mode == MAZE_MM_TRACKING_OPP2
                        ? m.mode - MAZE_MM_TRACKING_OPP1
                        : -1;
  if (sense.howSpotted != MAZE_SENSE_HEARS && sense.howSpotted != MAZE_SENSE_SEES) return false;
  if (tracked != -1 && tracked != sense.player) return false;
  // The monster keeps to the player it is chasing. It changes over only after more than 14 steps
  // since its last pause, and then in 40 of 100 cases.
  bool takeUp = m.chasePlayer == sense.player || m.chasePlayer == -1 ||
                (m.stepCount > 14 && state_.Host().RandomInt(100) < 40);
  if (!takeUp) return false;
  // Allows ChaseSensedPlayer one path search when the monster reaches the place where it sensed
  // the player.
  m.behaviourFlag48 = 1;
  m.trackPoint = sense.cell;
  state_.SetMonsterDirection(which, sense.direction);
  m.chasePlayer = sense.player;
  m.followStepsLeft = GorlanState::GetMonsterFollowSteps(m.type);
  m.treasureCell = GorlanPoint();
  if (IsTrackingMode(m.mode)) m.mode = MAZE_MM_WANDER;
  return true;
}

bool GorlanAI::ChaseSensedPlayer(int32_t which) {
  GorlanMonster& m = state_.Record().monsters[which];
  if (m.charmedBy >= 0) return false;
  GorlanPoint cell = state_.GetMonsterCell(which);
  bool chose = false;
  if (m.chasePlayer != -1 && m.trackPoint.x >= 0) {
    // On its way to where the player was sensed, the monster keeps the direction it took then.
    if (!(m.trackPoint == cell)) return true;
    // At that place the monster looks up where the player is now and takes the first step of that
    // path. The track point is cleared, so without a new sighting the chase ends at the next
    // decision; chasePlayer stays set, so a new sighting of the same player is taken up at once.
    int32_t length =
        m.behaviourFlag48 ? PathTo(which, MAZE_FP_PLAYER1 + m.chasePlayer, kPathLimit) : 0;
    if (length >= 2) {
      m.trackPoint = GorlanPoint();
      state_.SetMonsterDirection(
          which, GorlanState::GetDirectionTowards(cell.x, cell.y, path_[1].x, path_[1].y));
      m.behaviourFlag48 = 0;
      Trace("%s changes dir to %s to chase player %d at (%d, %d)\n", Name(which).c_str(),
            GorlanState::GetDirectionName(m.direction), m.chasePlayer, path_[length - 1].x,
            path_[length - 1].y);
      chose = true;
    }
  }
  // Tracking monsters keep their track point here, because ChooseDirection still needs it.
  if (!chose && !IsTrackingMode(m.mode)) ForgetChase(which);
  return chose;
}

bool GorlanAI::FollowAttractor(int32_t which) {
  GorlanMonster& m = state_.Record().monsters[which];
  if (m.charmedBy < 0 || m.charmTicks <= 0) return false;
  // Searched anew on every call, so the charmed monster follows the player's movements. Too long a
  // path gives false, and the ordinary rules apply for that step.
  int32_t length = PathTo(which, MAZE_FP_PLAYER1 + m.charmedBy, kPathLimit);
  if (length < 2) return false;
  GorlanPoint cell = state_.GetMonsterCell(which);
  m.trackPoint = path_[length - 1];
  int32_t d = GorlanState::GetDirectionTowards(cell.x, cell.y, path_[1].x, path_[1].y);
  VASSERT(!IsWalled(cell, d));
  state_.SetMonsterDirection(which, d);
  Trace("%s in APHRODITE mode; senses player %d at (%d, %d)\n", Name(which).c_str(), m.charmedBy,
        m.trackPoint.x, m.trackPoint.y);
  return true;
}

bool GorlanAI::IsAtDecisionPoint(int32_t which) const {
  GorlanPoint cell = state_.GetMonsterCell(which);
  int32_t open = 0;
  for (int32_t j = MAZE_DIR_UP; j <= MAZE_DIR_RIGHT; ++j) {
    if (!IsWalled(cell, j)) ++open;
  }
  int32_t d = state_.GetMonsterDirection(which);
  // Three open sides make a junction. In a bend only two are open, but the wall ahead forces a
  // choice there too.
  return open >= 3 || (d != MAZE_DIR_UNMOVING && IsWalled(cell, d));
}

bool GorlanAI::WantsToTrack(int32_t which) const {
  const GorlanMonster& m = state_.Record().monsters[which];
  if (m.mode != MAZE_MM_WANDER || !GorlanState::DoesMonsterHunt(m.type)) return false;
  bool anyone = false;
  for (int32_t p = 0; p < state_.GetNumPlayersInGame(); ++p) {
    anyone = anyone || state_.CanPlayerBeHurt(p, which);
  }
  // Patience shrinks with skill: 19 steps without a chase at level 1, 15 at level 2 and 11 at
  // level 3. A call from the Black Cat needs no waiting, but at least one player must be open to
  // harm.
  return anyone && (m.lurePoint.x >= 0 || m.stepsWithoutChase >= 23 - 4 * state_.GetSkillLevel());
}

void GorlanAI::ChooseDirection(int32_t which) {
  GorlanMonster& m = state_.Record().monsters[which];
  if (WantsToTrack(which)) {
    int32_t target = MAZE_FP_ANY_PLAYER;
    bool cat = m.lurePoint.x >= 0;
    if (cat) {
      target = m.lurePoint.x + m.lurePoint.y * state_.GetMazeGridWidth();
      // The call is used up even if the tracking below fails, so an unreachable spot is not tried
      // over and over.
      m.lurePoint = GorlanPoint();
    }
    if (StartTracking(which, cat ? -1 - target : target)) return;
  }
  GorlanPoint cell = state_.GetMonsterCell(which);
  if (IsTrackingMode(m.mode)) {
    // Arriving at the goal and losing it both end the tracking, and the monster falls through to a
    // random choice.
    if (m.trackPoint == cell || m.trackPoint.x < 0) {
      if (m.trackPoint.x >= 0) Trace("%s gives up TRACKING\n", Name(which).c_str());
      m.mode = MAZE_MM_WANDER;
      m.trackPoint = GorlanPoint();
    } else {
      // The path is searched again at each decision, since walls may have changed since the last
      // one.
      int32_t length =
          PathTo(which, m.trackPoint.x + m.trackPoint.y * state_.GetMazeGridWidth(), kPathLimit);
      if (length >= 2) {
        state_.SetMonsterDirection(
            which, GorlanState::GetDirectionTowards(cell.x, cell.y, path_[1].x, path_[1].y));
        Trace("%s (%d, %d) still TRACKING (%d, %d), changes dir to %s\n", Name(which).c_str(),
              cell.x, cell.y, m.trackPoint.x, m.trackPoint.y,
              GorlanState::GetDirectionName(m.direction));
        return;
      }
      m.trackPoint = GorlanPoint();
      m.mode = MAZE_MM_WANDER;
      Trace("%s gives up TRACKING\n", Name(which).c_str());
    }
  }
  int32_t reverse = GorlanState::GetOppositeDirection(m.direction);
  int32_t candidates[4];
  int32_t count = 0;
  for (int32_t j = MAZE_DIR_UP; j <= MAZE_DIR_RIGHT; ++j) {
    if (IsWalled(cell, j)) continue;
    // Going straight back is a candidate in just 11 of 100 cases, which keeps the monster from
    // pacing to and fro.
    if (j == reverse && state_.Host().RandomInt(100) >= 11) continue;
    candidates[count++] = j;
  }
  // No candidates means that the only way left is back, or that the draw above ruled it out;
  // either way the monster turns round.
  state_.SetMonsterDirection(which,
                             count == 0 ? reverse : candidates[state_.Host().RandomInt(count)]);
}

// A Black Cat spot comes as -1 - its cell index, so that it is told apart from a player's call.
bool GorlanAI::StartTracking(int32_t which, int32_t target) {
  GorlanMonster& m = state_.Record().monsters[which];
  // Reset before anything can fail, so an unsuccessful attempt also costs a full new count of
  // steps before the next.
  m.stepsWithoutChase = 0;
  bool cat = target < 0;
  int32_t mode = MAZE_MM_TRACKING;
  bool oneSpot = false;
  if (cat) {
    // Undoes the encoding: cell 23 arrives as -24, and -1 - (-24) is 23 again.
    target = -1 - target;
  } else if (target == MAZE_FP_ANY_PLAYER) {
    target = state_.ChooseTrackTarget(which);
    if (target < 0) return false;
    // Numbers below MAZE_FP_PLAYER1 are cells; those from there up to MAZE_FP_ANY_PLAYER name a
    // player.
    if (target >= MAZE_FP_PLAYER1 && target < MAZE_FP_ANY_PLAYER) {
      if (state_.HasPlayerFinished(target - MAZE_FP_PLAYER1)) {
        // Swaps to the other player, 0 becoming 1 and 1 becoming 0, because a finished player is
        // no longer worth tracking.
        target = MAZE_FP_PLAYER1 + 1 - (target - MAZE_FP_PLAYER1);
      }
      mode = MAZE_MM_TRACKING_OPP1 + target - MAZE_FP_PLAYER1;
    } else if (target < MAZE_FP_PLAYER1) {
      // A plain cell borrows the second opponent's mode, so on the way there ReactToSense takes
      // notice of player 1 alone.
      mode = MAZE_MM_TRACKING_OPP2;
      oneSpot = true;
    }
  }
  int32_t length = PathTo(which, target, kPathLimit);
  GorlanPoint spot = {-1, -1};
  if (target < MAZE_FP_PLAYER1) {
    spot = {target % state_.GetMazeGridWidth(), target / state_.GetMazeGridWidth()};
  }
  // Covers a goal that is too far or unreachable as well as one the monster already stands on; in
  // none of them is there a next step in path_[1].
  if (length < 2) {
    if (cat) {
      Trace("Black Cat alerts %s to go to (%d. %d), but %s is too far away to track.\n",
            Name(which).c_str(), spot.x, spot.y, Name(which).c_str());
    } else if (oneSpot) {
      Trace("%s gives players a break; TRACKS to random spot (%d, %d).\n", Name(which).c_str(),
            spot.x, spot.y);
    } else {
      Trace("%s wanted to TRACK but could not locate a player...\n", Name(which).c_str());
    }
    return false;
  }
  GorlanPoint cell = state_.GetMonsterCell(which);
  m.mode = mode;
  // The goal is the cell where the player is now. It does not move with the player.
  m.trackPoint = path_[length - 1];
  state_.SetMonsterDirection(
      which, GorlanState::GetDirectionTowards(cell.x, cell.y, path_[1].x, path_[1].y));
  if (cat) {
    Trace("Black Cat alerts %s to go to (%d. %d); %s switches to TRACKING mode.\n",
          Name(which).c_str(), m.trackPoint.x, m.trackPoint.y, Name(which).c_str());
  } else if (mode == MAZE_MM_TRACKING) {
    Trace("%s switches to TRACKING mode; senses player at (%d, %d)\n", Name(which).c_str(),
          m.trackPoint.x, m.trackPoint.y);
  } else if (oneSpot) {
    Trace("%s switches to TRACKING_OPP mode; wanders to (%d, %d)\n", Name(which).c_str(),
          m.trackPoint.x, m.trackPoint.y);
  } else {
    Trace("%s switches to TRACKING_OPP mode; senses opponent at (%d, %d)\n", Name(which).c_str(),
          m.trackPoint.x, m.trackPoint.y);
  }
  return true;
}

bool GorlanAI::ForgetsTreasure(int32_t which) {
  GorlanMonster& m = state_.Record().monsters[which];
  // A chance to lose interest of 14 in 100 at level 1 and 4 in 100 at level 2. At level 3 the
  // bound is 105, which the draw never reaches.
  if (state_.Host().RandomInt(100) > 10 * state_.GetSkillLevel() + 75) return true;
  // The other ground is a clear imbalance in attacks on the two players, such as 4 against 1. The
  // flag makes it count once, until Attack clears it.
  if (m.behaviourFlag84 || std::abs(m.attacksOn[0] - m.attacksOn[1]) <= 2) return false;
  m.behaviourFlag84 = 1;
  return true;
}

bool GorlanAI::GuardTreasure(int32_t which, int32_t oldDirection) {
  GorlanMonster& m = state_.Record().monsters[which];
  GorlanPoint cell = state_.GetMonsterCell(which);
  // A monster that is chasing nobody looks along its direction up to the next wall and adopts the
  // first treasure in view.
  if (m.treasureCell.x < 0 && m.direction != MAZE_DIR_UNMOVING && m.chasePlayer == -1) {
    for (GorlanPoint look = cell; state_.GetCell(look.x, look.y);
         look = Neighbour(look, m.direction)) {
      int32_t item = state_.GetMazeGridCellItem(look.x, look.y);
      if (item == MAZE_I_ITEM || GorlanState::IsBonusObject(item) || item == MAZE_I_FLEECE) {
        m.treasureCell = look;
        Trace("%s finds treasure at (%d, %d)\n", Name(which).c_str(), look.x, look.y);
        break;
      }
      if (IsWalled(look, m.direction)) break;
    }
  }
  if (m.treasureCell.x < 0) return false;
  // The treasure has been taken. Returning true ends this step, and the monster walks on in its
  // next one.
  if (state_.GetMazeGridCellItem(m.treasureCell.x, m.treasureCell.y) == MAZE_I_NONE) {
    m.treasureCell = GorlanPoint();
    return true;
  }
  int32_t range = GorlanState::GetMonsterTreasureRange(m.type);
  GorlanPoint ahead = Neighbour(cell, m.direction);
  int32_t width = state_.GetMazeGridWidth();
  // Starts above the range, so a treasure that the search cannot reach counts as too far. The
  // distance is taken from the cell ahead and counts cells: with a range of 3, a path of 3 lets
  // the monster go on and one of 4 turns it back.
  int32_t length = range + 2;
  if (state_.GetCell(ahead.x, ahead.y)) {
    int32_t found = state_.FindPathInMaze(path_, range + 2, ahead.x + ahead.y * width,
                                          m.treasureCell.x + m.treasureCell.y * width, nullptr);
    if (found >= 1) length = found;
  }
  if (length <= range) return false;
  if (ForgetsTreasure(which)) {
    Trace("%s forgot about the treasure at (%d, %d)\n", Name(which).c_str(), m.treasureCell.x,
          m.treasureCell.y);
    m.treasureCell = GorlanPoint();
    // Having forgotten, the monster may leave; Walk goes on with its step.
    return false;
  }
  state_.SetMonsterDirection(which, GorlanState::GetOppositeDirection(oldDirection));
  ForgetChase(which);
  Trace("%s sets dir to %s to stay near treasure (%d, %d)\n", Name(which).c_str(),
        GorlanState::GetDirectionName(m.direction), m.treasureCell.x, m.treasureCell.y);
  return true;
}

// --- The Hydra ---

bool GorlanAI::IsInHydraReach(int32_t skill, GorlanPoint strike, GorlanPoint player,
                              int32_t direction) {
  // On the lowest level a player is struck in the strike cell alone. Above it the blow also covers
  // the cells on either side, across its direction: a strike upwards at (3, 2) reaches (2, 2) and
  // (4, 2) too.
  if (player == strike) return true;
  if (skill <= SKILL_POOR) return false;
  bool across = direction == MAZE_DIR_UP || direction == MAZE_DIR_DOWN;
  int32_t dx = player.x - strike.x;
  int32_t dy = player.y - strike.y;
  return across ? dy == 0 && std::abs(dx) == 1 : dx == 0 && std::abs(dy) == 1;
}

void GorlanAI::MoveHydra(int32_t which) {
  GorlanMonster& m = state_.Record().monsters[which];
  // Unlike the other monsters' counter, this one holds the ticks left until the next cel.
  if (--m.moveTicks >= 1) return;
  int32_t skill = std::clamp(state_.GetSkillLevel(), 1, 3);
  int32_t stepTime = kHydraStepTicks[skill];
  // The strike downwards is one cel shorter than the others, and lift makes up the difference.
  // With a start of 15 and a lift of 1, the wind-up runs through cels 15 to 18, the attack begins
  // at 19 and the hit falls at 20.
  int32_t lift = m.direction == MAZE_DIR_DOWN ? 0 : 1;
  int32_t start = kHydraStrikeCels[std::clamp(m.direction, 0, 4)];
  int32_t near[MAZE_MAX_PLAYERS] = {-1, -1};
  switch (m.mode) {
    case MAZE_MM_WANDER: {
      int32_t n = m.hydraCel + 1;
      // Each round of the idle cels 0 to 6 takes one off the count set at the last rest, and at 0
      // the Hydra strikes even with nobody near.
      if (n > 6) {
        n = 0;
        --m.behaviourWord160;
      }
      // After a strike the flag protects nearby players until the idle cel passes 2. Level 3 does
      // not grant this pause.
      if (n > 2) m.behaviourFlag156 = 0;
      m.hydraCel = n;
      m.moveTicks = stepTime;
      bool anyoneNear = state_.GetPlayersNearMonster(which, near);
      if (m.behaviourWord160 == 0 || (anyoneNear && (!m.behaviourFlag156 || skill == 3))) {
        // On level 3 there is no wind-up: the strike begins in the attacking mode and runs all its
        // cels at half the step time.
        m.mode = skill == 3 ? MAZE_MM_ATTACKING : MAZE_MM_WINDING_UP;
        int32_t d = anyoneNear ? state_.ChooseDirectionTowardPlayer(which, near)
                               : state_.Host().RandomInt(4) + 1;
        m.direction = std::clamp(d, MAZE_DIR_UP, MAZE_DIR_RIGHT);
        m.hydraCel = kHydraStrikeCels[m.direction];
      }
      break;
    }
    case MAZE_MM_WINDING_UP:
      m.moveTicks = stepTime;
      if (start + lift + 2 < m.hydraCel + 1) m.mode = MAZE_MM_ATTACKING;
      ++m.hydraCel;
      break;
    case MAZE_MM_ATTACKING:
      m.moveTicks = stepTime / 2;
      if (start + lift + 4 <= m.hydraCel + 1) m.mode = MAZE_MM_HYDRA_HIT;
      ++m.hydraCel;
      break;
    case MAZE_MM_HYDRA_HIT:
      HydraStrike(which);
      break;
    case MAZE_MM_HYDRA_RECOVER:
      m.mode = MAZE_MM_HYDRA_REST;
      m.moveTicks = stepTime;
      if (m.direction != MAZE_DIR_DOWN) ++m.hydraCel;
      break;
    case MAZE_MM_HYDRA_REST:
      m.behaviourFlag156 = 1;
      // With a player near, the next strike is at most one idle round away; otherwise it is 0 to 5
      // rounds, and 0 strikes on the next idle step.
      m.behaviourWord160 =
          state_.GetPlayersNearMonster(which, near) ? 1 : state_.Host().RandomInt(6);
      m.hydraCel = 0;
      m.mode = MAZE_MM_WANDER;
      break;
    default:
      VASSERT(false);
      return;
  }
  events_.UpdateMonster(which);
}

void GorlanAI::HydraFlingFleece(int32_t which) {
  const int32_t skill = state_.GetSkillLevel();
  int32_t near[MAZE_MAX_PLAYERS] = {-1, -1};
  if (skill <= SKILL_POOR || !state_.GetPlayersNearMonster(which, near)) return;
  // On level 2 the Fleece is thrown in half of the cases that get this far, on level 3 in 67 of
  // 100.
  if (state_.Host().RandomInt(100) < (skill == 2 ? 50 : 33)) return;
  GorlanPoint fleece = state_.FindItemOfType(MAZE_I_FLEECE);
  if (fleece.x < 0) return;
  if (state_.GetObjectState(fleece.x, fleece.y) != MAZE_OS_ACTIVE) {
    Trace("Fleece not in ACTIVE state... not flinging\n");
    return;
  }
  if (!state_.IsCellNearPlayers(fleece.x, fleece.y)) return;
  GorlanPoint hydra = state_.GetMonsterCell(which);
  const int32_t toward = GorlanState::GetDirectionTowards(hydra.x, hydra.y, fleece.x, fleece.y);
  int32_t candidates[4];
  int32_t count = 0;
  for (int32_t j = MAZE_DIR_UP; j <= MAZE_DIR_RIGHT; ++j) {
    GorlanPoint side = Neighbour(hydra, j);
    // The throw never goes to the side on which the Fleece lies, and it needs an empty cell inside
    // the maze next to the Hydra.
    if (j != toward && state_.GetCell(side.x, side.y) &&
        state_.GetMazeGridCellItem(side.x, side.y) == MAZE_I_NONE) {
      candidates[count++] = j;
    }
  }
  if (count == 0) return;
  GorlanPoint landing = Neighbour(hydra, candidates[state_.Host().RandomInt(count)]);
  // Taken away before it is put down again; in the other order the removal could catch the newly
  // placed one.
  state_.RemoveFleece();
  state_.SetMazeGridCellItem(landing.x, landing.y, MAZE_I_FLEECE);
  state_.SetObjectState(landing.x, landing.y, MAZE_OS_ACTIVE);
  if (!events_.IsReorienting()) events_.DrawMaze();
}

GorlanPoint GorlanAI::PickFlingCell(int32_t which, GorlanPoint strike) {
  int32_t width = state_.GetMazeGridWidth();
  int32_t height = state_.GetMazeGridHeight();
  GorlanHost& host = state_.Host();
  // Gives 1 to n cells to either side, so a victim lands no further sideways than it flies
  // forwards. Striking upwards from row 4 draws a flight of 1 to 4 rows, and a flight of 3 drifts
  // 1 to 3 columns.
  auto sideways = [&](int32_t n) {
    int32_t s = host.RandomInt(std::max(n, 1)) + 1;
    return host.RandomInt(2) == 1 ? -s : s;
  };
  GorlanPoint cell = strike;
  // A bounded number of draws: a maze full of items still lands the piece somewhere.
  for (int32_t draw = 0; draw < 64; ++draw) {
    int32_t dx = 0;
    int32_t dy = 0;
    switch (state_.GetMonsterDirection(which)) {
      case MAZE_DIR_UP:
        dy = -(host.RandomInt(std::max(strike.y, 1)) + 1);
        dx = sideways(-dy);
        break;
      case MAZE_DIR_DOWN:
        dy = host.RandomInt(std::max(height - strike.y - 1, 1)) + 1;
        dx = sideways(dy);
        break;
      case MAZE_DIR_LEFT:
        dx = -(host.RandomInt(std::max(strike.x, 1)) + 1);
        dy = sideways(-dx);
        break;
      default:
        dx = host.RandomInt(std::max(width - strike.x - 1, 1)) + 1;
        dy = sideways(dx);
    }
    // The sideways part can overshoot the maze, so the cell is pulled back to the edge. The max
    // calls above keep the draw's range at 1 or more when the strike cell is itself at the edge.
    cell = {std::clamp(strike.x + dx, 0, width - 1), std::clamp(strike.y + dy, 0, height - 1)};
    if (state_.GetMazeGridCellItem(cell.x, cell.y) == MAZE_I_NONE) break;
  }
  Trace("Hydra flings from (%d, %d) to (%d, %d) (direction = %d)\n", strike.x, strike.y, cell.x,
        cell.y, state_.GetMonsterDirection(which));
  return cell;
}

void GorlanAI::HydraStrike(int32_t which) {
  GorlanMonster& m = state_.Record().monsters[which];
  GorlanPoint strike = Neighbour(state_.GetMonsterCell(which), m.direction);
  // One slot more than there are players, so a full list still ends in -1.
  int32_t players[MAZE_MAX_PLAYERS + 1] = {-1, -1, -1};
  int32_t monsters[MAZE_MAX_MONSTERS_IN_ROUND + 1] = {-1, -1, -1};
  GorlanPoint playerCells[MAZE_MAX_PLAYERS];
  GorlanPoint monsterCells[MAZE_MAX_MONSTERS_IN_ROUND];
  int32_t struckPlayers = 0;
  int32_t struckMonsters = 0;
  for (int32_t q = 0; q < state_.GetNumPlayersInGame(); ++q) {
    if (!IsInHydraReach(state_.GetSkillLevel(), strike, state_.GetPlayerCellCoords(q),
                        m.direction) ||
        !state_.CanPlayerBeHurt(q, which)) {
      continue;
    }
    // A shield absorbs the blow, and its owner is not flung. If nobody else was struck, the strike
    // is then treated as a miss.
    if (state_.GetPlayerShields(q) >= 1) {
      ProtectPlayer(q, "Hydra", strike);
    } else {
      players[struckPlayers++] = q;
    }
  }
  for (int32_t other = 0; other < state_.GetNumMonstersInRound(); ++other) {
    // Other monsters are struck in the strike cell alone; the wider reach applies to players.
    if (other != which && state_.GetMonsterCell(other) == strike) {
      monsters[struckMonsters++] = other;
    }
  }
  events_.ShowSparkles(strike, m.direction);
  if (struckPlayers == 0 && struckMonsters == 0) {
    int32_t near[MAZE_MAX_PLAYERS] = {-1, -1};
    if (!state_.Host().IsWavPlaying(kHydraMissSound) && state_.GetPlayersNearMonster(which, near)) {
      state_.Host().PlayWav(kHydraMissSound);
    }
    // A miss needs no script, so the Hydra recovers after 10 ticks, and this is the one moment
    // when it may throw the Fleece.
    m.mode = MAZE_MM_HYDRA_RECOVER;
    m.moveTicks = 10;
    HydraFlingFleece(which);
    return;
  }
  m.moveTicks = kHydraWaitForScript;
  for (int32_t i = 0; i < struckPlayers; ++i) {
    int32_t q = players[i];
    // The 10000 ticks hold the victim still for the whole flight. The position is set to the
    // landing cell at once, so for the rules the victim is already there while the fling is shown.
    state_.SetPlayerKOTicks(q, state_.GetPlayerKOTicks(q) + 10000, true);
    playerCells[i] = PickFlingCell(which, strike);
    state_.SetPlayerPosition(q, state_.CellToScreen(playerCells[i].x, playerCells[i].y));
  }
  for (int32_t i = 0; i < struckMonsters; ++i) {
    int32_t other = monsters[i];
    state_.SetMonsterWaitTicks(other, state_.GetMonsterWaitTicks(other) + 10000);
    monsterCells[i] = PickFlingCell(which, strike);
    state_.SetMonsterPosition(
        other, state_.GetMonsterScreenPoint(state_.GetMonsterType(other), monsterCells[i].x,
                                            monsterCells[i].y));
  }
  // Recorded before the event goes out, so FinishFling finds its victims however soon the flight
  // ends. If no script is running after the call, the landing follows at once; otherwise
  // MoveMonsters waits for it.
  fling_ = PendingFling();
  fling_.hydra = which;
  std::copy(players, players + struckPlayers, fling_.players);
  std::copy(monsters, monsters + struckMonsters, fling_.monsters);
  events_.Fling(which, players, playerCells, monsters, monsterCells);
  if (!events_.IsFlingRunning()) FinishFling();
}

void GorlanAI::FinishFling() {
  const int32_t which = fling_.hydra;
  const PendingFling fling = fling_;
  // Cleared before the knock-outs, whose events reach other code; a fling that is already taken
  // over cannot be finished twice.
  fling_ = PendingFling();
  if (which < 0) return;
  // Everyone flung has landed: each is knocked out where it fell.
  for (int32_t i = 0; i < MAZE_MAX_PLAYERS && fling.players[i] >= 0; ++i) {
    // The holding time is removed first, so that the knock-out starts from 0 and not from 10000
    // ticks. The monsters' wait is treated the same way below.
    state_.SetPlayerKOTicks(fling.players[i], 0, false);
    KnockOutPlayer(fling.players[i], which);
  }
  for (int32_t i = 0; i < MAZE_MAX_MONSTERS_IN_ROUND && fling.monsters[i] >= 0; ++i) {
    state_.SetMonsterWaitTicks(fling.monsters[i], 0);
    KnockOutMonster(fling.monsters[i], -1);
    // The monster has landed somewhere else, so the treasure it guarded no longer means anything
    // to it.
    state_.SetMonsterTreasureCell(fling.monsters[i], GorlanPoint());
  }
  // Ends the long wait from HydraStrike, so the Hydra acts again on the next tick.
  state_.Record().monsters[which].moveTicks = 0;
}

// --- The Killer Plant ---

void GorlanAI::MoveKillerPlant(int32_t which) {
  GorlanMonster& m = state_.Record().monsters[which];
  // Both t and s are working copies, written back at the end. The count is in steps of the plant,
  // because Step calls this once per move interval.
  int32_t t = m.plantStateTicks - 1;
  int32_t s = m.plantState;
  GorlanPoint food = state_.FindPlantFood();
  bool hasFood = food.x >= 0;
  int32_t d = std::clamp(m.direction, MAZE_DIR_UP, MAZE_DIR_RIGHT);
  // The length of the vine in cells, which the state keeps as the sight extent in the plant's
  // direction.
  int32_t extent = state_.GetMonsterSightExtent(which, d);
  switch (s) {
    case MAZE_KPS_REST:
    case MAZE_KPS_CHOPPED: {
      GorlanHabit habit;
      if (state_.GetMonsterCurrentHabit(which, habit)) {
        state_.AdvanceHabit(which);
        // Cancels the decrement above, so the rest does not run out while a habit is playing.
        ++t;
        break;
      }
      if (state_.Host().RandomInt(20) == 5) StartHabit(which);
      // The food is set out one step before the state ends, so the choice at 0 can already find
      // it.
      if (t == 1) {
        state_.PlacePlantFood(which);
        events_.DrawMaze();
        food = state_.FindPlantFood();
        hasFood = food.x >= 0;
      }
      if (t == 0) {
        // A plant that has just eaten skips the turning and goes straight to ready; a rested one
        // turns to its food first. Without food it rests again.
        s = !hasFood ? MAZE_KPS_REST : s == MAZE_KPS_CHOPPED ? MAZE_KPS_READY : MAZE_KPS_TURNING;
      }
      break;
    }
    case MAZE_KPS_TURNING: {
      int32_t f = state_.GetPlantFoodDirection(which);
      if (f == MAZE_DIR_UNMOVING) {
        s = MAZE_KPS_REST;
        t = 0;
      } else if (t == 0) {
        // Turns once per run of the state's duration, and repeats until it faces the food. If the
        // food disappears meanwhile, the plant goes back to rest.
        state_.SetMonsterDirection(which, state_.GetPlantFacingForFood(which));
        if (m.direction == f) s = MAZE_KPS_READY;
      }
      break;
    }
    case MAZE_KPS_READY:
      if (t == 0) s = MAZE_KPS_GROWING;
      break;
    case MAZE_KPS_WAITING:
      if (t == 0 && extent == 0) s = hasFood ? MAZE_KPS_CHOPPED : MAZE_KPS_REST;
      break;
    case MAZE_KPS_GROWING:
    case MAZE_KPS_SHRINKING: {
      GorlanPoint plant = state_.GetMonsterCell(which);
      // The vine changes by one cell per step. From a plant at (2, 3) facing right, with food at
      // (5, 3), it reaches lengths 1, 2 and 3, and at 3 its end is on the food and eating begins.
      int32_t grown = s == MAZE_KPS_GROWING ? extent + 1 : extent - 1;
      GorlanPoint tip = {plant.x + kGorlanStepX[d] * grown, plant.y + kGorlanStepY[d] * grown};
      // The vine stays inside the maze and stops at its food.
      if (s == MAZE_KPS_SHRINKING || (grown <= kMaxVine && state_.GetCell(tip.x, tip.y))) {
        extent = std::max(grown, 0);
        state_.SetMonsterSightExtent(which, d, extent);
      }
      GorlanPoint end = {plant.x + kGorlanStepX[d] * extent, plant.y + kGorlanStepY[d] * extent};
      // Food that has gone is noticed only when the state's time is up; until then the vine keeps
      // growing up to its limit.
      if (t <= 0 && s == MAZE_KPS_GROWING) {
        s = !hasFood ? MAZE_KPS_SHRINKING : food == end && extent > 0 ? MAZE_KPS_EATING : s;
        t = 0;
      } else if (s == MAZE_KPS_GROWING && hasFood && food == end && extent > 0) {
        s = MAZE_KPS_EATING;
        t = 0;
      }
      if (s == MAZE_KPS_SHRINKING && extent == 0) {
        s = MAZE_KPS_WAITING;
        t = 0;
      }
      break;
    }
    case MAZE_KPS_EATING:
      state_.Host().PlayWav(kPlantEatSound);
      if (t == 0) {
        // The food is removed when the eating ends, not when the vine reaches it, so it stays in
        // the maze through the whole meal.
        if (hasFood) state_.SetMazeGridCellItem(food.x, food.y, MAZE_I_NONE);
        s = MAZE_KPS_SHRINKING;
      }
      break;
    default:
      VASSERT(false);
      s = MAZE_KPS_REST;
      t = 0;
  }
  // A new state starts with its full duration, and a state that ran out without changing starts
  // over.
  if (t <= 0 || s != m.plantState) t = GorlanState::GetPlantStateDuration(s);
  m.plantState = s;
  m.plantStateTicks = t;
  events_.UpdateMonster(which);
  // Reported for each player on every step, whatever the plant's state; whether there is contact
  // is for the receiver to decide.
  for (int32_t p = 0; p < state_.GetNumPlayersInGame(); ++p) events_.KillerPlantTouch(which, p);
}
