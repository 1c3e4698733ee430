// The legend's frame: a tall panel whose pictures fill its top.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(420, 600, [](cairo_t* cr) { shellparts::Panel(cr, 420, 600, 0); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600001, "legend frame", Make);
