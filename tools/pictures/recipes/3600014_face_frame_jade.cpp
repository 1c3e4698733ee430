// The ground behind a seated player's face in the game rooms, with a jade rim.

#include "tools/pictures/recipes/face_frame.h"

namespace {

void Make(PictureMaker& maker) {
  faceframe::Make(maker, style::kJade);
}

}  // namespace

VARARU_PICTURE_RECIPE(3600014, "face ground with a jade rim", Make);
