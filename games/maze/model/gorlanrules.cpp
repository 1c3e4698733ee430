// The item effects, scoring, knock-outs, weapons, the Killer Plant, rotating walls, Oracles, the
// vampire's drain and the object update of the maze games' rules.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "games/maze/model/gorlangame.h"
#include "games/maze/model/gorlantables.h"
#include "gexlib/platform/debug.h"

namespace {

constexpr int32_t kSplashGreek = 3602204;
constexpr int32_t kSplashHaunted = 3602304;
constexpr int32_t kExitOpenGreek = 3602230;
constexpr int32_t kExitOpenHaunted = 3602330;
constexpr int32_t kTakeOffSound = 3602025;
constexpr int32_t kTeleportRest = 72;  // object updates a teleporter rests after a transport
constexpr int32_t kFlightSound = 3602018;
constexpr int32_t kFlightPriority = 10;
constexpr int32_t kFlightRepeats = 50;
constexpr int32_t kThrowGreek = 3602200;
constexpr int32_t kThrowHaunted = 3602318;
constexpr int32_t kBlockSound = 3602004;
constexpr int32_t kPlantSound = 3602333;
constexpr int32_t kPlantCutSound = 3602326;
constexpr int32_t kPowerEndSound = 3602026;
constexpr int32_t kOracleEndSound = 3602035;
constexpr int32_t kMeetSound = 3602100;
constexpr int32_t kFlingSound = 3602215;

constexpr int32_t kTakeOffTicks = 30;
constexpr int32_t kLandingTicks = 45;
constexpr int32_t kFallTicks = 240;
constexpr int32_t kOpponentKOTicks = 480;
constexpr int32_t kCharmTicks = 1800;
// Shields are used up one by one, as UpdateProjectiles does, so this number stands in for lasting
// protection.
constexpr int32_t kFleeceShields = 50000;
// Measured in screen pixels, not cells; UpdateProjectiles converts the result with ScreenToCell.
constexpr int32_t kProjectileStep = 10;
constexpr int32_t kMaxRotatingWalls = 35;
constexpr int32_t kVampireBite = 10;

bool IsCorridor(int32_t item) {
  return item == MAZE_I_FIRE_CORRIDOR || item == MAZE_I_CRUSHING_WALL ||
         item == MAZE_I_AXE_CORRIDOR;
}

// The items whose taking counts as a pick-up for the Doctor's drops.
bool IsPickUp(int32_t item) {
  // The range test depends on the order of the item codes: a new code placed between the small
  // bonus and the shield becomes a pick-up too.
  return (item >= MAZE_I_SMALL_BONUS && item <= MAZE_I_SHIELD) || item == MAZE_I_APHRODITE_ME ||
         item == MAZE_I_APHRODITE_YOU || item == MAZE_I_GHOST || item == MAZE_I_VAMPIRE ||
         item == MAZE_I_BLACK_CAT_ME || item == MAZE_I_BLACK_CAT_YOU;
}

GorlanPoint Step(GorlanPoint at, int32_t direction, int32_t distance) {
  // Works in either unit. The plant and the throw use it on cells with a distance in cells, the
  // projectile on screen points with a distance in pixels.
  return {at.x + kGorlanStepX[direction] * distance, at.y + kGorlanStepY[direction] * distance};
}

}  // namespace

void GorlanGame::PlayThemed(int32_t greek, int32_t haunted) {
  state_.Host().PlayWav(state_.GetMazeTheme() == MAZE_MT_GREEK ? greek : haunted);
}

// --- Entering a cell ---

bool GorlanGame::EnterCell(int32_t player, int32_t x, int32_t y) {
  // Cleared on each entry, so that after the call it tells whether this very cell moved the
  // player. ApplyItem sets it for a corridor's push back and for a fall through a trap door.
  movedByItem_ = false;
  GorlanCell* cell = state_.GetCell(x, y);
  if (!IsVessik() || state_.IsPlayerFlying(player) || !cell) return false;
  GorlanHost& host = state_.Host();
  if (state_.IsCellWater(cell) && !state_.GetPlayerWalkOnWater(player) &&
      !state_.IsPlayerGhost(player)) {
    const int32_t splash = state_.GetMazeTheme() == MAZE_MT_GREEK ? kSplashGreek : kSplashHaunted;
    if (!host.IsWavPlaying(splash)) host.PlayWav(splash);
  }
  const int32_t item = cell->object.item;
  // Corridor cells are not recorded, so the push back in ApplyItem leads to the last cell outside
  // the corridor, however many corridor cells the player has crossed since. It must be stored
  // before ApplyItem reads it.
  if (!IsCorridor(item)) state_.SetPlayerLastCell(player, {x, y});
  if (item == MAZE_I_NONE || cell->object.state != MAZE_OS_ACTIVE) return false;
  const int32_t plant = state_.GetMonsterIndexOfType(MAZE_I_KILLERPLANT);
  // Done ahead of ApplyItem, which may put the player on another cell or change the plant's state.
  if (plant >= 0) CheckKillerPlant(plant, player);

  const bool forOpponent = state_.IsItemForOpponent(item);
  if (forOpponent && !VASSERT(state_.GetNumPlayersInGame() == 2)) return false;
  const int32_t affected = forOpponent ? Opponent(player) : player;
  bool glow = true;
  const bool scored = ApplyItem(player, x, y, item, affected, glow);
  // A tick of 0 means that nothing has been picked up yet, so the first pick-up is stored and
  // later ones leave it unchanged until it is set back to 0.
  if (IsPickUp(item) && state_.GetLastPickupTick() == 0) {
    state_.SetLastPickupTick(state_.GetTickCount());
  }
  if (glow) {
    // The item stays in its cell while it glows. Since it is no longer active, entering again does
    // nothing, and StepObjectAnimation removes it when the run ends.
    cell->object.state = MAZE_OS_GLOWING;
    state_.StartObjectAnimation(cell->object, true, forOpponent ? affected : -1);
    display_.UpdateObjectView(x, y);
  }
  // Scoring follows the item's effect, so ScoreEvent sees the new state; for the last Item it
  // finds the exit already open.
  if (scored) ScoreEvent(player, item, false, 0);
  return true;
}

