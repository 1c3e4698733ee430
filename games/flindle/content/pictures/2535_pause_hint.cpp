// The hint that Esc pauses the game.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  maker.AddCel(150, 24, [](cairo_t* cr) {
    CentredText(cr, "Esc: Pause", 75, 12, 15, style::kPaperShade, style::kTextBoldFont);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(2535, "Flindle pause hint", Make);
