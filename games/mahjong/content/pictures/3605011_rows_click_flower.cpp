// The flowers that count Deruvaz Izad's clicks: cel 0 a flower's lily pad and heart, cels 1-5 its
// five petals from left to right, each alone, drawn at the same place as the pad.

#include "games/mahjong/content/pictures/rows_art.h"

namespace {

using namespace rowsart;

void Pad(cairo_t* cr) {
  LilyPad(cr, kFlowerX, kFlowerY + 10, 34, 10);
  canvas::EllipsePath(cr, kFlowerX, kFlowerY + 2, 5, 3);
  canvas::FillAndLine(cr, style::kSaffron, style::kFrame, 1);
}

void Make(PictureMaker& maker) {
  maker.AddCel(kFlowerWidth, kFlowerHeight, Pad);
  for (int i = 0; i < 5; ++i)
    maker.AddCel(kFlowerWidth, kFlowerHeight, [i](cairo_t* cr) {
      Petal(cr, kFlowerX, kFlowerY + 4, kPetalAngles[i], 28 - 4 * std::fabs(kPetalAngles[i]),
            kPetalPink, kPetalDeep);
    });
}

}  // namespace

VARARU_PICTURE_RECIPE(3605011, "deruvaz izad click flower", Make);
