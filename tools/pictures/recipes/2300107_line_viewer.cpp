// The developers' line viewer: plain paper with etched lines that part the figure's corner, the
// two lists and the report list, a soft spot under the figure and the viewer's name.

#include "tools/pictures/canvas.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

void EtchedLine(cairo_t* cr, double x0, double y0, double x1, double y1) {
  cairo_set_line_width(cr, 1);
  canvas::SetColor(cr, style::kEtched);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
  canvas::SetColor(cr, style::kWhite);
  cairo_move_to(cr, x0 + 1, y0 + 1);
  cairo_line_to(cr, x1 + 1, y1 + 1);
  cairo_stroke(cr);
}

void Make(PictureMaker& maker) {
  maker.AddCel(kWidth, kHeight, [](cairo_t* cr) {
    canvas::SetVerticalGradient(cr, kHeight, style::kPaper, style::kPaperShade);
    cairo_paint(cr);

    // Where the figure stands: a soft shadow on the floor under it.
    cairo_pattern_t* spot = cairo_pattern_create_radial(150, 160, 4, 150, 160, 70);
    canvas::AddStop(spot, 0.0, style::kFrame, 0.30);
    canvas::AddStop(spot, 1.0, style::kFrame, 0.0);
    cairo_save(cr);
    cairo_translate(cr, 150, 160);
    cairo_scale(cr, 1.0, 0.22);
    cairo_translate(cr, -150, -160);
    cairo_set_source(cr, spot);
    cairo_arc(cr, 150, 160, 70, 0, 6.283185307179586);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(spot);

    EtchedLine(cr, 6.5, 229.5, 312.5, 229.5);
    EtchedLine(cr, 318.5, 6.5, 318.5, 592.5);
    EtchedLine(cr, 325.5, 270.5 + 208, 792.5, 270.5 + 208);

    canvas::SelectFont(cr, style::kTitleFont, 26);
    canvas::SpacedTextPath(cr, "Line Viewer", 2.5, 20, 520);
    canvas::SetColor(cr, style::kTeal);
    cairo_fill(cr);
    canvas::SelectFont(cr, style::kTextFont, 12);
    canvas::SpacedTextPath(cr, "situations, habits and blinks of the seated character", 0, 20, 544);
    canvas::SetColor(cr, style::kInk, 0.75);
    cairo_fill(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(2300107, "Line viewer: the room's paper.", Make);
