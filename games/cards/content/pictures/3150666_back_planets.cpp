/*
 * Paints a night scene and registers it at bridge size. Stars go down first, so the planet, its
 * ring, the moon and the small world cover any that fall behind them. Sizes mix fractions of the
 * card with fixed radii.
 */
#include "games/cards/content/pictures/card_backs.h"

// A night sky with stars, a ringed planet, a moon and a small red world.
void cardart::PaintPlanets(cairo_t* cr, double w, double h) {
  VerticalGradient(cr, w, h, style::kNightTop, style::kNightBottom);
  Scatter scatter(3);
  for (int star = 0; star < 60; ++star) {
    double x = scatter.Between(0, w), y = scatter.Between(0, h);
    canvas::EllipsePath(cr, x, y, 0.5 + scatter.Next() * 0.6, 0.5 + scatter.Next() * 0.6);
    canvas::SetColor(cr, kCardWhite, 0.5 + scatter.Next() * 0.5);
    cairo_fill(cr);
  }
  double cx = w * 0.5, cy = h * 0.5, r = w * 0.22;
  // The inner circle sits up and left of the centre to give a lit side. Its offset is about 0.57
  // r, so it stays inside the outer circle once r exceeds about 2.4.
  cairo_pattern_t* body = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, 1, cx, cy, r);
  canvas::AddStop(body, 0, {0xF8, 0xD8, 0x8A});
  canvas::AddStop(body, 1, {0xC8, 0x84, 0x3A});
  canvas::EllipsePath(cr, cx, cy, r, r);
  cairo_set_source(cr, body);
  cairo_fill(cr);
  cairo_pattern_destroy(body);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, -0.35);
  canvas::EllipsePath(cr, 0, 0, r * 1.8, r * 0.45);
  // The path keeps its tilt after the restore, and the stroke is then made with the plain
  // transform.
  cairo_restore(cr);
  canvas::SetColor(cr, {0xE8, 0xD6, 0xB0}, 0.85);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  canvas::EllipsePath(cr, w * 0.22, h * 0.18, 5, 5);
  canvas::SetColor(cr, {0xDD, 0xDD, 0xE6});
  cairo_fill(cr);
  // A disc in the sky's top colour, shifted right and slightly up, cuts the moon to a crescent.
  canvas::EllipsePath(cr, w * 0.25, h * 0.17, 4.5, 4.5);
  canvas::SetColor(cr, style::kNightTop);
  cairo_fill(cr);
  canvas::EllipsePath(cr, w * 0.75, h * 0.82, 4, 4);
  canvas::SetColor(cr, style::kCoral);
  cairo_fill(cr);
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintPlanets);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150666, "Card back: Planets", MakeBack);
