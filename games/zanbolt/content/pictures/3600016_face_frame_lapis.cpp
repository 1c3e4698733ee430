// The ground behind the player's face in Zanbolt's first sector, with a lapis rim.

#include "tools/pictures/recipes/face_frame.h"

namespace {

void Make(PictureMaker& maker) {
  faceframe::Make(maker, style::kLapis);
}

}  // namespace

VARARU_PICTURE_RECIPE(3600016, "face ground with a lapis rim", Make);
