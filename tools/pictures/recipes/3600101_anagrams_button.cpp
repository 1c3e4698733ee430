// The main screen's Anagrams button: three letter tiles being shuffled into a word.

#include "tools/pictures/recipes/main_screen.h"

namespace {

using namespace mainscreen;

void Make(PictureMaker& maker) {
  MakeGameButton(maker, 0, 0, "Anagrams", Theme::kWords, [](cairo_t* cr, double s) {
    LetterTile(cr, 5, 30, 22, "T", style::kTeal, -0.22);
    LetterTile(cr, 27, 18, 22, "E", style::kCoral, 0.12);
    LetterTile(cr, 49, 30, 22, "A", style::kTeal, 0.25);
    Arrow(cr, 20, 64, 56, 64, style::kSaffron, 2.2);
    (void)s;
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600101, "main screen button: Anagrams", Make);
