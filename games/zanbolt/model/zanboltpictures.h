// The pictures the Zanbolt display shows beside the blocks ('TEX ' resources), with the cels it
// asks of them: what the display and the picture tool agree on.
#pragma once

#include <cstdint>

#include "games/zanbolt/model/zanboltrecord.h"

// The pictures of the screen ('TEX ' resources).
enum ZanboltPicture : int32_t {
  ZANBOLT_PICTURE_ROOM = 3601161,
  ZANBOLT_PICTURE_PANEL = 3601103,
  ZANBOLT_PICTURE_LIFE = 3601141,
  ZANBOLT_PICTURE_SECTOR_CLEARED = 3601151,  // + sector
  ZANBOLT_PICTURE_LAUNCH_ARROW = 3601155,
  ZANBOLT_PICTURE_LIGHT = 3601162,           // + sector
  ZANBOLT_PICTURE_SECTOR_BUTTON = 3601171,   // + sector
  ZANBOLT_PICTURE_SECTOR_OVERLAY = 3601175,  // + sector
  ZANBOLT_PICTURE_SECTOR_TITLE = 3601179,
  ZANBOLT_PICTURE_NEW_GAME = 3601181,
  ZANBOLT_PICTURE_CONTINUE = 3601182,
  ZANBOLT_PICTURE_PAUSE_SIGN = 3601183,
  ZANBOLT_PICTURE_SECTORS_PANEL = 3601184,
  ZANBOLT_PICTURE_SECTOR_BADGE = 3601185,
  ZANBOLT_PICTURE_GAME_OVER = 3601186,
  ZANBOLT_PICTURE_WIN_ANIMATION = 3601197,
  ZANBOLT_PICTURE_GAME_WON = 3601198,
  ZANBOLT_PICTURE_PADDLE_BREAK = 3601240,
  ZANBOLT_PICTURE_LASER = 3601299,
  ZANBOLT_PICTURE_LEGEND = 3601900,  // two pages
};

// The pictures of a paddle mode, a ball kind, a pill kind, a sector's backdrop and a drifter,
// bomb or space effect kind; 0 for codes that have none.
int32_t GetZanboltPaddlePicture(int32_t mode);
int32_t GetZanboltBallPicture(int32_t kind);
int32_t GetZanboltPillPicture(int32_t kind);
int32_t GetZanboltBackdropPicture(int32_t sector);
// The room's own picture under the backdrop: the sector's space dimmed, which the level's backdrop
// fades in over; the plain night with no level.
int32_t GetZanboltRoomPicture(int32_t sector);
// The sector's foreground over the field, 0 with no level.
int32_t GetZanboltOverlayPicture(int32_t sector);
// The foreground lies over the paddle, so it leaves clear the band the paddle sweeps, from the
// top of a large ball resting on it down to the bottom of the field.
constexpr int32_t ZANBOLT_PADDLE_PICTURE_HALF_HEIGHT = 25;
constexpr int32_t ZANBOLT_PADDLE_BAND_TOP =
    int32_t(ZANBOLT_PADDLE_Y) - ZANBOLT_PADDLE_PICTURE_HALF_HEIGHT - 15;
// A layer of the level's scene: hidden with no level, and during the intro hidden until the timer
// is 40 ticks above `fadeEnd`, then fading in until it reaches it, its alpha moving every fourth
// tick (-1: the alpha stays as it is this tick). The foreground comes in first, then the backdrop.
constexpr int32_t ZANBOLT_OVERLAY_FADE_END = 160, ZANBOLT_BACKDROP_FADE_END = 120;
struct ZanboltSceneFade {
  bool shown;
  int32_t alpha;
};
ZanboltSceneFade GetZanboltSceneFade(const ZanboltWorldState& w, int32_t fadeEnd);
// The frame round the player's face: a rim of the sector's own, a plain one with no level.
int32_t GetZanboltFaceFramePicture(int32_t sector);
int32_t GetZanboltObstaclePicture(int32_t kind);
// Cels of the pictures the display shows.
constexpr int32_t ZANBOLT_PADDLE_CELS = 7;
constexpr int32_t ZANBOLT_BALL_CELS = 4;
constexpr int32_t ZANBOLT_PILL_CELS = 3;
constexpr int32_t ZANBOLT_OBSTACLE_CELS = 12;
// The launch marker grows in (cels 0-3), pulses (4-11) and fades as the ball sets off (12-15).
constexpr int32_t ZANBOLT_LAUNCH_ARROW_CELS = 16;
// The sector screen's buttons, two by two in the field: their top-left corners and size.
constexpr int32_t ZANBOLT_SECTOR_BUTTON_X[4] = {96, 336, 96, 336};
constexpr int32_t ZANBOLT_SECTOR_BUTTON_Y[4] = {150, 150, 320, 320};
constexpr int32_t ZANBOLT_SECTOR_BUTTON_WIDTH = 200, ZANBOLT_SECTOR_BUTTON_HEIGHT = 120;
// A sector's overlay follows its button's four looks (cels 0-3), then lights up when the sector is
// chosen (4-22); its cleared mark stamps on in 19 cels and rests on the last.
constexpr int32_t ZANBOLT_SECTOR_OVERLAY_CELS = 23;
constexpr int32_t ZANBOLT_SECTOR_CLEARED_CELS = 19;
// The won title comes in over 43 cels, then shimmers in a loop of 12; the fireworks run 45 cels.
constexpr int32_t ZANBOLT_GAME_WON_INTRO_CELS = 43, ZANBOLT_GAME_WON_LOOP_CELS = 12;
constexpr int32_t ZANBOLT_WIN_ANIMATION_CELS = 45;
// The side panel's plaque of finished sectors, with a badge (one cel a sector) every 40 pixels.
constexpr int32_t ZANBOLT_SECTORS_PANEL_X = 645, ZANBOLT_SECTORS_PANEL_Y = 318;
constexpr int32_t ZANBOLT_SECTORS_PANEL_WIDTH = 130, ZANBOLT_SECTORS_PANEL_HEIGHT = 70;
constexpr int32_t ZANBOLT_SECTOR_BADGE_X = 652, ZANBOLT_SECTOR_BADGE_Y = 342;
constexpr int32_t ZANBOLT_SECTOR_BADGE_SIZE = 36, ZANBOLT_SECTOR_BADGE_STEP = 40;
constexpr int32_t ZANBOLT_SECTOR_BADGES = 3;

