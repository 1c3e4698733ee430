// The removal of a pair of Chinese tiles, the north wind: a gust.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kGust, roomart::kChineseGust, -19, -36, 2048);
}

}  // namespace

VARARU_PICTURE_RECIPE(2048, "mahjong removal: Chinese the north wind: a gust", Make);