// Carries out the effect of an active item. The result tells EnterCell whether to score it, and
// glow tells it whether the item is used up with a glowing run. Corridors, teleporters and trap
// doors clear glow because they stay in the maze. The two answers are independent: a running
// Oracle taken again glows but scores nothing.
bool GorlanGame::ApplyItem(int32_t player, int32_t x, int32_t y, int32_t item, int32_t affected,
                           bool& glow) {
  GorlanHost& host = state_.Host();
  switch (item) {
    case MAZE_I_ITEM:
      // The Item goes at once, and an idle run of its picture with it; its cell has nothing left
      // to glow.
      glow = false;
      if (GorlanCell* cell = state_.GetCell(x, y); cell->object.animation.currentCel >= 0) {
        state_.ResetObjectAnimation(cell->object.animation, true);
      }
      state_.SetMazeGridCellItem(x, y, MAZE_I_NONE);
      // Each Item taken starts the clock again, so the limit in CheckRoundTime runs from the
      // latest one and not from the start of the round.
      state_.SetRoundTime(0);
      display_.Refresh();
      // Asked after the cell was emptied, so that the Item just taken does not count as one still
      // left.
      if (!state_.AreItemsLeft()) {
        display_.ShowExitOpen();
        PlayThemed(kExitOpenGreek, kExitOpenHaunted);
        if (state_.GetNumPlayersInGame() == 1) state_.SetRoundTime(0);
      }
      display_.UpdateAfterMove();
      return true;
    case MAZE_I_SPEEDUP_ME:
    case MAZE_I_SLOWDOWN_ME:
    case MAZE_I_STOP_ME:
    case MAZE_I_SPEEDUP_YOU:
    case MAZE_I_SLOWDOWN_YOU:
    case MAZE_I_STOP_YOU:
      state_.SetPlayerSpeed(affected, GorlanState::GetSpeedEffectForItem(item));
      state_.SetPlayerSpeedTicks(affected, GorlanState::GetSpeedEffectDuration(item, false));
      return true;
    case MAZE_I_APHRODITE_ME:
    case MAZE_I_APHRODITE_YOU:
      for (int32_t which = 0; which < MAZE_MAX_MONSTERS_IN_ROUND; ++which) {
        const int32_t type = state_.GetMonsterType(which);
        // Type 0 marks an empty slot. Monsters with a step of 0 are passed over too and stay
        // uncharmed.
        if (type == 0 || GorlanState::GetMonsterStep(type) == 0) continue;
        state_.SetMonsterTrackPoint(which, {x, y});
        state_.SetMonsterChasePlayer(which, affected);
        // PlayerFinished looks for this index to release the monsters when the charming player
        // gets out.
        state_.SetMonsterCharmedBy(which, affected);
        state_.SetMonsterCharmTicks(which, kCharmTicks);
      }
      return true;
    case MAZE_I_BLACK_CAT_ME:
    case MAZE_I_BLACK_CAT_YOU: {
      int32_t which = -1;
      // The order is a priority: the Spider is tried if there is no Doctor, and the Creature if
      // there is neither. Just one monster is lured.
      for (int32_t type : {MAZE_I_DOCTOR, MAZE_I_SPIDER, MAZE_I_CREATURE}) {
        if (which < 0) which = state_.GetMonsterIndexOfType(type);
      }
      if (!VASSERT(which >= 0)) return true;
      state_.SetMonsterLurePoint(which, {x, y});
      if (state_.GetMonsterType(which) == MAZE_I_CREATURE) {
        state_.SetPlayerIsCreatureMadAtYou(affected, true);
        ScoreEvent(affected, MAZE_I_NONE, false, MAZE_EVENT_CREATURE_MAD);
      }
      return true;
    }
    case MAZE_I_MAZE_REORIENT:
      for (int32_t which = 0; which < MAZE_MAX_MONSTERS_IN_ROUND; ++which) {
        state_.SetMonsterReoriented(which, true);
      }
      room_.RunMazeReorient({x, y});
      return true;
    case MAZE_I_STRONG:
    case MAZE_I_FLY:
    case MAZE_I_GHOST:
    case MAZE_I_VAMPIRE:
      if (item == MAZE_I_VAMPIRE && !VASSERT(state_.GetNumPlayersInGame() == 2)) return true;
      state_.SetPlayerPower(player, GorlanState::GetPowerForItem(item));
      state_.SetPlayerPowerTicks(player, state_.GetPowerDuration(item));
      if (item == MAZE_I_FLY) {
        state_.SetPlayerKOTicks(player, kTakeOffTicks, true);
        host.PlayWav(kTakeOffSound);
        display_.ShowFlight(player, false);
        // The sound repeats during the flight, and EndPower is what stops it, so a flight should
        // end through that method.
        if (state_.GetPlayerPowerTicks(player) > 0) {
          host.PlayWav(kFlightSound, kFlightPriority, kFlightRepeats);
        }
      } else if (item == MAZE_I_VAMPIRE) {
        display_.ShowVampireVictim(Opponent(player), true);
      }
      return true;
    case MAZE_I_WEAPON:
      state_.SetPlayerWeapons(player, state_.GetPlayerWeapons(player) + 1);
      return true;
    case MAZE_I_SHIELD:
      state_.SetPlayerShields(player, state_.GetPlayerShields(player) + 1);
      return true;
    case MAZE_I_ORACLE: {
      // Read before StartOracle, which may change the ticks. An Oracle taken while another still
      // runs for this player is used up without points.
      const bool running = state_.GetPlayerOracleTicks(player) > 0;
      state_.StartOracle(player, false);
      return !running;
    }
    case MAZE_I_FIRE_CORRIDOR:
    case MAZE_I_CRUSHING_WALL:
    case MAZE_I_AXE_CORRIDOR: {
      glow = false;
      // The ticks set by a push back are themselves a knock-out count, so a player who is still
      // being pushed is not pushed a second time.
      if (state_.GetPlayerKOTicks(player) > 0 || state_.IsPlayerGhost(player)) return false;
      GorlanPoint back = state_.GetPlayerLastCell(player);
      // If the stored cell lies outside the grid, the corridor cell itself serves as the target,
      // so the position remains a valid one.
      if (!state_.GetCell(back.x, back.y)) back = {x, y};
      const GorlanPoint from = state_.GetPlayerPosition(player);
      const GorlanPoint to = state_.CellToScreen(back.x, back.y);
      // The rules put the player on the target cell at once; the slide is only shown. The
      // knock-out ticks below hold the player there until the picture has caught up.
      state_.SetPlayerPosition(player, to);
      state_.SetPlayerMoving(player, false);
      // The push back takes ten pixels every five ticks; the player stands still meanwhile.
      const int32_t distance = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
      // The division rounds up to whole steps: 45 pixels make (45 + 9) / 10 = 5 steps and 25
      // ticks. Without any distance the count is left untouched.
      if (distance > 0) state_.SetPlayerKOTicks(player, (distance + 9) / 10 * 5, false);
      movedByItem_ = true;
      display_.ShuntPiece(player, back);
      return true;
    }
    case MAZE_I_TELEPORT:
      glow = false;
      // The player is not moved yet. StepObjectAnimation sets the teleport user down on the far
      // end when the teleporter's glowing run is over.
      state_.StartTeleport(player);
      return true;
    case MAZE_I_NEPTUNE:
    case MAZE_I_SCYTHE:
      // A player who already walks on water leaves the item where it is, without glow or points,
      // so it can be taken later.
      if (state_.GetPlayerWalkOnWater(player)) {
        glow = false;
        return false;
      }
      state_.SetPlayerWalkOnWater(player, true);
      return true;
    case MAZE_I_TRAP_DOOR:
      glow = false;
      if (!state_.IsTrapDoorOpen(x, y, false)) return false;
      FallThroughTrapDoor(player, x, y);
      return true;
    case MAZE_I_FLEECE: {
      if (!VASSERT(state_.GetMazeTheme() == MAZE_MT_GREEK)) return true;
      const int32_t hydra = state_.GetMonsterIndexOfType(MAZE_I_HYDRA);
      if (!VASSERT(hydra >= 0)) {
        glow = false;
        return false;
      }
      // On the cell of the Hydra's head, while the Hydra is in its hit mode, the Fleece triggers
      // the strike. At other times it sets the shields to the large number, replacing the count
      // instead of adding to it.
      if (state_.GetMonsterMode(hydra) == MAZE_MM_HYDRA_HIT &&
          state_.GetHydraHeadCell(hydra) == GorlanPoint{x, y}) {
        ai_.HydraStrike(hydra);
      } else {
        state_.SetPlayerShields(player, kFleeceShields);
      }
      return true;
    }
    case MAZE_I_PLANT_FOOD: {
      const int32_t plant = state_.GetMonsterIndexOfType(MAZE_I_KILLERPLANT);
      if (!VASSERT(plant >= 0)) return true;
      bool scored = true;
      // Food taken while the plant is eating has to be scored before the state changes below,
      // because ScoreEvent checks for the eating state to turn the points into a loss. Returning
      // false then keeps EnterCell from scoring it again.
      if (state_.GetMonsterPlantState(plant) == MAZE_KPS_EATING) {
        ScoreEvent(player, item, false, 0);
        scored = false;
      }
      state_.SetMonsterPlantState(plant, MAZE_KPS_SHRINKING);
      state_.SetMonsterPlantStateTicks(plant,
                                       GorlanState::GetPlantStateDuration(MAZE_KPS_SHRINKING));
      return scored;
    }
    case MAZE_I_SMALL_BONUS:
    case MAZE_I_MEDIUM_BONUS:
    case MAZE_I_LARGE_BONUS:
      return true;
  }
  // Nothing else is taken from a cell (a damaged record may hold any code).
  glow = false;
  return false;
}

