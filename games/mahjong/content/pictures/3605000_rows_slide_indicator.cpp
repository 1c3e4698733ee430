// Deruvaz Izad's slide indicator: a compass rose of four arrows in a brass ring. Cels 0-18 turn it
// once round (the game loops them while some slide makes a match), cel 19 the rest position, cel
// 20 the rose dimmed: no slide makes a match.

#include "games/mahjong/content/pictures/rows_art.h"

namespace {

constexpr int kSize = 44;
constexpr int kTurnCels = 19;

void Rose(cairo_t* cr, double angle, bool lit) {
  const double c = kSize / 2.0;
  canvas::EllipsePath(cr, c, c, c - 2, c - 2);
  canvas::FillAndLine(cr, lit ? style::kPaper : style::kPaperShade, style::kFrame, 2);
  cairo_save(cr);
  cairo_translate(cr, c, c);
  cairo_rotate(cr, angle);
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, i * M_PI / 2);
    cairo_move_to(cr, 0, -c + 5);
    cairo_line_to(cr, 6, -4);
    cairo_line_to(cr, 0, 0);
    cairo_line_to(cr, -6, -4);
    cairo_close_path(cr);
    const style::Rgb fill = !lit ? style::kEtched : i == 0 ? style::kCoral : style::kTeal;
    canvas::FillAndLine(cr, fill, style::kInk, 1);
    cairo_restore(cr);
  }
  cairo_restore(cr);
  canvas::EllipsePath(cr, c, c, 3, 3);
  canvas::FillAndLine(cr, lit ? style::kSaffron : style::kEtched, style::kInk, 1);
}

void Make(PictureMaker& maker) {
  for (int cel = 0; cel < kTurnCels; ++cel)
    maker.AddCel(kSize, kSize, [cel](cairo_t* cr) { Rose(cr, 2 * M_PI * cel / kTurnCels, true); });
  maker.AddCel(kSize, kSize, [](cairo_t* cr) { Rose(cr, 0, true); });
  maker.AddCel(kSize, kSize, [](cairo_t* cr) { Rose(cr, 0, false); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3605000, "deruvaz izad slide indicator", Make);
