// Save and restore: the selected row of the saved games.

#include "tools/pictures/dialog_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(275, 16, [](cairo_t* cr) {
    canvas::RoundedRect(cr, 0, 0, 275, 16, 3);
    canvas::SetColor(cr, style::kTealLight, 0.35);
    cairo_fill(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3300238, "Save and restore: the selected row.", Make);
