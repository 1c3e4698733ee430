// The ground behind a seated player's face in the game rooms, with a coral rim.

#include "tools/pictures/recipes/face_frame.h"

namespace {

void Make(PictureMaker& maker) {
  faceframe::Make(maker, style::kCoral);
}

}  // namespace

VARARU_PICTURE_RECIPE(3600012, "face ground with a coral rim", Make);
