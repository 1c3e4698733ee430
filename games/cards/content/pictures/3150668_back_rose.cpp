/*
 * Draws one large bloom and four small ones with a shared helper, and registers the back at bridge
 * size. The two leaves come before the bloom so that it hides their inner ends.
 */
#include "games/cards/content/pictures/card_backs.h"

// A red rose with leaves on deep green, with small rosebuds in the corners.
void cardart::PaintRose(cairo_t* cr, double w, double h) {
  const style::Rgb green{0x1E, 0x4A, 0x30}, leaf{0x4E, 0x8E, 0x4A}, red{0xC8, 0x22, 0x32},
      deep{0x8A, 0x12, 0x22};
  VerticalGradient(cr, w, h, {0x2A, 0x5E, 0x3E}, green);
  auto rose = [&](double x, double y, double r) {
    for (int ring = 0; ring < 3; ++ring) {
      // Rings shrink from r to 0.7 r and 0.4 r and are painted inwards, each over the last. The
      // outermost petals reach 0.97 r from the centre, so r is close to the real size.
      double rr = r * (1 - ring * 0.3);
      for (int petal = 0; petal < 5; ++petal) {
        // The extra 0.6 radians a ring turns each layer so that its petals do not line up with
        // those outside it.
        double a = petal * 2 * M_PI / 5 + ring * 0.6;
        canvas::EllipsePath(cr, x + rr * 0.35 * std::cos(a), y + rr * 0.35 * std::sin(a), rr * 0.62,
                            rr * 0.62);
        canvas::FillAndLine(cr, ring % 2 ? red : Mix(red, deep, 0.4), deep, 0.7);
      }
    }
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, r * 0.18, 0, 1.7 * M_PI);
    canvas::SetColor(cr, deep);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  };
  for (double side : {-1.0, 1.0}) {
    cairo_save(cr);
    cairo_translate(cr, w / 2 + side * 11, h / 2 + 10);
    cairo_rotate(cr, side * 0.7);
    canvas::EllipsePath(cr, 0, 0, 5, 10);
    cairo_restore(cr);
    canvas::FillAndLine(cr, leaf, green, 0.8);
  }
  rose(w / 2, h / 2 - 3, w * 0.22);
  for (double x : {8.0, w - 8})
    for (double y : {9.0, h - 9}) rose(x, y, 5);
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintRose);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150668, "Card back: Rose", MakeBack);
