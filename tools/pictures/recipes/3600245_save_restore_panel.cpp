// The save and restore dialog, and the background choice dialog: a wide panel with a title band.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(560, 386, [](cairo_t* cr) { shellparts::Panel(cr, 560, 386, 32); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600245, "save and restore", Make);
