// The ground behind a seated player's face in the game rooms, with a teal rim.

#include "tools/pictures/recipes/face_frame.h"

namespace {

void Make(PictureMaker& maker) {
  faceframe::Make(maker, style::kTealLight);
}

}  // namespace

VARARU_PICTURE_RECIPE(3600015, "face ground with a teal rim", Make);
