/*
 * Paints overlapping outlined planes with a cup on top and makes the result picture 3150646. The
 * planes scale with the card, while the cup has a fixed size around a scaled centre.
 */
#include "games/cards/content/pictures/card_backs.h"

// Overlapping planes of a café table, cup and window in warm cubist colours.
void cardart::PaintCubistCafe(cairo_t* cr, double w, double h) {
  Fill(cr, w, h, {0xE9, 0xD8, 0xB4});
  struct Plane {
    // Four corners as x, y pairs, in fractions of the card's width and height: 0.7, 0 is a point
    // on the top edge, 70 percent across.
    double points[8];
    style::Rgb color;
  };
  const Plane planes[] = {
      {{0, 0, 0.7, 0, 0.45, 0.45, 0, 0.35}, {0xC2, 0x6A, 0x3D}},
      {{0.5, 0, 1, 0, 1, 0.5, 0.3, 0.3}, {0x3E, 0x7C, 0x7A}},
      {{0, 0.4, 0.6, 0.3, 0.8, 0.7, 0, 0.8}, {0xE0, 0xA8, 0x4A}},
      {{0.4, 0.55, 1, 0.45, 1, 1, 0.5, 1}, {0x7A, 0x3E, 0x2E}},
      {{0, 0.75, 0.45, 0.7, 0.55, 1, 0, 1}, {0x2F, 0x4A, 0x5E}},
      {{0.2, 0.2, 0.5, 0.15, 0.55, 0.4, 0.25, 0.45}, {0xF1, 0xE4, 0xC8}},
  };
  // Array order is painting order. At 0.9 opacity the planes beneath still show through faintly.
  for (const Plane& plane : planes) {
    cairo_move_to(cr, plane.points[0] * w, plane.points[1] * h);
    for (int i = 2; i < 8; i += 2) cairo_line_to(cr, plane.points[i] * w, plane.points[i + 1] * h);
    cairo_close_path(cr);
    canvas::SetColor(cr, plane.color, 0.9);
    cairo_fill_preserve(cr);
    canvas::SetColor(cr, kCardBlack, 0.8);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
  // A cup seen from two sides at once.
  double cx = w * 0.5, cy = h * 0.62;
  cairo_move_to(cr, cx - 10, cy - 6);
  cairo_line_to(cr, cx + 8, cy - 6);
  cairo_line_to(cr, cx + 5, cy + 8);
  cairo_line_to(cr, cx - 7, cy + 8);
  cairo_close_path(cr);
  canvas::FillAndLine(cr, kCardWhite, kCardBlack, 1);
  // The rim's centre and radius of 9 make it span cx - 10 to cx + 8, exactly the cup's top edge.
  canvas::EllipsePath(cr, cx - 1, cy - 6, 9, 2.5);
  canvas::FillAndLine(cr, {0x5A, 0x33, 0x20}, kCardBlack, 0.8);
  cairo_new_sub_path(cr);
  // The half circle from -90 to 90 degrees bulges to the right as the handle.
  cairo_arc(cr, cx + 8, cy, 3.5, -M_PI / 2, M_PI / 2);
  cairo_stroke(cr);
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintCubistCafe);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150646, "Card back: Cubist Cafe", MakeBack);
