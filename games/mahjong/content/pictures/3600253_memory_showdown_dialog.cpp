// The memory game's one-player showdown: a tall panel with a title band for the score factors, the
// score's rows and the OK button.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(334, 430, [](cairo_t* cr) { shellparts::Panel(cr, 334, 430, 30); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600253, "memory game one-player showdown dialog", Make);
