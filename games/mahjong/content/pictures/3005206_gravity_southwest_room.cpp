// Rezorav Ezozedu's room with the southwest tiles: mesas under an evening sky with painted pots.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(800, 600, [](cairo_t* cr) { gravityart::SouthwestRoom(cr); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3005206, "Rezorav Ezozedu room, southwest tiles", Make);
