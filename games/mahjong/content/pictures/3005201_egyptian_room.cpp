// Redived Izivi room with the Egyptian tiles: a warm wood table with a lapis inlay.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(800, 600, [](cairo_t* cr) { roomart::WoodTable(cr, style::kLapis, 3005201); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3005201, "Redived Izivi room, Egyptian tiles", Make);
