// The menu bar's title of a game's own menu.

#include "tools/pictures/shellparts.h"

namespace {

void Make(PictureMaker& maker) {
  shellparts::MenuTitle(maker, "Game");
}

}  // namespace

VARARU_PICTURE_RECIPE(3300003, "menu title Game", Make);
