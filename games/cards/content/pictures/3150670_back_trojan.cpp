/*
 * Frames a horse's head with a key pattern and registers the back at bridge size. The key helper
 * only adds to the path, and one stroke after both loops draws the whole border. The head uses
 * fixed offsets from the centre, so it does not grow with the card.
 */
#include "games/cards/content/pictures/card_backs.h"

// A Greek key border on terracotta round the silhouette of a horse's head.
void cardart::PaintTrojan(cairo_t* cr, double w, double h) {
  const style::Rgb terracotta{0xC4, 0x6A, 0x3C}, black{0x1E, 0x16, 0x12};
  Fill(cr, w, h, terracotta);
  // The meander: a key of 8 pixels repeated along every edge.
  cairo_set_line_width(cr, 1.3);
  canvas::SetColor(cr, black);
  auto key = [&](double x, double y) {
    cairo_move_to(cr, x, y + 7);
    cairo_line_to(cr, x, y + 1);
    cairo_line_to(cr, x + 6, y + 1);
    cairo_line_to(cr, x + 6, y + 5);
    cairo_line_to(cr, x + 3, y + 5);
    cairo_line_to(cr, x + 3, y + 3);
    // A second subpath draws the base line, 8 long, so that it meets the next key in the row.
    cairo_move_to(cr, x, y + 7);
    cairo_line_to(cr, x + 8, y + 7);
  };
  // Only whole keys are placed: for w = 70, x runs from 1 to 57, which gives eight.
  for (double x = 1; x + 8 <= w; x += 8) {
    key(x, 1);
    key(x, h - 9);
  }
  // The side columns start below the top row and stop above the bottom one.
  for (double y = 9; y + 8 <= h - 9; y += 8) {
    key(1, y);
    key(w - 9, y);
  }
  cairo_stroke(cr);
  double cx = w / 2, cy = h / 2;
  cairo_move_to(cr, cx - 6, cy + 16);
  cairo_curve_to(cr, cx - 8, cy + 4, cx - 10, cy - 6, cx - 2, cy - 14);
  cairo_line_to(cr, cx + 1, cy - 19);
  cairo_line_to(cr, cx + 3, cy - 13);
  cairo_curve_to(cr, cx + 8, cy - 10, cx + 14, cy - 2, cx + 13, cy + 2);
  cairo_curve_to(cr, cx + 11, cy + 5, cx + 7, cy + 4, cx + 4, cy + 1);
  cairo_curve_to(cr, cx + 2, cy + 6, cx + 5, cy + 12, cx + 8, cy + 16);
  cairo_close_path(cr);
  canvas::SetColor(cr, black);
  cairo_fill(cr);
  // The eye is painted in the ground colour and so looks like a hole.
  canvas::EllipsePath(cr, cx + 4, cy - 7, 1.2, 1.2);
  canvas::SetColor(cr, terracotta);
  cairo_fill(cr);
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintTrojan);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150670, "Card back: Trojan", MakeBack);
