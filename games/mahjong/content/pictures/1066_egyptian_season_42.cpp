// The removal of a pair of Egyptian tiles, winter: its star.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kSeason, roomart::kEgyptianSeason, -94, -166, 1066);
}

}  // namespace

VARARU_PICTURE_RECIPE(1066, "mahjong removal: Egyptian winter: its star", Make);
