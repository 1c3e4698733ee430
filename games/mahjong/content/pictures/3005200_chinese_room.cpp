// Redived Izivi room with the Chinese tiles: a warm wood table with a teal inlay.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(800, 600, [](cairo_t* cr) { roomart::WoodTable(cr, style::kTeal, 3005200); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3005200, "Redived Izivi room, Chinese tiles", Make);
