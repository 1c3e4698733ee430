// The message box: a paper panel with a teal title band.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(360, 170, [](cairo_t* cr) { shellparts::Panel(cr, 360, 170, 30); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600224, "message box", Make);
