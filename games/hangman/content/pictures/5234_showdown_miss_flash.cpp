// A Showdown seat's miss flash: the count of misses, then the wipe.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 5; ++cel)
    maker.AddCel(130, 116, [&](cairo_t* cr) {
      // The last cel returns early, so no crosses are drawn on it.
      if (cel == 4) {
        canvas::RoundedRect(cr, 3, 3, 124, 110, 10);
        hangart::Stroke(cr, style::kCoral, 6, 0.9);
        // Stroke ends in cairo_stroke, which clears the path, so the outline is laid again for the
        // fill.
        canvas::RoundedRect(cr, 3, 3, 124, 110, 10);
        hangart::Fill(cr, style::kCoral, 0.35);
        hangart::OutlinedText(cr, "WIPED!", 65, 58, style::kTitleFont, 20, style::kWhite,
                              style::kInk, 3);
        return;
      }
      // Cel n carries n + 1 crosses, the newest leftmost: cel 3 has centres at x 112, 98, 84 and
      // 70.
      for (int k = 0; k <= cel; ++k) {
        const double x = 112 - k * 14, y = 8;
        cairo_move_to(cr, x - 5, y - 5);
        cairo_line_to(cr, x + 5, y + 5);
        cairo_move_to(cr, x + 5, y - 5);
        cairo_line_to(cr, x - 5, y + 5);
        hangart::Stroke(cr, style::kCoral, 3);
      }
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(5234, "hangman showdown miss flash", Make);
