// The panel of a sudden-death game's end.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  maker.AddCel(kPanelWidth, kPanelHeight, [](cairo_t* cr) {
    Panel(cr, kPanelWidth, kPanelHeight);
    CentredText(cr, "Game Over", kPanelWidth / 2.0, 110, 50, style::kSaffron);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3014525, "Flindle sudden death winner", Make);
