// The ground behind a seated player's face in the game rooms, with a violet rim.

#include "tools/pictures/recipes/face_frame.h"

namespace {

void Make(PictureMaker& maker) {
  faceframe::Make(maker, style::kPieceColors[6]);
}

}  // namespace

VARARU_PICTURE_RECIPE(3600013, "face ground with a violet rim", Make);
