// Word Search: the players' name plaque, and lit on turn.

#include "games/wordsearch/content/pictures/wordsearch_art.h"

namespace {

void Make(PictureMaker& maker) {
  // Cel 0 is the plain plaque and cel 1 the lit one.
  for (bool lit : {false, true}) {
    maker.AddCel(112, 44, [=](cairo_t* cr) {
      // The 1.5 inset leaves room for half of the lit border, 3 wide: it reaches exactly 0 and 112
      // across, 0 and 44 down.
      canvas::RoundedRect(cr, 1.5, 1.5, 109, 41, 8);
      canvas::SetVerticalGradient(cr, 44, style::kTeal,
                                  canvas::Mix(style::kTeal, style::kBlack, 0.2));
      cairo_fill_preserve(cr);
      canvas::SetColor(cr, lit ? style::kSaffron : style::kFrame);
      cairo_set_line_width(cr, lit ? 3 : 1.5);
      cairo_stroke(cr);
    });
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(7028, "Word Search: the players' name plaque, and lit on turn.", Make);
