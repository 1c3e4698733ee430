// The seats' badges and marks: a round won, the winner's mark and trophy, the loser's single round.

#include "games/flindle/content/pictures/flindle_art.h"

namespace {

using namespace flindleart;

void Make(PictureMaker& maker) {
  const auto badge = [&](int kind) {
    maker.AddCel(kBoardWidth, 120, [=](cairo_t* cr) {
      const double cx = kBoardWidth / 2.0, cy = 60;
      if (kind == 0) return;
      if (kind == 1 || kind == 2) {
        // The seat's round badge beside the character: a star in the seat's colour.
        Glow(cr, cx, cy, 26, kind == 1 ? style::kTealLight : style::kSaffron, 0.6);
      }
      if (kind == 1 || kind == 2 || kind == 3 || kind == 5) {
        for (int i = 0; i < 10; ++i) {
          const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 12 : 28;
          if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
          else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
        cairo_close_path(cr);
        canvas::SetColor(cr, kind == 1 ? style::kTealLight : kind == 5 ? kMetal : style::kSaffron);
        cairo_fill_preserve(cr);
        canvas::SetColor(cr, style::kNightBottom);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
      }
      if (kind == 4) CentredText(cr, "Winner!", cx, cy + 46, 28, style::kSaffron);
      if (kind == 6) {
        CentredText(cr, "Champion", cx, cy - 30, 26, style::kWhite);
        Glow(cr, cx, cy + 18, 30, style::kSaffron, 0.5);
      }
    });
  };
  // 0 to 6 empty but for the seats' own badges (1 and 5); 7 a round won; 8 the winner's mark;
  // 9 the match's winner; 10 a loser's single round.
  for (int cel = 0; cel <= 10; ++cel)
    badge(cel == 1    ? 1
          : cel == 5  ? 2
          : cel == 7  ? 3
          : cel == 8  ? 4
          : cel == 9  ? 6
          : cel == 10 ? 5
                      : 0);
}

}  // namespace

VARARU_PICTURE_RECIPE(2517, "Flindle badges", Make);
