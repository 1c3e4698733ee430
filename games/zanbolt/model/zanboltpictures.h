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
};

// The pictures of a paddle mode, a ball kind, a pill kind, a sector's backdrop and an obstacle
// kind; 0 for codes that have none.
int32_t GetZanboltPaddlePicture(int32_t mode);
int32_t GetZanboltBallPicture(int32_t kind);
int32_t GetZanboltPillPicture(int32_t kind);
int32_t GetZanboltBackdropPicture(int32_t sector);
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

// What one view of the sector screen shows in a frame.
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
ZanboltSectorScreen GetZanboltSectorScreen(const ZanboltGameState& game,
                                           const int32_t (&buttonCels)[ZANBOLT_SECTORS]);
