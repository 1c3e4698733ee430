// Rezorav Ezozedu's room with the medieval tiles: a castle hall of stone with banners.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(800, 600, [](cairo_t* cr) { gravityart::MedievalRoom(cr); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3005205, "Rezorav Ezozedu room, medieval tiles", Make);
