// The Medieval hall's gate, rising in five cels.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

// Draws the same grid of bars in each cel, 40 higher every time, behind a fixed arch-shaped clip
// so that the gate seems to slide upward.
void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 5; ++cel)
    hangart::AddPlacedCel(maker, 0, 0, [&](cairo_t* cr) {
      const double lift = cel * 40;
      cairo_save(cr);
      cairo_move_to(cr, 322, 430);
      cairo_line_to(cr, 322, 240);
      // Cairo's y axis points down, so going from pi to 0 with increasing angles passes over the
      // top of the arch.
      cairo_arc(cr, 400, 240, 78, M_PI, 0);
      cairo_line_to(cr, 478, 430);
      cairo_close_path(cr);
      cairo_clip(cr);
      for (int k = 0; k < 7; ++k) {
        // The lower ends climb from 430 to 270, so bars still show in the top of the arch at full
        // lift.
        cairo_move_to(cr, 332 + k * 23, 150 - lift);
        cairo_line_to(cr, 332 + k * 23, 430 - lift);
      }
      for (int k = 0; k < 6; ++k) {
        cairo_move_to(cr, 322, 190 + k * 44 - lift);
        cairo_line_to(cr, 478, 190 + k * 44 - lift);
      }
      hangart::Stroke(cr, hangart::kStoneDark, 6);
      cairo_restore(cr);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(5219, "hangman medieval gate", Make);
