// The Start button: a green bamboo plate that deals a new puzzle (normal, pressed, disabled,
// highlighted).

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  for (int state = 0; state < 4; ++state)
    maker.AddCel(46, 34,
                 [state](cairo_t* cr) { BoardButton(cr, state, "Start", style::kJade, 46, 34); });
}

}  // namespace

VARARU_PICTURE_RECIPE(11011, "Anagrams start button", Make);
