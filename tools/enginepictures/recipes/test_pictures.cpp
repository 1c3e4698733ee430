// The engine's test pictures (see test_pictures.h). Drawn without antialiasing, so that every
// pixel has exactly the colour and alpha the tests expect.

#include "tools/enginepictures/test_pictures.h"

#include "tools/pictures/canvas.h"

namespace {

using testpictures::Colour;

void Fill(cairo_t* cr, Colour colour, double alpha, double x, double y, double w, double h) {
  cairo_set_source_rgba(cr, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0, alpha);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
}

void MakeBackground(PictureMaker& maker) {
  maker.AddCel(800, 600, [](cairo_t* cr) {
    Fill(cr, testpictures::kBackgroundTop, 1.0, 0, 0, 800, 300);
    Fill(cr, testpictures::kBackgroundBottom, 1.0, 0, 300, 800, 300);
  });
}
VARARU_PICTURE_RECIPE(9990001, "test background", MakeBackground);

// The transparent border that the trim cuts off becomes the cel's offset.
void MakeOffsetPicture(PictureMaker& maker) {
  using namespace testpictures;
  maker.AddCel(
      kOffsetX + 200, kOffsetY + 100,
      [](cairo_t* cr) { Fill(cr, kOffsetColour, 1.0, kOffsetX, kOffsetY, 200, 100); },
      CelOptions{true, true});
}
VARARU_PICTURE_RECIPE(9990002, "test picture with a cel offset", MakeOffsetPicture);

void MakeDisc(PictureMaker& maker) {
  maker.AddCel(21, 21, [](cairo_t* cr) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    // Pixel by pixel, so that the rings follow the centre distance exactly.
    for (int y = 0; y < 21; y++) {
      for (int x = 0; x < 21; x++) {
        int d2 = (x - 10) * (x - 10) + (y - 10) * (y - 10);
        if (d2 > 100) continue;
        uint8_t alpha = d2 <= 25 ? testpictures::kDiscInnerAlpha : testpictures::kDiscOuterAlpha;
        Fill(cr, Colour{255, 255, 255}, alpha / 255.0, x, y, 1, 1);
      }
    }
  });
}
VARARU_PICTURE_RECIPE(9990003, "test translucent disc", MakeDisc);

void MakeStrip(PictureMaker& maker) {
  for (const Colour& colour : testpictures::kStripColours) {
    maker.AddCel(8, 8, [colour](cairo_t* cr) { Fill(cr, colour, 1.0, 0, 0, 8, 8); });
  }
}
VARARU_PICTURE_RECIPE(9990004, "test 4-cel strip", MakeStrip);

}  // namespace
