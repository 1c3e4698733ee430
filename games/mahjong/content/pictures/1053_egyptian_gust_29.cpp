// The removal of a pair of Egyptian tiles, the south wind: a gust.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kGust, roomart::kEgyptianGust, -104, -201, 1053);
}

}  // namespace

VARARU_PICTURE_RECIPE(1053, "mahjong removal: Egyptian the south wind: a gust", Make);
