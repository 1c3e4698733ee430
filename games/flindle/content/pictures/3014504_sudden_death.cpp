// The panel announcing a sudden-death game.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  maker.AddCel(kPanelWidth, kPanelHeight, [](cairo_t* cr) {
    // The panel lies under both lines, so it is drawn before them; the smaller line is centred at
    // y 215, 75 pixels below the title's centre.
    Panel(cr, kPanelWidth, kPanelHeight);
    CentredText(cr, "Sudden Death", kPanelWidth / 2.0, 140, 54, style::kSaffron);
    CentredText(cr, "One round decides the game", kPanelWidth / 2.0, 215, 22, style::kWhite);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3014504, "Flindle sudden death", Make);
