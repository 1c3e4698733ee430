// The removal of a pair of Egyptian tiles, autumn: its star.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kSeason, roomart::kEgyptianSeason, -94, -166, 1065);
}

}  // namespace

VARARU_PICTURE_RECIPE(1065, "mahjong removal: Egyptian autumn: its star", Make);
