// The settings dialog's tab of the game page: selected, then not.

#include "tools/pictures/settings_art.h"

namespace {

void Make(PictureMaker& maker) {
  settingsart::MakeTab(maker, 0);
}

}  // namespace

VARARU_PICTURE_RECIPE(3600219, "settings tab", Make);
