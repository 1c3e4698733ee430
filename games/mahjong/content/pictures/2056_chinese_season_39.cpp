// The removal of a pair of Chinese tiles, spring: its star.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kSeason, roomart::kChineseSeason, 0, -19, 2056);
}

}  // namespace

VARARU_PICTURE_RECIPE(2056, "mahjong removal: Chinese spring: its star", Make);
