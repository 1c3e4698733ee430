// The game rooms' own backdrop, under whatever a game lays on it: a quiet deep-teal table with a
// soft light in the middle, a faint woven grain and an inset saffron rule.

#include <cmath>

#include "tools/pictures/canvas.h"

namespace {

constexpr int kWidth = 800, kHeight = 600;

void PaintTable(cairo_t* cr) {
  constexpr style::Rgb kDeep{0x0E, 0x3B, 0x42}, kDeepest{0x07, 0x22, 0x28};
  cairo_pattern_t* field = cairo_pattern_create_radial(kWidth / 2.0, kHeight / 2.0, 60,
                                                       kWidth / 2.0, kHeight / 2.0, 520);
  canvas::AddStop(field, 0.0, style::kTeal);
  canvas::AddStop(field, 0.45, kDeep);
  canvas::AddStop(field, 1.0, kDeepest);
  cairo_set_source(cr, field);
  cairo_paint(cr);
  cairo_pattern_destroy(field);
}

// Two sets of fine diagonal threads, barely there, so the table reads as cloth and not as a flat
// colour.
void PaintGrain(cairo_t* cr) {
  cairo_set_line_width(cr, 1);
  for (int pass = 0; pass < 2; ++pass) {
    canvas::SetColor(cr, pass == 0 ? style::kWhite : style::kBlack, 0.025);
    for (int offset = -kHeight; offset < kWidth; offset += 6) {
      const double x0 = offset, x1 = offset + kHeight;
      if (pass == 0) {
        cairo_move_to(cr, x0, 0);
        cairo_line_to(cr, x1, kHeight);
      } else {
        cairo_move_to(cr, x0, kHeight);
        cairo_line_to(cr, x1, 0);
      }
    }
    cairo_stroke(cr);
  }
}

void PaintRule(cairo_t* cr) {
  canvas::RoundedRect(cr, 14.5, 14.5, kWidth - 29, kHeight - 29, 14);
  canvas::SetColor(cr, style::kSaffron, 0.35);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  canvas::RoundedRect(cr, 19.5, 19.5, kWidth - 39, kHeight - 39, 11);
  canvas::SetColor(cr, style::kWhite, 0.06);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void Make(PictureMaker& maker) {
  maker.AddCel(kWidth, kHeight, [](cairo_t* cr) {
    PaintTable(cr);
    PaintGrain(cr);
    PaintRule(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(2300099, "game room backdrop", Make);
