// The layout maker's room: the wood table with a saffron inlay.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(800, 600, [](cairo_t* cr) { roomart::WoodTable(cr, style::kSaffron, 3005202); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3005202, "Redived Izivi layout maker room", Make);
