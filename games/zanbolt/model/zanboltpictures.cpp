/*
 * Turns game state into picture numbers and cels, the frames of a picture. The small functions
 * look a number up by mode, kind or sector and answer an unknown one with 0 or a general picture.
 * The larger ones put together a whole look, one for the sector screen and the badges of finished
 * sectors, one for a single obstacle. Nothing is kept here between calls: motion comes from the
 * timers and tick counts in the state passed in.
 */
#include "games/zanbolt/model/zanboltpictures.h"

#include <algorithm>

int32_t GetZanboltPaddlePicture(int32_t mode) {
  switch (mode) {
    case 1:
    case 8:
      return 3601231;
    case 2:
    case 9:
      return 3601232;
    case 3:
    case 10:
      return 3601233;
    case 4:
      return 3601236;
    case 5:
      return 3601237;
    case 6:
      return 3601235;
    case 7:
      return 3601234;
    case 11:
      return 3601239;
    case 12:
      return 3601238;
    default:
      return 0;
  }
}

int32_t GetZanboltBallPicture(int32_t kind) {
  // 3601202 is never returned: kind 1 gives 3601201, and kinds 2 to 5 give 3601203 to 3601206.
  return kind == 1 ? 3601201 : kind >= 2 && kind <= 5 ? 3601201 + kind : 0;
}

int32_t GetZanboltPillPicture(int32_t kind) {
  static constexpr int32_t kPills[] = {3601251, 3601252, 3601253, 3601257, 3601263, 3601256,
                                       3601258, 3601255, 3601259, 3601260, 3601261, 3601262};
  return kind >= 0 && kind < 12 ? kPills[kind] : 0;
}

int32_t GetZanboltBackdropPicture(int32_t sector) {
  // Sectors lie ten numbers apart, so sector 2 gives 3601122.
  return sector >= 0 && sector < ZANBOLT_SECTORS ? 3601102 + 10 * sector : ZANBOLT_PICTURE_ROOM;
}

int32_t GetZanboltRoomPicture(int32_t sector) {
  return sector >= 0 && sector < ZANBOLT_SECTORS ? 3601101 + 10 * sector : ZANBOLT_PICTURE_ROOM;
}

int32_t GetZanboltOverlayPicture(int32_t sector) {
  return sector >= 0 && sector < ZANBOLT_SECTORS ? 3601104 + 10 * sector : 0;
}

ZanboltSceneFade GetZanboltSceneFade(const ZanboltWorldState& w, int32_t fadeEnd) {
  const bool intro = w.phase == ZANBOLT_PHASE_LEVEL_INTRO || w.phase == ZANBOLT_PHASE_PAUSED_INTRO;
  // This test has to come first, as a timer above fadeEnd + 40 would make the fade value below
  // negative.
  if (w.level == 0 || (intro && w.timer > fadeEnd + 40)) return {false, -1};
  // The value changes on every fourth tick, with -1 on the ticks between. With fadeEnd 100, timer
  // 140 gives 0, 120 gives 127 and 104 gives 229; from 100 down the result is 255.
  if (intro && w.timer > fadeEnd)
    return {true, w.timer % 4 == 0 ? int32_t((1 - (w.timer - fadeEnd) / 40.0) * 255) : -1};
  return {true, 255};
}

int32_t GetZanboltFaceFramePicture(int32_t sector) {
  static constexpr int32_t kFrames[ZANBOLT_SECTORS] = {3600016, 3600014, 3600011, 3600012};
  return sector >= 0 && sector < ZANBOLT_SECTORS ? kFrames[sector] : 3600010;
}

int32_t GetZanboltObstaclePicture(int32_t kind) {
  // The leading 0 lets kind index the table directly. Kinds 5 and 6 share a picture.
  static constexpr int32_t kObstacles[] = {0,       3601281, 3601282, 3601283, 3601284,
                                           3601293, 3601293, 3601294, 3601296};
  return kind >= 1 && kind <= 8 ? kObstacles[kind] : 0;
}

namespace {

// Clamping keeps a timer outside the expected span on the first or last cel. cels must be at least
// 1, or the clamp's bounds cross.
ZanboltPictureCel Shown(int32_t picture, int32_t cel, int32_t cels) {
  return {picture, std::clamp(cel, 0, cels - 1), true};
}

}  // namespace

