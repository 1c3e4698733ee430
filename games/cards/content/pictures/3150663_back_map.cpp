/*
 * Builds a chart in layers and registers it at bridge size. Sea fills the card, land shapes go
 * over it, and the grid, route and compass rose are drawn on top. Nearly all places are fractions
 * of w and h, so the picture stretches with the card.
 */
#include "games/cards/content/pictures/card_backs.h"

// An old chart: parchment, a coast, a grid of bearings, a route and a compass rose.
void cardart::PaintMap(cairo_t* cr, double w, double h) {
  const style::Rgb parchment{0xF1, 0xE2, 0xBC}, sea{0x9C, 0xC8, 0xD2}, land{0xB9, 0xC9, 0x86},
      ink{0x6B, 0x4E, 0x32};
  Fill(cr, w, h, sea);
  cairo_move_to(cr, 0, h * 0.1);
  cairo_curve_to(cr, w * 0.4, h * 0.05, w * 0.3, h * 0.35, w * 0.65, h * 0.4);
  cairo_curve_to(cr, w * 0.95, h * 0.45, w * 0.8, h * 0.7, w, h * 0.72);
  // Closing along the bottom edge turns the coast curve into an area, and the sea stays visible
  // only above it.
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  canvas::SetColor(cr, parchment);
  cairo_fill(cr);
  canvas::EllipsePath(cr, w * 0.3, h * 0.72, w * 0.18, h * 0.1);
  canvas::FillAndLine(cr, land, ink, 0.8);
  canvas::EllipsePath(cr, w * 0.75, h * 0.2, w * 0.12, h * 0.06);
  canvas::FillAndLine(cr, land, ink, 0.8);
  cairo_set_line_width(cr, 0.5);
  canvas::SetColor(cr, ink, 0.5);
  for (double x = 0; x < w; x += w / 4) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, h);
  }
  for (double y = 0; y < h; y += h / 6) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, w, y);
  }
  // A single stroke keeps the half-transparent grid from darkening at its crossings.
  cairo_stroke(cr);
  const double dashes[] = {2.5, 2.0};
  cairo_set_dash(cr, dashes, 2, 0);
  cairo_set_line_width(cr, 1.1);
  canvas::SetColor(cr, kCardRed);
  // The route's ends are the centres of the two ellipses drawn above, so they must move together.
  cairo_move_to(cr, w * 0.3, h * 0.72);
  cairo_curve_to(cr, w * 0.45, h * 0.55, w * 0.2, h * 0.35, w * 0.75, h * 0.2);
  cairo_stroke(cr);
  // The dash pattern stays in the context until it is cleared, and would break up later strokes.
  cairo_set_dash(cr, nullptr, 0, 0);
  double cx = w * 0.72, cy = h * 0.82;
  for (int i = 0; i < 8; ++i) {
    // Even points are long and red, odd ones short and ink. For i = 2 the tip lies 9 straight
    // below the centre, with the side corner 2 away at 135 degrees.
    double a = i * M_PI / 4, r = i % 2 ? 5 : 9;
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    cairo_line_to(cr, cx + 2 * std::cos(a + M_PI / 4), cy + 2 * std::sin(a + M_PI / 4));
    cairo_close_path(cr);
    canvas::SetColor(cr, i % 2 ? ink : kCardRed);
    cairo_fill(cr);
  }
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintMap);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150663, "Card back: Map", MakeBack);
