// The removal of a pair of Chinese tiles, the east wind: a gust.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kGust, roomart::kChineseGust, -17, -35, 2045);
}

}  // namespace

VARARU_PICTURE_RECIPE(2045, "mahjong removal: Chinese the east wind: a gust", Make);