void GorlanGame::FallThroughTrapDoor(int32_t player, int32_t x, int32_t y) {
  state_.SetPlayerKOTicks(player, kFallTicks, true);
  const GorlanPoint landing = state_.ChooseTrapDoorLanding(x, y);
  // The position changes to the landing cell right away, while the fall is still being shown. The
  // flag set below stays on until StepTrapDoor has closed the landing door and shows the piece
  // again.
  state_.SetPlayerPosition(player, state_.CellToScreen(landing.x, landing.y));
  state_.SetPlayerMoving(player, false);
  state_.SetPlayerFellThroughTrapDoor(player, true);
  state_.MakeLandingTrapDoor(landing.x, landing.y);
  movedByItem_ = true;
  display_.ShowFall(player);
  display_.UpdateAfterMove();
  // The range is clamped to the grid: at x = 0 it covers columns 0 to 2, and in a maze 10 cells
  // wide x = 9 gives 8 to 9.
  display_.RedrawColumns(std::max(0, x - 1), std::min(x + 2, state_.GetMazeGridWidth() - 1));
  char line[64];
  std::snprintf(line, sizeof line, "Player %d fell down trap door at %d, %d\n", player, x, y);
  Trace(line);
}

void GorlanGame::RemoveObjectItem(int32_t x, int32_t y, GorlanObject& object) {
  object.item = MAZE_I_NONE;
  state_.SetMazeGridCellObject(x, y, object);
}

// --- Scoring ---

