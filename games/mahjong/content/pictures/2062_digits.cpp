// The digits of the timed game's panel, 61 cels. Cels 0-29 the turn clock counting down: digit
// d at cel 3d, and at 3d + 2 and 3d + 1 rolling in from the digit above it. Cels 28-60 the match
// count counting up: k % 10 settled at 3k + 30, and at 3k + 28 and 3k + 29 rolling in from k - 1.

#include "games/mahjong/content/pictures/room_art.h"

namespace {

void Make(PictureMaker& maker) {
  using roomart::kDigitHeight;
  using roomart::kDigitWidth;
  const auto add = [&maker](int digit, int incoming, double shift) {
    maker.AddCel(kDigitWidth, kDigitHeight,
                 [=](cairo_t* cr) { roomart::Digit(cr, digit, incoming, shift); });
  };
  // The clock's cels: what the face shows is the digit coming in, from the one above it.
  for (int d = 0; d < 10; ++d) {
    add(d, d, 0);
    add((d + 1) % 10, d, 2.0 / 3);
    add((d + 1) % 10, d, 1.0 / 3);
  }
  // The match count's cels from 30 on: the settled digit, then the next one's roll.
  for (int k = 0; k <= 10; ++k) {
    add(k % 10, k % 10, 0);
    if (k < 10) {
      add(k % 10, (k + 1) % 10, 1.0 / 3);
      add(k % 10, (k + 1) % 10, 2.0 / 3);
    }
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(2062, "mahjong panel digits", Make);
