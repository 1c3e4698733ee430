// The ground behind a seated player's face in the game rooms, with a saffron rim.

#include "tools/pictures/recipes/face_frame.h"

namespace {

void Make(PictureMaker& maker) {
  faceframe::Make(maker, style::kSaffron);
}

}  // namespace

VARARU_PICTURE_RECIPE(3600011, "face ground with a saffron rim", Make);
