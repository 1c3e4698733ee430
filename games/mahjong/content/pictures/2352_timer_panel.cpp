// A seat's panel in a timed game: the name, the match count's well and the turn clock's.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(roomart::kPanelWidth, roomart::kPanelHeight, roomart::Panel);
}

}  // namespace

VARARU_PICTURE_RECIPE(2352, "mahjong timed game panel", Make);
