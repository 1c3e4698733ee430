// Showdown's solve dialog: the board's slots on the darkened stage.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(800, 600, [](cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 800, 600);
    // Gradient only sets the source; the cairo_fill after it paints the rectangle.
    hangart::Gradient(cr, 0, 600, hangart::kStageTop, hangart::kStageLow);
    cairo_fill(cr);
    canvas::RoundedRect(cr, 110, 180, 580, 280, 18);
    hangart::FillLine(cr, hangart::Mix(hangart::kStageTop, hangart::kStagePurple, 0.35),
                      style::kSaffron, 3);
    // The slots go on after the panel, whose fill would otherwise paint over them.
    hangart::BoardSlots(cr, 1.0);
    // y 160 is the middle of the text, 20 above the panel's top edge.
    hangart::OutlinedText(cr, "Type the answer, then Solve", 400, 160, style::kTitleFont, 18,
                          style::kWhite, style::kInk, 3, 1);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(5243, "hangman showdown solve dialog", Make);
