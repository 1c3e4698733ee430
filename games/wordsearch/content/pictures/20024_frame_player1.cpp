// Word Search: the second player's panel, and lit on turn.

#include "games/wordsearch/content/pictures/wordsearch_art.h"

namespace {

void Make(PictureMaker& maker) {
  for (bool lit : {false, true})
    maker.AddCel(wsart::kFrameWidth, wsart::kFrameHeight,
                 [=](cairo_t* cr) { wsart::PlayerFrame(cr, wsart::kPlayer1, lit); });
}

}  // namespace

VARARU_PICTURE_RECIPE(20024, "Word Search: the second player's panel, and lit on turn.", Make);
