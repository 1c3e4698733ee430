// The removal of a pair of Egyptian tiles, the west wind: a gust.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kGust, roomart::kEgyptianGust, -111, -182, 1054);
}

}  // namespace

VARARU_PICTURE_RECIPE(1054, "mahjong removal: Egyptian the west wind: a gust", Make);
