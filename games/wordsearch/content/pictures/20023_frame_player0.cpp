// Word Search: the first player's panel, and lit on turn.

#include "games/wordsearch/content/pictures/wordsearch_art.h"

namespace {

void Make(PictureMaker& maker) {
  for (bool lit : {false, true})
    maker.AddCel(wsart::kFrameWidth, wsart::kFrameHeight,
                 [=](cairo_t* cr) { wsart::PlayerFrame(cr, wsart::kPlayer0, lit); });
}

}  // namespace

VARARU_PICTURE_RECIPE(20023, "Word Search: the first player's panel, and lit on turn.", Make);
