// The pause button on the tray: cels 0 to 3 a small pause sign below the clock (normal, pressed,
// disabled, highlighted); cels 4 to 7 the paused tray, its letters covered by a plate, with a play
// sign to resume.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Sign(cairo_t* cr, int state, bool paused) {
  const double press = state == 1 ? 1 : 0;
  style::Rgb face = state == 2   ? Mix(style::kTeal, style::kPaperShade, 0.7)
                    : state == 3 ? style::kTealLight
                                 : style::kTeal;
  canvas::RoundedRect(cr, 143, 47 + press, 30, 20, 6);
  canvas::FillAndLine(cr, face, style::kInk, 1.2);
  canvas::SetColor(cr, style::kWhite);
  if (paused) {
    cairo_move_to(cr, 153, 51 + press);
    cairo_line_to(cr, 163, 57 + press);
    cairo_line_to(cr, 153, 63 + press);
    cairo_close_path(cr);
    cairo_fill(cr);
  } else {
    cairo_rectangle(cr, 152, 51 + press, 4, 12);
    cairo_rectangle(cr, 160, 51 + press, 4, 12);
    cairo_fill(cr);
  }
}

void Make(PictureMaker& maker) {
  for (int paused = 0; paused < 2; ++paused)
    for (int state = 0; state < 4; ++state)
      maker.AddCel(kTrayWidth, kTrayHeight,
                   [paused, state](cairo_t* cr) {
                     if (paused) {
                       WoodPlate(cr, 8, 16, 126, 54, 6);
                       CentredText(cr, "Paused", 71, 36, 15, style::kSaffron);
                       CentredText(cr, "click to play on", 71, 55, 9, style::kIvory,
                                   style::kTextFont);
                     }
                     Sign(cr, state, paused != 0);
                   },
                   {true, true});
}

}  // namespace

VARARU_PICTURE_RECIPE(11010, "Anagrams pause button", Make);