void GorlanGame::ScoreEvent(int32_t player, int32_t item, bool hurt, int32_t event) {
  GorlanHost& host = state_.Host();
  int32_t points = state_.GetEventPoints(player, item, hurt, event);
  int32_t receiver = player;
  if (item == MAZE_I_PLANT_FOOD) {
    const int32_t plant = state_.GetMonsterIndexOfType(MAZE_I_KILLERPLANT);
    if (plant >= 0 && state_.GetMonsterPlantState(plant) == MAZE_KPS_EATING &&
        state_.CanPlayerBeHurt(player, plant)) {
      // Food worth 50 points costs a player the plant can hurt 100 while the plant is eating.
      points *= -2;
      host.PlayWav(kPlantSound);
    }
  } else if (item == MAZE_I_BLACK_CAT_YOU) {
    // The points are looked up for the player who took the cat, but they are booked to the
    // opponent.
    receiver = Opponent(player);
  }
  const int32_t score = state_.GetPlayerScore(receiver);
  // A loss floats up only when there is a score to lose: -100 at a score of 0 shows nothing, while
  // +100 is shown.
  if (points != 0 && item != MAZE_I_TRAP_DOOR && (points > 0 || score > 0)) {
    display_.ShowFloatingScore(receiver, points);
  }
  state_.SetPlayerScore(receiver, score + points);
  const int32_t sound = state_.GetEventSound(player, item, hurt, event);
  // With the last Item, ApplyItem has already played the sound of the opening exit, so the Item's
  // own sound is left out.
  if (sound != 0 && !(item == MAZE_I_ITEM && state_.IsExitOpen())) host.PlayWav(sound);
  ShowIndicator(player, item, hurt, event);
  display_.UpdateScores();
}

void GorlanGame::ShowIndicator(int32_t player, int32_t item, bool hurt, int32_t event) {
  if ((GorlanState::IsMonster(item) && !hurt) || item == MAZE_I_TRAP_DOOR) return;
  // In a knock-out event the player passed in is the one who scores, yet the indicator belongs to
  // the one knocked out, hence the opponent.
  const bool toOpponent = (item == MAZE_I_NONE && event == MAZE_EVENT_KNOCKOUT) ||
                          (item != MAZE_I_NONE && state_.IsItemForOpponent(item));
  const int32_t to = toOpponent ? Opponent(player) : player;
  const int32_t kind = item == MAZE_I_NONE ? event : item;
  if (state_.GetIndicatorView(kind) == 0) return;
  const int32_t group = state_.GetItemIndicator(kind);
  int32_t slot = -1;
  // An indicator of the same group is replaced in its own slot, so a group does not take up two.
  // Failing that, the first empty slot is used, and if all are full the new indicator is dropped.
  for (int32_t i = 0; i < MAZE_MAX_INDICATORS && slot < 0; ++i) {
    const int32_t shown = state_.GetPlayerIndicator(to, i);
    if (shown != 0 && state_.GetItemIndicator(shown) == group) slot = i;
  }
  // The Creature's anger is shown once.
  if (slot >= 0 && event == MAZE_EVENT_CREATURE_MAD) return;
  for (int32_t i = 0; i < MAZE_MAX_INDICATORS && slot < 0; ++i) {
    if (state_.GetPlayerIndicator(to, i) == 0) slot = i;
  }
  if (slot < 0) return;
  state_.SetPlayerIndicator(to, slot, kind);
  display_.FlyIndicator(to, slot, kind);
}

// --- Knock-outs and powers ---

void GorlanGame::KnockOutPlayer(int32_t victim, int32_t other, bool byMonster) {
  // The meaning of other depends on this flag: it is a monster's index when byMonster is true, and
  // otherwise the player who gets the points.
  if (byMonster) {
    ApplyPlayerKnockOut(state_, victim, other);
    return;
  }
  pieces_.KnockOutPiece(victim, kOpponentKOTicks);
  ScoreEvent(other, MAZE_I_NONE, false, MAZE_EVENT_KNOCKOUT);
}

void GorlanGame::ApplyPlayerKnockOut(GorlanState& /*state*/, int32_t player, int32_t which) {
  const int32_t type = state_.GetMonsterType(which);
  pieces_.KnockOutPiece(player, GorlanState::GetPlayerKOTimeForMonster(type));
  // Here the victim is the one scored, with hurt set, whereas a knock-out by a player is scored
  // for the attacker.
  ScoreEvent(player, type, true, 0);
}

void GorlanGame::KnockOutMonster(int32_t which, int32_t player) {
  ai_.KnockOutMonster(which, player);
}

void GorlanGame::ApplyMonsterKnockOut(GorlanState& /*state*/, int32_t which, int32_t player) {
  const int32_t type = state_.GetMonsterType(which);
  state_.SetMonsterWaitTicks(which, GorlanState::GetMonsterKOTime(type));
  state_.SetMonsterMode(which, MAZE_MM_KNOCKED_OUT);
  // A negative player means that nobody caused the knock-out: the monster still goes down, but no
  // points are given and the Creature gets angry at no one.
  if (player >= 0) ScoreEvent(player, type, false, 0);
  display_.ShowMonsterKO(which);
  if (type == MAZE_I_CREATURE && player >= 0) {
    state_.SetPlayerIsCreatureMadAtYou(player, true);
    ScoreEvent(player, MAZE_I_NONE, false, MAZE_EVENT_CREATURE_MAD);
  }
}

void GorlanGame::EndPower(int32_t player) {
  const int32_t power = state_.GetPlayerPower(player);
  // A second call finds no power and returns, so the end sound and the landing are not repeated.
  if (power == MAZE_POWER_NONE) return;
  GorlanHost& host = state_.Host();
  if (power == MAZE_POWER_FLY) {
    host.StopWav(kFlightSound);
    // Landing holds the player for 45 ticks, as take-off does for 30. The power is cleared below,
    // so the player no longer counts as having it while landing.
    state_.SetPlayerKOTicks(player, kLandingTicks, true);
    display_.ShowFlight(player, true);
  } else if (power == MAZE_POWER_VAMPIRE) {
    display_.ShowVampireVictim(Opponent(player), false);
  }
  host.PlayWav(kPowerEndSound);
  state_.SetPlayerPower(player, MAZE_POWER_NONE);
  state_.SetPlayerPowerTicks(player, 0);
}

