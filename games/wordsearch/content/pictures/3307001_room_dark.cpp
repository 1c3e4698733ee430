// Word Search: the dark room.

#include "games/wordsearch/content/pictures/wordsearch_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(800, 600, [](cairo_t* cr) { wsart::Room(cr, true); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3307001, "Word Search: the dark room.", Make);
