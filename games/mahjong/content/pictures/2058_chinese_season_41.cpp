// The removal of a pair of Chinese tiles, autumn: its star.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kSeason, roomart::kChineseSeason, 0, -19, 2058);
}

}  // namespace

VARARU_PICTURE_RECIPE(2058, "mahjong removal: Chinese autumn: its star", Make);
