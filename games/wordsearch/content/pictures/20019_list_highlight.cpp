// Word Search: the selected word of the list.

#include "games/wordsearch/content/pictures/wordsearch_art.h"

namespace {

void Make(PictureMaker& maker) {
  maker.AddCel(121, 15, [](cairo_t* cr) {
    canvas::RoundedRect(cr, 0.5, 0.5, 120, 14, 4);
    canvas::SetColor(cr, style::kTealLight, 0.85);
    cairo_fill(cr);
  });
}

}  // namespace

VARARU_PICTURE_RECIPE(20019, "Word Search: the selected word of the list.", Make);