// --- Players meeting ---

void GorlanGame::CheckPlayersMeet() {
  if (state_.GetNumPlayersInGame() != 2) return;
  const GorlanPoint at = state_.GetPlayerCellCoords(0);
  if (!(at == state_.GetPlayerCellCoords(1))) return;
  if (!IsVessik()) {
    // The meeting is shown once; ResetRoundFields clears the mark for the next round.
    if (state_.HavePlayersMet()) return;
    state_.SetPlayersMet(true);
    state_.Host().PlayWav(kMeetSound);
    display_.ShowMeeting();
    return;
  }
  int32_t attacker = -1;
  // The lower index is tried first. If both players are strong, player 0 becomes the attacker, but
  // the victim's own power then ends the check below without a knock-out.
  for (int32_t p = 0; p < MAZE_MAX_PLAYERS && attacker < 0; ++p) {
    if (state_.GetPlayerPower(p) == MAZE_POWER_STRONG && !state_.HasPlayerFinished(p) &&
        state_.GetPlayerKOTicks(p) == 0) {
      attacker = p;
    }
  }
  if (attacker < 0) return;
  const int32_t victim = Opponent(attacker);
  if (!state_.CanPlayerBeHurt(victim, -1) || state_.GetPlayerPower(victim) != MAZE_POWER_NONE) {
    return;
  }
  // A knock-out costs the attacker the strength. A shielded victim is left to ProtectPlayer, and
  // this method does not end the attacker's power.
  if (state_.GetPlayerShields(victim) == 0) {
    KnockOutPlayer(victim, attacker, false);
    EndPower(attacker);
  } else {
    ai_.ProtectPlayer(victim, "Opponent", at);
  }
}

// --- Weapons ---

void GorlanGame::ThrowWeapon(int32_t player, int32_t direction) {
  if (!IsVessik() || direction < MAZE_DIR_UP || direction > MAZE_DIR_RIGHT) return;
  // The default point means that no weapon is in flight, so a player can have one under way at a
  // time. EndProjectile restores that value.
  if (!(state_.GetPlayerProjectile(player) == GorlanPoint()) ||
      state_.GetPlayerKOTicks(player) > 0 || state_.GetPlayerWeapons(player) <= 0) {
    return;
  }
  GorlanPoint at = state_.GetPlayerCellCoords(player);
  bool target = false;
  // The way ahead is searched before anything is spent. A wall or the edge of the grid returns
  // with the weapon kept, and the loop ends otherwise at the first target: a monster three cells
  // away is found on the third pass.
  while (!target) {
    const GorlanCell* cell = state_.GetCell(at.x, at.y);
    if (!cell || state_.IsThereWallInDirection(cell, direction, true, false)) return;
    at = Step(at, direction, 1);
    if (!state_.GetCell(at.x, at.y)) return;
    const int32_t other = Opponent(player);
    if (state_.GetNumPlayersInGame() == 2 && state_.GetPlayerCellCoords(other) == at &&
        state_.GetPlayerKOTicks(other) == 0 && state_.GetFirstFinisher() != other) {
      target = true;
    }
    for (int32_t which = 0; which < MAZE_MAX_MONSTERS_IN_ROUND && !target; ++which) {
      const int32_t type = state_.GetMonsterType(which);
      // Monsters with a knock-out time of 0 are no reason to throw, though UpdateProjectiles lets
      // them block a weapon already in flight.
      target = type != 0 && state_.GetMonsterCell(which) == at &&
               state_.GetMonsterMode(which) != MAZE_MM_KNOCKED_OUT &&
               GorlanState::GetMonsterKOTime(type) > 0;
    }
  }
  state_.SetPlayerProjectileDirection(player, direction);
  state_.SetPlayerProjectile(player,
                             Step(state_.GetPlayerPosition(player), direction, kProjectileStep));
  state_.SetPlayerWeapons(player, state_.GetPlayerWeapons(player) - 1);
  PlayThemed(kThrowGreek, kThrowHaunted);
  display_.MoveProjectile(player);
}

