// Word Search: the bright room.

#include "games/wordsearch/content/pictures/wordsearch_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(800, 600, [](cairo_t* cr) { wsart::Room(cr, false); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3307000, "Word Search: the bright room.", Make);
