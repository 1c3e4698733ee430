// The panel of a paused game.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  maker.AddCel(kPanelWidth, kPanelHeight, [](cairo_t* cr) {
    // The panel goes first because the lettering is painted over it; both lines centre on 640 /
    // 2.0 = 320, half the panel's width.
    Panel(cr, kPanelWidth, kPanelHeight);
    CentredText(cr, "Paused", kPanelWidth / 2.0, 160, 54, style::kSaffron);
    CentredText(cr, "Press Esc to play on", kPanelWidth / 2.0, 240, 22, style::kWhite);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3014502, "Flindle paused", Make);
