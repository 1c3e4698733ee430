// The in-game panel's plate.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

// Adds a single cel of the panel's full size and leaves the drawing to the shared Panel routine.
void Make(PictureMaker& maker) {
  maker.AddCel(kPanelWidth, kPanelHeight,
               [](cairo_t* cr) { Panel(cr, kPanelWidth, kPanelHeight); });
}

}  // namespace

VARARU_PICTURE_RECIPE(2515, "Flindle panel", Make);
