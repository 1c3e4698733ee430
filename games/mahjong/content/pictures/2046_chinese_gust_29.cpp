// The removal of a pair of Chinese tiles, the south wind: a gust.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kGust, roomart::kChineseGust, -10, -54, 2046);
}

}  // namespace

VARARU_PICTURE_RECIPE(2046, "mahjong removal: Chinese the south wind: a gust", Make);
