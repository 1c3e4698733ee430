// Skull 1 on its stake, upright: cel 0 with its jaw shut, cel 1 open as it speaks.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  for (bool open : {false, true})
    AddSceneCel(maker, [open](cairo_t* cr) { Skull(cr, 0, 0.0, open); });
}

}  // namespace

VARARU_PICTURE_RECIPE(11018, "Anagrams skull 1 upright", Make);
