// The layout maker's board: the half-tile grid the player clicks to make tiles.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(roomart::kGridWidth, roomart::kGridHeight, roomart::MakerGrid);
}

}  // namespace

VARARU_PICTURE_RECIPE(2043, "mahjong layout maker grid", Make);