void GorlanGame::UpdateProjectiles() {
  for (int32_t p = 0; p < state_.GetNumPlayersInGame() && p < MAZE_MAX_PLAYERS; ++p) {
    const int32_t d = state_.GetPlayerProjectileDirection(p);
    if (d == 0) continue;
    const int32_t steps = state_.GetPlayerProjectileSteps(p) + 1;
    // The weapon moves on every second update: the first stores a count of 1, the second reaches
    // 2, sets it back to 0 and moves the weapon ten pixels.
    if (steps % 2 != 0) {
      state_.SetPlayerProjectileSteps(p, steps);
      continue;
    }
    state_.SetPlayerProjectileSteps(p, 0);
    const GorlanPoint from = state_.GetPlayerProjectile(p);
    const GorlanPoint to = Step(from, d, kProjectileStep);
    const GorlanPoint fromCell = state_.ScreenToCell(from.x, from.y);
    const GorlanPoint toCell = state_.ScreenToCell(to.x, to.y);
    const GorlanCell* leaving = state_.GetCell(fromCell.x, fromCell.y);
    // Walls matter only when the step crosses into another cell; within one cell the weapon flies
    // on. Leaving the grid ends it as well.
    if (!leaving || !state_.GetCell(toCell.x, toCell.y) ||
        (!(toCell == fromCell) && state_.IsThereWallInDirection(leaving, d, true, false))) {
      EndProjectile(p);
      continue;
    }
    state_.SetPlayerProjectile(p, to);
    // A target is hit in the cell the weapon leaves or enters; the thrower's own cell is passed.
    const GorlanPoint throwerCell = state_.GetPlayerCellCoords(p);
    const int32_t other = Opponent(p);
    const GorlanPoint otherCell = state_.GetPlayerCellCoords(other);
    if (state_.GetNumPlayersInGame() == 2 && state_.GetPlayerKOTicks(other) == 0 &&
        state_.GetFirstFinisher() != other && !(otherCell == throwerCell) &&
        (otherCell == fromCell || otherCell == toCell)) {
      // One shield is used up for each weapon it stops, and the thrower gets no points for that
      // hit.
      if (state_.GetPlayerShields(other) > 0) {
        state_.SetPlayerShields(other, state_.GetPlayerShields(other) - 1);
        state_.Host().PlayWav(kBlockSound);
      } else {
        KnockOutPlayer(other, p, false);
      }
      EndProjectile(p);
      continue;
    }
    int32_t hit = -1;
    // Unlike the opponent, monsters are tested against the entered cell alone, and the lowest slot
    // found there takes the hit.
    for (int32_t which = 0; which < MAZE_MAX_MONSTERS_IN_ROUND && hit < 0; ++which) {
      if (state_.GetMonsterType(which) != 0 &&
          state_.GetMonsterMode(which) != MAZE_MM_KNOCKED_OUT &&
          state_.GetMonsterCell(which) == toCell) {
        hit = which;
      }
    }
    if (hit >= 0) {
      if (GorlanState::GetMonsterKOTime(state_.GetMonsterType(hit)) > 0) {
        KnockOutMonster(hit, p);
      } else {
        state_.Host().PlayWav(kBlockSound);
      }
      EndProjectile(p);
      continue;
    }
    display_.MoveProjectile(p);
  }
}

void GorlanGame::EndProjectile(int32_t player) {
  // These fields go back together: ThrowWeapon takes the default point as leave to throw again,
  // and UpdateProjectiles skips a direction of 0.
  state_.SetPlayerProjectileDirection(player, 0);
  state_.SetPlayerProjectile(player, GorlanPoint());
  state_.SetPlayerProjectileSteps(player, 0);
  display_.HideProjectile(player);
}

// --- The Killer Plant ---

bool GorlanGame::IsCaughtByKillerPlant(int32_t plant, int32_t player, GorlanPoint& reach) const {
  // There are three outcomes. True means caught; false with reach filled in means within the
  // plant's grasp but held off by strength or a shield; false with reach untouched means out of
  // its way. Callers tell the last two apart by reach.x >= 0, so they must pass in a fresh point.
  if (!state_.CanPlayerBeHurt(player, plant)) return false;
  const GorlanPoint at = state_.GetPlayerCellCoords(player);
  const GorlanPoint root = state_.GetMonsterCell(plant);
  // On the root cell neither strength nor shields help, since they are looked at only for the
  // cells along the four arms.
  if (at == root) return true;
  for (int32_t d = MAZE_DIR_UP; d <= MAZE_DIR_RIGHT; ++d) {
    for (int32_t step = 1; step <= state_.GetMonsterSightExtent(plant, d); ++step) {
      if (!(Step(root, d, step) == at)) continue;
      if (state_.GetPlayerPower(player) != MAZE_POWER_STRONG &&
          state_.GetPlayerShields(player) == 0) {
        return true;
      }
      reach = at;
      return false;
    }
  }
  return false;
}

void GorlanGame::CheckKillerPlant(int32_t plant, int32_t player) {
  GorlanHost& host = state_.Host();
  GorlanPoint reach;
  // Being caught is scored on each call, while the sound is started only if it is not already
  // playing. A player who is out of reach stops it.
  if (IsCaughtByKillerPlant(plant, player, reach)) {
    ScoreEvent(player, MAZE_I_KILLERPLANT, false, 0);
    if (!host.IsWavPlaying(kPlantSound)) host.PlayWav(kPlantSound);
  } else if (reach.x >= 0) {
    if (state_.GetPlayerPower(player) == MAZE_POWER_STRONG) {
      CutKillerPlant(plant, reach.x, reach.y);
      display_.UpdateMonster(plant);
    } else if (state_.GetPlayerShields(player) > 0) {
      ai_.ProtectPlayer(player, "Killer Plant", reach);
    } else {
      VASSERT(false);
    }
  } else if (host.IsWavPlaying(kPlantSound)) {
    host.StopWav(kPlantSound);
  }
}

void GorlanGame::CutKillerPlant(int32_t plant, int32_t x, int32_t y) {
  const GorlanPoint root = state_.GetMonsterCell(plant);
  for (int32_t d = MAZE_DIR_UP; d <= MAZE_DIR_RIGHT; ++d) {
    for (int32_t step = 1; step <= state_.GetMonsterSightExtent(plant, d); ++step) {
      if (!(Step(root, d, step) == GorlanPoint{x, y})) continue;
      // The arm is cut back to just before the player's cell: a cut at step 3 leaves an extent of
      // 2, and one at step 1 leaves 0.
      state_.SetMonsterSightExtent(plant, d, std::max(step - 1, 0));
      state_.Host().PlayWav(kPlantCutSound);
      return;
    }
  }
}

bool GorlanGame::IsInKillerPlantReach(int32_t player) {
  const int32_t plant = state_.GetMonsterIndexOfType(MAZE_I_KILLERPLANT);
  if (plant < 0) return false;
  GorlanPoint reach;
  // Being caught and being held off both count as within reach.
  return IsCaughtByKillerPlant(plant, player, reach) || reach.x >= 0;
}

void GorlanGame::KillerPlantTouch(int32_t plant, int32_t player) {
  CheckKillerPlant(plant, player);
}

// --- The Hydra ---

