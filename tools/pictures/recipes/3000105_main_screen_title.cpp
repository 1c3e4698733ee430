// The main screen's title line: the taglines that cross-fade one into the next inside the band
// under the product's name. Every cel covers the whole band, so the title's rectangle stays the
// same whichever cel it shows.

#include "tools/pictures/recipes/main_screen.h"

namespace {

using namespace mainscreen;

void Make(PictureMaker& maker) {
  const char* lines[] = {"Sixteen games, one table", "Words, tiles and cards",
                         "Mazes, bubbles, rays and stars", "Pick a game to begin"};
  for (const char* line : lines)
    maker.AddCel(
        kWidth, kHeight,
        [line](cairo_t* cr) {
          const Box& band = kTaglineBand;
          // An almost clear fill keeps the band's full size in every cel.
          canvas::RoundedRect(cr, band.x + 24, band.y + 2, band.width - 48, band.height - 4, 10);
          canvas::SetColor(cr, style::kBlack, 0.02);
          cairo_fill(cr);
          CentredText(cr, style::kTitleFont, 15, line, 1.2, band.x + band.width / 2,
                      band.y + band.height / 2 + 5.5);
          canvas::SetColor(cr, style::kSaffron);
          cairo_fill(cr);
        },
        CelOptions{true, true});
}

}  // namespace

VARARU_PICTURE_RECIPE(3000105, "main screen title", Make);
