// Native 1 at rest, on the ground of the scene: the picture it shows between its sequences.

#include "games/anagrams/content/pictures/anagrams_art.h"

namespace {

using namespace anagramsart;

void Make(PictureMaker& maker) {
  AddSceneCel(maker, [](cairo_t* cr) { Native(cr, 1, NativePose()); });
}

}  // namespace

VARARU_PICTURE_RECIPE(11051, "Anagrams native 1 at rest", Make);
