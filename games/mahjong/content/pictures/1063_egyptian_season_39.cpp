// The removal of a pair of Egyptian tiles, spring: its star.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kSeason, roomart::kEgyptianSeason, -94, -166, 1063);
}

}  // namespace

VARARU_PICTURE_RECIPE(1063, "mahjong removal: Egyptian spring: its star", Make);
