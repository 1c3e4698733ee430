// The removal of a pair of Chinese tiles, summer: its star.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kSeason, roomart::kChineseSeason, 0, -19, 2057);
}

}  // namespace

VARARU_PICTURE_RECIPE(2057, "mahjong removal: Chinese summer: its star", Make);
