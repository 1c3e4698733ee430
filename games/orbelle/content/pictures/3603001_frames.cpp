// The frames laid over Orbelle's room: the board's rim with its studs, the rims of the planet's
// view and of the detector, and the constellation window's brass frame.

#include "games/orbelle/content/pictures/orbelle_art.h"

namespace {

using namespace orbelleart;

void Make(PictureMaker& maker) {
  AddScreenCel(maker, [](cairo_t* cr) {
    PaintRim(cr, kBoardPlate, 12);
    for (double x : {kBoardPlate.x + 8, kBoardPlate.Right() - 8})
      for (double y : {kBoardPlate.y + 8, kBoardPlate.Bottom() - 8}) Stud(cr, x, y);
    PaintRim(cr, kPlanetView, 10);
    PaintRim(cr, kDetectorView, 10);
    // The window: a brass frame round the sky, its name plate at the foot.
    canvas::RoundedRect(cr, kSkyWindow.x + 1, kSkyWindow.y + 1, kSkyWindow.width - 2,
                        kSkyWindow.height - 2, 12);
    canvas::SetColor(cr, kBrass);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    canvas::RoundedRect(cr, kSkyWindow.x + 3.5, kSkyWindow.y + 3.5, kSkyWindow.width - 7,
                        kSkyWindow.height - 7, 10);
    canvas::SetColor(cr, Lighter(kBrass, 0.5), 0.45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3603001, "Orbelle frames", Make);
