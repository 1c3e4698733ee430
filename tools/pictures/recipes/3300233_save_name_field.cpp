// Save game: the name field, a label strip above a one-line well.

#include "tools/pictures/dialog_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(272, 44, [](cairo_t* cr) { dialogart::PaintWell(cr, 4.5, 20.5, 264, 21); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3300233, "Save game: the name field.", Make);
