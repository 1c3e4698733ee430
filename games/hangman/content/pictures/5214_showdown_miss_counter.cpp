// A Showdown seat's misses of the round: four lamps.

#include "games/hangman/content/pictures/hangman_castle.h"

namespace {

void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 5; ++cel)
    maker.AddCel(64, 14, [&](cairo_t* cr) {
      for (int k = 0; k < 4; ++k) {
        hangart::Circle(cr, 8 + k * 16, 7, 5.5);
        hangart::FillLine(cr, k < cel ? style::kCoral : hangart::kStageTop, hangart::kGoldDark,
                          1.2);
      }
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(5214, "hangman showdown miss counter", Make);
