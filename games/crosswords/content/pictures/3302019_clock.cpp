// A clock: cels 0 to 3 its pause button, 4 to 7 its resume button (normal, pressed, disabled,
// highlighted), cel 8 its face with the places of HH MM SS. The buttons sit under the digits; their
// cels keep the offsets that put them there from the clock's corner.

#include "games/crosswords/content/pictures/crossword_art.h"

namespace {
using namespace crosswordart;

constexpr int kWidth = 112, kHeight = 54;
constexpr double kButtonX = 40, kButtonY = 33, kButtonWidth = 32, kButtonHeight = 19;

void ClockButton(cairo_t* cr, bool pause, int state) {
  style::Rgb face = state == 3 ? style::kTealLight : style::kTeal;
  if (state == 2) face = canvas::Mix(face, style::kPaperShade, 0.55);
  const double dy = state == 1 ? 1 : 0;
  canvas::RoundedRect(cr, kButtonX, kButtonY + dy, kButtonWidth, kButtonHeight, 6);
  Fill(cr, face);
  const double cx = kButtonX + kButtonWidth / 2, cy = kButtonY + kButtonHeight / 2 + dy;
  if (pause) {
    cairo_rectangle(cr, cx - 5, cy - 5, 3.5, 10);
    cairo_rectangle(cr, cx + 1.5, cy - 5, 3.5, 10);
  } else {
    cairo_move_to(cr, cx - 4, cy - 6);
    cairo_line_to(cr, cx + 6, cy);
    cairo_line_to(cr, cx - 4, cy + 6);
    cairo_close_path(cr);
  }
  Fill(cr, style::kWhite, state == 2 ? 0.6 : 1.0);
}

void Face(cairo_t* cr) {
  canvas::RoundedRect(cr, 1, 1, kWidth - 2, 30, 7);
  Fill(cr, style::kInk);
  for (double x : {35.0, 71.0})
    for (double y : {11.0, 19.0}) {
      cairo_arc(cr, x, y, 1.6, 0, 2 * M_PI);
      Fill(cr, style::kSaffron);
    }
  canvas::RoundedRect(cr, kButtonX - 3, kButtonY - 2, kButtonWidth + 6, kButtonHeight + 4, 8);
  Fill(cr, style::kPaper, 0.9);
}

void Make(PictureMaker& maker) {
  for (int kind = 0; kind < 2; ++kind)
    for (int state = 0; state < 4; ++state)
      maker.AddCel(
          kWidth, kHeight, [kind, state](cairo_t* cr) { ClockButton(cr, kind == 0, state); },
          CelOptions{true, true});
  maker.AddCel(kWidth, kHeight, Face);
}
}  // namespace

VARARU_PICTURE_RECIPE(3302019, "Crosswords clock", Make);
