// The removal of a pair of Egyptian tiles, summer: its star.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kSeason, roomart::kEgyptianSeason, -94, -166, 1064);
}

}  // namespace

VARARU_PICTURE_RECIPE(1064, "mahjong removal: Egyptian summer: its star", Make);
