// The settings dialog: a paper panel whose teal band holds the title and the two page tabs.

#include "tools/pictures/settings_art.h"

namespace {

void Make(PictureMaker& maker) {
  using namespace settingsart;
  maker.AddCel(kPanelWidth, kPanelHeight,
               [](cairo_t* cr) { shellparts::Panel(cr, kPanelWidth, kPanelHeight, kBand); });
}

}  // namespace

VARARU_PICTURE_RECIPE(3600221, "settings dialog", Make);
