// The pictures the Zanbolt display shows beside the blocks ('TEX ' resources), with the cels it
// asks of them: what the display and the picture tool agree on.
#pragma once

#include <cstdint>

// The pictures of the screen ('TEX ' resources).
enum ZanboltPicture : int32_t {
  ZANBOLT_PICTURE_ROOM = 3601161,
  ZANBOLT_PICTURE_PANEL = 3601103,
  ZANBOLT_PICTURE_LIFE = 3601141,
  ZANBOLT_PICTURE_LAUNCH_ARROW = 3601155,
  ZANBOLT_PICTURE_LIGHT = 3601162,          // + sector
  ZANBOLT_PICTURE_SECTOR_BUTTON = 3601171,  // + sector
  ZANBOLT_PICTURE_SECTOR_TITLE = 3601179,
  ZANBOLT_PICTURE_NEW_GAME = 3601181,
  ZANBOLT_PICTURE_CONTINUE = 3601182,
  ZANBOLT_PICTURE_PAUSE_SIGN = 3601183,
  ZANBOLT_PICTURE_GAME_OVER = 3601186,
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
