/*
 * Paints the arcade card back in layers from back to front, so later shapes cover earlier ones,
 * and makes it picture 3101020.
 */
#include "games/cards/content/pictures/card_backs.h"

namespace {

// The back every card shows in the arcade games: a saffron star in teal orbits on the night sky
// of the arcade screens.
void PaintArcade(cairo_t* cr, double w, double h) {
  cardart::VerticalGradient(cr, w, h, style::kNightTop, style::kNightBottom);
  double cx = w / 2, cy = h / 2;
  cardart::SunburstPath(cr, cx, cy, h, 16);
  canvas::SetColor(cr, style::kTeal, 0.45);
  cairo_fill(cr);
  cardart::Scatter scatter(17);
  for (int star = 0; star < 30; ++star) {
    canvas::EllipsePath(cr, scatter.Between(0, w), scatter.Between(0, h), 0.7, 0.7);
    canvas::SetColor(cr, cardart::kCardWhite, 0.4 + 0.6 * scatter.Next());
    cairo_fill(cr);
  }
  for (int orbit = 0; orbit < 3; ++orbit) {
    // The turn applies while the path is built; cairo keeps the path through the restore, and the
    // stroke then runs in card coordinates. An ellipse looks the same after half a turn, so 0, 60
    // and 120 degrees spread the three orbits evenly.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, orbit * M_PI / 3);
    canvas::EllipsePath(cr, 0, 0, w * 0.42, w * 0.16);
    cairo_restore(cr);
    canvas::SetColor(cr, style::kTealLight, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  cardart::StarPath(cr, cx, cy + 1, w * 0.2);
  canvas::FillAndLine(cr, style::kSaffron, cardart::kGoldDark, 1);
  // Small stars 7 units in from the four corners. The literal must be 7.0, as both list entries
  // need the same type.
  for (double y : {7.0, h - 7})
    for (double x : {7.0, w - 7}) {
      cardart::StarPath(cr, x, y + 0.5, 3.5);
      canvas::SetColor(cr, style::kSaffron);
      cairo_fill(cr);
    }
}

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, PaintArcade);
}

}  // namespace

VARARU_PICTURE_RECIPE(3101020, "Card back of the arcade games", MakeBack);
