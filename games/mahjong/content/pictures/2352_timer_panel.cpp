// Cel 0 a seat's panel in a timed game: the name, the match count's well and the turn clock's;
// cel 1 the layout maker's panel for its tile count and instructions.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(roomart::kPanelWidth, roomart::kPanelHeight, roomart::Panel);
  maker.AddCel(roomart::kPanelWidth, roomart::kPanelHeight, roomart::PanelBody);
}

}  // namespace

VARARU_PICTURE_RECIPE(2352, "mahjong timed game panel and layout maker panel", Make);
