// The removal of a pair of Chinese tiles, winter: its star.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  roomart::MakeEffect(maker, roomart::Effect::kSeason, roomart::kChineseSeason, 0, -19, 2059);
}

}  // namespace

VARARU_PICTURE_RECIPE(2059, "mahjong removal: Chinese winter: its star", Make);
