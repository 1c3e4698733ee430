// The panel's buttons, normal and pressed: Start, OK, Next Round, Play Again.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  maker.AddCel(1, 1, [](cairo_t*) {});
  PanelButton(maker, "Start");
  PanelButton(maker, "OK");
  PanelButton(maker, "Next Round");
  PanelButton(maker, "Play Again");
}

}  // namespace

VARARU_PICTURE_RECIPE(2519, "Flindle panel buttons", Make);
