// The main screen's Hangman button: a word with one letter still to find.

#include "tools/pictures/recipes/main_screen.h"

namespace {

using namespace mainscreen;

void Make(PictureMaker& maker) {
  MakeGameButton(maker, 0, 3, "Hangman", Theme::kWords, [](cairo_t* cr, double s) {
    const char* word[4] = {"W", "O", "", "D"};
    for (int i = 0; i < 4; ++i) {
      double x = 6 + i * 16.5;
      canvas::SetColor(cr, style::kInk);
      cairo_rectangle(cr, x, 50, 13, 2.5);
      cairo_fill(cr);
      if (*word[i]) {
        CentredText(cr, style::kTitleFont, 17, word[i], 0, x + 6.5, 46);
        canvas::SetColor(cr, style::kTeal);
        cairo_fill(cr);
      }
    }
    // The letter to guess, waiting above its blank, and a guess already tried.
    LetterTile(cr, 38, 8, 18, "R", style::kCoral, 0.15);
    CentredText(cr, style::kTitleFont, 12, "X", 0, 20, 24);
    canvas::SetColor(cr, style::kInk, 0.35);
    cairo_fill(cr);
    (void)s;
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600105, "main screen button: Hangman", Make);
