// The windows of Orbelle's right-hand panel: the score, the player's face and name, the label of
// the re-rack lamps and the panel's brass studs.

#include "games/orbelle/content/pictures/orbelle_art.h"

namespace {

using namespace orbelleart;

void Window(cairo_t* cr, const Box& b, double radius) {
  canvas::RoundedRect(cr, b.x, b.y, b.width, b.height, radius);
  canvas::SetColor(cr, kDeepSky, 0.95);
  cairo_fill_preserve(cr);
  canvas::SetColor(cr, kBrass, 0.9);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void Make(PictureMaker& maker) {
  AddScreenCel(maker, [](cairo_t* cr) {
    cairo_save(cr);
    CentredText(cr, "RE-RACKS", style::kTextBoldFont, 9, kButtonBox.CentreX(), 396, 2);
    canvas::SetColor(cr, style::kTealLight, 0.85);
    cairo_fill(cr);
    CentredText(cr, "SCORE", style::kTextBoldFont, 9, kScoreWindow.CentreX(), 440, 2);
    canvas::SetColor(cr, style::kTealLight, 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_move_to(cr, 640, 414.5);
    cairo_line_to(cr, 788, 414.5);
    canvas::SetColor(cr, style::kTeal, 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Window(cr, kScoreWindow, 6);
    // The face stands on paper, as on the plaques of the other games.
    canvas::RoundedRect(cr, kFaceWindow.x, kFaceWindow.y, kFaceWindow.width, kFaceWindow.height, 8);
    canvas::SetVerticalGradient(cr, kFaceWindow.Bottom(), style::kPaper, style::kPaperShade);
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, kBrass);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    Window(cr, kNameWindow, 6);
    for (double y : {12.0, 560.0}) {
      Stud(cr, 628, y);
      Stud(cr, 790, y);
    }
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3603010, "Orbelle panel windows", Make);
