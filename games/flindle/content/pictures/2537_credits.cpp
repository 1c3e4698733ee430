// The credit indicator: its label and a credit's marker.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  maker.AddCel(110, 26, [](cairo_t* cr) { CentredText(cr, "Credits", 55, 13, 18, style::kWhite); });
  maker.AddCel(26, 26, [](cairo_t* cr) { Ball(cr, 13, 13, 11, style::kSaffron, 0, false, false); });
}

}  // namespace

VARARU_PICTURE_RECIPE(2537, "Flindle credits", Make);
