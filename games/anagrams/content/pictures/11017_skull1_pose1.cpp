// Skull 2 on its stake, tilted: cel 0 with its jaw shut, cel 1 open as it speaks.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  for (bool open : {false, true})
    AddSceneCel(maker, [open](cairo_t* cr) { Skull(cr, 1, 0.22, open); });
}

}  // namespace

VARARU_PICTURE_RECIPE(11017, "Anagrams skull 2 tilted", Make);
