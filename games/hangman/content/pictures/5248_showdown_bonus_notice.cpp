// Showdown's bonus notice: secret, extra turn, lose turn, solve, double.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  // Both tables are indexed by the cel, so their entries must stay in step: cel 3 is the saffron
  // "?" and cel 4 the saffron "x2".
  static const style::Rgb kTints[5] = {hangart::kStageMagenta, style::kTealLight, style::kCoral,
                                       style::kSaffron, style::kSaffron};
  static const char* const kSigns[5] = {"*", "+", "x", "?", "x2"};
  for (int cel = 0; cel < 5; ++cel)
    hangart::AddPlacedCel(maker, 0, 0, [&](cairo_t* cr) {
      // The shadow is laid first, so that the panel covers its middle.
      canvas::SoftShadow(cr, 800, 600, style::kTitleShadow,
                         [](cairo_t* s) { canvas::RoundedRect(s, 104, 380, 476, 44, 14); });
      canvas::RoundedRect(cr, 104, 380, 476, 44, 14);
      hangart::Gradient(cr, 380, 424, hangart::kStageTop, hangart::kStageLow);
      // The preserving fill keeps the path for the tinted stroke; cairo_fill would clear it and
      // leave no border.
      cairo_fill_preserve(cr);
      hangart::Stroke(cr, kTints[cel], 3);
      hangart::Circle(cr, 550, 402, 16);
      hangart::FillLine(cr, kTints[cel], style::kInk, 1.5);
      hangart::CentredText(cr, kSigns[cel], 550, 402, style::kTextBoldFont, 15, style::kInk);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(5248, "hangman showdown bonus notice", Make);
