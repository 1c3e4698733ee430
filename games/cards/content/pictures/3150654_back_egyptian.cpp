/*
 * Draws a card back in flat layers and registers it at bridge size. MakeBack hands the painter to
 * cardart::MakeBack, and PaintEgyptian lays the sand, the two borders, the side fans and the
 * centre figure in that order. Later shapes cover earlier ones, so the order of the blocks decides
 * what shows.
 */
#include "games/cards/content/pictures/card_backs.h"

// Bands of pyramids, lotus and lapis on sand, round a scarab.
void cardart::PaintEgyptian(cairo_t* cr, double w, double h) {
  const style::Rgb sand{0xDE, 0xBE, 0x82}, lapis{0x1F, 0x4E, 0x8C}, ochre{0xB8, 0x6A, 0x2C},
      turquoise{0x3F, 0xA7, 0xA3};
  Fill(cr, w, h, sand);
  for (int band = 0; band < 2; ++band) {
    double y = band ? h - 16 : 4;
    cairo_rectangle(cr, 0, y, w, 12);
    canvas::SetColor(cr, lapis);
    cairo_fill(cr);
    // The triangles gather in one path, which the fill after the loop paints at once; the last one
    // may run past w.
    for (double x = 0; x < w; x += 9.5) {
      cairo_move_to(cr, x, y + 11);
      cairo_line_to(cr, x + 4.75, y + 2);
      cairo_line_to(cr, x + 9.5, y + 11);
      cairo_close_path(cr);
    }
    canvas::SetColor(cr, style::kSaffron);
    cairo_fill(cr);
  }
  // Lotus fans down both sides.
  for (double y = 26; y < h - 22; y += 12)
    for (double x : {8.0, w - 8}) {
      for (int petal = -1; petal <= 1; ++petal) {
        // A cairo path outlives cairo_restore, so the petal keeps its tilt once the transform is
        // undone. The ellipse's foot lies on the pivot, so the three petals spread from one point.
        cairo_save(cr);
        cairo_translate(cr, x, y + 4);
        cairo_rotate(cr, petal * 0.5);
        canvas::EllipsePath(cr, 0, -4, 1.8, 4);
        cairo_restore(cr);
        canvas::SetColor(cr, petal ? turquoise : lapis);
        cairo_fill(cr);
      }
    }
  // The scarab with its wings.
  double cx = w / 2, cy = h / 2;
  // The sign flips the x offsets, so one outline gives both wings.
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx, cy - 2);
    cairo_curve_to(cr, cx + side * 8, cy - 14, cx + side * 18, cy - 10, cx + side * 19, cy - 2);
    cairo_curve_to(cr, cx + side * 14, cy + 2, cx + side * 8, cy + 2, cx, cy + 2);
    cairo_close_path(cr);
    canvas::FillAndLine(cr, turquoise, lapis, 0.8);
  }
  canvas::EllipsePath(cr, cx, cy + 4, 5.5, 8);
  canvas::FillAndLine(cr, lapis, kCardBlack, 0.8);
  canvas::EllipsePath(cr, cx, cy - 7, 3.5, 3);
  canvas::FillAndLine(cr, ochre, kCardBlack, 0.8);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy - 13, 3.5, 0, 2 * M_PI);
  canvas::SetColor(cr, kCardRed);
  cairo_fill(cr);
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintEgyptian);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150654, "Card back: Egyptian", MakeBack);
