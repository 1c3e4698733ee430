/*
 * Strews leaves over a plain ground by moving the points of a grid up to 3 units each way, which
 * keeps the spread loose but even, and registers the result at bridge size.
 */
#include "games/cards/content/pictures/card_backs.h"

// Maple leaves in autumn colours strewn on cream.
void cardart::PaintFallLeaves(cairo_t* cr, double w, double h) {
  Fill(cr, w, h, {0xF7, 0xEC, 0xD6});
  const style::Rgb colors[] = {
      {0xD9, 0x5B, 0x22}, {0xB8, 0x32, 0x24}, {0xE8, 0xA0, 0x2A}, {0x8A, 0x4A, 0x22}};
  Scatter scatter(11);
  ForEachCell(w, h, w / 3, h / 6, true, [&](double x, double y, int column, int row) {
    double dx = scatter.Between(-3, 3), dy = scatter.Between(-3, 3);
    // The index must not be negative. A step of one column moves three colours on and a step of
    // one row moves one: column 1, row 2 gives 5 % 4 = 1.
    MapleLeaf(cr, x + dx, y + dy, scatter.Between(6, 8.5), scatter.Between(-0.9, 0.9),
              colors[(column * 3 + row) % 4]);
  });
}

namespace {

void MakeBack(PictureMaker& maker) {
  cardart::MakeBack(maker, cardart::kBridge, cardart::PaintFallLeaves);
}

}  // namespace

VARARU_PICTURE_RECIPE(3150655, "Card back: Fall Leaves", MakeBack);