// Drifters, bombs and space effects: a drifter's ending (kinds 1, 3, 4), the three explosions
// (+ style, 1-3) and the halos that go with kinds 3 and 2.
constexpr int32_t ZANBOLT_PICTURE_DRIFTER_ENDING[5] = {0, 3601285, 0, 3601286, 3601287};
constexpr int32_t ZANBOLT_PICTURE_EXPLOSION = 3601287;
constexpr int32_t ZANBOLT_PICTURE_DRIFTER_HALO = 3601291;
constexpr int32_t ZANBOLT_PICTURE_SHIELD_HALO = 3601292;
constexpr int32_t ZANBOLT_PICTURE_WHIRL_MIRRORED = 3601295;
constexpr int32_t ZANBOLT_HALO_CELS = 30;
constexpr int32_t ZANBOLT_BOMB_CELS = 30;
// A drifter of kind 2 turns in six cels and flashes in six more when hit.
constexpr int32_t ZANBOLT_SHIELD_DRIFTER_CELS = 12;
// Kind 7 opens (0-5), turns open (6-13) and closes over a ball (14-21); kind 8 opens (0-7) and
// turns (8-15), and closing runs from cel 9 on, so its first cels are turning ones (9-22).
constexpr int32_t ZANBOLT_VORTEX_CELS = 22, ZANBOLT_WHIRL_CELS = 23;

// What one view shows in a frame.
struct ZanboltPictureCel {
  int32_t picture = 0;
  int32_t cel = 0;
  bool shown = false;
};

// The sector screen's overlays, title and fireworks, and the side panel's finished sectors, for
// the game as it stands; `buttonCels` are the sector buttons' own cels this frame (normal,
// pressed, disabled, highlighted), which the overlays follow while nothing else plays on them.
struct ZanboltSectorScreen {
  ZanboltPictureCel overlays[ZANBOLT_SECTORS];
  ZanboltPictureCel title;
  ZanboltPictureCel winAnimation;
  ZanboltPictureCel sectorsPanel;
  ZanboltPictureCel badges[ZANBOLT_SECTOR_BADGES];
};
// An obstacle's picture and the view over it: a drifter's halo, an explosion, a creature's flash.
struct ZanboltObstacleLook {
  ZanboltPictureCel main, effect;
};
ZanboltObstacleLook GetZanboltObstacleLook(const ZanboltObstacle& o);

// Creatures hatch on the pictures of the blocks that held them, whose later cels show the shell
// opening round the creature; kind 14 jumps away and back in a flash.
constexpr int32_t ZANBOLT_PICTURE_GREAT_EGG = 3601382;
constexpr int32_t ZANBOLT_PICTURE_SEED_POD = 3601520;
constexpr int32_t ZANBOLT_PICTURE_GREAT_SEED_POD = 3601521;
constexpr int32_t ZANBOLT_PICTURE_JUMPER_FLASH = 3601814;
// A creature's picture (walking, turning, hatching, hopping, jumping, ending) and its flash.
ZanboltObstacleLook GetZanboltCreatureLook(const ZanboltObstacle& o);
// Every picture a creature shows, with the cels its animations ask of it: the picture tool draws
// that many, the display keeps within them.
struct ZanboltPictureCels {
  int32_t picture, cels;
};
constexpr ZanboltPictureCels ZANBOLT_CREATURE_PICTURES[] = {
    {ZANBOLT_PICTURE_GREAT_EGG, 20},
    {ZANBOLT_PICTURE_SEED_POD, 17},
    {ZANBOLT_PICTURE_GREAT_SEED_POD, 10},
    {3601701, 12},
    {3601702, 5},
    {3601711, 16},
    {3601712, 8},
    {3601751, 13},
    {3601752, 13},
    {3601753, 4},
    {3601761, 16},
    {3601762, 4},
    {3601763, 4},
    {3601801, 17},
    {3601802, 3},
    {3601803, 7},
    {3601804, 7},
    {3601805, 4},
    {3601806, 8},
    {3601811, 7},
    {3601812, 11},
    {3601813, 11},
    {ZANBOLT_PICTURE_JUMPER_FLASH, 6},
    {3601851, 14},
    {3601861, 18},
};
int32_t GetZanboltCreaturePictureCels(int32_t picture);

ZanboltSectorScreen GetZanboltSectorScreen(const ZanboltGameState& game,
                                           const int32_t (&buttonCels)[ZANBOLT_SECTORS]);
