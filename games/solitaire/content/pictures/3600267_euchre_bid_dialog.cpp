// Euchre's bid dialog: the panel under its teal title band that holds the go-alone box and the
// order-it-up and pass buttons.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(154, 124, [](cairo_t* cr) { shellparts::Panel(cr, 154, 124, 30); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600267, "Solitaire: Euchre's bid dialog panel", Make);