void GorlanGame::Fling(int32_t /*hydra*/, const int32_t* players, const GorlanPoint* playerCells,
                       const int32_t* monsters, const GorlanPoint* monsterCells) {
  state_.Host().PlayWav(kFlingSound);
  // Both lists end at the first negative index or at their full length, and each index goes with
  // the cell at the same place in the second array.
  for (int32_t i = 0; i < MAZE_MAX_PLAYERS && players[i] >= 0; ++i) {
    display_.ShowFlung(false, players[i], playerCells[i]);
  }
  for (int32_t i = 0; i < MAZE_MAX_MONSTERS_IN_ROUND && monsters[i] >= 0; ++i) {
    display_.ShowFlung(true, monsters[i], monsterCells[i]);
  }
}

bool GorlanGame::IsFlingRunning() {
  return display_.IsFlying();
}

void GorlanGame::ShowSparkles(GorlanPoint cell, int32_t direction) {
  display_.ShowSparkles(cell, direction);
}

// --- Walls, Oracles, the vampire ---

void GorlanGame::RotateRandomWall() {
  GorlanPoint cells[kMaxRotatingWalls];
  const int32_t count = state_.ListRotatingWalls(cells, kMaxRotatingWalls);
  // Leaving here also keeps RandomInt from being asked for a number out of zero.
  if (count == 0) return;
  const GorlanPoint cell = cells[state_.Host().RandomInt(count)];
  state_.RotateWall(cell.x, cell.y);
  display_.RedrawColumns(cell.x, std::min(cell.x + 2, state_.GetMazeGridWidth() - 1));
}

void GorlanGame::UpdateOracles() {
  bool ended = false;
  for (int32_t p = 0; p < state_.GetNumPlayersInGame() && p < MAZE_MAX_PLAYERS; ++p) {
    const int32_t ticks = state_.GetPlayerOracleTicks(p);
    if (ticks == 0) continue;
    state_.SetPlayerOracleTicks(p, ticks - 1);
    // The last tick clears the path. The flag gathers both players, so two Oracles ending in the
    // same update cause one redraw and one sound.
    if (ticks == 1) {
      state_.ClearHintPath(p);
      ended = true;
    }
  }
  if (!ended) return;
  display_.UpdateAfterMove();
  state_.Host().PlayWav(kOracleEndSound);
}

void GorlanGame::DrainVampireScores() {
  if (state_.GetNumPlayersInGame() != 2) return;
  bool drained = false;
  for (int32_t p = 0; p < MAZE_MAX_PLAYERS; ++p) {
    const int32_t victim = Opponent(p);
    if (!state_.IsPlayerVampire(p) || state_.HasPlayerFinished(p) ||
        state_.HasPlayerFinished(victim)) {
      continue;
    }
    // A victim in full flight is out of the vampire's reach, but during take-off the knock-out
    // ticks are still above 0 and the drain goes on.
    if (state_.IsPlayerFlying(victim) && state_.GetPlayerKOTicks(victim) == 0) continue;
    // The bite cannot exceed what the victim has: with 7 points left, 7 change hands. The sum of
    // both scores stays the same.
    const int32_t bite = std::min(kVampireBite, state_.GetPlayerScore(victim));
    state_.SetPlayerScore(victim, state_.GetPlayerScore(victim) - bite);
    state_.SetPlayerScore(p, state_.GetPlayerScore(p) + bite);
    drained = true;
  }
  if (drained) display_.UpdateScores();
}

// --- The object update ---

void GorlanGame::UpdateObjects() {
  for (int32_t y = 0; y < state_.GetMazeGridHeight(); ++y) {
    for (int32_t x = 0; x < state_.GetMazeGridWidth(); ++x) {
      if (state_.GetMazeGridCellItem(x, y) != MAZE_I_NONE) UpdateObject(x, y);
    }
  }
}

void GorlanGame::UpdateObject(int32_t x, int32_t y) {
  GorlanCell* cell = state_.GetCell(x, y);
  if (!cell || cell->object.item == MAZE_I_NONE) return;
  GorlanObject& object = cell->object;
  // Depends on the order of the states: the landing state and those numbered after it belong to
  // StepTrapDoor, which runs its own countdown, so the normal phases must not touch them.
  if (object.item == MAZE_I_TRAP_DOOR && object.state >= MAZE_OS_LANDING) {
    StepTrapDoor(x, y, object);
    return;
  }
  if (object.animation.currentCel >= 0) {
    StepObjectAnimation(x, y, object);
  } else if (object.state != MAZE_OS_GLOWING && object.state != MAZE_OS_SPENT &&
             state_.StartObjectAnimation(object, false, -1)) {
    display_.UpdateObjectView(x, y);
  }
  // The item is tested again because the animation step above may have just removed it. A glowing
  // object does not count down, so its phase cannot change before the glow is over.
  if (object.item == MAZE_I_NONE || !state_.IsRearmingObject(x, y) ||
      object.state == MAZE_OS_GLOWING) {
    return;
  }
  if (--object.updatesLeft > 0) return;
  const int32_t before = object.state;
  EndObjectPhase(x, y, object);
  display_.UpdateObjectView(x, y);
  if (object.item == MAZE_I_TRAP_DOOR && state_.IsPlayerNearTrapDoor(x, y, false)) {
    state_.SpringTrapDoor(x, y);
  }
  // A player already standing here does not enter the cell again when its object turns active, so
  // the entry is made on the player's behalf. An object that was active before is left out, or it
  // would act anew at each phase.
  if (before == object.state || object.state != MAZE_OS_ACTIVE) return;
  for (int32_t p = 0; p < state_.GetNumPlayersInGame() && p < MAZE_MAX_PLAYERS; ++p) {
    if (!state_.HasPlayerFinished(p) && state_.GetPlayerCellCoords(p) == GorlanPoint{x, y}) {
      EnterCell(p, x, y);
    }
  }
}