ZanboltSectorScreen GetZanboltSectorScreen(const ZanboltGameState& game,
                                           const int32_t (&buttonCels)[ZANBOLT_SECTORS]) {
  ZanboltSectorScreen screen;
  const ZanboltWorldState& w = game.worldState;
  // Ticks of the sector screen's timer, four to a cel.
  const int32_t step = (80 - w.timer) / 4;
  // This range test, like the one for the badges, relies on the numeric order of the phase
  // constants.
  if (w.phase >= ZANBOLT_PHASE_SECTOR_CHOICE && w.phase <= ZANBOLT_PHASE_SECTOR_DONE) {
    for (int32_t i = 0; i < ZANBOLT_SECTORS; ++i) {
      ZanboltPictureCel& overlay = screen.overlays[i];
      // The start animation follows the four button cels in the same picture: timer 80 gives cel
      // 4, timer 40 gives 14, and it holds at 22 from timer 8 down.
      if (w.phase == ZANBOLT_PHASE_SECTOR_START && i == w.sector)
        overlay = Shown(ZANBOLT_PICTURE_SECTOR_OVERLAY + i, std::min(step + 4, 22),
                        ZANBOLT_SECTOR_OVERLAY_CELS);
      else if (w.phase == ZANBOLT_PHASE_SECTOR_DONE && i == w.sector)
        overlay = Shown(ZANBOLT_PICTURE_SECTOR_CLEARED + i, std::min(step, 18),
                        ZANBOLT_SECTOR_CLEARED_CELS);
      else
        overlay = Shown(ZANBOLT_PICTURE_SECTOR_OVERLAY + i, buttonCels[i], 4);
    }
    if (w.phase == ZANBOLT_PHASE_SECTOR_CHOICE)
      screen.title = {ZANBOLT_PICTURE_SECTOR_TITLE, 0, true};
  } else if (w.phase == ZANBOLT_PHASE_GAME_WON) {
    for (int32_t i = 0; i < ZANBOLT_SECTORS; ++i)
      screen.overlays[i] =
          i == w.sector && step <= 18
              ? Shown(ZANBOLT_PICTURE_SECTOR_CLEARED + i, step, ZANBOLT_SECTOR_CLEARED_CELS)
              : Shown(ZANBOLT_PICTURE_SECTOR_OVERLAY + i, 2, 4);
    // Steps from 21 up need a timer below zero: step 25 begins at timer -20.
    if (step >= 19 && step < 25) {
      screen.title = {ZANBOLT_PICTURE_SECTOR_TITLE, 0, true};
    } else if (step >= 25) {
      if (step < 70 && !game.continued)
        screen.winAnimation =
            Shown(ZANBOLT_PICTURE_WIN_ANIMATION, step - 25, ZANBOLT_WIN_ANIMATION_CELS);
      // The title plays its intro cels once, then repeats only the loop cels that follow them.
      const int32_t loopStart = 25 + ZANBOLT_GAME_WON_INTRO_CELS;
      screen.title = {ZANBOLT_PICTURE_GAME_WON,
                      step < loopStart ? step - 25
                                       : (step - loopStart) % ZANBOLT_GAME_WON_LOOP_CELS +
                                             ZANBOLT_GAME_WON_INTRO_CELS,
                      true};
    }
  }
  if (w.phase >= ZANBOLT_PHASE_LEVEL_INTRO && w.phase <= ZANBOLT_PHASE_GAME_OVER) {
    int32_t done = 0;
    for (int32_t i = 0; i < ZANBOLT_SECTORS; ++i) {
      if (!game.sectorDone[i]) continue;
      // Badges fill from the first slot without gaps: with sectors 1 and 3 done, slot 0 shows cel
      // 1 and slot 1 shows cel 3. Sectors beyond the last slot are counted but not drawn.
      if (done < ZANBOLT_SECTOR_BADGES)
        screen.badges[done] = {ZANBOLT_PICTURE_SECTOR_BADGE, i, true};
      ++done;
    }
    if (done > 0) screen.sectorsPanel = {ZANBOLT_PICTURE_SECTORS_PANEL, 0, true};
  }
  return screen;
}

ZanboltObstacleLook GetZanboltObstacleLook(const ZanboltObstacle& o) {
  if (o.GetCategory() == ZANBOLT_OBSTACLECATEGORY_CREATURE) return GetZanboltCreatureLook(o);
  ZanboltObstacleLook look;
  const int32_t kind = o.kind, s = o.stateTicks;
  if (o.state == ZANBOLT_OBSTACLESTATE_ENDING) {
    // The kind check also guards the table index; other kinds have only the explosion.
    const int32_t ending = kind >= 1 && kind <= 4 ? ZANBOLT_PICTURE_DRIFTER_ENDING[kind] : 0;
    if (ending != 0 && o.endTicks < ZanboltObstacle::GetEndLength(kind))
      look.main = {ending, o.endTicks / 3, true};
    // Ending picture and explosion have separate lengths, so either can outlast the other.
    if (o.endTicks < ZanboltObstacle::GetExplosionLength(o.explosionStyle))
      look.effect = {ZANBOLT_PICTURE_EXPLOSION + o.explosionStyle, o.endTicks / 3, true};
    return look;
  }
  int32_t cel = 0;
  switch (kind) {
    case 1:
    case 3:
    case 4:
      cel = (o.ageTicks / 3) % 12;
      if (o.mirrored) cel = 11 - cel;
      break;
    case 2:
      cel = (o.ageTicks / 3) % 6;
      // Mirroring comes before the hit offset, so the cel stays within its set of six: age 7 gives
      // 2, mirrored 3, and 9 during a hit flash.
      if (o.mirrored) cel = 5 - cel;
      if (o.hitFlashTicks > 0) cel += 6;
      break;
    case 5:
    case 6:
      cel = (o.ageTicks / 3) % ZANBOLT_BOMB_CELS;
      break;
    case 7:
    case 8: {
      const bool seven = kind == 7;
      if (o.state == ZANBOLT_OBSTACLESTATE_APPEARING || o.state == ZANBOLT_OBSTACLESTATE_CARRYING)
        cel = (s / 3) % (seven ? 6 : 8);
      else if (o.state == ZANBOLT_OBSTACLESTATE_VANISHING ||
               o.state == ZANBOLT_OBSTACLESTATE_SWALLOWED)
        cel = seven ? (s / 3) % 8 + 14 : (s / 3) % 14 + 9;
      else
        cel = (s / 3) % 8 + (seven ? 6 : 8);
      break;
    }
    default:
      break;
  }
  const int32_t picture =
      kind == 8 && o.mirrored ? ZANBOLT_PICTURE_WHIRL_MIRRORED : GetZanboltObstaclePicture(kind);
  look.main = {picture, cel, true};
  if (kind == 2 || kind == 3)
    look.effect = {kind == 2 ? ZANBOLT_PICTURE_SHIELD_HALO : ZANBOLT_PICTURE_DRIFTER_HALO,
                   (o.ageTicks / 3) % ZANBOLT_HALO_CELS, true};
  return look;
}
