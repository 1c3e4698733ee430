// The removal of a pair of Egyptian tiles, the north wind: a gust.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kGust, roomart::kEgyptianGust, -113, -183, 1055);
}

}  // namespace

VARARU_PICTURE_RECIPE(1055, "mahjong removal: Egyptian the north wind: a gust", Make);
