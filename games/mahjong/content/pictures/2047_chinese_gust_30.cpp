// The removal of a pair of Chinese tiles, the west wind: a gust.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kGust, roomart::kChineseGust, -17, -35, 2047);
}

}  // namespace

VARARU_PICTURE_RECIPE(2047, "mahjong removal: Chinese the west wind: a gust", Make);
