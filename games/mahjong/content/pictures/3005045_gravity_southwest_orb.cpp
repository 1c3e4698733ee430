// The orb a southwest special tile turns into before it bursts.

#include "games/mahjong/content/pictures/gravity_art.h"

namespace {

void Make(PictureMaker& maker) {
  gravityart::MakeOrb(maker, style::kSaffron);
}

}  // namespace

VARARU_PICTURE_RECIPE(3005045, "Rezorav Ezozedu southwest orb", Make);
