// The settings dialog's tab of the players page: selected, then not.

#include "tools/pictures/settings_art.h"

namespace {

void Make(PictureMaker& maker) {
  settingsart::MakeTab(maker, 1);
}

}  // namespace

VARARU_PICTURE_RECIPE(3600220, "players tab", Make);
