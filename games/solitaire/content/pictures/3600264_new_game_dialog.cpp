// The solitaire end dialog's panel: New Deal, Same Deal and Cancel under a teal title band.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(184, 166, [](cairo_t* cr) { shellparts::Panel(cr, 184, 166, 30); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600264, "Solitaire: end dialog panel", Make);
