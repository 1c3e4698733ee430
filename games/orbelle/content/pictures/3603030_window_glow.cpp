// The haze that breathes in Orbelle's constellation window: six cels from faint to full.

#include "games/orbelle/content/pictures/orbelle_art.h"

namespace {

using namespace orbelleart;

void Make(PictureMaker& maker) {
  for (int cel = 0; cel < 6; ++cel) {
    AddScreenCel(maker, [cel](cairo_t* cr) {
      canvas::RoundedRect(cr, kSkyWindow.x + 4, kSkyWindow.y + 4, kSkyWindow.width - 8,
                          kNamePlate.y - kSkyWindow.y - 6, 10);
      cairo_clip(cr);
      Glow(cr, kSkyWindow.CentreX() - 20, 470, 80, style::kPieceColors[6], 0.05 + 0.025 * cel);
      Glow(cr, kSkyWindow.CentreX() + 30, 505, 60, style::kTealLight, 0.04 + 0.02 * cel);
    });
  }
}

}  // namespace

VARARU_PICTURE_RECIPE(3603030, "Orbelle window haze", Make);