void GorlanGame::StepObjectAnimation(int32_t x, int32_t y, GorlanObject& object) {
  GorlanAnimation& a = object.animation;
  if (--a.updatesToNextCel > 0) return;
  a.updatesToNextCel = state_.GetObjectTiming(7);
  a.currentCel += a.step;
  bool ended = false;
  if (a.step > 0 && a.currentCel > a.lastCel) {
    // For cels 0 to 3 the run goes past 3 and turns round to 2, so the last cel is not shown
    // twice; it ends on dropping below 0. A single cel cannot bounce, as lastCel - 1 would lie
    // before the first.
    if (a.bounce && a.lastCel > a.firstCel) {
      a.step = -1;
      a.currentCel = a.lastCel - 1;
    } else {
      ended = true;
    }
  } else if (a.step < 0 && a.currentCel < a.firstCel) {
    ended = true;
  }
  if (ended) {
    const bool taken = object.state == MAZE_OS_GLOWING;
    const bool teleporter = object.item == MAZE_I_TELEPORT;
    state_.ResetObjectAnimation(a, true);
    if (teleporter && taken) {
      // Both ends rest after a transport, so that the player set down on the far one walks off
      // it instead of being sent straight back.
      object.state = MAZE_OS_RESTING;
      // Added to what is left of the current phase, so the rest lasts at least 72 updates when the
      // remainder is not negative.
      object.updatesLeft += kTeleportRest;
      const int32_t user = state_.GetTeleportUser();
      GorlanPoint ends[MAZE_NUM_TELEPORTERS];
      // Only the end on which the user stands does the transport. The far end may finish its own
      // run as well, but then it merely rests.
      if (user >= 0 && state_.FindTeleporters(ends[0], ends[1]) == MAZE_NUM_TELEPORTERS &&
          state_.GetPlayerCellCoords(user) == GorlanPoint{x, y}) {
        const GorlanPoint far = ends[0] == GorlanPoint{x, y} ? ends[1] : ends[0];
        // Cleared before the player is set down: if the far end finishes its run later, it finds
        // no user and does not send the player back.
        state_.SetTeleportUser(-1);
        state_.PlacePlayerOnCell(user, far.x, far.y, true);
        display_.ShowPiece(user);
      }
    } else if (taken) {
      RemoveObjectItem(x, y, object);
      display_.Refresh();
    }
  }
  display_.UpdateObjectView(x, y);
}

void GorlanGame::EndObjectPhase(int32_t x, int32_t y, GorlanObject& object) {
  if (object.cycleCounter <= 0) {
    // A new cycle of appearances.
    if (object.item == MAZE_I_TELEPORT) {
      object.cycleCounter = 6;
      object.phaseLength = state_.GetObjectTiming(1);
    } else {
      // With random values from 0 to 5 this gives an even number from 2 to 12. An object that
      // simply switches between active and resting therefore ends a cycle in the state in which it
      // began.
      object.cycleCounter = state_.Host().RandomInt(6) * 2 + 2;
      object.phaseLength = state_.GetObjectTiming(0);
    }
    object.updatesLeft = object.phaseLength;
    return;
  }
  --object.cycleCounter;
  switch (object.item) {
    case MAZE_I_FIRE_CORRIDOR:
    case MAZE_I_AXE_CORRIDOR: {
      const int32_t before = object.state;
      object.state =
          GorlanState::GetFlameState(object.pattern, object.corridorIndex, object.cycleCounter);
      // Looks one count ahead: if the next phase would keep the same state, this one gets timing
      // 2, otherwise timing 3. The counter has already been lowered, so the next value is
      // cycleCounter - 1.
      const bool longPhase = GorlanState::GetFlameState(object.pattern, object.corridorIndex,
                                                        object.cycleCounter - 1) == object.state;
      object.updatesLeft = object.phaseLength = state_.GetObjectTiming(longPhase ? 2 : 3);
      if (!longPhase && before == MAZE_OS_RESTING) state_.PlayCorridorSoundIfNear(x, y, object);
      break;
    }
    case MAZE_I_CRUSHING_WALL:
      state_.InitCrushingWall(x, y, object.corridorIndex, object);
      break;
    default:
      // The phase length drawn at the start of the cycle is used again for each switch, so active
      // and resting phases are equally long.
      object.state = object.state == MAZE_OS_ACTIVE ? MAZE_OS_RESTING : MAZE_OS_ACTIVE;
      object.updatesLeft = object.phaseLength;
      break;
  }
}

void GorlanGame::StepTrapDoor(int32_t x, int32_t y, GorlanObject& object) {
  // A running animation comes first; the countdown to the next state waits until it has ended.
  if (object.animation.currentCel >= 0) {
    StepObjectAnimation(x, y, object);
    return;
  }
  if (--object.updatesLeft > 0) return;
  if (object.state == MAZE_OS_LANDING) {
    object.state = MAZE_OS_CLOSING;
    state_.StartTrapDoorClosing(object);
  } else if (object.state == MAZE_OS_CLOSING) {
    object.state = MAZE_OS_GONE;
    // One more update passes in the gone state before the branch below clears the record and lets
    // the fallen player appear.
    object.updatesLeft = 1;
  } else {
    state_.ClearObjectRecord(object);
    // The fallen player climbs out where the trap door closed.
    for (int32_t p = 0; p < state_.GetNumPlayersInGame() && p < MAZE_MAX_PLAYERS; ++p) {
      // Both the flag and the cell are checked, so that a door closing elsewhere does not bring
      // out a player who fell to another landing.
      if (state_.GetPlayerFellThroughTrapDoor(p) &&
          state_.GetPlayerCellCoords(p) == GorlanPoint{x, y}) {
        state_.SetPlayerFellThroughTrapDoor(p, false);
        display_.ShowPiece(p);
      }
    }
  }
  display_.UpdateObjectView(x, y);
  display_.RedrawColumns(std::max(0, x - 1), std::min(x + 2, state_.GetMazeGridWidth() - 1));
}
