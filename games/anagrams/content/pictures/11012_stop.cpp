// The Solve button: a coral bamboo plate that shows every word and ends the round (normal, pressed,
// disabled, highlighted).

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  for (int state = 0; state < 4; ++state)
    maker.AddCel(46, 34,
                 [state](cairo_t* cr) { BoardButton(cr, state, "Solve", style::kCoral, 46, 34); });
}

}  // namespace

VARARU_PICTURE_RECIPE(11012, "Anagrams solve button", Make);
