// The removal of a pair of Egyptian tiles, the east wind: a gust.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kGust, roomart::kEgyptianGust, -111, -182, 1052);
}

}  // namespace

VARARU_PICTURE_RECIPE(1052, "mahjong removal: Egyptian the east wind: a gust", Make);
