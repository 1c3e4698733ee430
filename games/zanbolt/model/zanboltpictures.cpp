#include "games/zanbolt/model/zanboltpictures.h"

#include "games/zanbolt/model/zanboltrecord.h"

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
  return kind == 1 ? 3601201 : kind >= 2 && kind <= 5 ? 3601201 + kind : 0;
}

int32_t GetZanboltPillPicture(int32_t kind) {
  static constexpr int32_t kPills[] = {3601251, 3601252, 3601253, 3601257, 3601263, 3601256,
                                       3601258, 3601255, 3601259, 3601260, 3601261, 3601262};
  return kind >= 0 && kind < 12 ? kPills[kind] : 0;
}

int32_t GetZanboltBackdropPicture(int32_t sector) {
  return sector >= 0 && sector < ZANBOLT_SECTORS ? 3601102 + 10 * sector : ZANBOLT_PICTURE_ROOM;
}

int32_t GetZanboltObstaclePicture(int32_t kind) {
  static constexpr int32_t kObstacles[] = {0,       3601281, 3601282, 3601283, 3601284, 3601293,
                                           3601293, 3601294, 3601296, 3601701, 3601711, 3601751,
                                           3601761, 3601801, 3601811, 3601851, 3601861};
  return kind >= 1 && kind <= 16 ? kObstacles[kind] : 0;
}
